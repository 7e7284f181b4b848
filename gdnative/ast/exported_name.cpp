/*
 * Tells whether a name starts with an upper-case letter, by range test for ASCII and by binary
 * search in a sorted range table otherwise.
 */
#include "gdnative/ast/exported_name.h"

#include <algorithm>

#include "unicode/utf8.h"

namespace gdnative::ast {
namespace {

struct RuneRange {
  char32_t lo, hi;
};

// Sorted, not overlapping.
constexpr RuneRange kUpperCase[] = {
#include "gdnative/ast/upper_case_table.inc"
};

}  // namespace

bool IsExportedName(std::string_view name) {
  if (name.empty()) return false;
  const char32_t r = unicode::DecodeRune(name).rune;
  if (r < 0x80) return r >= 'A' && r <= 'Z';
  // Finds the first range starting above r; only the one before it can hold r.
  const RuneRange* it = std::upper_bound(std::begin(kUpperCase), std::end(kUpperCase), r,
                                         [](char32_t value, const RuneRange& range) { return value < range.lo; });
  return it != std::begin(kUpperCase) && r <= (it - 1)->hi;
}

}  // namespace gdnative::ast
