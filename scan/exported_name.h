#ifndef QUILLON_SCAN_EXPORTED_NAME_H_
#define QUILLON_SCAN_EXPORTED_NAME_H_

#include <string_view>

namespace quillon::scan {

// Whether a Go identifier is exported: its first character is an upper-case
// letter (Unicode category Lu, as Go's unicode.IsUpper decides, so Ärger
// is exported and a title-case letter such as ǅ is not).
bool IsExportedName(std::string_view name);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_EXPORTED_NAME_H_
