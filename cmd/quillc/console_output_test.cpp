#include "cmd/quillc/console_output.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quillc {
namespace {

using gdnative::ast::Fatal;
using gdnative::ast::Stream;

// A stream buffer that logs every write and flush into one shared text, so
// a test can see when each stream's text would reach the terminal.
class LoggingBuffer : public std::stringbuf {
 public:
  LoggingBuffer(std::string name, std::string* log) : name_(std::move(name)), log_(log) {}

 protected:
  int sync() override {
    *log_ += name_ + "<" + str() + ">";
    str("");
    return 0;
  }

 private:
  std::string name_;
  std::string* log_;
};

TEST(ConsoleOutputTest, FlushesTheStreamItLeavesAndStopsWithTheFaultsStatus) {
  std::string log;
  LoggingBuffer out_buffer("out", &log), err_buffer("err", &log);
  std::ostream out(&out_buffer), err(&err_buffer);
  Console console{out, err, "quillc"};
  ConsoleOutput output(console);
  output.Write(Stream::kStdout, "a");
  output.Write(Stream::kStdout, "b");
  output.Write(Stream::kStderr, "c");
  CommandResult result = output.Stop(Fatal{"stop\n", Stream::kStdout, 2});
  EXPECT_EQ(log, "out<ab>err<c>out<stop\n>err<>");
  EXPECT_EQ(result.exit_status(), 2);
  EXPECT_FALSE(result.error().has_value());
}

}  // namespace
}  // namespace quillc
