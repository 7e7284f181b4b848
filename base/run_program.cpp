/*
 * Resolves a program through PATH, spawns it with its standard streams on the null device, and
 * turns its wait status into a Status. WaitUntil serves both kinds of wait: it blocks when there
 * is no deadline and polls when there is one. A child that outlasts its limit is killed and then
 * waited for again, so that no zombie remains.
 */
#include "base/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

#include "base/errno_text.h"

extern char** environ;

namespace base {
namespace {

// The executable that PATH resolves `program` to, the way a shell would;
// a name with a slash is taken as it is.
std::optional<std::string> LookPath(const std::string& program) {
  // Directories can pass the X_OK check as well, so the file type is tested too.
  auto executable = [](const std::string& candidate) {
    struct stat info;
    return stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0;
  };
  if (program.find('/') != std::string::npos) {
    if (executable(program)) return program;
    return std::nullopt;
  }
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "";
  size_t start = 0;
  // With <=, an empty last element is still visited: "/bin:" has size 5, and the pass at start 5
  // yields "", which stands for the current directory. An unset or empty PATH likewise searches
  // just ".".
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (dir.empty()) dir = ".";
    std::string candidate = dir + "/" + program;
    if (executable(candidate)) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

std::string SignalName(int signal) {
  const char* name = strsignal(signal);
  std::string text = name != nullptr ? name : "signal " + std::to_string(signal);
  // strsignal's text starts with a capital, as in "Killed"; the messages here are in lower case.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A duration as Go prints whole seconds or milliseconds: "30s", "250ms".
std::string DurationText(std::chrono::milliseconds d) {
  // 30000 gives "30s", while 1500 is no whole number of seconds and gives "1500ms".
  if (d.count() % 1000 == 0) return std::to_string(d.count() / 1000) + "s";
  return std::to_string(d.count()) + "ms";
}

// Waits for `pid` to end and gives its wait status, or nothing when
// `deadline` passes first. Polling keeps this free of signal handlers,
// which a library must not install; the pause grows from 1ms to 50ms, so a
// short run costs little and a long one wakes rarely.
Result<std::optional<int>> WaitUntil(pid_t pid, std::optional<std::chrono::steady_clock::time_point> deadline) {
  std::chrono::milliseconds pause(1);
  while (true) {
    int status = 0;
    // WNOHANG makes waitpid return 0 at once while the child still runs. Without a deadline the
    // call blocks instead, so the code below the error check is reached only when a deadline is
    // set and may dereference it.
    const pid_t done = waitpid(pid, &status, deadline ? WNOHANG : 0);
    if (done == pid) return std::optional<int>(status);
    if (done < 0) {
      if (errno == EINTR) continue;
      return Error(std::string("wait: ") + ErrnoText(errno));
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= *deadline) return std::optional<int>();
    // Never sleep past the deadline. The pause is at most 50ms, so the nap fits in the nanosecond
    // field with zero seconds.
    const auto nap = std::min<std::chrono::steady_clock::duration>(pause, *deadline - now);
    const timespec ts{0, static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(nap).count())};
    nanosleep(&ts, nullptr);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

}  // namespace

Status RunProgram(const std::string& program, const std::vector<std::string>& args,
                  std::optional<std::chrono::milliseconds> time_limit) {
  const std::optional<std::string> executable = LookPath(program);
  if (!executable) return Error("exec: \"" + program + "\": executable file not found in $PATH");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd = 0; fd <= 2; ++fd)
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);

  // The pointers refer to the strings of program and args, which must stay unchanged until the
  // spawn returns. The child sees the name as the caller gave it, not the resolved path.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  pid_t pid;
  // posix_spawn returns its error number rather than setting errno.
  const int spawn_error = posix_spawn(&pid, executable->c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawn_error != 0) return Error("fork/exec " + *executable + ": " + ErrnoText(spawn_error));

  std::optional<std::chrono::steady_clock::time_point> deadline;
  if (time_limit) deadline = std::chrono::steady_clock::now() + *time_limit;
  Result<std::optional<int>> waited = WaitUntil(pid, deadline);
  if (!waited.ok()) return waited.error();
  // The outer Result holds a wait error; an empty optional inside it means the deadline passed,
  // which implies that time_limit is set.
  if (!*waited) {
    kill(pid, SIGKILL);
    (void)WaitUntil(pid, std::nullopt);
    return Error("signal: killed (still running after " + DurationText(*time_limit) + ")");
  }
  const int status = **waited;
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 0) return Status::Ok();
    return Error("exit status " + std::to_string(WEXITSTATUS(status)));
  }
  if (WIFSIGNALED(status)) return Error("signal: " + SignalName(WTERMSIG(status)));
  return Error("unexpected wait status " + std::to_string(status));
}

}  // namespace base
