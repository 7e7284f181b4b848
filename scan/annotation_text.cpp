/*
 * Turns a raw comment into trimmed annotation text, then matches keywords against it and cuts an
 * alias out of it. Keyword matching and trimming work on decoded runes, while the separator search
 * compares single bytes. TrimSpace and the separator helpers hand around views into the caller's
 * text; results that must outlive it are copied into strings.
 */
#include "scan/annotation_text.h"

#include "unicode/unicode.h"
#include "unicode/utf8.h"

namespace quillon::scan {
namespace {

// Reads four bytes without a bounds check, so the caller must make sure that i + 4 <= text.size().
bool SeparatorAt(std::string_view text, size_t i, bool any_case) {
  if (text[i] != ' ' || text[i + 3] != ' ') return false;
  char a = text[i + 1], s = text[i + 2];
  if (any_case) return (a == 'a' || a == 'A') && (s == 's' || s == 'S');
  return a == 'a' && s == 's';
}

// The offset of the first separator at or after `from`, or npos.
size_t FindSeparator(std::string_view text, size_t from, bool any_case) {
  // Adding to i avoids size() - 4, which would wrap around for a text shorter than four bytes.
  for (size_t i = from; i + 4 <= text.size(); ++i) {
    if (SeparatorAt(text, i, any_case)) return i;
  }
  return std::string_view::npos;
}

}  // namespace

std::string AnnotationText(std::string_view raw_comment) {
  std::string without_slashes;
  without_slashes.reserve(raw_comment.size());
  for (char c : raw_comment) {
    if (c != '/') without_slashes.push_back(c);
  }
  // The trimmed view points into the local string, so it is copied before that string goes away.
  return std::string(TrimSpace(without_slashes));
}

std::string_view TrimSpace(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size()) {
    unicode::Decoded d = unicode::DecodeRune(text.substr(begin));
    // An invalid byte decodes as U+FFFD, which is not a space.
    if (!unicode::IsSpace(d.rune)) break;
    begin += d.width;
  }
  size_t end = text.size();
  // For text that is all space, begin has already reached the end and this loop does not run.
  while (end > begin) {
    unicode::Decoded d = unicode::DecodeLastRune(text.substr(0, end));
    if (!unicode::IsSpace(d.rune)) break;
    end -= d.width;
  }
  return text.substr(begin, end - begin);
}

bool HasLowerCasePrefix(std::string_view text, std::string_view keyword) {
  size_t at = 0;
  for (char want : keyword) {
    if (at >= text.size()) return false;
    unicode::Decoded d = unicode::DecodeRune(text.substr(at));
    // A keyword is ASCII, so only a rune that lower-cases to ASCII can match.
    if (unicode::ToLower(d.rune) != static_cast<unsigned char>(want)) return false;
    // Advances by the rune's own width, so text and keyword may fall out of step: U+0130 takes two
    // bytes to match one 'i'.
    at += d.width;
  }
  return true;
}

std::string AliasAfterSeparator(std::string_view text, bool any_case) {
  size_t first = FindSeparator(text, 0, any_case);
  if (first == std::string_view::npos) return "";
  // The search resumes after all four separator bytes. "x as as y" leaves "as y", which holds no
  // further separator, and the cut at the space gives "as".
  std::string_view piece = text.substr(first + 4);
  size_t second = FindSeparator(piece, 0, any_case);
  if (second != std::string_view::npos) piece = piece.substr(0, second);
  piece = piece.substr(0, piece.find(' '));
  return std::string(TrimSpace(piece));
}

}  // namespace quillon::scan
