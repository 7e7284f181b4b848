#ifndef QUILLON_CMDLINE_PARSER_H_
#define QUILLON_CMDLINE_PARSER_H_

#include <map>
#include <string>
#include <vector>

#include "cmdline/grammar.h"
#include "cmdline/path.h"

namespace cmdline {

// What parsing a command line decided.
struct ParseOutcome {
  enum class Kind {
    kRun,         // run `command` with `values`
    kHelp,        // print `help` on standard output and succeed
    kUsageError,  // print `help`, an empty line, then the error line for `error`
  };
  Kind kind = Kind::kRun;
  // The selected command; empty when none was named.
  std::string command;
  // Every declared flag's value, defaults filled in: "true"/"false" for
  // boolean flags, the text (made absolute for path flags) otherwise.
  std::map<std::string, std::string> values;
  // The command's arguments, for a command that takes them.
  std::vector<std::string> arguments;
  std::string help;   // the help to show, for kHelp and kUsageError
  std::string error;  // the parser's message, for kUsageError

  bool flag(const std::string& name) const;
  const std::string& value(const std::string& name) const;
};

// Parses `args` (the process arguments after the program name) against
// `grammar`. Exactly one command must be named. "--help" anywhere wins over
// every other problem and selects the help of the command named on the
// line, if any. Path flags are converted with `paths`. For a command that
// takes arguments, every word after the command word is one of its
// arguments, but for the application's own long flags (and their values):
// "--" too, and what follows it.
ParseOutcome Parse(const Grammar& grammar, const std::vector<std::string>& args,
                   const PathEnvironment& paths);

// The help text: a usage line, the description, the flags and the
// commands; for a selected command, its usage and its own help text.
std::string RenderHelp(const Grammar& grammar, const CommandSpec* selected);

// "PROGRAM: error: MESSAGE\n"; every further line of a multi-line message
// is indented so that it starts under the first character of the message.
std::string FormatErrorLine(const std::string& program, const std::string& message);

}  // namespace cmdline

#endif  // QUILLON_CMDLINE_PARSER_H_
