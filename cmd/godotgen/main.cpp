// godotgen: writes the Go package godot from the engine's API description.
//
//   godotgen --api api.json --out binding/godot [--template FILE]
//
// The dump comes from `godot3-server --gdnative-generate-json-api api.json`.
// The template defaults to templates/godot.go.tmpl beside this source, as
// recorded when the tool was built.
#include <iostream>
#include <string>
#include <string_view>

#include "base/filepath.h"
#include "cmd/godotgen/generate.h"

namespace {

constexpr char kUsage[] = "usage: godotgen --api FILE --out DIR [--template FILE]\n";

}  // namespace

int main(int argc, char** argv) {
  godotgen::GenerateOptions options;
  options.template_path =
      base::filepath::Join({__FILE__, "..", "templates", godotgen::kTemplateFileName});
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    std::string* value = nullptr;
    if (flag == "--api") value = &options.api_path;
    if (flag == "--out") value = &options.package_dir;
    if (flag == "--template") value = &options.template_path;
    if (flag == "--help" || flag == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (value == nullptr || i + 1 == argc) {
      std::cerr << kUsage << "godotgen: error: " << (value == nullptr ? "unknown flag " : "no value for ") << flag
                << "\n";
      return 1;
    }
    *value = argv[++i];
  }
  if (options.api_path.empty() || options.package_dir.empty()) {
    std::cerr << kUsage << "godotgen: error: --api and --out are needed\n";
    return 1;
  }
  base::Status s = godotgen::Generate(options);
  if (!s.ok()) {
    std::cerr << "godotgen: error: " << s.error().message() << "\n";
    return 1;
  }
  return 0;
}
