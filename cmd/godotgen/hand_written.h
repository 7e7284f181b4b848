#ifndef QUILLON_CMD_GODOTGEN_HAND_WRITTEN_H_
#define QUILLON_CMD_GODOTGEN_HAND_WRITTEN_H_

#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "cmd/godotgen/go_package.h"

namespace godotgen {

// The names that gofmt'd Go source declares at the top level (types,
// functions, variables and constants, grouped or not) and the methods it
// declares on `root`, the hand-written base type, and on other types. Reads declarations only
// from lines that start them; bodies are skipped by their indentation.
void ScanHandWritten(std::string_view source, std::string_view root, HandWritten* out);

// Scans every hand-written file of the package directory `dir`: the `.go`
// files that are neither generated (`.gen.go`) nor tests (`_test.go`).
base::Result<HandWritten> ScanHandWrittenDir(const std::string& dir, std::string_view root);

}  // namespace godotgen

#endif  // QUILLON_CMD_GODOTGEN_HAND_WRITTEN_H_
