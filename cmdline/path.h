#ifndef QUILLON_CMDLINE_PATH_H_
#define QUILLON_CMDLINE_PATH_H_

#include <optional>
#include <string>

namespace cmdline {

// Where relative and home-relative paths are resolved; either may be
// unknown.
struct PathEnvironment {
  std::optional<std::string> home;
  std::optional<std::string> working_dir;

  // The current user's home directory ($HOME, else the password database)
  // and the process's working directory.
  static PathEnvironment FromSystem();
};

// The conversion of a path-typed flag value: an absolute value is kept
// unchanged; "~/rest" becomes home joined with rest; anything else is made
// absolute against the working directory and lexically cleaned. When the
// needed directory is unknown the value is returned unchanged.
std::string ResolvePath(const std::string& value, const PathEnvironment& env);

}  // namespace cmdline

#endif  // QUILLON_CMDLINE_PATH_H_
