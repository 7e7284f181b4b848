/*
 * Gives the scan tests their inputs and comparable results: sources are parsed into packages held
 * in memory, output is recorded instead of printed, and faults and class tables become text.
 * Recorded pieces keep the order of the calls across both streams.
 */
#include "scan/testing/scan_test_support.h"

#include <gtest/gtest.h>

#include "model/registry_class.h"
#include "model/registry_dump.h"
#include "gosyntax/parser.h"

namespace quillon::scan::testing {

void RecordingOutput::Write(Stream stream, std::string_view text) { pieces_.emplace_back(stream, text); }

std::string RecordingOutput::Text(Stream stream) const {
  std::string text;
  for (const auto& [s, piece] : pieces_) {
    if (s == stream) text += piece;
  }
  return text;
}

std::string RecordingOutput::Transcript() const {
  std::string text;
  // The tag goes before each write, not each line: one write of two lines gets a single tag.
  for (const auto& [s, piece] : pieces_) text += (s == Stream::kStdout ? "out:" : "err:") + piece;
  return text;
}

std::string Describe(const Fatal& fatal) {
  std::string_view kind;
  switch (fatal.kind) {
    case Fatal::Kind::kInitFunction: kind = "init"; break;
    case Fatal::Kind::kBadConstructor: kind = "constructor"; break;
    case Fatal::Kind::kUnreadableDestructor: kind = "unreadable destructor"; break;
    case Fatal::Kind::kBadDestructor: kind = "destructor"; break;
    case Fatal::Kind::kBadPropertyTag: kind = "property tag"; break;
  }
  return std::string(kind) + ": " + fatal.message;
}

const gosyntax::File* Sources::Parse(const std::string& path, std::string_view source) {
  base::Result<gosyntax::File*> file = gosyntax::ParseFile(fset_, path, source);
  // An ASSERT cannot be used in a function that returns a value, so the failure is recorded and
  // callers must check for null.
  EXPECT_TRUE(file.ok()) << (file.ok() ? "" : file.error().message());
  if (!file.ok()) return nullptr;
  // The key is the name in the package clause, not the path, so files parsed separately gather in
  // one package; parsing the same path again replaces the earlier file.
  gosyntax::Package& package = packages_[std::string((*file)->Name->Name())];
  package.Name = (*file)->Name->Name();
  package.Files[path] = *file;
  return *file;
}

// A name that was never parsed gives an empty package, not a failure.
const gosyntax::Package& Sources::Package(const std::string& name) { return packages_[name]; }

std::string DumpTable(const model::ClassTable& table) {
  std::string text;
  for (const auto& [name, registrable] : table) {
    text += name + " " + model::Dump(static_cast<const model::RegistryClass&>(*registrable));
  }
  return text;
}

}  // namespace quillon::scan::testing
