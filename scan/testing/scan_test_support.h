#ifndef QUILLON_SCAN_TESTING_SCAN_TEST_SUPPORT_H_
#define QUILLON_SCAN_TESTING_SCAN_TEST_SUPPORT_H_

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/arena.h"
#include "scan/fatal.h"
#include "scan/output.h"
#include "model/class_table.h"
#include "gosyntax/ast.h"
#include "gosyntax/position.h"

// Helpers for the scan tests: parsing snippets, recording output, comparing
// faults and class tables.
namespace quillon::scan::testing {

// Records what the scans write, in order, with the stream of each piece.
class RecordingOutput final : public Output {
 public:
  void Write(Stream stream, std::string_view text) override;

  // Everything written on one stream, concatenated.
  std::string Text(Stream stream) const;
  // Everything, each piece prefixed with "out:" or "err:", so that the
  // order between the streams shows.
  std::string Transcript() const;

 private:
  std::vector<std::pair<Stream, std::string>> pieces_;
};

// What happened and the message ("constructor: MESSAGE"), for comparing
// faults.
std::string Describe(const Fatal& fatal);

// Parses Go sources into packages; the trees live as long as the object.
class Sources {
 public:
  // Parses `source` as the file `path`; a syntax error fails the test that
  // calls this and returns null.
  const gosyntax::File* Parse(const std::string& path, std::string_view source);
  // The package of every file parsed so far whose package clause is `name`.
  const gosyntax::Package& Package(const std::string& name = "p");

 private:
  gosyntax::FileSet fset_;
  std::map<std::string, gosyntax::Package> packages_;
};

// Every class of the table with its members, in the registry dump format,
// each class introduced by "NAME ".
std::string DumpTable(const model::ClassTable& table);

}  // namespace quillon::scan::testing

#endif  // QUILLON_SCAN_TESTING_SCAN_TEST_SUPPORT_H_
