#ifndef QUILLON_CMD_QUILLC_GENERATE_CMD_H_
#define QUILLON_CMD_QUILLC_GENERATE_CMD_H_

#include <chrono>
#include <string>
#include <string_view>

#include "base/error.h"
#include "cmd/quillc/command.h"

namespace quillc {

// How long generate lets gofmt run before it kills it and fails: a hung
// formatter must not hang a build that runs the tool.
inline constexpr std::chrono::seconds kFormatterTimeLimit{30};

// What the runner of the tool may set for generate; the tool itself runs
// with these defaults (tests shorten the time limit).
struct GenerateOptions {
  std::chrono::milliseconds formatter_time_limit = kFormatterTimeLimit;
  // The gofmt to run: a path, or a name looked up on PATH. The build and
  // test commands give the gofmt of the Go they build with.
  std::string formatter = "gofmt";
};

// Writes the registration code of the directory's package: runs the code
// template on the package's registry data and formats the result with
// gofmt. The template is where this build of the tool was made to look
// (BuiltTemplateLocation): the source tree's for the build tree's tool, the
// installed one for the installed tool.
class GenerateCmd : public Command {
 public:
  explicit GenerateCmd(GenerateOptions options = {});
  // As if codegen/template_location.cpp had been recorded at `source_file`
  // (see codegen's TemplateLocation), so that tests can move the template or
  // take it away.
  explicit GenerateCmd(std::string_view source_file, GenerateOptions options = {});

  CommandResult Run(const Context& ctx, Console& console) override;

 private:
  base::Result<std::string> template_path_;
  GenerateOptions options_;
};

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_GENERATE_CMD_H_
