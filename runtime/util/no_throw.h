#ifndef QUILLON_RUNTIME_UTIL_NO_THROW_H_
#define QUILLON_RUNTIME_UTIL_NO_THROW_H_

#include <exception>
#include <string>

#include "runtime/util/std_streams.h"

namespace quillon::runtime::util {

// Runs `body` for a C entry point named `where`. An exception it throws does
// not cross into the C caller (the engine, or a binding in another
// language): it ends as one line on standard error,
//   quillon: <where> failed: <what>
// which is all that is safe when the logger itself may be what failed.
template <class Body>
void NoThrow(const char* where, Body body) noexcept {
  try {
    body();
  } catch (...) {
    try {
      std::string what = "unknown exception";
      try {
        throw;
      } catch (const std::exception& e) {
        what = e.what();
      } catch (...) {
      }
      WriteToStandardError(std::string("quillon: ") + where + " failed: " + what + "\n");
    } catch (...) {
    }
  }
}

}  // namespace quillon::runtime::util

#endif  // QUILLON_RUNTIME_UTIL_NO_THROW_H_
