/*
 * Drives LineLogger objects of its own, not standard_logger, and looks at the exact lines they
 * write. Capture serves as the output and keeps each Write apart, so a test can tell one whole
 * line from a line written in pieces. Prefix is checked directly with a fixed time; Println runs
 * on the real clock, so its date is compared with readings taken around the call.
 */
#include "runtime/log/line_logger.h"

#include <gtest/gtest.h>

#include <ctime>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace quillon::runtime::log {
namespace {

// Keeps every Write as one element.
class Capture : public Writer {
 public:
  // Copies the bytes, because the view is only lent for the call: Output passes a view of a local
  // string.
  base::Result<size_t> Write(std::string_view bytes) override {
    std::lock_guard lock(mu_);
    writes_.emplace_back(bytes);
    return bytes.size();
  }
  std::vector<std::string> writes() const {
    std::lock_guard lock(mu_);
    return writes_;
  }

 private:
  mutable std::mutex mu_;
  std::vector<std::string> writes_;
};

TEST(LineLoggerTest, PrefixHasDateTimeAndShortFileAsFlagsSay) {
  std::tm when{};
  when.tm_year = 2009 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 3;
  when.tm_hour = 4;
  when.tm_min = 5;
  when.tm_sec = 6;
  const std::source_location here = std::source_location::current();
  // The expected number comes from the same source_location, so edits above do not break the test.
  const std::string line = std::to_string(here.line());
  using L = LineLogger;
  EXPECT_EQ(L::Prefix(L::kDate | L::kTime | L::kShortFile, when, here),
            "2009/01/03 04:05:06 line_logger_test.cpp:" + line + ": ");
  EXPECT_EQ(L::Prefix(L::kStandardFlags, when, here), "2009/01/03 04:05:06 ");
  EXPECT_EQ(L::Prefix(L::kTime, when, here), "04:05:06 ");
  EXPECT_EQ(L::Prefix(L::kShortFile, when, here), "line_logger_test.cpp:" + line + ": ");
  EXPECT_EQ(L::Prefix(0, when, here), "");
}

TEST(LineLoggerTest, PrintlnWritesOneLineWithTheCallersPositionAndLocalTime) {
  Capture out;
  LineLogger logger;
  logger.SetOutput(&out);
  logger.SetFlags(LineLogger::kDate | LineLogger::kTime | LineLogger::kShortFile);
  // Read before the call and again after it, so a run that crosses midnight still matches one of
  // the two dates.
  const std::time_t before = std::time(nullptr);
  logger.Println("Create function called for:", "Player", 3);
  // Must stay directly below the Println call, since the number is taken as one line up.
  const int line = __LINE__ - 1;
  logger.Println();
  ASSERT_EQ(out.writes().size(), 2u);
  const std::string first = out.writes()[0];
  std::smatch m;
  ASSERT_TRUE(std::regex_match(first, m,
                               std::regex(R"((\d{4})/(\d{2})/(\d{2}) (\d{2}):(\d{2}):(\d{2}) (.*)\n)")))
      << first;
  EXPECT_EQ(m[7].str(), "line_logger_test.cpp:" + std::to_string(line) + ": Create function called for: Player 3");
  // The local date of the line is the local date of a moment around it.
  std::tm local{};
  localtime_r(&before, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y/%m/%d", &local);
  const std::time_t after = std::time(nullptr);
  std::tm local_after{};
  localtime_r(&after, &local_after);
  char date_after[16];
  std::strftime(date_after, sizeof date_after, "%Y/%m/%d", &local_after);
  const std::string got_date = m[1].str() + "/" + m[2].str() + "/" + m[3].str();
  EXPECT_TRUE(got_date == date || got_date == date_after) << got_date;
  // With no values the message is empty, but the prefix, ending in a colon and a blank, is still
  // written.
  EXPECT_TRUE(std::regex_match(out.writes()[1], std::regex(R"(\S+ \S+ line_logger_test.cpp:\d+: \n)")))
      << out.writes()[1];
}

TEST(LineLoggerTest, LinesFromConcurrentThreadsArriveWhole) {
  Capture out;
  LineLogger logger;
  logger.SetOutput(&out);
  logger.SetFlags(LineLogger::kShortFile);
  constexpr int kThreads = 8, kLines = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; t++) {
    threads.emplace_back([&logger, t] {
      for (int i = 0; i < kLines; i++) logger.Println("thread", t, "line", i, std::string(50, 'x'));
    });
  }
  for (std::thread& t : threads) t.join();
  const std::vector<std::string> writes = out.writes();
  ASSERT_EQ(writes.size(), static_cast<size_t>(kThreads * kLines));
  // A line cut short or mixed with another fails the full match: the run of x must be exactly 50
  // long and end the line.
  const std::regex whole(R"(line_logger_test.cpp:\d+: thread \d line \d+ x{50}\n)");
  for (const std::string& w : writes) ASSERT_TRUE(std::regex_match(w, whole)) << w;
}

TEST(LineLoggerTest, WithoutAnOutputItWritesToStandardError) {
  LineLogger logger;
  // Without flags the prefix is empty, so the captured text is the operands and the line feed
  // alone.
  logger.SetFlags(0);
  ::testing::internal::CaptureStderr();
  logger.Println("to", "stderr");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "to stderr\n");
}

}  // namespace
}  // namespace quillon::runtime::log
