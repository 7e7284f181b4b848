#include "cmd/quillc/engine_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

#include "base/errno_text.h"
#include "base/run_program.h"
#include "cmd/quillc/stop_signals.h"

extern char** environ;

namespace quillc {
namespace {

// The descriptors of one pipe, closed when it goes.
struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) == 0) {
      read = fds[0];
      write = fds[1];
    }
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  bool ok() const { return read >= 0; }
  void CloseRead() {
    if (read >= 0) close(read);
    read = -1;
  }
  void CloseWrite() {
    if (write >= 0) close(write);
    write = -1;
  }
};

// The environment of the child: the process's, with `env` set over it.
std::vector<std::string> ChildEnvironment(const std::vector<std::pair<std::string, std::string>>& env) {
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const size_t eq = entry.find('=');
    if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto& [name, value] : env) vars[name] = value;
  std::vector<std::string> out;
  for (const auto& [name, value] : vars) out.push_back(name + "=" + value);
  return out;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& text : texts) out.push_back(text.data());
  out.push_back(nullptr);
  return out;
}

// Copies what can be read from fd now; false at its end (or on an error).
bool Drain(int fd, const std::function<void(const char*, size_t)>& sink) {
  char buffer[65536];
  while (true) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      sink(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && errno == EAGAIN;
  }
}

// Writes the console's text line by line behind a prefix; a last line
// without its newline waits for the rest.
class PrefixedLines {
 public:
  PrefixedLines(std::ostream& out, std::string prefix) : out_(out), prefix_(std::move(prefix)) {}
  void Write(const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      if (at_line_start_) out_ << prefix_;
      out_ << data[i];
      at_line_start_ = data[i] == '\n';
    }
    out_.flush();
  }
  void Finish() {
    if (!at_line_start_) out_ << '\n';
    out_.flush();
  }

 private:
  std::ostream& out_;
  std::string prefix_;
  bool at_line_start_ = true;
};

}  // namespace

base::Result<EngineOutcome> RunEngine(const EngineRun& run, std::ostream& output, std::ostream& console) {
  const std::optional<std::string> program = base::LookPath(run.program);
  if (!program) return base::Error("exec: \"" + run.program + "\": executable file not found in $PATH");
  Pipe console_pipe, output_pipe;
  if (!console_pipe.ok() || !output_pipe.ok()) {
    return base::Error(std::string("pipe: ") + base::ErrnoText(errno));
  }
  std::vector<std::string> argv_texts = {run.program};
  argv_texts.insert(argv_texts.end(), run.args.begin(), run.args.end());
  std::vector<std::string> env_texts = ChildEnvironment(run.env);
  std::vector<char*> argv = Pointers(argv_texts), envp = Pointers(env_texts);
  const int null_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);

  std::optional<StopSignals> own_signals;
  if (!StopSignals::Active()) own_signals.emplace();
  if (StopSignals::Received() != 0) {
    EngineOutcome stopped;
    stopped.interrupted_by = StopSignals::Received();
    return stopped;
  }
  const pid_t pid = fork();
  if (pid < 0) return base::Error(std::string("fork: ") + base::ErrnoText(errno));
  if (pid == 0) {
    // Only async-signal-safe calls from here on.
    setpgid(0, 0);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) signal(s, SIG_DFL);
    dup2(null_fd, 0);
    dup2(console_pipe.write, 1);
    dup2(console_pipe.write, 2);
    dup2(output_pipe.write, 3);
    execve(program->c_str(), argv.data(), envp.data());
    _exit(127);
  }
  setpgid(pid, pid);  // as the child does, whichever runs first
  if (null_fd >= 0) close(null_fd);
  console_pipe.CloseWrite();
  output_pipe.CloseWrite();
  for (int fd : {console_pipe.read, output_pipe.read}) fcntl(fd, F_SETFL, O_NONBLOCK);

  PrefixedLines console_lines(console, run.console_prefix);
  auto to_console = [&console_lines](const char* data, size_t size) { console_lines.Write(data, size); };
  auto to_output = [&output](const char* data, size_t size) {
    output.write(data, static_cast<std::streamsize>(size));
    output.flush();
  };
  const auto deadline =
      run.time_limit ? std::optional(std::chrono::steady_clock::now() + *run.time_limit) : std::nullopt;

  EngineOutcome outcome;
  bool killed = false;
  int status = 0;
  while (true) {
    // Seen ended but not yet reaped, the engine keeps its number, so the
    // group cannot be another's when it is killed below.
    siginfo_t ended{};
    if (waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == pid) {
      break;
    }
    if (!killed && (StopSignals::Received() != 0 || (deadline && std::chrono::steady_clock::now() >= *deadline))) {
      outcome.interrupted_by = StopSignals::Received();
      outcome.timed_out = outcome.interrupted_by == 0;
      kill(-pid, SIGKILL);
      killed = true;
    }
    const int wake = StopSignals::WakeDescriptor();
    pollfd fds[] = {{console_pipe.read, POLLIN, 0}, {output_pipe.read, POLLIN, 0}, {wake, POLLIN, 0}};
    poll(fds, 3, 50);
    if (console_pipe.read >= 0 && !Drain(console_pipe.read, to_console)) console_pipe.CloseRead();
    if (output_pipe.read >= 0 && !Drain(output_pipe.read, to_output)) output_pipe.CloseRead();
    char sink[64];
    while (read(wake, sink, sizeof sink) > 0) {
    }
  }
  // The engine has ended: whatever of its group still runs (and may hold
  // the pipes) goes, and what is left in the pipes is copied, for a little
  // while at most: a process outside the group may hold them too.
  kill(-pid, SIGKILL);
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const auto drained_by = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while ((console_pipe.read >= 0 || output_pipe.read >= 0) && std::chrono::steady_clock::now() < drained_by) {
    pollfd fds[] = {{console_pipe.read, POLLIN, 0}, {output_pipe.read, POLLIN, 0}};
    poll(fds, 2, 50);
    if (console_pipe.read >= 0 && !Drain(console_pipe.read, to_console)) console_pipe.CloseRead();
    if (output_pipe.read >= 0 && !Drain(output_pipe.read, to_output)) output_pipe.CloseRead();
  }
  console_lines.Finish();
  if (WIFEXITED(status)) outcome.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

std::string OutcomeText(const EngineOutcome& outcome) {
  if (outcome.signal == 0) return "exit status " + std::to_string(outcome.exit_status);
  // Go ends the process of a library whose code panics by abort, where a
  // test binary exits with status 2.
  if (outcome.signal == SIGABRT && !outcome.timed_out && outcome.interrupted_by == 0) return "exit status 2";
  const char* name = strsignal(outcome.signal);
  std::string text = name != nullptr ? name : "signal " + std::to_string(outcome.signal);
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "signal: " + text;
}

}  // namespace quillc
