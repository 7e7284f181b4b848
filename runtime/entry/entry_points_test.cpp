// The entry points against the fake engine, step by step.
#include "runtime/entry/entry_points.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/engine/testing/fake_engine.h"
#include "runtime/entry/debug.h"
#include "runtime/entry/holders.h"
#include "runtime/entry/init_list.h"
#include "runtime/entry/library_api.h"
#include "runtime/log/line_logger.h"
#include "runtime/util/testing/fake_values.h"

namespace quillon::runtime {
namespace {

using quillon::runtime::testing::FakeEngine;
using quillon::runtime::testing::FakeValues;
using quillon::runtime::testing::Printed;

// Repeats the text because entry_points.cpp keeps its constant in an unnamed namespace; rewording
// one means rewording the other.
constexpr char kMissingInit[] =
    "NativeScript initialization function was not set! Use `gdnative.SetNativeScriptInit` to define the function "
    "that will run to register classes.";

// The holders, both function lists, the debug switch and the standard logger are process-wide,
// while each test gets its own fake engine. Tests therefore depend on TearDown to leave no table
// pointer, list entry or setting behind for the next one; the initialised flag and the handle do
// stay set.
class EntryPointsTest : public ::testing::Test {
 protected:
  // Runs while engine_ and values_ still exist, so a trace line from the terminate call can still
  // reach the fake console when a test left the switch on.
  void TearDown() override {
    godot_gdnative_terminate(nullptr);
    SetNativeScriptInit({});
    SetNativeScriptTerminate({});
    SetDebugEnabled(false);
    log::standard_logger.SetOutput(nullptr);
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const Printed& p : values_.printed()) {
      if (p.kind == Printed::kLine) lines.push_back(p.text);
    }
    return lines;
  }

  FakeEngine engine_;
  // Built from engine_, so it must stay declared after it: members are constructed in this order
  // and destroyed in reverse.
  FakeValues values_{engine_};
  int handle_ = 0;
};

TEST_F(EntryPointsTest, InitStoresTheCoreTableAndFindsNativeScript) {
  godot_gdnative_init(engine_.init_options());
  EXPECT_EQ(gdnative_holder.api, &engine_.core());
  EXPECT_TRUE(gdnative_holder.IsInitialized());
  EXPECT_EQ(nativescript_holder.api, &engine_.nativescript());
  EXPECT_EQ(quillon_core_api(), &engine_.core());
}

TEST_F(EntryPointsTest, InitSendsTheStandardLoggerToTheConsoleWithDateTimeAndPosition) {
  godot_gdnative_init(engine_.init_options());
  log::standard_logger.Println("through", "the", "standard", "logger", 1);
  // Println must stay directly above: the log line carries the caller's position, and __LINE__ - 1
  // is that of the call.
  const int line = __LINE__ - 1;
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_TRUE(std::regex_match(Lines()[0], std::regex(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} )"
                                                      R"(entry_points_test\.cpp:)" +
                                                      std::to_string(line) + ": through the standard logger 1")))
      << Lines()[0];
}

// Init walks the four tables without stopping at a match: index 0 sets the holder to the engine's
// own table, index 1 is skipped by its type, index 2 replaces the holder with second, and index 3
// is skipped.
TEST_F(EntryPointsTest, TheLastExtensionTableOfTypeOneWins) {
  // The copy carries the header's type too, so it counts as a NativeScript table, and its
  // different address shows which one was kept.
  godot_gdnative_ext_nativescript_api_struct second = engine_.nativescript();
  const godot_gdnative_api_struct* extensions[] = {
      reinterpret_cast<const godot_gdnative_api_struct*>(&engine_.nativescript()),
      reinterpret_cast<const godot_gdnative_api_struct*>(&engine_.arvr()),
      reinterpret_cast<const godot_gdnative_api_struct*>(&second),
      reinterpret_cast<const godot_gdnative_api_struct*>(&engine_.net()),
  };
  engine_.core().extensions = extensions;
  engine_.core().num_extensions = 4;
  SetDebugEnabled(true);
  godot_gdnative_init(engine_.init_options());
  EXPECT_EQ(nativescript_holder.api, &second);
  int found = 0;
  for (const std::string& line : Lines()) found += line.ends_with(": Found nativescript extension!");
  EXPECT_EQ(found, 2) << "one line per table of type 1";
}

TEST_F(EntryPointsTest, NoExtensionsLeaveNativeScriptEmptyAndSayNothing) {
  engine_.core().num_extensions = 0;
  SetDebugEnabled(true);
  godot_gdnative_init(engine_.init_options());
  // Init assigns this pointer only on a match and never resets it, so null here also relies on the
  // TearDown of the test before.
  EXPECT_EQ(nativescript_holder.api, nullptr);
  for (const std::string& line : Lines()) EXPECT_EQ(line.find("extension"), std::string::npos) << line;
}

TEST_F(EntryPointsTest, DebugLinesFollowTheEntryPointsOnlyWhenTheSwitchIsOn) {
  // A do-nothing function keeps the list non-empty; otherwise the missing-function message, which
  // ignores the switch, would add a line.
  SetNativeScriptInit({[] {}});
  godot_gdnative_init(engine_.init_options());
  godot_nativescript_init(&handle_);
  godot_gdnative_terminate(nullptr);
  EXPECT_TRUE(Lines().empty()) << "the switch is off at start";

  quillon_set_debug(true);
  godot_gdnative_init(engine_.init_options());
  godot_nativescript_init(&handle_);
  godot_gdnative_terminate(nullptr);
  const std::vector<std::string> lines = Lines();
  // Init gives two lines, since the fake has one NativeScript table, and the other two calls give
  // one each; terminate logs before it clears the core table, so its line still arrives.
  ASSERT_EQ(lines.size(), 4u);
  const char* expected[] = {"Initializing quillon library.", "Found nativescript extension!",
                            "Initializing NativeScript", "De-initializing Go library."};
  for (size_t i = 0; i < lines.size(); i++) {
    EXPECT_TRUE(std::regex_match(lines[i], std::regex(R"(\S+ \S+ entry_points\.cpp:\d+: )" +
                                                      std::string(expected[i]))))
        << lines[i];
  }
}

TEST_F(EntryPointsTest, TerminateClearsBothTablesAndKeepsTheRest) {
  SetNativeScriptInit({[] {}});
  godot_gdnative_init(engine_.init_options());
  godot_nativescript_init(&handle_);
  godot_gdnative_terminate(nullptr);
  EXPECT_EQ(gdnative_holder.api, nullptr);
  EXPECT_EQ(nativescript_holder.api, nullptr);
  EXPECT_TRUE(gdnative_holder.IsInitialized());
  EXPECT_EQ(nativescript_holder.handle, &handle_);
  // Logging goes on, without the engine.
  ::testing::internal::CaptureStderr();
  // The standard logger still writes to the default logger, which without a core table falls back
  // to standard error.
  log::standard_logger.Println("after terminate");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find(": after terminate\n"), std::string::npos);
  EXPECT_TRUE(values_.printed().empty());

  // A second init after terminate must refill both holders from the options, as on a reload of the
  // library.
  godot_gdnative_init(engine_.init_options());
  EXPECT_EQ(gdnative_holder.api, &engine_.core());
  EXPECT_EQ(nativescript_holder.api, &engine_.nativescript());
}

TEST_F(EntryPointsTest, NativeScriptInitStoresTheHandleAndRunsTheListInOrderEachTime) {
  std::vector<int> ran;
  SetNativeScriptInit({[&] { ran.push_back(1); }, [&] { ran.push_back(2); }, [&] { ran.push_back(3); }});
  godot_gdnative_init(engine_.init_options());
  godot_nativescript_init(&handle_);
  EXPECT_EQ(nativescript_holder.handle, &handle_);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  // Running the list does not use it up: RunEach works on a copy, so a second init repeats 1, 2,
  // 3.
  godot_nativescript_init(&handle_);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 1, 2, 3}));
  EXPECT_TRUE(values_.printed().empty());
}

TEST_F(EntryPointsTest, AnEmptyInitListIsReportedTwiceWhateverTheDebugSwitch) {
  godot_gdnative_init(engine_.init_options());
  godot_nativescript_init(&handle_);
  // The handle is stored before the empty list is noticed, so it is set even on this early return.
  EXPECT_EQ(nativescript_holder.handle, &handle_);
  const auto printed = values_.printed();
  // One message goes through two loggers in a fixed order: the standard logger's line with its
  // date, time and position prefix, then the default logger's error, whose text is bare because
  // the position travels in separate fields.
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0].kind, Printed::kLine);
  EXPECT_TRUE(printed[0].text.ends_with(std::string(": ") + kMissingInit)) << printed[0].text;
  EXPECT_TRUE(std::regex_search(printed[0].text, std::regex(R"(^\S+ \S+ entry_points\.cpp:\d+: )")))
      << printed[0].text;
  EXPECT_EQ(printed[1].kind, Printed::kError);
  EXPECT_EQ(printed[1].text, kMissingInit);
  EXPECT_NE(printed[1].function.find("NativeScriptInit"), std::string::npos) << printed[1].function;
  EXPECT_TRUE(printed[1].file.ends_with("runtime/entry/entry_points.cpp")) << printed[1].file;
  EXPECT_GT(printed[1].line, 0);
}

TEST_F(EntryPointsTest, TheCInterfaceReplacesTheListAndDropsMissingFunctions) {
  SetNativeScriptInit({[] { FAIL() << "replaced, never run"; }});
  // Static because a lambda must capture nothing to convert to a C function pointer; clear() then
  // drops what an earlier run of the test in the same process left.
  static std::vector<std::string> ran;
  ran.clear();
  std::string a = "a", b = "b";
  // user holds only an address, so a and b must outlive the godot_nativescript_init call that
  // reads them.
  const quillon_init_entry entries[] = {
      {[](void* user) { ran.push_back(*static_cast<std::string*>(user)); }, &a},
      {nullptr, &a},
      {[](void* user) { ran.push_back(*static_cast<std::string*>(user) + "!"); }, &b},
  };
  quillon_set_nativescript_init(entries, 3);
  EXPECT_EQ(nativescript_init_funcs.size(), 2u);
  godot_gdnative_init(engine_.init_options());
  godot_nativescript_init(&handle_);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b!"}));
  quillon_set_nativescript_init(nullptr, 0);
  EXPECT_TRUE(nativescript_init_funcs.empty());
}

// What a binding calls at load time: its functions go after those already
// in each list, so a library holding C++ and Go classes registers both,
// whichever load-time initialiser runs first.
TEST_F(EntryPointsTest, TheCInterfaceAddsAfterEachListAndDropsMissingFunctions) {
  static std::vector<std::string> ran;
  ran.clear();
  std::string a = "a", b = "b";
  const auto record = [](void* user) { ran.push_back(*static_cast<std::string*>(user)); };
  const quillon_init_entry entries[] = {{record, &a}, {nullptr, &a}, {record, &b}};
  SetNativeScriptInit({[] { ran.push_back("init"); }});
  quillon_add_nativescript_init(entries, 3);
  quillon_add_nativescript_init(nullptr, 0);
  SetNativeScriptTerminate({[] { ran.push_back("terminate"); }});
  quillon_add_nativescript_terminate(entries, 3);
  // One C++ function plus the two usable entries of the first add; the add of zero entries changed
  // nothing.
  EXPECT_EQ(nativescript_init_funcs.size(), 3u);
  godot_gdnative_init(engine_.init_options());
  godot_nativescript_init(&handle_);
  godot_nativescript_terminate(&handle_);
  EXPECT_EQ(ran, (std::vector<std::string>{"init", "a", "b", "terminate", "a", "b"}));
}

// RunEach wraps each call in its own try block, so the throw ends only the first function.
TEST_F(EntryPointsTest, AFailingInitFunctionIsReportedAndTheNextOneStillRuns) {
  bool second_ran = false;
  SetNativeScriptInit({[] { throw std::runtime_error("no memory for classes"); }, [&] { second_ran = true; }});
  godot_gdnative_init(engine_.init_options());
  godot_nativescript_init(&handle_);
  EXPECT_TRUE(second_ran);
  const auto printed = values_.printed();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].kind, Printed::kError);
  EXPECT_EQ(printed[0].text, "NativeScript initialization function failed: no memory for classes");
}

// The terminate list runs like the init list, through the same C interface:
// in order, every time, each function whatever the others did, leaving the
// tables and the handle to godot_gdnative_terminate.
TEST_F(EntryPointsTest, NativeScriptTerminateRunsTheTerminateListLikeTheInitList) {
  static std::vector<std::string> ran;
  ran.clear();
  std::string a = "a", b = "b";
  const auto record = [](void* user) { ran.push_back(*static_cast<std::string*>(user)); };
  const quillon_init_entry entries[] = {{record, &a}, {nullptr, &a}, {record, &b}};
  quillon_set_nativescript_terminate(entries, 3);
  SetNativeScriptInit({[] { ran.push_back("init"); }});
  godot_gdnative_init(engine_.init_options());
  godot_nativescript_init(&handle_);
  godot_nativescript_terminate(&handle_);
  EXPECT_EQ(ran, (std::vector<std::string>{"init", "a", "b"}));
  EXPECT_EQ(gdnative_holder.api, &engine_.core());
  EXPECT_EQ(nativescript_holder.handle, &handle_);

  SetNativeScriptTerminate({[] { throw std::runtime_error("lost"); }, [] { ran.push_back("after"); }});
  godot_nativescript_terminate(&handle_);
  EXPECT_EQ(ran.back(), "after");
  const auto printed = values_.printed();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].kind, Printed::kError);
  EXPECT_EQ(printed[0].text, "NativeScript termination function failed: lost");
  // RunEach takes its source_location as a default argument, evaluated at the call, so the report
  // names NativeScriptTerminate rather than RunEach.
  EXPECT_NE(printed[0].function.find("NativeScriptTerminate"), std::string::npos) << printed[0].function;

  quillon_set_nativescript_terminate(nullptr, 0);
  EXPECT_TRUE(nativescript_terminate_funcs.empty());
  godot_nativescript_terminate(&handle_);  // nothing to run, nothing said
  // The one entry is the earlier failure: unlike an empty init list, an empty terminate list is no
  // error.
  EXPECT_EQ(values_.printed().size(), 1u);
}

}  // namespace
}  // namespace quillon::runtime
