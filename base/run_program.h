#ifndef QUILLON_BASE_RUN_PROGRAM_H_
#define QUILLON_BASE_RUN_PROGRAM_H_

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"

namespace base {

// The executable that PATH resolves `program` to, the way a shell would; a
// name with a slash is taken as it is. Nothing when there is none.
std::optional<std::string> LookPath(const std::string& program);

// Runs `program`, found through the PATH of the environment, with `args`
// and no shell, its standard input, output and error connected to the null
// device, and waits for it to end. Fails when it cannot be started
// ("exec: "gofmt": executable file not found in $PATH") or when it does not
// end with exit status 0 ("exit status 2", "signal: killed"). With a
// `time_limit`, a program still running when it is up is killed with
// SIGKILL and reaped, and the run fails with "signal: killed (still running
// after 30s)".
Status RunProgram(const std::string& program, const std::vector<std::string>& args,
                  std::optional<std::chrono::milliseconds> time_limit = std::nullopt);

// How RunProgramWith runs a program, beyond RunProgram's defaults.
struct ProgramOptions {
  // Variables set in the program's environment, replacing the process's
  // value of the same name; an empty value is set empty, not removed.
  std::vector<std::pair<std::string, std::string>> env;
  // The program's working directory; empty for the process's own.
  std::string dir;
  // When not null, receives what the program wrote to its standard output
  // and standard error, interleaved as written, whether or not it
  // succeeded (instead of the null device).
  std::string* output = nullptr;
  std::optional<std::chrono::milliseconds> time_limit;
};

// RunProgram with `options`. The program is found through the process's
// PATH, not the one in `options.env`. Fails as RunProgram does, and with
// "chdir DIR: REASON" when the working directory cannot be entered.
Status RunProgramWith(const std::string& program, const std::vector<std::string>& args,
                      const ProgramOptions& options);

}  // namespace base

#endif  // QUILLON_BASE_RUN_PROGRAM_H_
