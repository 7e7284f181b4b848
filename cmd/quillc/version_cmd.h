#ifndef QUILLON_CMD_QUILLC_VERSION_CMD_H_
#define QUILLON_CMD_QUILLC_VERSION_CMD_H_

#include "cmd/quillc/build_info.h"
#include "cmd/quillc/command.h"

namespace quillc {

// Prints the program name, version, commit, build date and builder.
class VersionCmd : public Command {
 public:
  CommandResult Run(const Context& ctx, Console& console) override;
};

// The three lines that `version` prints for `info`.
std::string FormatVersion(const std::string& program, const BuildInfo& info);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_VERSION_CMD_H_
