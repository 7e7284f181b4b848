#ifndef QUILLON_BASE_ATOMIC_FILE_H_
#define QUILLON_BASE_ATOMIC_FILE_H_

#include <string>
#include <string_view>

#include "base/error.h"

namespace base {

// Replaces the file at `path` with `content` so that readers see either the
// old file or the whole new one, never a part: the content goes to a
// temporary file in the same directory, which is then renamed over `path`.
// The new file gets `mode` masked by the process's file-creation mask, as a
// freshly created file would. On failure nothing at `path` has changed, no
// temporary file is left behind, and the error names `path` and the
// system's reason.
Status WriteFileAtomically(const std::string& path, std::string_view content, unsigned mode = 0666);

}  // namespace base

#endif  // QUILLON_BASE_ATOMIC_FILE_H_
