#ifndef QUILLON_UNICODE_UNICODE_H_
#define QUILLON_UNICODE_UNICODE_H_

#include <string>

// The rune classes and the case mapping of Go's unicode package (Go 1.23:
// Unicode 15.0.0), from one set of generated tables (tables.inc). ASCII is
// answered inline; other runes by a binary search of the tables. A value
// above kMaxRune belongs to no class and maps to itself.
namespace unicode {

namespace internal {
bool IsLetterTable(char32_t r);
bool IsDigitTable(char32_t r);
bool IsUpperTable(char32_t r);
bool IsSpaceTable(char32_t r);
bool IsGraphicTable(char32_t r);
bool IsPrintTable(char32_t r);
char32_t ToLowerTable(char32_t r);
}  // namespace internal

// unicode.IsLetter: categories Lu, Ll, Lt, Lm, Lo.
inline bool IsLetter(char32_t r) {
  if (r < 0x80) return (r | 0x20) - 'a' < 26;
  return internal::IsLetterTable(r);
}

// unicode.IsDigit: category Nd (so U+00B2 SUPERSCRIPT TWO is no digit).
inline bool IsDigit(char32_t r) {
  if (r < 0x80) return r - '0' < 10;
  return internal::IsDigitTable(r);
}

// unicode.IsUpper: category Lu (so a title-case letter such as U+01C5 is not).
inline bool IsUpper(char32_t r) {
  if (r < 0x80) return r - 'A' < 26;
  return internal::IsUpperTable(r);
}

// unicode.IsSpace: '\t', '\n', '\v', '\f', '\r', ' ', U+0085, U+00A0 and
// property White_Space beyond Latin-1.
inline bool IsSpace(char32_t r) {
  if (r < 0x80) return r == ' ' || r - '\t' < 5;
  return internal::IsSpaceTable(r);
}

// unicode.IsGraphic: letters, marks, numbers, punctuation, symbols and the
// spaces of category Zs.
inline bool IsGraphic(char32_t r) {
  if (r < 0x80) return r - 0x20 < 0x5F;
  return internal::IsGraphicTable(r);
}

// unicode.IsPrint (and strconv.IsPrint, which agrees with it): as IsGraphic,
// but of the spaces only U+0020.
inline bool IsPrint(char32_t r) {
  if (r < 0x80) return r - 0x20 < 0x5F;
  return internal::IsPrintTable(r);
}

// unicode.ToLower: the simple lower-case mapping, one rune to one rune with
// no context rules (a final Σ gives σ, U+0130 gives a plain i).
inline char32_t ToLower(char32_t r) {
  if (r < 0x80) return r - 'A' < 26 ? r + ('a' - 'A') : r;
  return internal::ToLowerTable(r);
}

// fmt's "%#U" of a rune: "U+0041 'A'", or just "U+0000" when the rune is not
// printable.
std::string FormatCodePoint(char32_t r);

}  // namespace unicode

#endif  // QUILLON_UNICODE_UNICODE_H_
