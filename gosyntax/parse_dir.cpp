/*
 * Turns a directory into a table of parsed packages. ReadDir lists and sorts the entries, then
 * ParseDir takes each through the name test, the filter, the file type check and the parser before
 * touching the next, and returns at the first error.
 */
#include "gosyntax/parse_dir.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "base/errno_text.h"
#include "base/filepath.h"
#include "gosyntax/parser.h"

namespace gosyntax {
namespace {


base::Result<std::vector<DirEntry>> ReadDir(const std::string& dir) {
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return base::Error("open " + dir + ": " + base::ErrnoText(errno));
  std::vector<DirEntry> entries;
  // readdir returns null both at the end and on failure, and errno alone tells them apart, so it
  // is cleared before each call.
  errno = 0;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    bool is_dir = e->d_type == DT_DIR;
    // Some file systems do not report the type. lstat does not follow links, so a link to a
    // directory counts as no directory here too.
    if (e->d_type == DT_UNKNOWN) {
      struct stat st;
      std::string path = base::filepath::Join({dir, name});
      is_dir = lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    entries.push_back({std::move(name), is_dir});
    errno = 0;
  }
  // Saved first because closedir may change errno.
  int err = errno;
  closedir(d);
  if (err != 0) return base::Error("readdirent " + dir + ": " + base::ErrnoText(err));
  // readdir promises no order; sorting makes the first error and the positions repeatable.
  std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return entries;
}

// A FIFO, socket or device (also behind a symbolic link) is no source
// file: opening a FIFO would wait for a writer, and reading a device might
// never end. Anything stat cannot see is left for the open to report.
base::Status CheckReadable(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    return base::Error("open " + path + ": not a regular file");
  }
  return base::Status::Ok();
}

bool EndsWith(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

base::Result<PackageTable> ParseDir(FileSet& fset, const std::string& dir, const DirFilter& filter,
                                    const FileObserver& on_file) {
  base::Result<std::vector<DirEntry>> entries = ReadDir(dir);
  if (!entries.ok()) return entries.error();
  PackageTable packages;
  for (const DirEntry& entry : *entries) {
    if (entry.is_dir || !EndsWith(entry.name, ".go")) continue;
    if (filter && !filter(entry)) continue;
    std::string path = base::filepath::Join({dir, entry.name});
    // Must precede the parse, which opens the file.
    if (base::Status readable = CheckReadable(path); !readable.ok()) return readable.error();
    base::Result<File*> file = ReadAndParseFile(fset, path);
    if (!file.ok()) return file.error();
    std::string name((*file)->Name->Name());
    // Creates the package at its first file.
    Package& package = packages[name];
    package.Name = name;
    package.Files[path] = *file;
    if (on_file) on_file(path, **file);
  }
  return packages;
}

}  // namespace gosyntax
