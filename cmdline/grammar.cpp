/*
 * Looks up commands and flags by exact name, the first match winning, and returns pointers into
 * the grammar's own vectors, or null when nothing matches.
 */
#include "cmdline/grammar.h"

namespace cmdline {

const CommandSpec* Grammar::FindCommand(const std::string& name) const {
  for (const CommandSpec& command : commands)
    if (command.name == name) return &command;
  return nullptr;
}

const FlagSpec* Grammar::FindFlag(const std::string& name, const CommandSpec* command) const {
  for (const FlagSpec& flag : flags)
    if (flag.name == name) return &flag;
  if (command == nullptr) return nullptr;
  for (const FlagSpec& flag : command->flags)
    if (flag.name == name) return &flag;
  return nullptr;
}

}  // namespace cmdline
