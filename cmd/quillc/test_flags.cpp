/*
 * Reads go test's flags for quillc's own needs without checking those it does not know.
 * SplitBuildFlags parts the command line into the words for the build and those for the tests, and
 * TestTimeout then looks for the time limit among the latter, with ParseGoDuration reading its
 * value. Both scans take one dash or two and stop at -args, since what follows belongs to the test
 * program.
 */
#include "cmd/quillc/test_flags.h"

#include <cctype>
#include <cmath>

namespace quillc {

// Adds up pairs of number and unit: "1m30s" is 1 * 60000 + 30 * 1000 = 90000 ms. One pair that
// cannot be read makes the whole text no duration.
std::optional<std::chrono::milliseconds> ParseGoDuration(std::string_view text) {
  // The one number that needs no unit; "10" fails below for want of one.
  if (text == "0") return std::chrono::milliseconds(0);
  if (text.empty()) return std::nullopt;
  struct Unit {
    std::string_view name;
    double ms;
  };
  // Longer names first, so that "ms" is not read as "m".
  static constexpr Unit kUnits[] = {{"ns", 1e-6}, {"us", 1e-3}, {"\xC2\xB5s", 1e-3}, {"\xCE\xBCs", 1e-3},
                                    {"ms", 1},    {"s", 1e3},   {"m", 60e3},         {"h", 3600e3}};
  double total = 0;
  size_t i = 0;
  while (i < text.size()) {
    const size_t start = i;
    while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) ++i;
    if (i == start) return std::nullopt;
    double number = 0;
    // The scan above also lets through a lone ".", for which stod throws.
    try {
      number = std::stod(std::string(text.substr(start, i - start)));
    } catch (...) {
      return std::nullopt;
    }
    const Unit* unit = nullptr;
    // Keeps the longest name that fits: at the unit of "250ms" both "m" and "ms" match, and "ms"
    // wins.
    for (const Unit& u : kUnits) {
      if (text.substr(i, u.name.size()) == u.name && (unit == nullptr || u.name.size() > unit->name.size())) unit = &u;
    }
    if (unit == nullptr) return std::nullopt;
    i += unit->name.size();
    total += number * unit->ms;
  }
  // Rounded up: a timeout under a millisecond is still one.
  return std::chrono::milliseconds(static_cast<long long>(std::ceil(total)));
}

// The value is parsed only after the scan, so a bad last flag is not replaced by a good earlier
// one: -timeout=3s -timeout=soon gives the default.
std::optional<std::chrono::milliseconds> TestTimeout(const std::vector<std::string>& args) {
  std::optional<std::string> given;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg == "-args" || arg == "--args") break;
    if (arg.rfind("--", 0) == 0) {
      arg.remove_prefix(2);
    } else if (arg.rfind('-', 0) == 0) {
      arg.remove_prefix(1);
    } else {
      continue;
    }
    if (arg.rfind("test.", 0) == 0) arg.remove_prefix(5);
    if (arg == "timeout") {
      // Steps over the value, so that it is not read as a flag. A -timeout that ends the line
      // changes nothing.
      if (i + 1 < args.size()) given = args[++i];
    } else if (arg.rfind("timeout=", 0) == 0) {
      given = std::string(arg.substr(8));
    }
  }
  const std::optional<std::chrono::milliseconds> timeout =
      given ? ParseGoDuration(*given) : std::optional<std::chrono::milliseconds>();
  if (!timeout) return kDefaultTestTimeout;
  // Here an empty result means no limit, while an empty one from ParseGoDuration meant no duration
  // and has become the default above.
  if (timeout->count() == 0) return std::nullopt;
  return timeout;
}

SplitTestFlags SplitBuildFlags(const std::vector<std::string>& args) {
  // Each build flag, with whether it takes a value.
  struct BuildFlag {
    std::string_view name;
    bool takes_value;
  };
  static constexpr BuildFlag kBuildFlags[] = {{"tags", true},     {"gcflags", true}, {"ldflags", true},
                                              {"asmflags", true}, {"trimpath", false}, {"mod", true}};
  SplitTestFlags split;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-args" || arg == "--args") {
      // The -args word goes along, as the tests' own parsing needs it to know where to stop.
      split.tests.insert(split.tests.end(), args.begin() + static_cast<long>(i), args.end());
      break;
    }
    std::string_view name = arg;
    if (name.rfind("--", 0) == 0) {
      name.remove_prefix(2);
    } else if (name.rfind('-', 0) == 0) {
      name.remove_prefix(1);
    } else {
      split.tests.push_back(arg);
      continue;
    }
    const size_t eq = name.find('=');
    const std::string_view bare = name.substr(0, eq);
    if (bare == "race") {
      // The last -race counts, and any value but "false" turns it on.
      split.race = eq == std::string_view::npos || name.substr(eq + 1) != "false";
      continue;
    }
    const BuildFlag* flag = nullptr;
    for (const BuildFlag& f : kBuildFlags) {
      if (f.name == bare) flag = &f;
    }
    if (flag == nullptr) {
      split.tests.push_back(arg);
      continue;
    }
    split.build.push_back(arg);
    // Only the spaced form takes the next word: "-tags a,b" moves two words, "-tags=a,b" and
    // -trimpath one.
    if (flag->takes_value && eq == std::string_view::npos && i + 1 < args.size()) split.build.push_back(args[++i]);
  }
  return split;
}

}  // namespace quillc
