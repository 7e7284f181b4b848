#ifndef QUILLON_SCAN_TYPE_SCAN_H_
#define QUILLON_SCAN_TYPE_SCAN_H_

#include <functional>
#include <map>
#include <string>

#include "base/arena.h"
#include "scan/fatal.h"
#include "scan/output.h"
#include "scan/package_index.h"
#include "model/registrable.h"
#include "gosyntax/ast.h"

// The annotated type scan: the way from a parsed package to its class
// table (ClassTable, package_index.h). A caller that parses files one by
// one can feed a PackageIndex as each is parsed instead.
namespace quillon::scan {

// Both passes: the classes of the first, each then filled by the member
// scans (constructor, destructor, methods, signals, properties) from every
// file, classes in name order and files in path order. Messages and
// warnings go to `out` as the scans meet them; a fault stops the scan and
// is returned, with everything printed before it left as printed. A
// package without classes is not scanned further (so its init function is
// no fault). Records live in `arena`. Runs the indexed pass (PackageIndex);
// testing/naive_scan.h has the walk per class and file it matches.
FatalOr<ClassTable> LookupRegistrableTypeDeclarations(const gosyntax::Package& package, base::Arena& arena,
                                                      Output& out);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_TYPE_SCAN_H_
