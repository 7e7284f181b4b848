#ifndef QUILLON_CMD_QUILLC_CONSOLE_OUTPUT_H_
#define QUILLON_CMD_QUILLC_CONSOLE_OUTPUT_H_

#include "cmd/quillc/command.h"
#include "scan/fatal.h"
#include "scan/output.h"

namespace quillc {

// The scans' output on the console's two streams. Before it writes to one
// stream it flushes the other if that one was written last, so that what
// lands on a shared terminal or pipe keeps the order in which it was
// written.
class ConsoleOutput final : public quillon::scan::Output {
 public:
  explicit ConsoleOutput(Console& console) : console_(console) {}

  void Write(quillon::scan::Stream stream, std::string_view text) override;

  // Reports a fault and flushes both streams: a constructor of the wrong
  // shape as a line on standard error, with exit status 2; every other
  // fault as its message stands on standard output, with exit status 1.
  // Returns the stop with that status.
  CommandResult Stop(const quillon::scan::Fatal& fatal);

 private:
  std::ostream& StreamFor(quillon::scan::Stream stream) const;

  Console& console_;
  quillon::scan::Stream last_ = quillon::scan::Stream::kStdout;
};

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_CONSOLE_OUTPUT_H_
