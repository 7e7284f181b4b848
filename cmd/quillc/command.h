#ifndef QUILLON_CMD_QUILLC_COMMAND_H_
#define QUILLON_CMD_QUILLC_COMMAND_H_

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "base/error.h"

namespace quillc {

// The input of every command: the parsed command line, not a cancellation
// context.
struct Context {
  std::string Path;      // the package directory, already absolute
  bool Verbose = false;  // whether --verbose was given
};

// Where a command writes, and the name it signs its messages with.
struct Console {
  std::ostream& out;
  std::ostream& err;
  std::string program;
};

// How a command run ended.
class CommandResult {
 public:
  static CommandResult Ok() { return CommandResult(0, std::nullopt); }
  // An error that main reports as the error line, with exit status 1.
  static CommandResult Fail(base::Error error) { return CommandResult(1, std::move(error)); }
  // A stop whose message the command has already written; the process ends
  // with `exit_status` and nothing more is printed.
  static CommandResult Stop(int exit_status) { return CommandResult(exit_status, std::nullopt); }

  int exit_status() const { return exit_status_; }
  // The error for the error line, if any.
  const std::optional<base::Error>& error() const { return error_; }

 private:
  CommandResult(int status, std::optional<base::Error> error)
      : exit_status_(status), error_(std::move(error)) {}
  int exit_status_;
  std::optional<base::Error> error_;
};

class Command {
 public:
  virtual ~Command() = default;
  virtual CommandResult Run(const Context& ctx, Console& console) = 0;
};

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_COMMAND_H_
