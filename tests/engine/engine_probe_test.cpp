// Runs the probe library inside the real engine (godot3-server) and reads the
// summary it prints. The project is copied into the build directory, next to
// a .gdnlib that names the built probe, and the engine gets a HOME there.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/support/godot_project.h"

namespace {

using testsupport::ProcessResult;

ProcessResult RunProbe() {
  return testsupport::RunGodotProject(QUILLON_GODOT_SERVER, QUILLON_PROBE_WORK_DIR, QUILLON_PROBE_PROJECT,
                                      {{"probe.gdnlib", QUILLON_PROBE_LIBRARY}}, "main.gd");
}

TEST(EngineProbeTest, EveryCheckPassesInsideTheRealEngine) {
  ASSERT_NE(std::string(QUILLON_GODOT_SERVER), "") << "godot3-server is not installed (run scripts/setup)";
  ProcessResult r = RunProbe();
  std::smatch m;
  const std::regex summary(R"(quillon probe: (\d+) passed, (\d+) failed)");
  ASSERT_TRUE(std::regex_search(r.out, m, summary)) << "no summary; exit " << r.exit_status << "\nstdout:\n"
                                                     << r.out << "\nstderr:\n" << r.err;
  const int passed = std::stoi(m[1]);
  const int failed = std::stoi(m[2]);
  EXPECT_EQ(failed, 0) << r.out;
  EXPECT_GT(passed, 0) << r.out;
  EXPECT_EQ(r.exit_status, 0) << r.err;

  // The classes registered through the NativeScript forwarders, driven from
  // the script: methods, property, tool class and signal, and a method that
  // sorts an array with the engine calling back into the instance.
  EXPECT_NE(r.out.find("quillon nativescript: add=5 value=42 tool=42 signal=poked(amount:2) sorted=1\n"), std::string::npos)
      << r.out << r.err;

  // The console output functions, with their 32-bit line numbers.
  EXPECT_NE(r.err.find("quillon probe warning"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("probe_warning.cpp:4321"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("quillon probe error"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("probe_error.cpp:8765"), std::string::npos) << r.err;
}

}  // namespace
