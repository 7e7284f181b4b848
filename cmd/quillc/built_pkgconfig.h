#ifndef QUILLON_CMD_QUILLC_BUILT_PKGCONFIG_H_
#define QUILLON_CMD_QUILLC_BUILT_PKGCONFIG_H_

#include <string>

#include "base/error.h"
#include "cmd/quillc/build_target.h"

namespace quillc {

// The directory holding the quillon.pc that describes libquillon built for
// `target`, as this build of the tool knows it: the build tree's quillc
// (pkgconfig_in_build_tree.cpp) uses the directories of the build it was
// made in, the installed quillc (pkgconfig_in_install.cpp) those of its
// installation, found from its own file. The directory is not checked.
base::Result<std::string> BuiltPkgConfigDir(const BuildTarget& target);

// What to do when that directory holds no quillon.pc for `target`.
std::string MissingLibraryHint(const BuildTarget& target);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_BUILT_PKGCONFIG_H_
