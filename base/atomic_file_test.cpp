/*
 * Runs the atomic write against a real scratch directory that is made and removed around each
 * test. Besides content and mode, the tests count directory entries, which shows whether a
 * temporary file was left behind. Failures are provoked both at the first step and at the last
 * one.
 */
#include "base/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace base {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's directory.
    dir_ = fs::temp_directory_path() / ("atomic-file-test-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  size_t EntryCount() { return std::distance(fs::directory_iterator(dir_), fs::directory_iterator()); }

  fs::path dir_;
};

TEST_F(AtomicFileTest, CreatesWithModeMaskedByUmask) {
  // A mask unlike the usual 022 shows that it is really applied: 0666 without the bits of 027 is
  // 0640.
  const mode_t old_mask = umask(027);
  const fs::path path = dir_ / "out.go";
  ASSERT_TRUE(WriteFileAtomically(path.string(), "package x\n").ok());
  umask(old_mask);
  EXPECT_EQ(Read(path), "package x\n");
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(AtomicFileTest, ReplacesAnExistingFileWhole) {
  const fs::path path = dir_ / "out.go";
  ASSERT_TRUE(WriteFileAtomically(path.string(), std::string(100000, 'a')).ok());
  // Much shorter than the first content, so a write in place without truncation would leave a tail
  // of 'a's.
  ASSERT_TRUE(WriteFileAtomically(path.string(), "short").ok());
  EXPECT_EQ(Read(path), "short");
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(AtomicFileTest, FailureLeavesNothingBehind) {
  const fs::path blocked = dir_ / "is_a_directory";
  // A file cannot be renamed over a directory, so this fails at the very end, with the temporary
  // file already written.
  fs::create_directories(blocked / "child");
  Status status = WriteFileAtomically(blocked.string(), "text");
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.error().message().find(blocked.string()), std::string::npos) << status.error().message();
  EXPECT_TRUE(fs::is_directory(blocked / "child"));
  EXPECT_EQ(EntryCount(), 1u) << "no temporary file left";

  // Here the parent directory does not exist, so creating the temporary file fails and the message
  // starts with that step.
  status = WriteFileAtomically((dir_ / "missing" / "out.go").string(), "text");
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message().rfind("open ", 0), 0u) << status.error().message();
}

}  // namespace
}  // namespace base
