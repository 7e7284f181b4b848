#include "base/executable_path.h"

#include <unistd.h>

#include <cerrno>

#include "base/errno_text.h"

namespace base {

Result<std::string> ExecutablePath() {
  // readlink does not say how long the target is; grow until it fits.
  std::string path(256, '\0');
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n < 0) return Error("readlink /proc/self/exe: " + ErrnoText(errno));
    if (static_cast<size_t>(n) < path.size()) {
      path.resize(static_cast<size_t>(n));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace base
