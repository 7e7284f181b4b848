#include "cmd/quillc/generate_cmd.h"

namespace quillc {

CommandResult generateCmd::Run(const context& ctx, Console&) {
  return CommandResult::Fail(base::Error("the generate command is not built yet (asked for " + ctx.Path + ")"));
}

}  // namespace quillc
