/*
 * Runs child processes and captures their output, and gives tests temporary directories and
 * whole-file reads. RunProcess connects three pipes to the child's descriptors 0 to 2, polls them
 * in one loop until both outputs reach end of file, and only then reaps the child for its status.
 * A failing system call on the test's side ends in Die, which aborts the test program, while a
 * failing child is reported in the result.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace testsupport {
namespace {

[[noreturn]] void Die(const std::string& what) {
  std::fprintf(stderr, "test support: %s: %s\n", what.c_str(), std::strerror(errno));
  std::abort();
}

// The map keeps one entry per name, so an override replaces the inherited value. The split is at
// the first '=': "A=b=c" gives the name A and the value "b=c".
std::vector<std::string> MergedEnvironment(const ProcessOptions& options) {
  std::map<std::string, std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string text = *entry;
    size_t eq = text.find('=');
    if (eq != std::string::npos) merged[text.substr(0, eq)] = text.substr(eq + 1);
  }
  for (const auto& [name, value] : options.env) {
    if (value) merged[name] = *value;
    else merged.erase(name);
  }
  std::vector<std::string> out;
  for (const auto& [name, value] : merged) out.push_back(name + "=" + value);
  return out;
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
  int out_pipe[2], err_pipe[2], in_pipe[2];
  // Close-on-exec keeps the original pipe ends out of the child, which gets just the dup2 copies.
  // Otherwise it would hold the write end of its own standard input and never see it end.
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0 || pipe2(in_pipe, O_CLOEXEC) != 0)
    Die("pipe");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  if (options.working_dir) posix_spawn_file_actions_addchdir_np(&actions, options.working_dir->c_str());

  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> env_text = MergedEnvironment(options);
  std::vector<char*> env;
  // These pointers refer into env_text, which must stay alive and unchanged until the spawn.
  for (std::string& entry : env_text) env.push_back(entry.data());
  env.push_back(nullptr);

  pid_t pid;
  if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), env.data()) != 0)
    Die("spawn " + argv[0]);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop its copies of the child's ends: while it held a write end open, the
  // reads below would never reach end of file.
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);

  // Feed standard input and drain both outputs together, so that a child
  // filling one pipe never blocks on the other.
  ProcessResult result;
  size_t fed = 0;
  int in_fd = in_pipe[1];
  // With nothing to feed, the child sees end of file at once; poll skips a negative descriptor.
  if (options.stdin_text.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  int open_outputs = 2;
  pollfd fds[3] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}, {in_fd, POLLOUT, 0}};
  char buffer[65536];
  const auto deadline = std::chrono::steady_clock::now() + options.time_limit.value_or(std::chrono::milliseconds(0));
  while (open_outputs > 0) {
    int wait_ms = -1;
    if (options.time_limit && !result.timed_out) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      // With a 500 ms limit and 480 ms gone this waits 20 ms. Past the deadline it gives 0, since
      // a negative wait would mean no limit.
      wait_ms = static_cast<int>(std::max<long long>(0, left.count()));
    }
    const int ready = poll(fds, 3, wait_ms);
    if (ready < 0) {
      if (errno == EINTR) continue;
      Die("poll");
    }
    if (ready == 0) {  // the time limit is up; the pipes close as the child dies
      kill(pid, SIGKILL);
      result.timed_out = true;
      continue;
    }
    for (int i = 0; i < 2; ++i) {
      // A hang-up also sets revents, and the read then returns 0, which closes that output.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        (i == 0 ? result.out : result.err).append(buffer, n);
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_outputs;
      }
    }
    if (fds[2].fd >= 0 && fds[2].revents != 0) {
      ssize_t n = write(fds[2].fd, options.stdin_text.data() + fed, options.stdin_text.size() - fed);
      if (n > 0) fed += n;
      if (n < 0 && errno != EINTR) fed = options.stdin_text.size();
      // Closing the pipe is what tells the child its input has ended.
      if (fed == options.stdin_text.size()) {
        close(fds[2].fd);
        fds[2].fd = -1;
      }
    }
  }
  // The child may close both outputs before it has taken all its input.
  if (fds[2].fd >= 0) close(fds[2].fd);

  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) Die("waitpid");
  // A child killed by SIGKILL, signal 9, gives 137.
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillon-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern then holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) Die("mkdtemp");
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure instead of throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::WriteFile(const std::string& relative, const std::string& content) const {
  std::filesystem::path target = std::filesystem::path(path_) / relative;
  std::filesystem::create_directories(target.parent_path());
  std::ofstream file(target, std::ios::binary);
  file << content;
  if (!file) Die("write " + target.string());
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // An empty file opens fine and gives an empty string, not std::nullopt.
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace testsupport
