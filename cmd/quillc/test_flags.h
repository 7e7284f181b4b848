#ifndef QUILLON_CMD_QUILLC_TEST_FLAGS_H_
#define QUILLON_CMD_QUILLC_TEST_FLAGS_H_

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillc {

// go test's -timeout when a run gives none.
inline constexpr std::chrono::minutes kDefaultTestTimeout{10};

// How much longer than the tests' -timeout the engine may run before
// quillc kills it: the tests stop themselves at their timeout (Go panics
// and ends the process, as a test binary does); this is for an engine that
// hangs outside Go, before the tests start, say.
inline constexpr std::chrono::minutes kEngineGrace{1};

// A Go duration ("1m30s", "250ms", "2.5h", "0"), or nothing when the text
// is none.
std::optional<std::chrono::milliseconds> ParseGoDuration(std::string_view text);

// The -timeout of go test flags (-timeout D, -timeout=D, --timeout, also
// spelt -test.timeout; the last one counts; none after -args): the default
// when there is none or it is no duration, which the tests' own flag parsing
// reports; nothing for 0, which means no timeout.
std::optional<std::chrono::milliseconds> TestTimeout(const std::vector<std::string>& args);

// go test's command line, parted: the build flags, for go list and go build
// (-tags, -gcflags, -ldflags, -asmflags, -trimpath, -mod, in the forms
// -tags X, -tags=X and --tags X, as given), and the rest, for the tests.
// -race, which cannot work in the engine, is set apart. Nothing after -args
// is a build flag.
struct SplitTestFlags {
  std::vector<std::string> build;
  std::vector<std::string> tests;
  bool race = false;  // -race (or -race=true) was given
};
SplitTestFlags SplitBuildFlags(const std::vector<std::string>& args);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_TEST_FLAGS_H_
