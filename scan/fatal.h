#ifndef QUILLON_SCAN_FATAL_H_
#define QUILLON_SCAN_FATAL_H_

#include <optional>
#include <string>

#include "base/error.h"

namespace quillon::scan {

// A fault in the user's annotations that makes generation impossible. The
// scan that finds it stops at once and hands this value up unchanged; it
// says what happened, and the command decides how to report it (stream,
// line break, exit status). Whatever the scans printed before stays
// printed.
struct Fatal {
  enum class Kind : unsigned char {
    kInitFunction,          // a file declares a function named init
    kBadConstructor,        // an annotated constructor has the wrong shape
    kUnreadableDestructor,  // a destructor annotation with more than one "(" or ")"
    kBadDestructor,         // an annotated destructor has the wrong shape
    kBadPropertyTag,        // a property tag value names no engine member
  };
  Kind kind;
  // The fault in the scans' words, with any line breaks inside it.
  std::string message;

  bool operator==(const Fatal&) const = default;
};

// No fault, or the fault that stopped the scan.
using MaybeFatal = std::optional<Fatal>;

// Either a scan's result or the fault that stopped it.
template <typename T>
using FatalOr = base::Result<T, Fatal>;

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_FATAL_H_
