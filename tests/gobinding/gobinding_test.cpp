// The Go binding inside the real engine: each test runs one GDScript driver
// of project/ against the libraries built from game/ and slowstart/, and
// reads the driver's summary line and the console lines that the binding
// writes for faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/godot_project.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::ReadFile;

// Ends in a slash because file names are appended directly. The faults test also expects the
// engine to print source positions that start with this path.
const std::string kGame = std::string(QUILLON_SOURCE_DIR) + "/tests/gobinding/game/";

// Runs `driver` in a directory of the test's own: CTest runs the tests of
// this file as separate processes, possibly at once.
ProcessResult RunDriver(const std::string& driver) {
  // The directory takes its name from the running test, so this works only inside a test body:
  // outside one, current_test_info() is null.
  const fs::path work =
      fs::path(QUILLON_GODOT_WORK_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
  return testsupport::RunGodotProject(QUILLON_GODOT_SERVER, work.string(), QUILLON_GODOT_PROJECT,
                                      {{"game.gdnlib", QUILLON_GAME_LIBRARY},
                                       {"slowstart.gdnlib", QUILLON_SLOWSTART_LIBRARY}},
                                      driver);
}

std::string Output(const ProcessResult& r) { return "stdout:\n" + r.out + "\nstderr:\n" + r.err; }

// The driver's checks all passed, and there were at least `least` of them.
void ExpectAllPassed(const ProcessResult& r, const std::string& name, int least) {
  std::smatch m;
  // The name goes into the pattern unescaped, so it must hold no regex characters. For "quillon go
  // calls: 8 passed, 0 failed", m[1] is 8 and m[2] is 0. A failed ASSERT leaves only this helper;
  // the calling test carries on.
  ASSERT_TRUE(std::regex_search(r.out, m, std::regex("quillon go " + name + R"(: (\d+) passed, (\d+) failed)")))
      << "no summary; exit " << r.exit_status << "\n" << Output(r);
  EXPECT_EQ(std::stoi(m[2]), 0) << Output(r);
  // A lower bound, so a driver may gain checks without a change here, while one that ran fewer
  // than expected fails.
  EXPECT_GE(std::stoi(m[1]), least) << Output(r);
  EXPECT_EQ(r.exit_status, 0) << Output(r);
}

// The line of game/`file` that contains `marker`.
int LineOf(const std::string& file, const std::string& marker) {
  // An unreadable file counts as empty text and so ends in the failure below.
  std::istringstream lines(ReadFile(kGame + file).value_or(""));
  std::string line;
  for (int n = 1; std::getline(lines, line); n++) {
    // The first match wins, so a marker must not occur earlier in the file, not even in a comment.
    // Lines count from 1, as in the positions the engine prints.
    if (line.find(marker) != std::string::npos) return n;
  }
  ADD_FAILURE() << "no line holds " << marker << " in " << file;
  // ADD_FAILURE does not stop the test, so the caller still needs a number; -1 matches no real
  // line.
  return -1;
}

// text as a regular expression that matches it literally.
std::string Literal(const std::string& text) {
  return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

// The console holds error, and the "At:" line that follows it begins with
// a match of at.
void ExpectErrorAt(const ProcessResult& r, const std::string& error, const std::regex& at) {
  const size_t found = r.err.find(error);
  ASSERT_NE(found, std::string::npos) << "want: " << error << "\n" << Output(r);
  const size_t next = r.err.find("\n   At: ", found);
  ASSERT_NE(next, std::string::npos) << Output(r);
  const std::string where = r.err.substr(next + 8, 300);
  EXPECT_TRUE(std::regex_search(where, at, std::regex_constants::match_continuous)) << error << ": At: " << where;
}

class GoBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps gtest from running the test body, so no driver is started
    // without a server path.
    ASSERT_NE(std::string(QUILLON_GODOT_SERVER), "") << "godot3-server is not installed (run scripts/setup)";
  }
};

TEST_F(GoBindingTest, EveryValueKindRoundTripsThroughAGoMethod) { ExpectAllPassed(RunDriver("values.gd"), "values", 81); }

TEST_F(GoBindingTest, PropertiesAreSetReadAndListedWithHintAndUsage) {
  ExpectAllPassed(RunDriver("properties.gd"), "properties", 15);
}

TEST_F(GoBindingTest, SignalsAreListedAndReceivedAndTheGoValueReachesItsObject) {
  ExpectAllPassed(RunDriver("signals.gd"), "signals", 12);
}

TEST_F(GoBindingTest, ConstructorAndDestructorRunOncePerInstance) {
  ExpectAllPassed(RunDriver("lifecycle.gd"), "lifecycle", 7);
}

TEST_F(GoBindingTest, CallsOnNoObjectAndWithObjectArgumentsLeaveTheEngineStanding) {
  const ProcessResult r = RunDriver("calls.gd");
  ExpectAllPassed(r, "calls", 8);
  // The pass count alone is not enough here: the panic must also reach stderr, with the class and
  // method in front of it.
  EXPECT_NE(r.err.find("Calls.TypedOnNoObject: panic: godot: typed call on an Object that stands for no engine object"),
            std::string::npos)
      << Output(r);
}

TEST_F(GoBindingTest, ObjectsReadFromVariantsLiveWhileGoKeepsThem) {
  const ProcessResult r = RunDriver("references.gd");
  ExpectAllPassed(r, "references", 9);
  // This text must be absent. A leak is reported when the engine exits, which the driver's own
  // checks cannot cover.
  EXPECT_EQ(r.err.find("leaked at exit"), std::string::npos) << Output(r);
}

TEST_F(GoBindingTest, EightThreadsCallGoMethodsAtOnce) { ExpectAllPassed(RunDriver("threads.gd"), "threads", 41); }

// The slow library also holds a C++ class: the Go binding and the C++ class
// API both add to libquillon's lists, so each language's classes are
// registered and each one's terminate function runs, at exit.
TEST_F(GoBindingTest, RegistrationWaitsForPackageInitialisation) {
  const ProcessResult r = RunDriver("startup.gd");
  ExpectAllPassed(r, "startup", 5);
  EXPECT_NE(r.out.find("slowstart: the C++ terminate function ran\n"), std::string::npos) << Output(r);
  EXPECT_EQ(r.out.find("initialization function was not set"), std::string::npos) << Output(r);
  EXPECT_EQ(r.err.find("initialization function was not set"), std::string::npos) << Output(r);
}

// Each fault is one error on the console, naming the class and the member,
// at the user's code: a panic where it happened, a wrong call at the
// user's method, never the generated wrapper.
TEST_F(GoBindingTest, FaultsAreConsoleErrorsAndTheEngineGoesOn) {
  const ProcessResult r = RunDriver("faults.gd");
  ExpectAllPassed(r, "faults", 9);
  EXPECT_NE(r.out.find("\nfaults: the engine went on\n"), std::string::npos) << Output(r);
  const std::string faults = kGame + "faults.go:";
  // The place of the line of faults.go that holds marker: that line, or
  // (for a method, named at its entry) also the line after it, as Go's
  // tables place a function's first instruction.
  const auto place = [&](const std::string& marker, bool method) {
    const int line = LineOf("faults.go", marker);
    std::string lines = std::to_string(line);
    if (method) lines = "(" + lines + "|" + std::to_string(line + 1) + ")";
    return std::regex(Literal(faults) + lines + "\\.");
  };
  const struct {
    std::string error;
    std::regex at;
  } cases[] = {
      {"ERROR: quillon.local/tests/gobinding/game.(*Faulty).Explode: Faulty.Explode: panic: boom",
       place("panic(\"boom\")", false)},
      {"Faulty.Add: wrong argument count: expects 2, given 1", place("func (f *Faulty) Add(", true)},
      {"Faulty.Add: wrong argument count: expects 2, given 3", place("func (f *Faulty) Add(", true)},
      {"ERROR: quillon.local/tests/gobinding/game.NewFragile: Fragile.constructor: panic: constructor failed",
       place("panic(\"constructor failed\")", false)},
      {"Fragile.Touch: called on an unknown or freed instance", place("func (f *Fragile) Touch(", true)},
      {"Haunted.Ping: called on an unknown or freed instance", place("func (h *Haunted) Ping(", true)},
      {"ERROR: quillon.local/tests/gobinding/game.DestroyFaulty: Faulty.destructor: panic: destructor failed",
       place("panic(\"destructor failed\")", false)},
  };
  for (const auto& c : cases) ExpectErrorAt(r, c.error, c.at);
  EXPECT_NE(r.out.find("haunted: ping after free gave <nil>"), std::string::npos) << Output(r);
}

// Textures, meshes, shapes and Go Reference instances made in Go and
// dropped while Go's collector runs: all freed, on the main thread, with no
// engine error.
TEST_F(GoBindingTest, WhatGoDropsIsFreedOnTheMainThread) {
  const ProcessResult r = RunDriver("pressure.gd");
  ExpectAllPassed(r, "pressure", 3);
  for (const char* fault : {"Condition", "SIGSEGV", "signal 11", "leaked", "quillon"}) {
    EXPECT_EQ(r.err.find(fault), std::string::npos) << fault << "\n" << Output(r);
  }
}

// The console line of each refusal, at the user's line that made the call.
TEST_F(GoBindingTest, CallsOnWhatIsNotThereAreRefusedAndReported) {
  const ProcessResult r = RunDriver("guards.gd");
  ExpectAllPassed(r, "guards", 20);
  EXPECT_NE(r.out.find("\nguards: the engine went on\n"), std::string::npos) << Output(r);
  const std::string guards = kGame + "guards.go:";
  const struct {
    std::string error;
    std::string at;
  } cases[] = {
      {"Guarded.ChildCountOf: argument 1 is a Reference, expected a Node: not called", guards},
      {"Guarded.ChildCountOf: argument 1 is a Resource, expected a Node: not called", guards},
      {"Guarded.KeptName: panic: godot: typed call on an object previously freed",
       guards + std::to_string(LineOf("guards.go", "// the kept node's name"))},
      {"Guarded.KeptCall: panic: godot: typed call on an object previously freed",
       guards + std::to_string(LineOf("guards.go", "g.kept.Call(\"get_name\")"))},
      {"Guarded.KeptAsArgument: panic: godot: typed call on an object previously freed",
       guards + std::to_string(LineOf("guards.go", "// the freed node as an argument"))},
      {"Guarded.KeptSelfName: panic: godot: typed call on an object previously freed",
       guards + std::to_string(LineOf("guards.go", "// the kept instance's name"))},
      {"Object is locked and can't be freed.", "core/object.cpp"},
      {"Guarded.FreeReference: panic: godot: Free of a reference-counted object",
       guards + std::to_string(LineOf("guards.go", "// Free of a reference-counted object"))},
  };
  for (const auto& c : cases) ExpectErrorAt(r, c.error, std::regex(Literal(c.at)));
  // A panic's stack holds the user's frames only.
  const size_t stack = r.err.find("Go stack of the panic (user code):\nquillon.local/tests/gobinding/game.(*Guarded).KeptName(...)\n\t" + guards);
  EXPECT_NE(stack, std::string::npos) << Output(r);
  EXPECT_EQ(r.err.find("quillon.local/binding/"), std::string::npos) << Output(r);
  EXPECT_EQ(r.err.find("runtime.cgocallback"), std::string::npos) << Output(r);
}

TEST_F(GoBindingTest, TextsThatAreNotPlainUtf8ReachTheEngineAsGoDecodesThem) {
  const ProcessResult r = RunDriver("texts.gd");
  ExpectAllPassed(r, "texts", 8);
  EXPECT_EQ(r.out.find("Unicode error"), std::string::npos) << Output(r);
}

// generate leaves out the methods whose results no variant holds, saying
// so; VariantOf refuses the others at the user's method.
TEST_F(GoBindingTest, ResultsWithoutAnEngineTypeAreLeftOutOrRefused) {
  const ProcessResult r = RunDriver("results.gd");
  ExpectAllPassed(r, "results", 8);
  const std::string generated = ReadFile(kGame + "game_registrable.gen.go").value_or("");
  for (const char* comment : {
           "// Method Ints is not registered: its result ArrayType[int] has no variant conversion.\n",
           "// Method Table is not registered: its result MapType[string]int has no variant conversion.\n",
           "// Method Fails is not registered: its result error has no variant conversion.\n",
           "// Method Count is not registered: its result error has no variant conversion.\n",
       }) {
    EXPECT_NE(generated.find(comment), std::string::npos) << comment;
  }
  const std::string error =
      "(*Results).Dynamic: gdnative: a value of Go type map[string]int has no engine type: nil instead\n   At: " +
      kGame + "results.go:";
  EXPECT_NE(r.err.find(error), std::string::npos) << Output(r);
}

// A goroutine waits for a timer and a signal while frames go on, then runs
// code on the main thread; a panic there is reported at its line. Waiting
// for a signal of an object freed meanwhile ends with an error, and
// goroutines that still connect while the engine quits leave nothing behind.
TEST_F(GoBindingTest, GoroutinesWaitForTimersAndSignalsAndRunOnTheMainThread) {
  const ProcessResult r = RunDriver("async.gd");
  ExpectAllPassed(r, "async", 13);
  EXPECT_EQ(r.err.find("leaked at exit"), std::string::npos) << Output(r);
  const std::string error = "RunOnMain.function: panic: queued function failed";
  const size_t at = r.err.find(error);
  ASSERT_NE(at, std::string::npos) << Output(r);
  const std::string place = "\n   At: " + kGame + "async.go:" + std::to_string(LineOf("async.go", "panic(\"queued function failed\")"));
  EXPECT_NE(r.err.find(place, at), std::string::npos) << Output(r);
}

}  // namespace
