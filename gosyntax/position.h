#ifndef QUILLON_GOSYNTAX_POSITION_H_
#define QUILLON_GOSYNTAX_POSITION_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "gosyntax/region.h"

namespace gosyntax {

// A compact source position, as in go/token: the file's base plus the byte
// offset in the file. 0 is no position. A file's base is one more than
// where its source lies in the file set's region, so a position also tells
// where its character is kept (see Ident::Name).
using Pos = uint32_t;
constexpr Pos kNoPos = 0;

// A position spelled out. Lines and columns count from 1; the column is a
// byte count. Line directives (//line) are not applied: positions are
// always the physical ones.
struct Position {
  std::string_view filename;
  uint32_t offset = 0;
  uint32_t line = 0;  // 0 when invalid
  uint32_t column = 0;

  bool IsValid() const { return line > 0; }
  // "file:line:col", "file:line", "line:col" or "file" as parts are
  // present; "-" when nothing is known (go/token's Position.String()).
  std::string String() const;
};

// One file of a FileSet: its name, its source (kept in the file set's
// region and followed by a NUL byte) and its place in the position space.
class SourceFile {
 public:
  SourceFile(std::string name, Pos base, std::string_view source)
      : name_(std::move(name)), base_(base), source_(source) {}

  const std::string& name() const { return name_; }
  Pos base() const { return base_; }
  uint32_t size() const { return static_cast<uint32_t>(source_.size()); }
  // The source, without the terminating NUL (which source().data()[size()] is).
  std::string_view source() const { return source_; }

  Pos PosAt(uint32_t offset) const { return base_ + offset; }
  uint32_t OffsetOf(Pos pos) const { return pos - base_; }
  bool Contains(Pos pos) const { return pos >= base_ && pos <= base_ + size(); }

  // Line and column of a position in this file (which must contain it).
  Position PositionOf(Pos pos) const;
  uint32_t LineOf(Pos pos) const { return PositionOf(pos).line; }

 private:
  // Offsets at which lines start, found on first use by a scan for '\n'.
  const std::vector<uint32_t>& lines() const;

  std::string name_;
  Pos base_;
  std::string_view source_;
  mutable std::vector<uint32_t> lines_;
  mutable bool lines_known_ = false;
};

// The position table of a parse, and the owner of everything parsed with
// it: sources, syntax trees and texts live in its region until it is
// destroyed. Files get consecutive ranges of positions in the order they
// are added. Not thread-safe.
class FileSet {
 public:
  FileSet() = default;
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;

  // Adds a file whose source is copied into the region. Fails when the
  // position space or the region is used up.
  base::Result<SourceFile*> AddFile(std::string_view name, std::string_view source);
  // Adds a file read from `path`, which also becomes its name. Fails with
  // "open PATH: REASON" or "read PATH: REASON" as Go's os package does.
  base::Result<SourceFile*> ReadFile(const std::string& path);

  // Drops every file, tree and text of the set, keeping its memory for the
  // next parses; everything handed out before becomes invalid.
  void Reset();

  // The file containing `pos`, or null.
  const SourceFile* File(Pos pos) const;
  // The spelled-out position; invalid for kNoPos or an unknown position.
  Position PositionOf(Pos pos) const;

  Region& region() { return region_; }
  const std::vector<std::unique_ptr<SourceFile>>& files() const { return files_; }

 private:
  base::Result<char*> Reserve(size_t size);
  SourceFile* Add(std::string name, char* source, size_t size);

  Region region_;
  std::vector<std::unique_ptr<SourceFile>> files_;
};

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_POSITION_H_
