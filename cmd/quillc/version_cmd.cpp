/*
 * Lays out the build information as text apart from printing it, so the wording can be had for any
 * BuildInfo without a console.
 */
#include "cmd/quillc/version_cmd.h"

#include <fmt/format.h>

namespace quillc {

std::string FormatVersion(const std::string& program, const BuildInfo& info) {
  return fmt::format("{} {}-{}\n\tbuilt on: {}\n\tbuilt by: {}\n", program, info.version, info.commit,
                     info.date, info.builder);
}

CommandResult VersionCmd::Run(const Context&, Console& console) {
  console.out << FormatVersion(console.program, GetBuildInfo());
  return CommandResult::Ok();
}

}  // namespace quillc
