#ifndef QUILLON_BASE_EXECUTABLE_PATH_H_
#define QUILLON_BASE_EXECUTABLE_PATH_H_

#include <string>

#include "base/error.h"

namespace base {

// The absolute path of the running program's file, symbolic links resolved
// (what the system records for the process, /proc/self/exe). Fails with the
// system's reason when the system does not tell.
Result<std::string> ExecutablePath();

}  // namespace base

#endif  // QUILLON_BASE_EXECUTABLE_PATH_H_
