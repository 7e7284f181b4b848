#ifndef QUILLON_CMD_QUILLC_PARSED_DIRECTORY_H_
#define QUILLON_CMD_QUILLC_PARSED_DIRECTORY_H_

#include <map>
#include <memory>
#include <string>

#include "base/arena.h"
#include "base/error.h"
#include "scan/package_index.h"
#include "gosyntax/parse_dir.h"

namespace quillc {

// The Go packages of one directory, parsed with comments, each with the
// index that the type scan answers from.
struct ParsedDirectory {
  gosyntax::PackageTable packages;  // by package name
  std::map<std::string, std::unique_ptr<quillon::scan::PackageIndex>, std::less<>> indexes;  // by package name
};

// Parses every source file of `dir` (see IsSourceFile) and indexes each
// file for the scans as soon as it is parsed, while its tree is still in
// the cache. Trees live in `fset`, records in `arena`. Fails with "could not
// parse Go files at DIR: CAUSE" when the directory cannot be read or a file
// has a syntax error.
base::Result<ParsedDirectory> ParseDirectory(gosyntax::FileSet& fset, base::Arena& arena, const std::string& dir);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_PARSED_DIRECTORY_H_
