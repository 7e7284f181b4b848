/*
 * Installs the build tree at a prefix and runs programs through a generated shell script that
 * mounts an empty tmpfs over the source and build directories. HidesTree and RunHidden take the
 * path that WriteHideScript returns. Since the script can fall back to a plain run, HidesTree
 * tells whether the covering works here.
 */
#include "tests/install/installed_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace installtest {

namespace fs = std::filesystem;
using testsupport::ProcessOptions;
using testsupport::ProcessResult;
using testsupport::RunProcess;

bool InstallInto(const std::string& staging, const std::string& prefix) {
  const ProcessResult r = RunProcess({QUILLON_CMAKE, "--install", QUILLON_BUILD_DIR, "--prefix", staging});
  EXPECT_EQ(r.exit_status, 0) << r.out << r.err;
  if (r.exit_status != 0) return false;
  fs::create_directories(fs::path(prefix).parent_path());
  // A rename can't cross file systems, so both paths must share one; it doesn't create the parent
  // either.
  fs::rename(staging, prefix);
  return true;
}

std::string WriteHideScript(const std::string& dir) {
  // The build tree first: it may lie inside the source tree, which then
  // covers it.
  const std::string script = (fs::path(dir) / "hide").string();
  fs::create_directories(dir);
  // The temporary stream closes at the end of this statement, before the script can be run. The
  // probe's mount vanishes with its own namespace, and the word hide fills $0 so that "$@" starts
  // at the command.
  std::ofstream(script) << "#!/bin/sh\n"
                           "# Runs \"$@\" with the quillon source and build trees hidden.\n"
                           "hidden='mount -t tmpfs quillon-hidden \"" QUILLON_BUILD_DIR "\" && "
                           "mount -t tmpfs quillon-hidden \"" QUILLON_SOURCE_DIR "\" && exec \"$@\"'\n"
                           "if " QUILLON_UNSHARE " --mount mount -t tmpfs probe \"" QUILLON_SOURCE_DIR "\" 2>/dev/null; then\n"
                           "  exec " QUILLON_UNSHARE " --mount sh -c \"$hidden\" hide \"$@\"\n"
                           "fi\n"
                           "exec \"$@\"\n";
  fs::permissions(script, fs::perms::owner_all, fs::perm_options::add);
  return script;
}

bool HidesTree(const std::string& hide_script) {
  // In the fallback case test sees the real file, so the status is non-zero.
  return RunProcess({hide_script, "/usr/bin/test", "!", "-e", QUILLON_SOURCE_DIR "/CMakeLists.txt"}).exit_status == 0;
}

ProcessResult RunHidden(const std::string& hide_script, std::vector<std::string> argv,
                        const ProcessOptions& options) {
  argv.insert(argv.begin(), hide_script);
  return RunProcess(argv, options);
}

void Copy(const std::string& from, const std::string& to) {
  fs::create_directories(fs::path(to).parent_path());
  fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace installtest
