#ifndef QUILLON_BENCH_LIST_SYNTHETIC_PACKAGE_H_
#define QUILLON_BENCH_LIST_SYNTHETIC_PACKAGE_H_

#include <cstddef>
#include <string>

namespace benchlist {

// The shape of a generated package.
struct PackageShape {
  size_t classes = 1;  // annotated structs, class i in file i % files
  size_t files = 1;
  size_t methods = 4;           // exported methods per class
  size_t extra_statements = 0;  // lines of work added to each method's body
};

// Writes a Go package "bench" of `shape` into `dir` (created if missing;
// files there are overwritten, others left). Every class has an engine
// base, three tagged properties, an untagged field, a constructor that
// declares the class's signal, a destructor, and its methods; each file
// also holds a plain helper function. A method's body is a guard and a
// loop (9 lines with its comment and the blank line after it), plus
// `extra_statements` lines of arithmetic and calls, as longer methods have.
// The same shape always gives the same bytes. Returns the number of lines written, or 0 when a file could not be
// written.
size_t WriteSyntheticPackage(const std::string& dir, const PackageShape& shape);

}  // namespace benchlist

#endif  // QUILLON_BENCH_LIST_SYNTHETIC_PACKAGE_H_
