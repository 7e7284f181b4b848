#ifndef QUILLON_CMD_QUILLC_GENERATE_CMD_H_
#define QUILLON_CMD_QUILLC_GENERATE_CMD_H_

#include "cmd/quillc/command.h"

namespace quillc {

// Writes the registration code of the directory's package.
class generateCmd : public Command {
 public:
  CommandResult Run(const context& ctx, Console& console) override;
};

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_GENERATE_CMD_H_
