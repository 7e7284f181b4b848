#ifndef QUILLON_CMDLINE_GRAMMAR_H_
#define QUILLON_CMDLINE_GRAMMAR_H_

#include <string>
#include <vector>

// The declarative description of a command line: an application with
// commands, and long flags that may stand before or after the command word:
// the application's, which every command takes, and a command's own, which
// only that command takes. A command takes no arguments of its own unless
// it says so; one that does is handed, in order, every word after it that
// is not one of its flags (the flags of another program it runs, say).
namespace cmdline {

enum class FlagKind {
  kBool,    // present or absent; "--name=true|false" also accepted
  kString,  // "--name value" or "--name=value"
  kPath,    // as kString, and the value is made absolute (see path.h)
};

struct FlagSpec {
  std::string name;  // without the leading "--"
  std::string help;
  FlagKind kind = FlagKind::kBool;
  // Used when the flag is absent; shown in the help for non-boolean flags.
  std::string default_value;
};

struct CommandSpec {
  std::string name;  // the word on the command line
  std::string help;
  std::vector<FlagSpec> flags = {};  // the command's own flags, after the application's in its help
  // Whether the words after the command word that are not its flags are
  // the command's arguments, instead of errors.
  bool takes_arguments = false;
  // How the arguments show in the usage line ("[go test flags...]").
  std::string arguments_usage = {};
};

struct Grammar {
  std::string program;      // name shown in help and messages
  std::string description;  // what the application does
  std::vector<CommandSpec> commands;
  std::vector<FlagSpec> flags;  // "--help" is added by the parser itself

  const CommandSpec* FindCommand(const std::string& name) const;
  // The application's flag `name`, else the flag of that name of `command`
  // (when not null).
  const FlagSpec* FindFlag(const std::string& name, const CommandSpec* command = nullptr) const;
};

// The flag that every grammar has without declaring it.
inline constexpr char kHelpFlag[] = "help";
inline constexpr char kHelpFlagText[] = "Show context-sensitive help.";

}  // namespace cmdline

#endif  // QUILLON_CMDLINE_GRAMMAR_H_
