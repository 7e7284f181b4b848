/*
 * Runs real programs (sh, true, sleep) and compares the complete error text, so a change of
 * wording in RunProgram or RunProgramWith fails here. Most cases go through Outcome; the last test
 * calls RunProgramWith directly to set options.
 */
#include "base/run_program.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace base {
namespace {

// Success becomes "ok", so one string comparison covers both outcomes and a mismatch prints the
// actual error.
std::string Outcome(const std::string& program, const std::vector<std::string>& args,
                    std::optional<std::chrono::milliseconds> time_limit = std::nullopt) {
  Status status = RunProgram(program, args, time_limit);
  return status.ok() ? "ok" : status.error().message();
}

TEST(RunProgramTest, ReportsHowTheProgramEnded) {
  EXPECT_EQ(Outcome("true", {}), "ok");
  EXPECT_EQ(Outcome("sh", {"-c", "exit 3"}), "exit status 3");
  // The shell kills itself, which takes the signal branch without any time limit.
  EXPECT_EQ(Outcome("sh", {"-c", "kill -9 $$"}), "signal: killed");
  EXPECT_EQ(Outcome("no-such-program-here", {}),
            "exec: \"no-such-program-here\": executable file not found in $PATH");
}

TEST(RunProgramTest, AProgramPastItsTimeLimitIsKilled) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Outcome("sleep", {"30"}, std::chrono::milliseconds(200)), "signal: killed (still running after 200ms)");
  // Well under the 30 seconds of sleep, so passing shows that the run was cut short.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << "not waited for";
  EXPECT_EQ(Outcome("sh", {"-c", "exit 4"}, std::chrono::seconds(30)), "exit status 4");
  EXPECT_EQ(Outcome("true", {}, std::chrono::seconds(30)), "ok");
}

TEST(RunProgramTest, PassesArgumentsWithoutAShell) {
  // After the script, sh takes "sh" as $0 and the next argument as $1. Another shell in between
  // would split it at the space and expand $HOME.
  EXPECT_EQ(Outcome("sh", {"-c", "test \"$1\" = 'a b;$HOME'", "sh", "a b;$HOME"}), "ok");
}

TEST(RunProgramTest, OutputGoesToTheNullDevice) {
  // Writing succeeds (the output is not closed) and nothing reaches the test.
  EXPECT_EQ(Outcome("sh", {"-c", "echo out && echo err >&2"}), "ok");
}

TEST(RunProgramTest, WithOptionsTheProgramGetsItsEnvironmentDirectoryAndOutputIsCollected) {
  setenv("QUILLON_RUN_PROGRAM_KEPT", "kept", 1);
  setenv("QUILLON_RUN_PROGRAM_REPLACED", "old", 1);
  std::string output;
  ProgramOptions options;
  // The script's ${NAME-unset} prints "unset" only for a missing variable, so nothing before the
  // final dot shows that the empty value was set.
  options.env = {{"QUILLON_RUN_PROGRAM_REPLACED", "new"}, {"QUILLON_RUN_PROGRAM_EMPTY", ""}};
  options.dir = "/";
  options.output = &output;
  const Status ran = RunProgramWith(
      "sh", {"-c", "echo \"$QUILLON_RUN_PROGRAM_KEPT $QUILLON_RUN_PROGRAM_REPLACED ${QUILLON_RUN_PROGRAM_EMPTY-unset}.\"; "
                   "pwd; echo err >&2; exit 5"},
      options);
  EXPECT_EQ(ran.ok() ? "ok" : ran.error().message(), "exit status 5");
  // Collected in spite of exit status 5, with standard error following standard output in the
  // order written.
  EXPECT_EQ(output, "kept new .\n/\nerr\n");

  options.dir = "/no/such/directory";
  const Status missing = RunProgramWith("true", {}, options);
  EXPECT_EQ(missing.ok() ? "ok" : missing.error().message(), "chdir /no/such/directory: no such file or directory");
}

}  // namespace
}  // namespace base
