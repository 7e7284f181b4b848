/*
 * Holds the table of supported platforms and reads a --target value against it. ParseTargets cuts
 * the text at commas, trims each piece and copies the matching table entry into the result.
 */
#include "cmd/quillc/build_target.h"

#include <algorithm>

namespace quillc {
namespace {

// The empty compiler fields of linux/amd64 make the build skip its compiler check.
std::vector<BuildTarget> KnownTargets() {
  return {
      {"linux", "amd64", ".so", "", "", {"X11.64", "Server.64"}},
      {"windows", "amd64", ".dll", "x86_64-w64-mingw32-gcc", "gcc-mingw-w64-x86-64", {"Windows.64"}},
  };
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

base::Result<std::vector<BuildTarget>> ParseTargets(std::string_view text) {
  const std::vector<BuildTarget> known = KnownTargets();
  std::vector<BuildTarget> targets;
  while (true) {
    const size_t comma = text.find(',');
    // Without a comma, substr takes the rest of the text. An empty piece matches no target, so
    // "linux/amd64," fails on its second round.
    const std::string_view name = Trimmed(text.substr(0, comma));
    auto it = std::find_if(known.begin(), known.end(), [&](const BuildTarget& t) { return t.Name() == name; });
    if (it == known.end()) {
      return base::Error("unknown target \"" + std::string(name) +
                         "\": the targets are linux/amd64 and windows/amd64, separated by commas");
    }
    // A repeated target is dropped silently, keeping its first place.
    if (std::none_of(targets.begin(), targets.end(), [&](const BuildTarget& t) { return t.Name() == name; })) {
      targets.push_back(*it);
    }
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return targets;
}

}  // namespace quillc
