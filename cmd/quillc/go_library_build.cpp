#include "cmd/quillc/go_library_build.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/filepath.h"
#include "base/run_program.h"
#include "cmd/quillc/built_pkgconfig.h"

namespace quillc {

namespace fs = std::filesystem;

base::Result<std::string> PkgConfigDirFor(const BuildTarget& target) {
  base::Result<std::string> dir = BuiltPkgConfigDir(target);
  if (!dir.ok()) return dir;
  std::error_code ec;
  if (!fs::is_regular_file(base::filepath::Join({*dir, "quillon.pc"}), ec)) {
    return base::Error("libquillon for " + target.Name() + " not found (no quillon.pc in " + *dir +
                       "): " + MissingLibraryHint(target));
  }
  return dir;
}

namespace {

// The search path `first`, then the directories the environment variable
// `name` already lists: libquillon is found first, and the libraries the
// game's own cgo code asks pkg-config for are still found.
std::string SearchPathWith(const std::string& first, const char* name) {
  const char* present = std::getenv(name);
  return present == nullptr || *present == '\0' ? first : first + ":" + present;
}

}  // namespace

base::Status GoBuild(const GoToolchain& go, const BuildTarget& target, const std::string& work_dir,
                     const std::string& pkgconfig_dir, const std::string& built,
                     const std::vector<std::string>& build_flags) {
  base::ProgramOptions options;
  options.dir = work_dir;
  options.env = {
      {"GOWORK", base::filepath::Join({work_dir, "go.work"})},
      // A workspace accepts no -mod=mod, which offline setups put in GOFLAGS.
      {"GOFLAGS", ""},
      {"GOTOOLCHAIN", "local"},
      {"CGO_ENABLED", "1"},
      {"GOOS", target.goos},
      {"GOARCH", target.goarch},
      {"PKG_CONFIG_PATH", SearchPathWith(pkgconfig_dir, "PKG_CONFIG_PATH")},
  };
  if (!target.c_compiler.empty()) options.env.emplace_back("CC", target.c_compiler);
  std::string output;
  options.output = &output;
  options.time_limit = kGoBuildTimeLimit;
  std::vector<std::string> args = {"build", "-buildmode=c-shared"};
  args.insert(args.end(), build_flags.begin(), build_flags.end());
  args.insert(args.end(), {"-o", built, "."});
  base::Status built_ok = base::RunProgramWith(go.go, args, options);
  if (built_ok.ok()) return built_ok;
  return base::Error("go build for " + target.Name() + " failed (" + built_ok.error().message() +
                     "); fix what it reports and build again:\n" + output);
}

}  // namespace quillc
