/*
 * Finds a Go toolchain recent enough to build with. It prefers the newest versioned directory
 * under /usr/lib and falls back to the go on PATH, then asks the chosen binary for its version,
 * since a directory name proves nothing and the PATH one is not filtered at all. The gofmt is
 * picked last, to match that go.
 */
#include "cmd/quillc/go_toolchain.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "base/filepath.h"
#include "base/run_program.h"

namespace quillc {
namespace {

namespace fs = std::filesystem;

constexpr char kInstallHint[] =
    "install Debian's golang-1.23-go (on Debian 12 from bookworm-backports: "
    "apt-get install -t bookworm-backports golang-1.23-go)";

// The minor release of a Debian toolchain directory name, "go-1.N", or -1.
int DebianGoMinor(const std::string& name) {
  if (name.rfind("go-1.", 0) != 0 || name.size() == 5) return -1;
  int minor = 0;
  for (size_t i = 5; i < name.size(); ++i) {
    // Checking before the multiplication keeps the value at 10009 or less, so it cannot overflow.
    // "go-1.23" gives 23, while "go-1.23.4" gives -1 because of the second dot.
    if (name[i] < '0' || name[i] > '9' || minor > 1000) return -1;
    minor = minor * 10 + (name[i] - '0');
  }
  return minor;
}

bool Executable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// The newest /usr/lib/go-1.N/bin/go at or above the minimum, or "".
std::string NewestDebianGo() {
  int best = -1;
  std::string found;
  std::error_code ec;
  // An unreadable or absent directory sets ec, which ends the loop and leaves whatever was found
  // so far.
  for (fs::directory_iterator it("/usr/lib", ec), end; !ec && it != end; it.increment(ec)) {
    const int minor = DebianGoMinor(it->path().filename().string());
    const std::string go = it->path().string() + "/bin/go";
    // Minors compare as numbers, so 100 beats 99, which a comparison of names would get wrong.
    if (minor >= kGoMinimumMinor && minor > best && Executable(go)) {
      best = minor;
      found = go;
    }
  }
  return found;
}

}  // namespace

// Reads only the digits after "go1.", so "go1.23.4" counts as 23 and "go1.24rc1" as 24. Text that
// does not start that way is refused.
bool GoVersionAtLeast(const std::string& version, int minor) {
  if (version.rfind("go1.", 0) != 0) return false;
  int value = 0;
  size_t i = 4;
  if (i >= version.size() || version[i] < '0' || version[i] > '9') return false;
  while (i < version.size() && version[i] >= '0' && version[i] <= '9' && value < 100000) {
    value = value * 10 + (version[i++] - '0');
  }
  return value >= minor;
}

base::Result<GoToolchain> FindGoToolchain() {
  std::string go = NewestDebianGo();
  if (go.empty()) go = "go";
  std::string output;
  base::ProgramOptions options;
  // Keeps go from switching to another toolchain, so the version printed is that of this binary.
  options.env = {{"GOTOOLCHAIN", "local"}};
  options.output = &output;
  options.time_limit = std::chrono::seconds(60);
  base::Status ran = base::RunProgramWith(go, {"env", "GOVERSION"}, options);
  // A go absent from PATH ends up here too, as does one that outlasts the time limit.
  if (!ran.ok()) {
    return base::Error("Go " + std::string("1.") + std::to_string(kGoMinimumMinor) + " or later not found (" +
                       go + " env GOVERSION: " + ran.error().message() + "): " + kInstallHint);
  }
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  if (!GoVersionAtLeast(output, kGoMinimumMinor)) {
    return base::Error(go + " is " + output + "; quillon needs Go 1." + std::to_string(kGoMinimumMinor) +
                       " or later: " + kInstallHint);
  }
  GoToolchain toolchain;
  toolchain.go = go;
  toolchain.version = output;
  // gofmt of the same release, beside go; else the one on PATH.
  const std::string dir = go.find('/') != std::string::npos ? fs::path(go).parent_path().string() : "";
  const std::string beside = dir.empty() ? "" : base::filepath::Join({dir, "gofmt"});
  toolchain.gofmt = !beside.empty() && Executable(beside) ? beside : "gofmt";
  return toolchain;
}

}  // namespace quillc
