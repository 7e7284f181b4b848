#ifndef QUILLON_BASE_RUN_PROGRAM_H_
#define QUILLON_BASE_RUN_PROGRAM_H_

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

namespace base {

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

}  // namespace base

#endif  // QUILLON_BASE_RUN_PROGRAM_H_
