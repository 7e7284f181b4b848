#include "cmd/quillc/console_output.h"

namespace quillc {

using quillon::scan::Stream;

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

CommandResult ConsoleOutput::Stop(const quillon::scan::Fatal& fatal) {
  // A constructor of the wrong shape is reported on standard error as a
  // line, with a status of its own; every other fault goes to standard
  // output as it stands.
  if (fatal.kind == quillon::scan::Fatal::Kind::kBadConstructor) {
    Write(Stream::kStderr, fatal.message + "\n");
  } else {
    Write(Stream::kStdout, fatal.message);
  }
  console_.out.flush();
  console_.err.flush();
  return CommandResult::Stop(fatal.kind == quillon::scan::Fatal::Kind::kBadConstructor ? 2 : 1);
}

}  // namespace quillc
