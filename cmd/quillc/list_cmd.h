#ifndef QUILLON_CMD_QUILLC_LIST_CMD_H_
#define QUILLON_CMD_QUILLC_LIST_CMD_H_

#include "cmd/quillc/command.h"

namespace quillc {

// Prints every registrable class of every package in the directory:
// packages by name, each with its "Analyzing package: NAME" line, its
// classes by name (WriteClassEntry), and with --verbose the package's
// syntax tree. A directory that cannot be parsed fails with "could not
// parse Go files at PATH: CAUSE" before anything is printed; a fault that a
// scan finds stops the run as ConsoleOutput::Stop reports it, after what
// was printed before it. The command object of `quillc list`, not a list.
class ListCmd : public Command {
 public:
  CommandResult Run(const Context& ctx, Console& console) override;
};

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_LIST_CMD_H_
