/*
 * Checks that the path reported for the running process is absolute and names a regular file, this
 * test's own binary.
 */
#include "base/executable_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/filepath.h"

namespace base {
namespace {

TEST(ExecutablePathTest, IsThisTestProgramsFile) {
  Result<std::string> path = ExecutablePath();
  ASSERT_TRUE(path.ok()) << path.error().message();
  EXPECT_TRUE(filepath::IsAbs(*path)) << *path;
  // Holds only while the test binary is called base_test.
  EXPECT_EQ(filepath::Base(*path), "base_test");
  struct stat st;
  ASSERT_EQ(stat(path->c_str(), &st), 0) << *path;
  EXPECT_TRUE(S_ISREG(st.st_mode)) << *path;
}

}  // namespace
}  // namespace base
