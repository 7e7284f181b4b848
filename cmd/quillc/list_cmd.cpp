/*
 * Parses the directory once, then scans and prints package by package, so a fault in a later
 * package leaves the earlier ones printed.
 */
#include "cmd/quillc/list_cmd.h"

#include "base/arena.h"
#include "cmd/quillc/class_report.h"
#include "cmd/quillc/console_output.h"
#include "cmd/quillc/parsed_directory.h"
#include "gosyntax/dump.h"

namespace quillc {

CommandResult ListCmd::Run(const Context& ctx, Console& console) {
  // Declared before parsed so that they are destroyed after it: the trees and records it refers to
  // live in them.
  gosyntax::FileSet fset;
  base::Arena arena;
  base::Result<ParsedDirectory> parsed = ParseDirectory(fset, arena, ctx.Path);
  if (!parsed.ok()) return CommandResult::Fail(parsed.error());
  ConsoleOutput output(console);
  for (const auto& [name, package] : parsed->packages) {
    console.out << "Analyzing package: " << name << "\n";
    // Relies on ParseDirectory having made an index for each package in the table; at throws for a
    // missing name.
    quillon::scan::FatalOr<quillon::scan::ClassTable> classes = parsed->indexes.at(name)->Scan(output);
    if (!classes.ok()) return output.Stop(classes.error());
    for (const auto& [class_name, registrable] : *classes) WriteClassEntry(console.out, class_name, *registrable);
    if (ctx.Verbose) console.out << gosyntax::DumpPackage(fset, package);
  }
  return CommandResult::Ok();
}

}  // namespace quillc
