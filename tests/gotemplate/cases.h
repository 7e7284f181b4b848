#ifndef QUILLON_TESTS_GOTEMPLATE_CASES_H_
#define QUILLON_TESTS_GOTEMPLATE_CASES_H_

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "gotemplate/value.h"

// The differential test's case files and data, as go/main.go reads them:
// cases introduced by "=== NAME", optional header lines "data: JSON",
// "name: NAME" and "file: PATH", then the template text.
namespace gotemplate_diff {

struct Case {
  std::string name;
  std::string data;  // JSON; empty for no data (nil)
  std::string template_name = "t";
  std::string file;  // when set, parse this file instead of `text`
  std::string text;
};

std::vector<Case> ParseCases(const std::string& content);

// What running a case gave: the output and the error text, if any.
struct Outcome {
  std::string output;
  std::optional<std::string> error;
  bool operator==(const Outcome&) const = default;
};

// Reads the Go runner's report: outcomes by case name.
std::map<std::string, Outcome> ParseReport(const std::string& report);

// Runs a case with the C++ engine.
Outcome RunCase(const Case& c);

// Decodes JSON test data into values, with the test objects and functions
// that go/main.go defines for the markers {"$obj": ...} and {"$func": ...}.
// The objects live as long as the returned holder.
struct Data {
  gotemplate::Value value;
  std::vector<std::shared_ptr<const gotemplate::Object>> objects;
};
base::Result<Data> DecodeData(const std::string& json);

}  // namespace gotemplate_diff

#endif  // QUILLON_TESTS_GOTEMPLATE_CASES_H_
