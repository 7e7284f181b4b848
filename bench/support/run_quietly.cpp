/*
 * Merges the caller's variables into this process's environment, spawns the program with both
 * output streams discarded, and blocks until it ends. Standard input is left as inherited.
 */
#include "bench/support/run_quietly.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace benchsupport {

int RunQuietly(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const char* eq = std::strchr(*entry, '=');
    bool replaced = false;
    for (const std::string& override : env) {
      // The compared length includes the equals sign, so an override of PATH= leaves PATHEXT=
      // alone.
      if (eq != nullptr && override.compare(0, eq - *entry + 1, *entry, eq - *entry + 1) == 0) replaced = true;
    }
    if (!replaced) environment.emplace_back(*entry);
  }
  environment.insert(environment.end(), env.begin(), env.end());
  std::vector<char*> envp;
  // Pointers are taken once the vector has stopped growing, since a reallocation would leave them
  // dangling.
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  int status = -1;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data()) == 0) {
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) status = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  // Exit codes run from 0 to 255, so -1 cannot be mistaken for one.
  return status == -1 ? -1 : WEXITSTATUS(status);
}

}  // namespace benchsupport
