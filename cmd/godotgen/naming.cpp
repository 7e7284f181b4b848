/*
 * Turns engine identifiers into Go names and keeps them unique within a scope. Both case functions
 * split a name with Words and join the parts again, changing ASCII letters only. NameScope
 * remembers what was handed out, so the order of the calls to Take decides which of two equal
 * names gets the suffix.
 */
#include "cmd/godotgen/naming.h"

#include <algorithm>
#include <array>
#include <vector>

namespace godotgen {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Empty parts are dropped, so "__data__" gives just "data" and callers may read word[0] unchecked.
// The views point into the caller's string.
std::vector<std::string_view> Words(std::string_view name) {
  std::vector<std::string_view> words;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('_', start);
    if (end == std::string_view::npos) end = name.size();
    if (end > start) words.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// Digits and underscores don't count against a name: "KEY_0" qualifies.
bool CapitalsOnly(std::string_view name) {
  return std::none_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

constexpr std::array<std::string_view, 25> kKeywords = {
    "break",  "case",   "chan",   "const", "continue", "default", "defer",  "else",      "fallthrough",
    "for",    "func",   "go",     "goto",  "if",       "import",  "interface", "map",    "package",
    "range",  "return", "select", "struct", "switch",  "type",    "var"};

constexpr std::array<std::string_view, 41> kPredeclared = {
    "any",     "bool",    "byte",    "comparable", "complex64", "complex128", "error",  "float32", "float64",
    "int",     "int8",    "int16",   "int32",      "int64",     "rune",       "string", "uint",    "uint8",
    "uint16",  "uint32",  "uint64",  "uintptr",    "true",      "false",      "iota",   "nil",     "append",
    "cap",     "close",   "complex", "copy",       "delete",    "imag",       "len",    "make",    "new",
    "panic",   "print",   "println", "real",       "recover"};

}  // namespace

std::string CamelCase(std::string_view engine_name) {
  // Decided once for the whole name, not word by word: "FFT_Size" contains small letters, so FFT
  // stays as it is and the result is "FFTSize".
  const bool lower_rest = CapitalsOnly(engine_name);
  std::string out;
  for (std::string_view word : Words(engine_name)) {
    out += Upper(word[0]);
    for (char c : word.substr(1)) out += lower_rest ? Lower(c) : c;
  }
  return out;
}

std::string LowerCamelCase(std::string_view engine_name) {
  std::vector<std::string_view> words = Words(engine_name);
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string_view word = words[i];
    if (i == 0) {
      // Capitals inside a word are lost here, unlike in CamelCase: "ARVRServer" becomes
      // "arvrserver".
      for (char c : word) out += Lower(c);
      continue;
    }
    out += Upper(word[0]);
    for (char c : word.substr(1)) out += Lower(c);
  }
  return out;
}

bool IsGoKeyword(std::string_view name) {
  return std::find(kKeywords.begin(), kKeywords.end(), name) != kKeywords.end();
}

bool IsGoPredeclared(std::string_view name) {
  return std::find(kPredeclared.begin(), kPredeclared.end(), name) != kPredeclared.end();
}

NameScope::NameScope(std::initializer_list<std::string_view> reserved) {
  for (std::string_view name : reserved) Reserve(name);
}

std::string NameScope::Take(std::string want) {
  while (Has(want)) want += '_';
  // Recording the suffixed form makes the next request for the same name go one underscore
  // further.
  taken_.insert(want);
  return want;
}

}  // namespace godotgen
