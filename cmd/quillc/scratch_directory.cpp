/*
 * Makes a uniquely named temporary directory and ties its life to an object: destroying the object
 * deletes the directory with everything in it.
 */
#include "cmd/quillc/scratch_directory.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/errno_text.h"
#include "base/filepath.h"

namespace quillc {

base::Result<std::unique_ptr<ScratchDirectory>> ScratchDirectory::Make(const std::string& prefix) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string base_dir = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
  std::string pattern = base::filepath::Join({base_dir, prefix + "XXXXXX"});
  // mkdtemp overwrites the six X characters in place, so it needs a writable copy that ends in a
  // null character.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) {
    return base::Error("cannot make a scratch directory in " + base_dir + ": " + base::ErrnoText(errno));
  }
  return std::unique_ptr<ScratchDirectory>(new ScratchDirectory(buffer.data()));
}

ScratchDirectory::~ScratchDirectory() {
  // With an error code remove_all reports failure without throwing a filesystem error, which must
  // not leave a destructor; a failed removal is ignored.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace quillc
