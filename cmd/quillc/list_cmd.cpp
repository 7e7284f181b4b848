#include "cmd/quillc/list_cmd.h"

#include "base/arena.h"
#include "cmd/quillc/class_report.h"
#include "cmd/quillc/console_output.h"
#include "cmd/quillc/source_filter.h"
#include "gdnative/ast/type_scan.h"
#include "gosyntax/dump.h"
#include "gosyntax/parse_dir.h"

namespace quillc {

CommandResult listCmd::Run(const context& ctx, Console& console) {
  gosyntax::FileSet fset;
  base::Result<gosyntax::PackageTable> packages = gosyntax::ParseDir(fset, ctx.Path, IsSourceFile);
  if (!packages.ok()) {
    return CommandResult::Fail(base::Error::Wrap("could not parse Go files at " + ctx.Path + ": ", packages.error()));
  }
  base::Arena arena;
  ConsoleOutput output(console);
  for (const auto& [name, package] : *packages) {
    console.out << "Analyzing package: " << name << "\n";
    gdnative::ast::FatalOr<gdnative::ast::ClassTable> classes =
        gdnative::ast::LookupRegistrableTypeDeclarations(package, arena, output);
    if (!classes.ok()) return output.Stop(classes.fatal());
    for (const auto& [class_name, registrable] : *classes) console.out << FormatClassEntry(class_name, *registrable);
    if (ctx.Verbose) console.out << gosyntax::DumpPackage(fset, package);
  }
  return CommandResult::Ok();
}

}  // namespace quillc
