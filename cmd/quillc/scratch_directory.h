#ifndef QUILLON_CMD_QUILLC_SCRATCH_DIRECTORY_H_
#define QUILLON_CMD_QUILLC_SCRATCH_DIRECTORY_H_

#include <memory>
#include <string>

#include "base/error.h"

namespace quillc {

// A fresh directory under the system's temporary directory ($TMPDIR, else
// /tmp), removed with everything in it when the value goes.
class ScratchDirectory {
 public:
  // Makes one named `prefix` and random characters.
  static base::Result<std::unique_ptr<ScratchDirectory>> Make(const std::string& prefix);
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::string& path() const { return path_; }

 private:
  explicit ScratchDirectory(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_SCRATCH_DIRECTORY_H_
