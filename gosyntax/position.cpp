/*
 * Loads sources into one region and turns compact positions back into file, line and column.
 * AddFile and ReadFile fill memory from Reserve, and Add then writes the closing NUL and registers
 * a SourceFile. In the other direction, File finds the owner by binary search over the bases, and
 * SourceFile::PositionOf searches a table of line starts built on first use. The first search
 * needs files_ in rising order of base.
 */
#include "gosyntax/position.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/errno_text.h"

namespace gosyntax {

std::string Position::String() const {
  std::string s(filename);
  if (IsValid()) {
    if (!s.empty()) s += ':';
    s += std::to_string(line);
    if (column != 0) s += ':' + std::to_string(column);
  }
  return s.empty() ? std::string(1, '-') : s;
}

const std::vector<uint32_t>& SourceFile::lines() const {
  if (!lines_known_) {
    lines_.push_back(0);
    const char* begin = source_.data();
    const char* end = begin + source_.size();
    for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr;) {
      ++p;
      // A newline that ends the file starts no line (go/token's AddLine).
      if (p < end) lines_.push_back(static_cast<uint32_t>(p - begin));
    }
    lines_known_ = true;
  }
  return lines_;
}

Position SourceFile::PositionOf(Pos pos) const {
  Position position;
  // This is a view of name_, so the Position must not outlive the SourceFile.
  position.filename = name_;
  position.offset = pos - base_;
  const std::vector<uint32_t>& starts = lines();
  auto it = std::upper_bound(starts.begin(), starts.end(), position.offset);
  position.line = static_cast<uint32_t>(it - starts.begin());
  position.column = position.offset - *(it - 1) + 1;
  return position;
}

base::Result<char*> FileSet::Reserve(size_t size) {
  // Refusing huge sizes first keeps size + 1 from wrapping around; the extra byte holds the NUL.
  if (size >= Region::kCapacity) return base::Error("file too large: " + std::to_string(size) + " bytes");
  try {
    return static_cast<char*>(region_.Allocate(size + 1, 1));
  } catch (const RegionExhausted& e) {
    return base::Error(e.what());
  }
}

SourceFile* FileSet::Add(std::string name, char* source, size_t size) {
  source[size] = '\0';
  // The + 1 keeps a source at region offset 0 from getting position 0, which is kNoPos.
  Pos base = Region::OffsetOf(source) + 1;
  files_.push_back(std::make_unique<SourceFile>(std::move(name), base, std::string_view(source, size)));
  return files_.back().get();
}

base::Result<SourceFile*> FileSet::AddFile(std::string_view name, std::string_view source) {
  base::Result<char*> memory = Reserve(source.size());
  if (!memory.ok()) return memory.error();
  if (!source.empty()) std::memcpy(*memory, source.data(), source.size());
  return Add(std::string(name), *memory, source.size());
}

base::Result<SourceFile*> FileSet::ReadFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return base::Error("open " + path + ": " + base::ErrnoText(errno));
  struct stat st;
  if (fstat(fd, &st) != 0) {
    int err = errno;
    close(fd);
    return base::Error("read " + path + ": " + base::ErrnoText(err));
  }
  if (S_ISDIR(st.st_mode)) {
    close(fd);
    return base::Error("read " + path + ": " + base::ErrnoText(EISDIR));
  }
  // Read into a growing buffer when the size is unknown (pipes, /proc).
  size_t capacity = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
  std::string fallback;
  base::Result<char*> memory = Reserve(capacity);
  if (!memory.ok()) {
    close(fd);
    return memory.error();
  }
  size_t size = 0;
  while (true) {
    char chunk_buffer[1];
    // Once the reserved bytes are full, a one-byte read tells the end of the file from further
    // data without writing past the reservation.
    char* dst = size < capacity ? *memory + size : chunk_buffer;
    size_t room = size < capacity ? capacity - size : sizeof chunk_buffer;
    ssize_t n = read(fd, dst, room);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      close(fd);
      return base::Error("read " + path + ": " + base::ErrnoText(err));
    }
    if (n == 0) break;
    if (size >= capacity) {
      // The file grew, or its size was unknown: fall back to a copy.
      fallback.assign(*memory, size);
      fallback.append(dst, static_cast<size_t>(n));
      char more[65536];
      ssize_t m;
      while ((m = read(fd, more, sizeof more)) != 0) {
        if (m < 0) {
          if (errno == EINTR) continue;
          int err = errno;
          close(fd);
          return base::Error("read " + path + ": " + base::ErrnoText(err));
        }
        fallback.append(more, static_cast<size_t>(m));
      }
      close(fd);
      return AddFile(path, fallback);
    }
    size += static_cast<size_t>(n);
  }
  close(fd);
  // size is below capacity if the file shrank after fstat; the NUL then follows the bytes really
  // read.
  return Add(path, *memory, size);
}

void FileSet::Reset() {
  files_.clear();
  region_.Reset();
}

const SourceFile* FileSet::File(Pos pos) const {
  if (pos == kNoPos) return nullptr;
  // The last file whose base is not above pos is the sole candidate. Contains then rejects
  // positions in the gaps that trees and texts take up between sources.
  auto it = std::upper_bound(files_.begin(), files_.end(), pos,
                             [](Pos p, const std::unique_ptr<SourceFile>& f) { return p < f->base(); });
  if (it == files_.begin()) return nullptr;
  const SourceFile* file = (it - 1)->get();
  return file->Contains(pos) ? file : nullptr;
}

Position FileSet::PositionOf(Pos pos) const {
  const SourceFile* file = File(pos);
  return file ? file->PositionOf(pos) : Position{};
}

}  // namespace gosyntax
