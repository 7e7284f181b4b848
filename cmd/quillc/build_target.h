#ifndef QUILLON_CMD_QUILLC_BUILD_TARGET_H_
#define QUILLON_CMD_QUILLC_BUILD_TARGET_H_

#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace quillc {

// A platform a game's library is built for, with what the build needs to
// know of it.
struct BuildTarget {
  std::string goos;    // "linux", "windows"
  std::string goarch;  // "amd64"
  // The library's file name extension: ".so", ".dll".
  std::string extension;
  // The C compiler cgo runs, or "" for Go's default (the host's).
  std::string c_compiler;
  // The Debian package that provides c_compiler.
  std::string c_compiler_package;
  // The engine's platform names in a .gdnlib.
  std::vector<std::string> engine_platforms;

  std::string Name() const { return goos + "/" + goarch; }
};

// The targets of a --target value: names separated by commas, each
// linux/amd64 or windows/amd64, each once, in the order given. Fails with
// "unknown target NAME: the targets are linux/amd64 and windows/amd64".
base::Result<std::vector<BuildTarget>> ParseTargets(std::string_view text);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_BUILD_TARGET_H_
