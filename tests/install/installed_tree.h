// A quillon installed into a temporary prefix, and running programs with
// this tree out of their sight, for the tests that use quillon as its users
// do.
#ifndef QUILLON_TESTS_INSTALL_INSTALLED_TREE_H_
#define QUILLON_TESTS_INSTALL_INSTALLED_TREE_H_

#include <string>
#include <vector>

#include "tests/support/process.h"

namespace installtest {

// `cmake --install` of the build tree into `staging`, which is then renamed
// to `prefix`: the installed tree must work where it ends up, not only
// where it was installed. Fails the test (and returns false) when the
// install fails.
bool InstallInto(const std::string& staging, const std::string& prefix);

// Writes `dir`/hide, a script that runs its arguments as a command with the
// source and build trees covered by empty directories (a private mount
// namespace), so that nothing it runs can read them, and returns its path.
// Where the system refuses the namespace the script runs the command as it
// is, and HidesTree says so.
std::string WriteHideScript(const std::string& dir);
bool HidesTree(const std::string& hide_script);

// Runs `argv` through the hide script; argv[0] is a path.
testsupport::ProcessResult RunHidden(const std::string& hide_script, std::vector<std::string> argv,
                                     const testsupport::ProcessOptions& options = {});

// Copies the file or directory `from` to `to`, creating parents.
void Copy(const std::string& from, const std::string& to);

}  // namespace installtest

#endif  // QUILLON_TESTS_INSTALL_INSTALLED_TREE_H_
