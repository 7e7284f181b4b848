/*
 * Finds a program on PATH, starts it with posix_spawn and turns the way it ends into a Status.
 * RunProgram only fills in options for RunProgramWith, which checks the program and the working
 * directory first, then sets up the child's descriptors, arguments and environment, spawns it and
 * waits. WaitUntil reaps the child, and a child still running at its deadline is killed and waited
 * for again. Output, when asked for, gathers in a temporary file that is read back on the way out,
 * after the wait.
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
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string_view>

#include "base/errno_text.h"

extern char** environ;

namespace base {
namespace {

std::string SignalName(int signal) {
  const char* name = strsignal(signal);
  std::string text = name != nullptr ? name : "signal " + std::to_string(signal);
  // "Killed" from strsignal becomes "killed". The cast to unsigned char is needed because tolower
  // is undefined for negative values other than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A duration as Go prints whole seconds or milliseconds: "30s", "250ms".
std::string DurationText(std::chrono::milliseconds d) {
  // 30000 gives "30s"; 1500 is not a whole number of seconds and gives "1500ms".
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
    // Without a deadline waitpid blocks until the child ends, so the lines below that dereference
    // `deadline` are reached only with WNOHANG, which returns 0 for a child still running.
    const pid_t done = waitpid(pid, &status, deadline ? WNOHANG : 0);
    if (done == pid) return std::optional<int>(status);
    if (done < 0) {
      if (errno == EINTR) continue;
      return Error(std::string("wait: ") + ErrnoText(errno));
    }
    const auto now = std::chrono::steady_clock::now();
    // Checked after waitpid, so a program that ended during the last nap still gives its status,
    // even when the deadline has passed meanwhile.
    if (now >= *deadline) return std::optional<int>();
    // The nap is cut at the deadline: with 20ms left and a pause of 32ms it asks for 20ms. At 50ms
    // at most, it also fits tv_nsec, which must stay below one second.
    const auto nap = std::min<std::chrono::steady_clock::duration>(pause, *deadline - now);
    const timespec ts{0, static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(nap).count())};
    nanosleep(&ts, nullptr);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

// The process's environment with `overrides` set, as "NAME=value" texts.
std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& overrides) {
  std::vector<std::string> entries;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const std::string_view name = text.substr(0, text.find('='));
    // An inherited entry gives way to its override, since a name listed twice would leave it to
    // the program which value it sees.
    const bool replaced = std::any_of(overrides.begin(), overrides.end(),
                                      [&](const auto& override) { return override.first == name; });
    if (!replaced) entries.emplace_back(text);
  }
  for (const auto& [name, value] : overrides) entries.push_back(name + "=" + value);
  return entries;
}

// What a file opened for the program's output holds, from its start.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[8192];
  // The child's descriptors are duplicates of this one and share its offset, which its writes have
  // moved past the text.
  lseek(fd, 0, SEEK_SET);
  while (true) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  return text;
}

}  // namespace

std::optional<std::string> LookPath(const std::string& program) {
  auto executable = [](const std::string& candidate) {
    struct stat info;
    // Directories can pass the X_OK check too, hence the test for a regular file.
    return stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0;
  };
  if (program.find('/') != std::string::npos) {
    if (executable(program)) return program;
    return std::nullopt;
  }
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "";
  size_t start = 0;
  // `<=` lets an empty last element count: "/bin:" has size 5 and yields "/bin", then, at start 5,
  // an empty element that is searched as ".".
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


Status RunProgram(const std::string& program, const std::vector<std::string>& args,
                  std::optional<std::chrono::milliseconds> time_limit) {
  ProgramOptions options;
  options.time_limit = time_limit;
  return RunProgramWith(program, args, options);
}

Status RunProgramWith(const std::string& program, const std::vector<std::string>& args,
                      const ProgramOptions& options) {
  const std::optional<std::chrono::milliseconds> time_limit = options.time_limit;
  const std::optional<std::string> executable = LookPath(program);
  if (!executable) return Error("exec: \"" + program + "\": executable file not found in $PATH");
  if (!options.dir.empty()) {
    struct stat info;
    // Checked before the spawn, whose error would name the executable instead of the directory.
    if (stat(options.dir.c_str(), &info) != 0) return Error("chdir " + options.dir + ": " + ErrnoText(errno));
  }

  // Output is collected in an unnamed temporary file rather than a pipe:
  // the program can write any amount while this process only waits.
  std::FILE* collected = options.output != nullptr ? std::tmpfile() : nullptr;
  if (options.output != nullptr && collected == nullptr) return Error("tmpfile: " + ErrnoText(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  for (int fd = 1; fd <= 2; ++fd) {
    if (collected != nullptr) {
      // Both descriptors refer to one open file with one offset, so writes to either land one
      // after the other instead of over each other.
      posix_spawn_file_actions_adddup2(&actions, fileno(collected), fd);
    } else {
      posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_WRONLY, 0);
    }
  }
  if (!options.dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.dir.c_str());

  std::vector<char*> argv;
  // The program sees the name as the caller gave it; the path found by LookPath only selects the
  // file to execute.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env_entries;
  std::vector<char*> envp;
  if (!options.env.empty()) {
    env_entries = EnvironmentWith(options.env);
    // Pointers are taken only once `env_entries` is complete, because growing the vector would
    // move its strings. It must outlive the spawn call.
    for (std::string& entry : env_entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
  }

  pid_t pid;
  const int spawn_error = posix_spawn(&pid, executable->c_str(), &actions, nullptr, argv.data(),
                                      envp.empty() ? environ : envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so errno is not consulted here.
  if (spawn_error != 0) {
    if (collected != nullptr) std::fclose(collected);
    return Error("fork/exec " + *executable + ": " + ErrnoText(spawn_error));
  }
  // Read once the program has ended, whatever the outcome.
  struct Collect {
    std::FILE* file;
    std::string* into;
    // As a local's destructor this covers each return below. On a timeout that return comes after
    // the kill and the second wait. The caller's string is replaced, not appended to.
    ~Collect() {
      if (file == nullptr) return;
      *into = ReadAll(fileno(file));
      std::fclose(file);
    }
  } collect{collected, options.output};

  std::optional<std::chrono::steady_clock::time_point> deadline;
  // The clock starts once the spawn has succeeded, so the lookup and setup do not count against
  // the limit.
  if (time_limit) deadline = std::chrono::steady_clock::now() + *time_limit;
  Result<std::optional<int>> waited = WaitUntil(pid, deadline);
  if (!waited.ok()) return waited.error();
  if (!*waited) {
    // The child has not been reaped yet, so `pid` still names it even if it ended just after the
    // last poll.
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
