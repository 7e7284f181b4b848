#ifndef QUILLON_CMD_QUILLC_GO_LIBRARY_BUILD_H_
#define QUILLON_CMD_QUILLC_GO_LIBRARY_BUILD_H_

#include <chrono>
#include <string>
#include <vector>

#include "base/error.h"
#include "cmd/quillc/build_target.h"
#include "cmd/quillc/go_toolchain.h"

// Building a GDNative library from a Go main package, shared by the
// commands that make one (build, test).
namespace quillc {

// How long one `go build` may run before it is killed and the build fails.
inline constexpr std::chrono::minutes kGoBuildTimeLimit{20};

// The directory of the quillon.pc that describes libquillon for `target`,
// checked: fails, saying how to build libquillon, when it holds none.
base::Result<std::string> PkgConfigDirFor(const BuildTarget& target);

// Builds the library `built` for `target` with `go build
// -buildmode=c-shared` and `build_flags`, from the main package in
// `work_dir`, whose go.work joins it with the game's module; cgo finds
// libquillon in `pkgconfig_dir`. Fails with go build's whole output and
// what to do next.
base::Status GoBuild(const GoToolchain& go, const BuildTarget& target, const std::string& work_dir,
                     const std::string& pkgconfig_dir, const std::string& built,
                     const std::vector<std::string>& build_flags);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_GO_LIBRARY_BUILD_H_
