#ifndef QUILLON_CMD_QUILLC_TEST_CMD_H_
#define QUILLON_CMD_QUILLC_TEST_CMD_H_

#include <string>
#include <utility>
#include <vector>

#include "cmd/quillc/command.h"

namespace quillc {

// The engine test runs start: the headless engine, found through PATH.
inline constexpr char kTestEngine[] = "godot3-server";

// Runs the Go tests of the directory's package inside the engine, as go
// test runs them: runs generate, writes in a scratch directory the main
// package of a library that holds the package's classes and its tests (the
// package's own _test.go files and its external _test package, through
// binding/godottest/testmain), builds it as the build command builds a
// library, and starts the headless engine on a scratch project that loads
// it. The tests run in the engine's main loop once the scene tree is ready,
// with `args` (go test's flags: -run, -v, -count, -bench, -timeout...) and
// the package directory as their working directory. Their output goes to
// standard output as go test prints it, followed by go test's summary line
// ("ok  \tPATH\t0.52s", or "exit status 1" and "FAIL\tPATH\t0.52s"); the
// engine's console goes to standard error, each line behind "godot: ". The
// status is 0 when the tests pass, else 1. The engine never outlives the
// run: past the tests' timeout and a grace period, or when quillc is
// interrupted, its process group is killed; the scratch directory goes
// whatever happens.
class TestCmd : public Command {
 public:
  explicit TestCmd(std::vector<std::string> args) : args_(std::move(args)) {}

  CommandResult Run(const Context& ctx, Console& console) override;

 private:
  std::vector<std::string> args_;
};

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_TEST_CMD_H_
