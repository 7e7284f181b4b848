#ifndef QUILLON_GOSYNTAX_ERRNO_TEXT_H_
#define QUILLON_GOSYNTAX_ERRNO_TEXT_H_

#include <string>

namespace gosyntax {

// The system's reason for an errno value as Go's syscall package words it:
// strerror's text starting in lower case ("no such file or directory").
std::string ErrnoText(int err);

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_ERRNO_TEXT_H_
