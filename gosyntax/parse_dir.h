#ifndef QUILLON_GOSYNTAX_PARSE_DIR_H_
#define QUILLON_GOSYNTAX_PARSE_DIR_H_

#include <functional>
#include <map>
#include <string>

#include "base/error.h"
#include "gosyntax/ast.h"
#include "gosyntax/position.h"

namespace gosyntax {

// A directory entry as the filter of ParseDir sees it. Like Go's
// os.ReadDir, a symbolic link is not a directory, whatever it points to.
struct DirEntry {
  std::string name;
  bool is_dir = false;
};
using DirFilter = std::function<bool(const DirEntry&)>;

// Package name to package, in name order.
using PackageTable = std::map<std::string, Package>;

// Told of each file as soon as it is parsed, with its path, so that a
// caller can read the tree while it is still in the cache.
using FileObserver = std::function<void(const std::string& path, const File& file)>;

// Parses the Go files of a directory, as go/parser's ParseDir does with
// comments kept: reads the entries in name order, skips directories and
// names not ending in ".go", asks `filter` (when set) about the rest,
// parses each remaining file completely into `fset`, and groups the files
// by the package name of their package clause. Each package's file table
// maps the directory joined with the file name to the parsed file.
//
// The first file that cannot be read or parsed makes the whole operation
// fail with that file's error; an unreadable directory fails with
// "open DIR: REASON". A FIFO, socket or device, also through a symbolic
// link, fails with "open PATH: not a regular file" without being opened,
// so the parse never waits on one. `on_file`, when set, is called for each file parsed,
// in order, before the next one is read.
base::Result<PackageTable> ParseDir(FileSet& fset, const std::string& dir, const DirFilter& filter,
                                    const FileObserver& on_file = nullptr);

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_PARSE_DIR_H_
