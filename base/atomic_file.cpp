/*
 * Writes the content to a uniquely named temporary file beside the target, sets its mode, flushes
 * it, closes it and renames it into place. Once the temporary file exists, each failing step
 * removes it before returning. Errors name the target path, not the temporary one.
 */
#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/errno_text.h"
#include "base/filepath.h"

namespace base {
namespace {

// The file-creation mask, read without changing it for good. quillc is
// single-threaded, so the brief change cannot race with another thread.
mode_t CurrentUmask() {
  // umask can only be read by setting it, hence the second call to put it back.
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

Error SystemError(const std::string& op, const std::string& path, int err) {
  return Error(op + " " + path + ": " + ErrnoText(err));
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::string_view content, unsigned mode) {
  std::string dir = path;
  const size_t slash = dir.rfind('/');
  // "a/b/out.go" gives "a/b", "/out.go" gives "/" and "out.go" gives "."; rename cannot cross file
  // systems, so the temporary file must sit beside the target.
  dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : dir.substr(0, slash));
  std::string temp = filepath::Join({dir, "." + filepath::Base(path) + ".tmp-XXXXXX"});

  const int fd = mkstemp(temp.data());
  if (fd < 0) return SystemError("open", path, errno);
  // The error number comes in as an argument, so close and unlink cannot overwrite it.
  auto fail = [&](const std::string& op, int err) {
    close(fd);
    unlink(temp.c_str());
    return Status(SystemError(op, path, err));
  };

  // mkstemp creates the file as 0600, so the mode is set here: 0666 under mask 022 gives 0644.
  if (fchmod(fd, mode & ~CurrentUmask()) != 0) return fail("chmod", errno);
  const char* data = content.data();
  size_t left = content.size();
  // write may take only part of the data, so go on from where it stopped.
  while (left > 0) {
    const ssize_t written = write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail("write", errno);
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  // Flush before the rename, or a crash could leave the new name on incomplete content.
  if (fsync(fd) != 0) return fail("sync", errno);
  // From here on the descriptor must not be closed again, so these failures only unlink.
  if (close(fd) != 0) {
    const int err = errno;
    unlink(temp.c_str());
    return SystemError("close", path, err);
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    unlink(temp.c_str());
    return SystemError("rename", path, err);
  }
  return Status::Ok();
}

}  // namespace base
