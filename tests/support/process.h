#ifndef QUILLON_TESTS_SUPPORT_PROCESS_H_
#define QUILLON_TESTS_SUPPORT_PROCESS_H_

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// What a finished child process left behind.
struct ProcessResult {
  int exit_status = -1;  // the exit code, or 128 + signal number
  std::string out;       // everything it wrote on standard output
  std::string err;       // everything it wrote on standard error
  bool timed_out = false;  // killed for running past ProcessOptions::time_limit
};

struct ProcessOptions {
  std::optional<std::string> working_dir;
  // Variables to set (or, with std::nullopt, to remove) on top of the
  // test's own environment.
  std::map<std::string, std::optional<std::string>> env;
  std::string stdin_text;
  // When set, a child still running after this long is killed with SIGKILL
  // (and its result marked timed_out), so a hang fails the test instead of
  // stopping it.
  std::optional<std::chrono::milliseconds> time_limit;
};

// Runs `argv[0]` (a path, not searched) with `argv` and waits for it. argv[0]
// is passed as given, so the child sees the same invocation name. Aborts the
// test program if the process cannot be started.
ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

// Creates a fresh directory under the system's temporary directory and
// removes it, with everything in it, when destroyed.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // Writes `content` to `relative` under the directory, creating parents.
  void WriteFile(const std::string& relative, const std::string& content) const;

 private:
  std::string path_;
};

// Reads a whole file; std::nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace testsupport

#endif  // QUILLON_TESTS_SUPPORT_PROCESS_H_
