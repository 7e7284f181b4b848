// The dodging game of examples/dodge, whose logic is all Go, played by a
// GDScript driver in the headless engine and rendered by the desktop
// engine. Each driver checks what a player would see and prints a summary
// line; a test reads it. The engine runs with --fixed-fps 60: a second of
// the game is 60 frames, whatever the machine's speed.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/support/godot_project.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::EngineCommand;
using testsupport::ProcessResult;

std::string Output(const ProcessResult& r) { return "stdout:\n" + r.out + "\nstderr:\n" + r.err; }

fs::path WorkDir() {
  return fs::path(QUILLON_GODOT_WORK_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

ProcessResult RunScript(const EngineCommand& command, const std::string& script) {
  // The project holds the dodge.gdnlib that quillc build wrote.
  return testsupport::RunGodotProject(command, WorkDir().string(), QUILLON_DODGE_PROJECT, {},
                                      std::string(QUILLON_DODGE_SCRIPTS) + "/" + script);
}

// The driver's summary says every check passed, and there were at least
// `least`; the engine reported no script error and exited with 0.
void ExpectAllPassed(const ProcessResult& r, const std::string& name, int least) {
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.out, m, std::regex("dodge " + name + R"(: (\d+) passed, (\d+) failed)")))
      << "no summary; exit " << r.exit_status << "\n"
      << Output(r);
  EXPECT_EQ(std::stoi(m[2]), 0) << Output(r);
  EXPECT_GE(std::stoi(m[1]), least) << Output(r);
  EXPECT_EQ(r.exit_status, 0) << Output(r);
  EXPECT_EQ(r.err.find("SCRIPT ERROR"), std::string::npos) << Output(r);
  EXPECT_EQ(r.err.find("panic"), std::string::npos) << Output(r);
}

TEST(DodgeTest, AScriptedPlayerSeesTheWholeGameHeadless) {
  ASSERT_NE(std::string(QUILLON_GODOT_SERVER), "") << "godot3-server is not installed (run scripts/setup)";
  const ProcessResult r =
      RunScript({QUILLON_GODOT_SERVER, {}, {"--fixed-fps", "60"}, {}, "Server.64"}, "play.gd");
  ExpectAllPassed(r, "play", 40);
}

TEST(DodgeTest, TheDesktopEngineDrawsThePlayerWhereTheGameHasIt) {
  ASSERT_NE(std::string(QUILLON_GODOT_DESKTOP), "") << "godot3 is not installed (run scripts/setup)";
  ASSERT_NE(std::string(QUILLON_XVFB_RUN), "") << "xvfb-run is not installed (run scripts/setup)";
  const ProcessResult r = RunScript({QUILLON_GODOT_DESKTOP,
                                     {QUILLON_XVFB_RUN, "-a", "-s", "-screen 0 1024x768x24"},
                                     {"--fixed-fps", "60"},
                                     {{"LIBGL_ALWAYS_SOFTWARE", "1"}},
                                     "X11.64"},
                                    "shoot.gd");
  ExpectAllPassed(r, "shots", 15);
  for (const char* shot : {"title.png", "playing.png", "game_over.png"}) {
    const fs::path png = WorkDir() / "project" / shot;
    EXPECT_TRUE(fs::exists(png) && fs::file_size(png) > 1000) << png << "\n" << Output(r);
  }
}

}  // namespace
