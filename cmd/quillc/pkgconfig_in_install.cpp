// The installed quillc: the quillon.pc files installed beside it, at
// QUILLON_INSTALLED_PKGCONFIG and QUILLON_INSTALLED_WINDOWS_PKGCONFIG
// (set by the build: their install locations relative to the tool's
// install directory), so the installed tree works wherever it is unpacked.
#include <filesystem>

#include "base/executable_path.h"
#include "base/filepath.h"
#include "cmd/quillc/built_pkgconfig.h"

namespace quillc {

base::Result<std::string> BuiltPkgConfigDir(const BuildTarget& target) {
  base::Result<std::string> self = base::ExecutablePath();
  if (!self.ok()) return base::Error::Wrap("could not get current file execution path: ", self.error());
  const std::string bindir = std::filesystem::path(*self).parent_path().string();
  return base::filepath::Join({bindir, target.goos == "windows" ? QUILLON_INSTALLED_WINDOWS_PKGCONFIG
                                                                 : QUILLON_INSTALLED_PKGCONFIG});
}

std::string MissingLibraryHint(const BuildTarget& target) {
  return "this installation of quillon has no libquillon for " + target.Name() +
         "; install one that has, or build quillon from its sources with the quillon_windows target";
}

}  // namespace quillc
