#include "scan/type_scan.h"

#include "scan/class_annotation.h"

namespace gdnative::ast {

ClassTable findRegistrableTypes(const gosyntax::Package& package, base::Arena& arena) {
  ClassTable table;
  for (const auto& [path, file] : package.Files) {
    RegisterClasses(AnnotatedStructs(*file), arena, &table);
  }
  return table;
}

FatalOr<ClassTable> LookupRegistrableTypeDeclarations(const gosyntax::Package& package, base::Arena& arena,
                                                      Output& out) {
  PackageIndex index(arena);
  for (const auto& [path, file] : package.Files) index.AddFile(*file);
  return index.Scan(out);
}

}  // namespace gdnative::ast
