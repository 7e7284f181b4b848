#ifndef QUILLON_RUNTIME_LOG_WRITER_H_
#define QUILLON_RUNTIME_LOG_WRITER_H_

#include <cstddef>
#include <string_view>

#include "base/error.h"

namespace quillon::runtime::log {

// A sink for bytes: where a line logger's lines go.
class Writer {
 public:
  // Takes `bytes`; returns how many it took, or the error that stopped it.
  virtual base::Result<size_t> Write(std::string_view bytes) = 0;

 protected:
  ~Writer() = default;
};

}  // namespace quillon::runtime::log

#endif  // QUILLON_RUNTIME_LOG_WRITER_H_
