// The build tree's quillc: libquillon of the build directory it was made
// in, QUILLON_BUILD_PKGCONFIG (the host's) and QUILLON_BUILD_WINDOWS_PKGCONFIG
// (the cross build that the quillon_windows target makes).
#include "cmd/quillc/built_pkgconfig.h"

namespace quillc {

base::Result<std::string> BuiltPkgConfigDir(const BuildTarget& target) {
  if (target.goos == "windows") return std::string(QUILLON_BUILD_WINDOWS_PKGCONFIG);
  return std::string(QUILLON_BUILD_PKGCONFIG);
}

std::string MissingLibraryHint(const BuildTarget& target) {
  if (target.goos == "windows") {
    return "build it with `cmake --build " QUILLON_BUILD_DIR " --target quillon_windows`";
  }
  return "build it with `cmake --build " QUILLON_BUILD_DIR " --target quillon`";
}

}  // namespace quillc
