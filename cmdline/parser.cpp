/*
 * Turns the words of a command line into a ParseOutcome and renders the help and error text that
 * goes with it. Parse first scans for the command's name, because a command's own flags may come
 * before its word, then looks for the help flag, fills in defaults, and lastly lets ParseArguments
 * overwrite them in a single left-to-right pass. Inside the parser a usage error travels as a
 * plain string, and an empty one means success. RenderHelp and FormatErrorLine work from their
 * parameters alone, so they can be called without parsing.
 */
#include "cmdline/parser.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace cmdline {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string MissingCommandMessage(const Grammar& grammar) {
  std::string message = "expected one of ";
  for (size_t i = 0; i < grammar.commands.size(); ++i) {
    if (i > 0) message += ",  ";
    message += Quoted(grammar.commands[i].name);
  }
  return message;
}

// A flag of the application or of any command: while the command is not
// yet known, every flag that takes a value has its value skipped.
const FlagSpec* AnyFlag(const Grammar& grammar, const std::string& name) {
  // The application's flags are tried first, then the commands in grammar order, and the first
  // match decides whether a value follows.
  if (const FlagSpec* flag = grammar.FindFlag(name)) return flag;
  for (const CommandSpec& command : grammar.commands)
    if (const FlagSpec* flag = grammar.FindFlag(name, &command)) return flag;
  return nullptr;
}

// The command named on the line, looking only at words that are not flags
// or flag values, so that "--path list" does not name the list command.
const CommandSpec* NamedCommand(const Grammar& grammar, const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // After "--" no word can select a command, in line with ParseArguments, which refuses one
    // there.
    if (arg == "--") return nullptr;
    if (arg.rfind("--", 0) == 0) {
      // An inline value needs no skip: "--path=sub" is looked up whole as "path=sub", finds no
      // flag of that name, and the word after it is still examined.
      const FlagSpec* flag = AnyFlag(grammar, arg.substr(2));
      if (flag != nullptr && flag->kind != FlagKind::kBool) ++i;  // skip its value
      continue;
    }
    if (const CommandSpec* command = grammar.FindCommand(arg)) return command;
  }
  return nullptr;
}

// Whether arg is one of the long flags of the application or of `command`
// ("--path", "--path=DIR"), which the command's arguments leave out.
bool IsDeclaredFlag(const Grammar& grammar, const CommandSpec* command, const std::string& arg) {
  if (arg.rfind("--", 0) != 0 || arg.size() == 2) return false;
  // For "--path=DIR" the "=" is at index 6, so four characters from index 2 give "path".
  const size_t eq = arg.find('=');
  const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
  return grammar.FindFlag(name, command) != nullptr;
}

bool HasHelpFlag(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    // Words after "--" are plain arguments, so a "--help" among them does not ask for help.
    if (arg == "--") return false;
    if (arg == std::string("--") + kHelpFlag) return true;
  }
  return false;
}

// One pass over the arguments; returns the usage error, or empty on success.
// The flags of `named`, the command on the line, are accepted beside the
// application's.
std::string ParseArguments(const Grammar& grammar, const CommandSpec* named, const std::vector<std::string>& args,
                           const PathEnvironment& paths, ParseOutcome& out) {
  bool positional_only = false;
  const CommandSpec* command = nullptr;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // This test comes before the handling of "--" and of flags, so that a command with arguments
    // keeps "--" and words such as "-run" in its list. Declared flags fall through to the flag
    // code below until "--" has been seen.
    if (command != nullptr && command->takes_arguments && (positional_only || !IsDeclaredFlag(grammar, command, arg))) {
      // After "--", which is an argument too, all the rest are.
      positional_only = positional_only || arg == "--";
      out.arguments.push_back(arg);
      continue;
    }
    if (!positional_only && arg == "--") {
      positional_only = true;
      continue;
    }
    // A lone "-" is not taken as a flag and goes on to the command test.
    if (!positional_only && arg.size() > 1 && arg[0] == '-') {
      if (arg[1] != '-') return "unknown flag " + arg;
      std::string name = arg.substr(2);
      std::optional<std::string> inline_value;
      if (size_t eq = name.find('='); eq != std::string::npos) {
        // The value is copied before the name is cut short. Only the first "=" splits, so
        // "--out=a=b" gives the name "out" and the value "a=b".
        inline_value = name.substr(eq + 1);
        name.resize(eq);
      }
      // Looked up with `named` rather than `command`, which is still null for a flag placed before
      // the command word.
      const FlagSpec* flag = grammar.FindFlag(name, named);
      if (flag == nullptr) return "unknown flag --" + name;
      if (flag->kind == FlagKind::kBool) {
        // A boolean flag never consumes the next word: bare it means true, and "--verbose=" is an
        // error because its empty text is neither "true" nor "false".
        std::string value = inline_value.value_or("true");
        if (value != "true" && value != "false")
          return "--" + name + ": expected a boolean value but got " + Quoted(value);
        out.values[name] = value;
        continue;
      }
      std::string value;
      // A separate value may start with one dash but not with two, so "--path --verbose list" is
      // reported as a missing value. The inline form takes whatever text follows the "=".
      if (inline_value) {
        value = *inline_value;
      } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
        value = args[++i];
      } else {
        return "--" + name + ": expected a value but got " +
               (i + 1 < args.size() ? Quoted(args[i + 1]) : std::string("nothing"));
      }
      // Replaces the default or an earlier occurrence, so the last one wins: "--path a test
      // --path=b" ends with b.
      out.values[name] = flag->kind == FlagKind::kPath ? ResolvePath(value, paths) : value;
      continue;
    }
    // Only the first command word is taken; a second one, as in "list build", ends up as an
    // unexpected argument.
    if (out.command.empty() && !positional_only && grammar.FindCommand(arg) != nullptr) {
      out.command = arg;
      command = grammar.FindCommand(arg);
      continue;
    }
    return "unexpected argument " + arg;
  }
  // Checked last, so a bad flag or a stray word is reported in preference to a missing command.
  if (out.command.empty()) return MissingCommandMessage(grammar);
  return "";
}

}  // namespace

bool ParseOutcome::flag(const std::string& name) const { return value(name) == "true"; }

// The static empty string gives a name without an entry something to refer to after the call
// returns.
const std::string& ParseOutcome::value(const std::string& name) const {
  static const std::string kEmpty;
  auto it = values.find(name);
  return it == values.end() ? kEmpty : it->second;
}

ParseOutcome Parse(const Grammar& grammar, const std::vector<std::string>& args,
                   const PathEnvironment& paths) {
  ParseOutcome out;
  const CommandSpec* named = NamedCommand(grammar, args);
  // Help is settled before defaults and parsing, so no usage error can displace it, and `values`
  // stays empty in a help outcome.
  if (HasHelpFlag(args)) {
    out.kind = ParseOutcome::Kind::kHelp;
    out.command = named != nullptr ? named->name : "";
    out.help = RenderHelp(grammar, named);
    return out;
  }
  auto fill_defaults = [&](const std::vector<FlagSpec>& flags) {
    for (const FlagSpec& flag : flags) {
      if (flag.kind == FlagKind::kBool) {
        out.values[flag.name] = flag.default_value == "true" ? "true" : "false";
      } else {
        // An empty default stays empty: the flag was not given.
        const bool resolve = flag.kind == FlagKind::kPath && !flag.default_value.empty();
        out.values[flag.name] = resolve ? ResolvePath(flag.default_value, paths) : flag.default_value;
      }
    }
  };
  // Defaults go in before parsing, so that flags given on the line overwrite them.
  fill_defaults(grammar.flags);
  if (named != nullptr) fill_defaults(named->flags);
  std::string error = ParseArguments(grammar, named, args, paths, out);
  if (!error.empty()) {
    out.kind = ParseOutcome::Kind::kUsageError;
    out.error = error;
    out.help = RenderHelp(grammar, named);
  }
  return out;
}

std::string RenderHelp(const Grammar& grammar, const CommandSpec* selected) {
  struct Row {
    std::string left, right;
  };
  auto render_rows = [](const std::vector<Row>& rows) {
    // The widest left cell plus four spaces sets the right column: next to `--path="."`, ten
    // characters long, the six of "--help" are followed by eight spaces.
    size_t width = 0;
    for (const Row& row : rows) width = std::max(width, row.left.size());
    std::string text;
    for (const Row& row : rows)
      text += "  " + row.left + std::string(width - row.left.size() + 4, ' ') + row.right + "\n";
    return text;
  };

  std::string help = "Usage: " + grammar.program;
  help += selected != nullptr ? " " + selected->name : std::string(" <command>");
  if (selected != nullptr && !selected->arguments_usage.empty()) help += " " + selected->arguments_usage;
  help += "\n\n";
  help += (selected != nullptr ? selected->help : grammar.description) + "\n\n";

  std::vector<Row> flags = {{std::string("--") + kHelpFlag, kHelpFlagText}};
  auto add_flags = [&flags](const std::vector<FlagSpec>& specs) {
    for (const FlagSpec& flag : specs) {
      std::string left = "--" + flag.name;
      if (flag.kind != FlagKind::kBool) {
        left += "=";
        left += Quoted(flag.default_value);
      }
      flags.push_back({left, flag.help});
    }
  };
  add_flags(grammar.flags);
  if (selected != nullptr) add_flags(selected->flags);
  help += "Flags:\n" + render_rows(flags);

  std::vector<Row> commands;
  for (const CommandSpec& command : grammar.commands) commands.push_back({command.name, command.help});
  help += "\nCommands:\n" + render_rows(commands);
  if (selected == nullptr) {
    help += "\nRun \"" + grammar.program + " <command> --help\" for more information on a command.\n";
  }
  return help;
}

std::string FormatErrorLine(const std::string& program, const std::string& message) {
  // For the program "tool" the prefix is 13 characters long, and further lines get as many spaces.
  const std::string prefix = program + ": error: ";
  const std::string indent(prefix.size(), ' ');
  std::string_view rest = message;
  while (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
  std::string text = prefix;
  for (size_t i = 0; i < rest.size(); ++i) {
    text += rest[i];
    // Empty lines stay empty rather than carrying trailing blanks.
    if (rest[i] == '\n' && i + 1 < rest.size() && rest[i + 1] != '\n') text += indent;
  }
  return text + "\n";
}

}  // namespace cmdline
