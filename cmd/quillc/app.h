#ifndef QUILLON_CMD_QUILLC_APP_H_
#define QUILLON_CMD_QUILLC_APP_H_

#include <memory>
#include <string>
#include <vector>

#include "cmd/quillc/command.h"
#include "cmd/quillc/generate_cmd.h"
#include "cmdline/parser.h"
#include "cmdline/path.h"

namespace quillc {

// What the runner of the tool sets beyond the command line: main runs with
// the defaults; tests may shorten the limits.
struct AppOptions {
  GenerateOptions generate;
};

// The command object for the command of a parsed command line, given the
// flags that command reads.
std::unique_ptr<Command> MakeCommand(const cmdline::ParseOutcome& parsed, const AppOptions& options = {});

// Runs the tool: parses `args` (after the program name), runs the chosen
// command and reports its outcome. Returns the process exit status.
int RunApp(const std::vector<std::string>& args, const cmdline::PathEnvironment& paths, Console& console,
           const AppOptions& options = {});

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_APP_H_
