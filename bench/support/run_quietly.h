#ifndef QUILLON_BENCH_SUPPORT_RUN_QUIETLY_H_
#define QUILLON_BENCH_SUPPORT_RUN_QUIETLY_H_

#include <string>
#include <vector>

namespace benchsupport {

// Runs argv[0] (a path, not searched) with its output sent to /dev/null and
// waits for it; `env` entries ("NAME=value") replace or extend the
// environment. Returns the exit status, or -1 when it could not run or was
// killed.
int RunQuietly(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});

}  // namespace benchsupport

#endif  // QUILLON_BENCH_SUPPORT_RUN_QUIETLY_H_
