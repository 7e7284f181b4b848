/*
 * Checks the exact order in which text leaves the two console streams, and the exit status that
 * goes with each kind of fault. Both streams log their flushes into one string, so a single
 * comparison covers the text and its order across streams.
 */
#include "cmd/quillc/console_output.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quillc {
namespace {

using quillon::scan::Fatal;
using quillon::scan::Stream;

// A stream buffer that logs every write and flush into one shared text, so
// a test can see when each stream's text would reach the terminal.
class LoggingBuffer : public std::stringbuf {
 public:
  LoggingBuffer(std::string name, std::string* log) : name_(std::move(name)), log_(log) {}

 protected:
  int sync() override {
    *log_ += name_ + "<" + str() + ">";
    // Emptied so that the next flush logs only text written since this one; a flush with nothing
    // new shows as "out<>".
    str("");
    return 0;
  }

 private:
  std::string name_;
  std::string* log_;
};

TEST(ConsoleOutputTest, FlushesTheStreamItLeavesAndStopsWithTheFaultsStatus) {
  struct Case {
    Fatal::Kind kind;
    const char* log;
    int status;
  } cases[] = {
      {Fatal::Kind::kBadConstructor, "out<ab>out<>err<cstop\n>", 2},
      {Fatal::Kind::kInitFunction, "out<ab>err<c>out<stop>err<>", 1},
      {Fatal::Kind::kUnreadableDestructor, "out<ab>err<c>out<stop>err<>", 1},
      {Fatal::Kind::kBadDestructor, "out<ab>err<c>out<stop>err<>", 1},
      {Fatal::Kind::kBadPropertyTag, "out<ab>err<c>out<stop>err<>", 1},
  };
  // Leaving stdout for "c" logs out<ab>. A bad constructor stays on stderr, so "stop" joins "c"
  // there; the other kinds go back to stdout, which flushes err<c> first.
  for (const Case& c : cases) {
    std::string log;
    LoggingBuffer out_buffer("out", &log), err_buffer("err", &log);
    std::ostream out(&out_buffer), err(&err_buffer);
    Console console{out, err, "quillc"};
    ConsoleOutput output(console);
    output.Write(Stream::kStdout, "a");
    output.Write(Stream::kStdout, "b");
    output.Write(Stream::kStderr, "c");
    CommandResult result = output.Stop(Fatal{c.kind, "stop"});
    EXPECT_EQ(log, c.log) << static_cast<int>(c.kind);
    EXPECT_EQ(result.exit_status(), c.status) << static_cast<int>(c.kind);
    EXPECT_FALSE(result.error().has_value());
  }
}

}  // namespace
}  // namespace quillc
