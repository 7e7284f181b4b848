#include "cmd/quillc/list_cmd.h"

#include <map>
#include <memory>

#include "base/arena.h"
#include "cmd/quillc/class_report.h"
#include "cmd/quillc/console_output.h"
#include "cmd/quillc/source_filter.h"
#include "gdnative/ast/package_index.h"
#include "gosyntax/dump.h"
#include "gosyntax/parse_dir.h"

namespace quillc {

CommandResult listCmd::Run(const context& ctx, Console& console) {
  gosyntax::FileSet fset;
  base::Arena arena;
  // Each file is indexed for the scan as soon as it is parsed, while its
  // tree is still in the cache.
  std::map<std::string, std::unique_ptr<gdnative::ast::PackageIndex>, std::less<>> indexes;
  auto index_file = [&](const std::string&, const gosyntax::File& file) {
    std::unique_ptr<gdnative::ast::PackageIndex>& index = indexes[std::string(file.Name->Name())];
    if (!index) index = std::make_unique<gdnative::ast::PackageIndex>(arena);
    index->AddFile(file);
  };
  base::Result<gosyntax::PackageTable> packages = gosyntax::ParseDir(fset, ctx.Path, IsSourceFile, index_file);
  if (!packages.ok()) {
    return CommandResult::Fail(base::Error::Wrap("could not parse Go files at " + ctx.Path + ": ", packages.error()));
  }
  ConsoleOutput output(console);
  for (const auto& [name, package] : *packages) {
    console.out << "Analyzing package: " << name << "\n";
    gdnative::ast::FatalOr<gdnative::ast::ClassTable> classes = indexes.at(name)->Scan(output);
    if (!classes.ok()) return output.Stop(classes.fatal());
    for (const auto& [class_name, registrable] : *classes) WriteClassEntry(console.out, class_name, *registrable);
    if (ctx.Verbose) console.out << gosyntax::DumpPackage(fset, package);
  }
  return CommandResult::Ok();
}

}  // namespace quillc
