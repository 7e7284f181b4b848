#ifndef QUILLON_CMD_QUILLC_BUILD_CMD_H_
#define QUILLON_CMD_QUILLC_BUILD_CMD_H_

#include <string>

#include "cmd/quillc/command.h"

namespace quillc {

// The build command's own flags, as parsed.
struct BuildOptions {
  // The Godot project directory, absolute; "" to build the library only
  // (then `out` must be given).
  std::string project;
  std::string out;      // the library to build, absolute; "" for PROJECT/bin/lib<package>.so
  std::string targets = "linux/amd64";
  bool werror = false;  // warnings fail the build
};

// From the package directory to a playable Godot project: runs generate,
// builds the package's GDNative library for each target with
// `go build -buildmode=c-shared` (its main package written outside the
// user's tree, libquillon found through the quillon.pc this build of the
// tool knows), and writes into the project the .gdnlib naming the
// libraries and one .gdns per class. Reports each registered class, and
// warns, on standard error, of what the package probably got wrong
// (scan/warnings.h). Every failure says what to do next.
class BuildCmd : public Command {
 public:
  explicit BuildCmd(BuildOptions options) : options_(std::move(options)) {}

  CommandResult Run(const Context& ctx, Console& console) override;

 private:
  BuildOptions options_;
};

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_BUILD_CMD_H_
