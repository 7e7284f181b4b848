/*
 * Reads the text formats of the differential test and runs its cases. ParseCases splits a case
 * file into cases, RunCase puts one of them through the C++ engine, and ParseReport reads the
 * outcomes the Go runner wrote, so that both sides end up as comparable Outcome values.
 */
#include "tests/gotemplate/cases.h"

#include <sstream>

#include "gotemplate/template.h"

namespace gotemplate_diff {

std::vector<Case> ParseCases(const std::string& content) {
  std::vector<Case> cases;
  std::vector<std::string> body;
  bool in_header = false;
  // Stores the collected lines in the last case, so it has to run before the next case is pushed.
  auto flush = [&] {
    if (cases.empty()) return;
    std::string text;
    for (size_t i = 0; i < body.size(); ++i) {
      if (i > 0) text += "\n";
      text += body[i];
    }
    cases.back().text = std::move(text);
  };
  size_t start = 0;
  // With <=, content that ends in a line break yields one more, empty line.
  while (start <= content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    const std::string line = content.substr(start, end - start);
    start = end + 1;
    if (line.rfind("=== ", 0) == 0) {
      flush();
      Case c;
      c.name = line.substr(4);
      cases.push_back(std::move(c));
      body.clear();
      in_header = true;
      continue;
    }
    if (cases.empty()) continue;
    if (in_header) {
      if (line.rfind("data: ", 0) == 0) {
        cases.back().data = line.substr(6);
        continue;
      }
      if (line.rfind("name: ", 0) == 0) {
        cases.back().template_name = line.substr(6);
        continue;
      }
      if (line.rfind("file: ", 0) == 0) {
        cases.back().file = line.substr(6);
        continue;
      }
      // The first other line ends the header; a later "data: " line is template text.
      in_header = false;
    }
    body.push_back(line);
  }
  flush();
  // Undoes that extra line: "=== a\nx\n" is first collected as "x\n" and ends up as "x", as it
  // would before another case.
  if (!cases.empty() && !content.empty() && content.back() == '\n') {
    std::string& text = cases.back().text;
    if (!text.empty() && text.back() == '\n') text.pop_back();
  }
  return cases;
}

std::map<std::string, Outcome> ParseReport(const std::string& report) {
  std::map<std::string, Outcome> outcomes;
  size_t pos = 0;
  auto line = [&] {
    const size_t end = report.find('\n', pos);
    std::string l = report.substr(pos, end - pos);
    pos = end == std::string::npos ? report.size() : end + 1;
    return l;
  };
  // Reads by length, so the text may itself contain line breaks.
  auto bytes = [&](long n) {
    std::string b = report.substr(pos, static_cast<size_t>(n));
    pos += static_cast<size_t>(n) + 1;  // and the line break after them
    return b;
  };
  while (pos < report.size()) {
    const std::string name = line().substr(5);  // "case NAME"
    Outcome outcome;
    outcome.output = bytes(std::stol(line().substr(4)));
    // A negative length means no error; 0 is an error with empty text.
    const long err = std::stol(line().substr(4));
    if (err >= 0) outcome.error = bytes(err);
    outcomes[name] = std::move(outcome);
  }
  return outcomes;
}

Outcome RunCase(const Case& c) {
  Outcome outcome;
  base::Result<Data> data = DecodeData(c.data);
  if (!data.ok()) {
    // CorpusReplayTest looks for this prefix.
    outcome.error = "BAD TEST DATA: " + data.error().message();
    return outcome;
  }
  auto parsed = c.file.empty() ? gotemplate::Template::Parse(c.template_name, c.text)
                               : gotemplate::Template::ParseFile(c.file);
  if (!parsed.ok()) {
    outcome.error = parsed.error().message();
    return outcome;
  }
  const base::Status status = (*parsed)->Execute(&outcome.output, data->value);
  if (!status.ok()) outcome.error = status.error().message();
  return outcome;
}

}  // namespace gotemplate_diff
