#ifndef QUILLON_CMD_QUILLC_GO_TOOLCHAIN_H_
#define QUILLON_CMD_QUILLC_GO_TOOLCHAIN_H_

#include <string>

#include "base/error.h"

namespace quillc {

// The lowest Go release the binding builds and behaves with. Go 1.19 builds
// it too, but a call from the engine into Go costs about 20 times as much
// there.
inline constexpr int kGoMinimumMinor = 23;

// The Go toolchain a build uses: its go and gofmt, and the release go
// reports ("go1.23.4").
struct GoToolchain {
  std::string go;
  std::string gofmt;
  std::string version;
};

// Finds Go: the newest Debian toolchain /usr/lib/go-1.N/bin/go with N at
// least kGoMinimumMinor, else the go on PATH, which `go env GOVERSION`
// must report as go1.23 or later. Fails naming the Debian package to
// install (golang-1.23-go, from bookworm-backports on Debian 12).
base::Result<GoToolchain> FindGoToolchain();

// Whether a GOVERSION text ("go1.23.4", "go1.24rc1") is Go 1.`minor` or
// later.
bool GoVersionAtLeast(const std::string& version, int minor);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_GO_TOOLCHAIN_H_
