/*
 * Reads the home and working directories into a PathEnvironment, against which path values are
 * then resolved as text.
 */
#include "cmdline/path.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "base/filepath.h"

namespace cmdline {

PathEnvironment PathEnvironment::FromSystem() {
  PathEnvironment env;
  // An empty HOME counts as unset and falls back to the password database.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    env.home = home;
  } else if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    env.home = entry->pw_dir;
  }
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    // Only ERANGE means the buffer was too small; after another failure working_dir stays unset.
    if (errno != ERANGE) return env;
    buffer.resize(buffer.size() * 2);
  }
  env.working_dir = buffer.data();
  return env;
}

std::string ResolvePath(const std::string& value, const PathEnvironment& env) {
  if (base::filepath::IsAbs(value)) return value;
  if (value.rfind("~/", 0) == 0) {
    if (!env.home) return value;
    // Drops the two characters "~/", so ~/go with home /home/dev gives /home/dev/go.
    return base::filepath::Join({*env.home, std::string_view(value).substr(2)});
  }
  if (!env.working_dir) return value;
  return base::filepath::Join({*env.working_dir, value});
}

}  // namespace cmdline
