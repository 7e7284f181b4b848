#ifndef QUILLON_CMD_GODOTGEN_GENERATE_H_
#define QUILLON_CMD_GODOTGEN_GENERATE_H_

#include <map>
#include <string>

#include "base/error.h"

namespace godotgen {

// The template's file name under cmd/godotgen/templates.
inline constexpr char kTemplateFileName[] = "godot.go" ".tmpl";

struct GenerateOptions {
  std::string api_path;       // the engine's JSON dump
  std::string package_dir;    // the Go package directory: its hand-written files are read, the files written
  std::string template_path;  // the code template
};

// The generated files by name, before formatting, from the dump at
// `options.api_path` and the hand-written files of `options.package_dir`.
base::Result<std::map<std::string, std::string>> RenderPackage(const GenerateOptions& options);

// Renders the package, formats it with gofmt (from PATH) and replaces the
// package's generated files (`*.gen.go`) with the new ones. Nothing in the
// package directory changes unless everything succeeded before; a stale
// generated file is removed.
base::Status Generate(const GenerateOptions& options);

}  // namespace godotgen

#endif  // QUILLON_CMD_GODOTGEN_GENERATE_H_
