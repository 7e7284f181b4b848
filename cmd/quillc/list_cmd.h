#ifndef QUILLON_CMD_QUILLC_LIST_CMD_H_
#define QUILLON_CMD_QUILLC_LIST_CMD_H_

#include "cmd/quillc/command.h"

namespace quillc {

// Prints every registrable class of every package in the directory.
class listCmd : public Command {
 public:
  CommandResult Run(const context& ctx, Console& console) override;
};

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_LIST_CMD_H_
