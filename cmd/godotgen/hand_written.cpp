#include "cmd/godotgen/hand_written.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace godotgen {
namespace {

bool IdentChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The identifier at the start of `s`.
std::string_view Ident(std::string_view s) {
  size_t n = 0;
  while (n < s.size() && IdentChar(s[n])) ++n;
  return s.substr(0, n);
}

bool Consume(std::string_view& s, std::string_view prefix) {
  if (s.substr(0, prefix.size()) != prefix) return false;
  s.remove_prefix(prefix.size());
  return true;
}

// The blank identifier declares nothing, so it is dropped like an empty match. The search keeps
// names in the order first seen.
void Add(std::vector<std::string>& names, std::string_view name) {
  if (name.empty() || name == "_") return;
  if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

}  // namespace

void ScanHandWritten(std::string_view source, std::string_view root, HandWritten* out) {
  bool in_group = false;  // inside "var (", "const (" or "type ("
  std::istringstream lines{std::string(source)};
  std::string text;
  while (std::getline(lines, text)) {
    std::string_view line = text;
    if (in_group) {
      if (line == ")") {
        in_group = false;
      } else if (Consume(line, "\t")) {
        // One tab: a spec of the group, whose names are listed first.
        while (!line.empty() && IdentChar(line[0])) {
          std::string_view name = Ident(line);
          Add(out->package_names, name);
          line.remove_prefix(name.size());
          if (!Consume(line, ", ")) break;
        }
      }
      continue;
    }
    for (std::string_view keyword : {"var ", "const ", "type "}) {
      if (!Consume(line, keyword)) continue;
      if (line == "(") {
        in_group = true;
      } else {
        while (!line.empty()) {
          std::string_view name = Ident(line);
          Add(out->package_names, name);
          line.remove_prefix(name.size());
          if (!Consume(line, ", ")) break;
        }
      }
      break;
    }
    if (!Consume(line, "func ")) continue;
    if (Consume(line, "(")) {
      // A method: "(o *Object) Name(" or "(Object) Name(".
      size_t close = line.find(')');
      if (close == std::string_view::npos) continue;
      std::string_view receiver = line.substr(0, close);
      line.remove_prefix(close + 1);
      size_t star = receiver.rfind('*');
      size_t space = receiver.rfind(' ');
      size_t start = star != std::string_view::npos ? star + 1 : (space != std::string_view::npos ? space + 1 : 0);
      std::string_view type = Ident(receiver.substr(start));
      if (!Consume(line, " ")) continue;
      Add(type == root ? out->object_methods : out->class_methods[std::string(type)], Ident(line));
      continue;
    }
    Add(out->package_names, Ident(line));
  }
}

base::Result<HandWritten> ScanHandWrittenDir(const std::string& dir, std::string_view root) {
  namespace fs = std::filesystem;
  HandWritten out;
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    auto ends = [&](std::string_view suffix) {
      return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    // Generated files also end in ".go" and need their own test: reading them back would count the
    // generator's earlier output as hand-written names.
    if (!it->is_regular_file() || !ends(".go") || ends(".gen.go") || ends("_test.go")) continue;
    files.push_back(it->path());
  }
  // A failure to open or advance the directory ends the loop through ec and is reported here.
  if (ec) return base::Error("read " + dir + ": " + ec.message());
  // Directory order is unspecified; sorting keeps the order of the collected names stable between
  // runs.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it passes as declaring nothing, while
    // a failed open is reported.
    if (!in && !in.eof()) return base::Error("read " + file.string() + ": cannot read");
    ScanHandWritten(text.str(), root, &out);
  }
  return out;
}

}  // namespace godotgen
