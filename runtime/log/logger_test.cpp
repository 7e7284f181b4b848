/*
 * Checks the engine logger against a fake engine: SetUp points gdnative_holder at the fake's core
 * table, the logger prints through it, and the tests read the result back from values_.printed().
 * Messages that bypass the engine are caught by capturing standard output or standard error. The
 * holder is global state, so the fixture resets it after each of its tests. The death test stays
 * outside the fixture because it needs the holder as it is before initialisation.
 */
#include "runtime/log/logger.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/engine/testing/fake_engine.h"
#include "runtime/entry/holders.h"
#include "runtime/util/testing/fake_values.h"

namespace quillon::runtime::log {
namespace {

using quillon::runtime::testing::FakeEngine;
using quillon::runtime::testing::FakeValues;
using quillon::runtime::testing::Printed;

class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The holder gets the table's address, so a test that replaces an entry in engine_.core() also
    // changes what the logger calls.
    gdnative_holder.api = &engine_.core();
    gdnative_holder.initialized = true;
  }
  // Runs before engine_ is destroyed with the fixture, so the global holder is not left pointing
  // into a dead object.
  void TearDown() override {
    gdnative_holder.api = nullptr;
    gdnative_holder.initialized = false;
  }

  // Must stay declared ahead of values_, which is built from it: members initialise in declaration
  // order.
  FakeEngine engine_;
  FakeValues values_{engine_};
};

// Stores the number of the line directly below the assignment, so the warning must stay on that
// line; anything inserted between the two makes the expected position wrong.
void WarnFromHere(Logger& logger, int* line) {
  *line = __LINE__ + 1;
  logger.Warning("low health:", 5);
}

TEST_F(LoggerTest, PrintlnPrintsTheFormattedValuesAsOneEngineString) {
  default_logger.Println("loaded", 3, 4, "classes");
  ASSERT_EQ(values_.printed().size(), 1u);
  EXPECT_EQ(values_.printed()[0].kind, Printed::kLine);
  // The one blank falls between 3 and 4, the only neighbours of which neither is a text.
  EXPECT_EQ(values_.printed()[0].text, "loaded3 4classes");
  EXPECT_EQ(values_.live_strings(), 0) << "the engine string is destroyed after printing";
}

TEST_F(LoggerTest, EmptyLinesAndTextsThatStopAtAZeroByte) {
  // A lambda converts to a plain function pointer only without captures, so the counter and the
  // real function are statics. Both are assigned anew on each run, because a static's initialiser
  // runs just once per process.
  static int wide_strings = 0;
  wide_strings = 0;
  auto* wide = engine_.core().godot_string_new_with_wide_string;
  static decltype(wide) real_wide;
  real_wide = wide;
  engine_.core().godot_string_new_with_wide_string = [](godot_string* r, const wchar_t* units, int size) {
    wide_strings++;
    real_wide(r, units, size);
  };
  default_logger.Println();
  default_logger.Println("");
  EXPECT_EQ(wide_strings, 0) << "an empty text needs no conversion";
  // The explicit length keeps the zero byte inside the view: 6 letters, the zero and 5 letters
  // make 12. The engine string still ends at the zero.
  default_logger.Println(std::string_view("before\0after", 12));
  const auto printed = values_.printed();
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_EQ(printed[0].text, "");
  EXPECT_EQ(printed[1].text, "");
  EXPECT_EQ(printed[2].text, "before");
}

TEST_F(LoggerTest, TextThatIsNotUtf8PrintsTheDecodingLineAndAnEmptyLine) {
  ::testing::internal::CaptureStdout();
  // The byte 0xff can occur nowhere in UTF-8, whereas 0xe9 below opens a three-byte sequence that
  // the text cuts off; the two cases give different messages.
  default_logger.Println("caf\xff!");
  default_logger.Println("cut short \xe9");  // a sequence that the text ends inside
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Error decoding string 'caf\xff!':  Invalid or incomplete multibyte or wide character\n"
            "Error decoding string 'cut short \xe9':  Invalid argument\n");
  ASSERT_EQ(values_.printed().size(), 2u);
  EXPECT_EQ(values_.printed()[0].text, "");
  EXPECT_EQ(values_.printed()[1].text, "");
}

TEST_F(LoggerTest, WriteDropsEveryTrailingLineFeedAndReturnsTheByteCount) {
  base::Result<size_t> n = default_logger.Write("abc\n\n");
  ASSERT_TRUE(n.ok());
  // The count covers the dropped line feeds too: 3 letters and 2 feeds. A smaller number would
  // look like a short write to the caller.
  EXPECT_EQ(*n, 5u);
  EXPECT_EQ(default_logger.Write("a\nb\n").value(), 4u);
  const auto printed = values_.printed();
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0].text, "abc");
  EXPECT_EQ(printed[1].text, "a\nb");
}

TEST_F(LoggerTest, WarningAndErrorNameTheCallingFunctionFileAndLine) {
  int line = 0;
  WarnFromHere(default_logger, &line);
  // Must stay directly above the line that computes error_line as __LINE__ - 1.
  default_logger.Error("no such node", 7);
  const int error_line = __LINE__ - 1;
  const auto printed = values_.printed();
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0].kind, Printed::kWarning);
  EXPECT_EQ(printed[0].text, "low health:5");
  // Searched for rather than compared whole, since the form of a source_location's function name
  // is left to the implementation.
  EXPECT_NE(printed[0].function.find("WarnFromHere"), std::string::npos) << printed[0].function;
  EXPECT_EQ(printed[0].file, __FILE__);
  EXPECT_EQ(printed[0].line, line);
  EXPECT_EQ(printed[1].kind, Printed::kError);
  EXPECT_EQ(printed[1].text, "no such node7") << "no blank between a text and its neighbour";
  EXPECT_NE(printed[1].function.find("WarningAndErrorNameTheCallingFunctionFileAndLine"), std::string::npos);
  EXPECT_EQ(printed[1].line, error_line);
}

TEST_F(LoggerTest, StackNumPicksTheCallerTheOperationOrTheLogStep) {
  // With 1 the position lies in the body of Warning, hence in the header; with 0 it lies in the
  // log step, hence in logger.cpp.
  Logger operation{1}, step{0};
  operation.Warning("w");
  step.Error("e");
  // The overload without values takes the caller from its default argument, so it still reports
  // this file, with an empty text.
  Logger{2}.Warning();
  const auto printed = values_.printed();
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_TRUE(printed[0].file.ends_with("runtime/log/logger.h")) << printed[0].file;
  EXPECT_NE(printed[0].function.find("Logger::Warning"), std::string::npos) << printed[0].function;
  EXPECT_TRUE(printed[1].file.ends_with("runtime/log/logger.cpp")) << printed[1].file;
  EXPECT_NE(printed[1].function.find("Logger::log"), std::string::npos) << printed[1].function;
  EXPECT_EQ(printed[2].text, "");
  EXPECT_EQ(printed[2].file, __FILE__);
}

TEST_F(LoggerTest, AnUnknownCallerDropsTheMessageWithOneLineOnStandardOutput) {
  // Values on both sides of the valid range 0 to 2. Output is captured afresh each round, so every
  // logger must account for exactly two lines.
  for (intptr_t stack_num : {3, 10, -1}) {
    Logger logger{stack_num};
    ::testing::internal::CaptureStdout();
    logger.Warning("lost");
    logger.Error("lost too");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Unable to get caller!\nUnable to get caller!\n");
  }
  EXPECT_TRUE(values_.printed().empty());
}

TEST_F(LoggerTest, LogAtUsesThePositionItIsGiven) {
  default_logger.LogAt(true, "from C", "Player::Jump", "player.cpp", 12);
  // An empty function name is reported as "unknown".
  default_logger.LogAt(false, "nameless", "", "x.c", 1);
  const auto printed = values_.printed();
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0].kind, Printed::kError);
  EXPECT_EQ(printed[0].function, "Player::Jump");
  EXPECT_EQ(printed[0].file, "player.cpp");
  EXPECT_EQ(printed[0].line, 12);
  EXPECT_EQ(printed[1].function, "unknown");
}

TEST_F(LoggerTest, WithoutTheCoreTableItWritesToStandardErrorAndNotToTheEngine) {
  gdnative_holder.api = nullptr;  // as after godot_gdnative_terminate: still initialised
  // Forgets the calls recorded so far, so that the check for no calls at the end covers just the
  // three operations below.
  engine_.ClearCalls();
  ::testing::internal::CaptureStderr();
  default_logger.Println("line", 1);
  default_logger.Warning("careful");
  default_logger.Write("written\n");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("line1\n"), std::string::npos) << err;
  EXPECT_NE(err.find("WARNING: "), std::string::npos) << err;
  EXPECT_NE(err.find("careful"), std::string::npos) << err;
  EXPECT_NE(err.find("written\n"), std::string::npos) << err;
  EXPECT_TRUE(values_.printed().empty());
  EXPECT_TRUE(engine_.calls().empty());
}

// A plain TEST, since the fixture's SetUp would mark the holder initialised and CheckInit would
// let the calls through.
TEST(LoggerDeathTest, EveryOperationBeforeInitIsFatal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: never initialised
  // EXPECT_DEATH matches this as a regular expression, hence the escaped parentheses.
  const char* message = "GDNative has not initialized! You cannot call this in init\\(\\)!";
  EXPECT_DEATH(default_logger.Println("early"), message);
  EXPECT_DEATH(default_logger.Warning("early"), message);
  EXPECT_DEATH(default_logger.Error("early"), message);
  EXPECT_DEATH(default_logger.Write("early"), message);
}

}  // namespace
}  // namespace quillon::runtime::log
