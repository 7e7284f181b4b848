// Runs the C++ example class of examples/cpp inside the real engine
// (godot3-server) through libquillon, and reads what the engine printed: the
// script's summary line, our logger's plain line, warning and error with the
// function, file and line they name, the refused 51-argument call, and the
// missing-init message of a library without classes. The script also checks
// libquillon's object watch, through a class of watch_library.cpp.
//
// The project is copied into the build directory, next to .gdnlib files that
// name the built libraries, and the engine gets a HOME there.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/godot_project.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::ReadFile;

// One engine run per test process, in a directory of the test's own: CTest
// runs the tests of this file as separate processes, possibly at once.
const ProcessResult& RunEngine() {
  static const ProcessResult result = [] {
    const fs::path work =
        fs::path(QUILLON_GODOT_WORK_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return testsupport::RunGodotProject(QUILLON_GODOT_SERVER, work.string(), QUILLON_GODOT_PROJECT,
                                        {{"player.gdnlib", QUILLON_PLAYER_LIBRARY},
                                         {"no_init.gdnlib", QUILLON_NO_INIT_LIBRARY},
                                         {"watch.gdnlib", QUILLON_WATCH_LIBRARY}},
                                        "test.gd");
  }();
  return result;
}

std::string Output(const ProcessResult& r) { return "stdout:\n" + r.out + "\nstderr:\n" + r.err; }

// The line of examples/cpp/player.cpp that ends with `marker`.
int LineOf(const std::string& marker) {
  const std::string path = std::string(QUILLON_SOURCE_DIR) + "/examples/cpp/player.cpp";
  std::istringstream lines(ReadFile(path).value_or(""));
  std::string line;
  for (int n = 1; std::getline(lines, line); n++) {
    if (line.ends_with(marker)) return n;
  }
  ADD_FAILURE() << "no line ends with " << marker << " in " << path;
  return -1;
}

class GodotBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::string(QUILLON_GODOT_SERVER), "") << "godot3-server is not installed (run scripts/setup)";
  }
};

TEST_F(GodotBridgeTest, TheScriptsChecksAllPass) {
  const ProcessResult& r = RunEngine();
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(quillon godot: (\d+) passed, (\d+) failed)")))
      << "no summary; exit " << r.exit_status << "\n" << Output(r);
  EXPECT_EQ(std::stoi(m[2]), 0) << Output(r);
  EXPECT_GE(std::stoi(m[1]), 26) << Output(r);
  EXPECT_EQ(r.exit_status, 0) << Output(r);
}

TEST_F(GodotBridgeTest, TheConsoleShowsOurLineWarningAndErrorWithTheirPositions) {
  const ProcessResult& r = RunEngine();
  const std::string file = std::string(QUILLON_SOURCE_DIR) + "/examples/cpp/player.cpp";
  EXPECT_NE(r.out.find("\nPlayer report: health 93, speed 42.5\n"), std::string::npos) << Output(r);
  const std::string warning = "WARNING: void Player::Report() const: Player health is low: 93\n   At: " + file + ":" +
                              std::to_string(LineOf("// console: warning")) + ".\n";
  EXPECT_NE(r.err.find(warning), std::string::npos) << "want:\n" << warning << Output(r);
  const std::string error = "ERROR: void Player::Report() const: Player lost 7 points\n   At: " + file + ":" +
                            std::to_string(LineOf("// console: error")) + ".\n";
  EXPECT_NE(r.err.find(error), std::string::npos) << "want:\n" << error << Output(r);
}

TEST_F(GodotBridgeTest, TheRefusedCallIsReportedByTheBridge) {
  const ProcessResult& r = RunEngine();
  EXPECT_TRUE(std::regex_search(r.err, std::regex(R"(ERROR: [^\n]*go_method_func[^\n]*: Too many arguments\. )"
                                                  R"(Invalid method\.\n   At: [^\n]*runtime/nativescript/)"
                                                  R"(callbacks\.cpp:\d+\.)")))
      << Output(r);
}

TEST_F(GodotBridgeTest, AnEmptyInitListIsReportedAsALineAndAnError) {
  const ProcessResult& r = RunEngine();
  const std::string message =
      "NativeScript initialization function was not set! Use `gdnative.SetNativeScriptInit` to define the "
      "function that will run to register classes.";
  // The standard line logger on the console: local date and time, the short
  // source position.
  EXPECT_TRUE(std::regex_search(
      r.out, std::regex(R"(\n\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} entry_points\.cpp:\d+: NativeScript initialization)")))
      << Output(r);
  EXPECT_NE(r.out.find(": " + message + "\n"), std::string::npos) << Output(r);
  // The engine logger's error, with the function that called it.
  EXPECT_TRUE(std::regex_search(r.err, std::regex(R"(ERROR: [^\n]*NativeScriptInit\(void\*\): NativeScript )"
                                                  R"(initialization function was not set![^\n]*\n   At: [^\n]*)"
                                                  R"(runtime/entry/entry_points\.cpp:\d+\.)")))
      << Output(r);
}

}  // namespace
