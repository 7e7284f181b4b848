#include "scan/exported_name.h"

#include "unicode/unicode.h"
#include "unicode/utf8.h"

namespace quillon::scan {

bool IsExportedName(std::string_view name) {
  // An empty name and an invalid first byte both decode as U+FFFD, which is
  // not upper case.
  return unicode::IsUpper(unicode::DecodeRune(name).rune);
}

}  // namespace quillon::scan
