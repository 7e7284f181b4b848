#include "unicode/unicode.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "unicode/utf8.h"

namespace unicode {
namespace {

struct RuneRange {
  char32_t lo, hi;
};

// The runes lo, lo+stride, ..., hi map to rune + delta.
struct CaseRun {
  char32_t lo, hi;
  int32_t stride;
  int32_t delta;
};

#include "unicode/tables.inc"

// The last entry whose lo is not above `r`, or nullptr. Every table is
// sorted by lo and its entries do not overlap.
template <typename Entry, size_t N>
const Entry* EntryAtOrBefore(const Entry (&table)[N], char32_t r) {
  const Entry* it = std::upper_bound(std::begin(table), std::end(table), r,
                                     [](char32_t value, const Entry& entry) { return value < entry.lo; });
  return it == std::begin(table) ? nullptr : it - 1;
}

template <size_t N>
bool InTable(const RuneRange (&table)[N], char32_t r) {
  const RuneRange* range = EntryAtOrBefore(table, r);
  return range != nullptr && r <= range->hi;
}

}  // namespace

namespace internal {

bool IsLetterTable(char32_t r) { return InTable(kLetterRanges, r); }
bool IsDigitTable(char32_t r) { return InTable(kDigitRanges, r); }
bool IsUpperTable(char32_t r) { return InTable(kUpperRanges, r); }
bool IsSpaceTable(char32_t r) { return InTable(kSpaceRanges, r); }
bool IsGraphicTable(char32_t r) { return InTable(kGraphicRanges, r); }
bool IsPrintTable(char32_t r) { return InTable(kPrintRanges, r); }

char32_t ToLowerTable(char32_t r) {
  const CaseRun* run = EntryAtOrBefore(kLowerRuns, r);
  if (run == nullptr || r > run->hi || (r - run->lo) % static_cast<char32_t>(run->stride) != 0) return r;
  return static_cast<char32_t>(static_cast<int32_t>(r) + run->delta);
}

}  // namespace internal

std::string FormatCodePoint(char32_t r) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(r));
  std::string out = buf;
  if (r <= kMaxRune && IsPrint(r)) {
    out += " '";
    AppendRune(&out, r);
    out += "'";
  }
  return out;
}

}  // namespace unicode
