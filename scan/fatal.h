#ifndef QUILLON_SCAN_FATAL_H_
#define QUILLON_SCAN_FATAL_H_

#include <optional>
#include <string>

#include "base/error.h"
#include "scan/output.h"

namespace gdnative::ast {

// A fault in the user's annotations that makes generation impossible. The
// scan that finds it stops at once and hands this value up unchanged; the
// command writes `message` to `stream` exactly as it stands (no line break
// is added) and the process ends with `exit_status`. Whatever the scans
// printed before stays printed.
struct Fatal {
  std::string message;
  Stream stream = Stream::kStdout;
  int exit_status = 1;

  bool operator==(const Fatal&) const = default;
};

// No fault, or the fault that stopped the scan.
using MaybeFatal = std::optional<Fatal>;

// Either a scan's result or the fault that stopped it.
template <typename T>
using FatalOr = base::Result<T, Fatal>;

}  // namespace gdnative::ast

#endif  // QUILLON_SCAN_FATAL_H_
