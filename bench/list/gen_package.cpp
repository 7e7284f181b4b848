// Writes a synthetic package for trying the list command by hand:
//   gen_package DIR CLASSES FILES [METHODS [EXTRA_STATEMENTS]]
#include <cstdio>
#include <cstdlib>

#include "bench/list/synthetic_package.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s DIR CLASSES FILES [METHODS [EXTRA_STATEMENTS]]\n", argv[0]);
    return 2;
  }
  benchlist::PackageShape shape;
  shape.classes = std::strtoul(argv[2], nullptr, 10);
  shape.files = std::strtoul(argv[3], nullptr, 10);
  if (argc > 4) shape.methods = std::strtoul(argv[4], nullptr, 10);
  if (argc > 5) shape.extra_statements = std::strtoul(argv[5], nullptr, 10);
  const size_t lines = benchlist::WriteSyntheticPackage(argv[1], shape);
  if (lines == 0) {
    std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[1]);
    return 1;
  }
  std::printf("%zu lines\n", lines);
  return 0;
}
