#ifndef QUILLON_BASE_ERRNO_TEXT_H_
#define QUILLON_BASE_ERRNO_TEXT_H_

#include <string>

namespace base {

// The system's reason for an errno value as Go's syscall package words it:
// strerror's text starting in lower case ("no such file or directory"),
// unless it starts with an acronym.
std::string ErrnoText(int err);

}  // namespace base

#endif  // QUILLON_BASE_ERRNO_TEXT_H_
