#include "cmd/quillc/console_output.h"

namespace quillc {

using gdnative::ast::Stream;

std::ostream& ConsoleOutput::StreamFor(Stream stream) const {
  return stream == Stream::kStdout ? console_.out : console_.err;
}

void ConsoleOutput::Write(Stream stream, std::string_view text) {
  if (stream != last_) {
    StreamFor(last_).flush();
    last_ = stream;
  }
  StreamFor(stream) << text;
}

CommandResult ConsoleOutput::Stop(const gdnative::ast::Fatal& fatal) {
  Write(fatal.stream, fatal.message);
  console_.out.flush();
  console_.err.flush();
  return CommandResult::Stop(fatal.exit_status);
}

}  // namespace quillc
