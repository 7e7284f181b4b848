#ifndef QUILLON_BASE_RUN_PROGRAM_H_
#define QUILLON_BASE_RUN_PROGRAM_H_

#include <string>
#include <vector>

#include "base/error.h"

namespace base {

// Runs `program`, found through the PATH of the environment, with `args`
// and no shell, its standard input, output and error connected to the null
// device, and waits for it to end. Fails when it cannot be started
// ("exec: "gofmt": executable file not found in $PATH") or when it does not
// end with exit status 0 ("exit status 2", "signal: killed").
Status RunProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace base

#endif  // QUILLON_BASE_RUN_PROGRAM_H_
