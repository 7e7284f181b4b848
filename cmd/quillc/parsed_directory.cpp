/*
 * Parses a directory and feeds each file to its package's index through a callback during the
 * parse, so both tables come from one pass.
 */
#include "cmd/quillc/parsed_directory.h"

#include "cmd/quillc/source_filter.h"

namespace quillc {

base::Result<ParsedDirectory> ParseDirectory(gosyntax::FileSet& fset, base::Arena& arena, const std::string& dir) {
  ParsedDirectory parsed;
  auto index_file = [&](const std::string&, const gosyntax::File& file) {
    auto& index = parsed.indexes[std::string(file.Name->Name())];
    // The lookup above inserts an empty pointer for a new package name; the package's first file
    // turns it into an index.
    if (!index) index = std::make_unique<quillon::scan::PackageIndex>(arena);
    index->AddFile(file);
  };
  base::Result<gosyntax::PackageTable> packages = gosyntax::ParseDir(fset, dir, IsSourceFile, index_file);
  if (!packages.ok()) return base::Error::Wrap("could not parse Go files at " + dir + ": ", packages.error());
  parsed.packages = std::move(*packages);
  return parsed;
}

}  // namespace quillc
