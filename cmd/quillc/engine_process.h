#ifndef QUILLON_CMD_QUILLC_ENGINE_PROCESS_H_
#define QUILLON_CMD_QUILLC_ENGINE_PROCESS_H_

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"

namespace quillc {

// How RunEngine runs the engine.
struct EngineRun {
  std::string program;  // a path, or a name found through PATH
  std::vector<std::string> args;
  // Variables set on top of the process's own environment.
  std::vector<std::pair<std::string, std::string>> env;
  // A run still going when this is up is killed.
  std::optional<std::chrono::milliseconds> time_limit;
  // Put before every line of the engine's console.
  std::string console_prefix;
};

// How the engine's run ended.
struct EngineOutcome {
  int exit_status = -1;  // the exit code when it exited, else -1
  int signal = 0;        // the signal that ended it, else 0
  bool timed_out = false;
  // The signal (SIGINT, SIGTERM, SIGHUP, SIGPIPE) that stopped quillc's wait, else 0.
  int interrupted_by = 0;
};

// Runs the engine in a process group of its own, with its standard input
// on the null device, and copies as it comes: what it writes on descriptor
// 3 (the test output) to `output`, and its standard output and error (its
// console) to `console`, line by line behind `console_prefix`. Returns when
// the engine has ended; every process still in its group is then killed,
// so nothing it started outlives the run. The time limit, and SIGINT,
// SIGTERM, SIGHUP or SIGPIPE sent to quillc meanwhile (see StopSignals; one
// is made for the run when the caller holds none), kill the group with
// SIGKILL (the outcome says which); the engine is not started when such a
// signal came before. Fails when the engine cannot be started
// ("exec: "godot3-server": executable file not found in $PATH").
base::Result<EngineOutcome> RunEngine(const EngineRun& run, std::ostream& output, std::ostream& console);

// The text go test gives an outcome that is no success: "exit status 2",
// "signal: killed".
std::string OutcomeText(const EngineOutcome& outcome);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_ENGINE_PROCESS_H_
