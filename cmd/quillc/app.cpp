/*
 * Turns a command line into one command run and an exit status. RunApp parses the arguments and
 * either prints help itself or hands the parsed outcome to MakeCommand, then runs the object it
 * gets back with the package path and verbosity. Commands write their normal output to the
 * console, but an error they return is formatted and printed here.
 */
#include "cmd/quillc/app.h"

#include "cmd/quillc/build_cmd.h"
#include "cmd/quillc/generate_cmd.h"
#include "cmd/quillc/grammar.h"
#include "cmd/quillc/list_cmd.h"
#include "cmd/quillc/test_cmd.h"
#include "cmd/quillc/version_cmd.h"
#include "cmdline/parser.h"

namespace quillc {

std::unique_ptr<Command> MakeCommand(const cmdline::ParseOutcome& parsed, const AppOptions& options) {
  const std::string& name = parsed.command;
  if (name == "build") {
    return std::make_unique<BuildCmd>(BuildOptions{.project = parsed.value("project"),
                                                   .out = parsed.value("out"),
                                                   .targets = parsed.value("target"),
                                                   .werror = parsed.flag("Werror")});
  }
  if (name == "generate") return std::make_unique<GenerateCmd>(options.generate);
  if (name == "list") return std::make_unique<ListCmd>();
  if (name == "test") return std::make_unique<TestCmd>(parsed.arguments);
  if (name == "version") return std::make_unique<VersionCmd>();
  // RunApp dereferences the result without a check, so a command the grammar lets through needs a
  // branch above.
  return nullptr;
}

int RunApp(const std::vector<std::string>& args, const cmdline::PathEnvironment& paths, Console& console,
           const AppOptions& options) {
  const cmdline::Grammar grammar = QuillcGrammar(console.program);
  const cmdline::ParseOutcome parsed = cmdline::Parse(grammar, args, paths);
  switch (parsed.kind) {
    case cmdline::ParseOutcome::Kind::kHelp:
      console.out << parsed.help;
      return 0;
    case cmdline::ParseOutcome::Kind::kUsageError:
      console.out << parsed.help << "\n";
      // Flushed before the error is written, so that the help comes first when both streams share
      // a terminal.
      console.out.flush();
      console.err << cmdline::FormatErrorLine(console.program, parsed.error);
      return 1;
    case cmdline::ParseOutcome::Kind::kRun:
      break;
  }

  const Context ctx{parsed.value("path"), parsed.flag("verbose")};
  const CommandResult result = MakeCommand(parsed, options)->Run(ctx, console);
  console.out.flush();
  // A result made by Stop carries no error, so nothing is added and only its status goes out.
  if (result.error()) console.err << cmdline::FormatErrorLine(console.program, result.error()->message());
  return result.exit_status();
}

}  // namespace quillc
