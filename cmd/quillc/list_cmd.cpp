#include "cmd/quillc/list_cmd.h"

namespace quillc {

CommandResult listCmd::Run(const context& ctx, Console&) {
  return CommandResult::Fail(base::Error("the list command is not built yet (asked for " + ctx.Path + ")"));
}

}  // namespace quillc
