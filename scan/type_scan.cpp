/*
 * Feeds every file of a package into one PackageIndex, then lets the index run the scan and
 * report.
 */
#include "scan/type_scan.h"

namespace quillon::scan {

FatalOr<ClassTable> LookupRegistrableTypeDeclarations(const gosyntax::Package& package, base::Arena& arena,
                                                      Output& out) {
  PackageIndex index(arena);
  for (const auto& [path, file] : package.Files) index.AddFile(*file);
  return index.Scan(out);
}

}  // namespace quillon::scan
