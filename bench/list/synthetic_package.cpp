/*
 * Builds a Go package as text in memory and then writes it out, one string per file.
 * WriteSyntheticPackage starts each string with the package clause, imports and a helper function,
 * and AppendClass adds whole classes behind that, padding their methods with ExtraStatement. The
 * text depends on nothing but the shape and the running indexes.
 */
#include "bench/list/synthetic_package.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace benchlist {
namespace {

// One line of a method body's extra work; gofmt-clean, vet-clean.
std::string ExtraStatement(size_t k) {
  // The statements use names that the generated Step method has in scope (c, dt, scale, tag). Case
  // 2 calls helper0, which file 0 declares for the whole package, and takes three lines where the
  // others take one.
  switch (k % 4) {
    case 0:
      return fmt::format("\tc.ticks += int(dt) * {}\n", k);
    case 1:
      return fmt::format("\tscale = scale*0.5 + float64(len(tag)+{})\n", k);
    case 2:
      return fmt::format("\tif c.ticks > {} {{\n\t\tc.ticks -= helper0([]int{{c.ticks, {}}})\n\t}}\n", k * 7, k);
    default:
      return fmt::format("\tc.label = gdnative.String(tag[:len(tag)/2])\n");
  }
}

// Doubled braces come out as single ones in the Go text. Each declaration ends with a blank line,
// which WriteSyntheticPackage relies on when it trims the file's end.
void AppendClass(size_t index, const PackageShape& shape, std::string* out) {
  const std::string name = fmt::format("Class{:05}", index);
  *out += fmt::format(
      "// {0} is synthetic class number {1}.\n"
      "//\n"
      "// godot::register as {0}Alias\n"
      "type {0} struct {{\n"
      "\tgodot.Node2D\n"
      "\n"
      "\t// Speed in pixels per second.\n"
      "\tSpeed gdnative.Real `hint:\"range\" hint_string:\"0,100\" usage:\"default\"`\n"
      "\tLives gdnative.Int  `hint:\"none\"`\n"
      "\t// godot::export as label\n"
      "\tlabel gdnative.String `rset_type:\"remote\"`\n"
      "\tticks int\n"
      "\tfired gdnative.Signal\n"
      "}}\n"
      "\n"
      "// godot::constructor({0})\n"
      "func New{0}() *{0} {{\n"
      "\treturn &{0}{{\n"
      "\t\tSpeed: {1},\n"
      "\t\tfired: gdnative.Signal{{\n"
      "\t\t\tName:        \"fired{1}\",\n"
      "\t\t\tArgs:        []*gdnative.SignalArgument{{gdnative.NewSignalArgument(\"power\", "
      "gdnative.VariantTypeInt)}},\n"
      "\t\t\tDefaultArgs: []*gdnative.Variant{{}},\n"
      "\t\t}},\n"
      "\t}}\n"
      "}}\n"
      "\n"
      "// godot::destructor({0})\n"
      "func Free{0}() {{}}\n"
      "\n",
      name, index);
  for (size_t m = 0; m < shape.methods; ++m) {
    *out += fmt::format(
        "// Step{1} advances the class by dt and reports whether it moved.\n"
        "func (c *{0}) Step{1}(dt gdnative.Real, scale float64, tag string) (bool, error) {{\n"
        "\tif dt <= 0 {{\n"
        "\t\treturn false, nil\n"
        "\t}}\n"
        "\tfor i := 0; i < len(tag); i++ {{\n"
        "\t\tc.ticks += int(float64(dt)*scale) + i\n"
        "\t}}\n",
        name, m);
    // Counts lines, not statements: 12 extra lines take eight statements (1+1+3+1, twice). A
    // three-line statement can overshoot, so asking for 3 gives 5.
    for (size_t k = 0, lines = 0; lines < shape.extra_statements; ++k) {
      const std::string statement = ExtraStatement(k);
      *out += statement;
      lines += static_cast<size_t>(std::count(statement.begin(), statement.end(), '\n'));
    }
    *out += fmt::format("\treturn c.ticks > {}, nil\n}}\n\n", m);
  }
}

}  // namespace

size_t WriteSyntheticPackage(const std::string& dir, const PackageShape& shape) {
  // With the error code nothing is thrown here; a directory that could not be made shows when the
  // first file fails to open, and the result is 0.
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  // At least one file, so that the modulo below never divides by zero and helper0 exists.
  const size_t files = std::max<size_t>(shape.files, 1);
  std::vector<std::string> sources(files);
  for (size_t f = 0; f < files; ++f) {
    sources[f] = fmt::format(
        "// Synthetic file {} of the list benchmark.\n"
        "package bench\n"
        "\n"
        "import (\n"
        "\t\"quillon.local/binding/gdnative\"\n"
        "\t\"quillon.local/binding/godot\"\n"
        ")\n"
        "\n"
        "// helper{} is a plain function: no class sees it.\n"
        "func helper{}(values []int) (sum int) {{\n"
        "\tfor _, v := range values {{\n"
        "\t\tsum += v\n"
        "\t}}\n"
        "\treturn sum\n"
        "}}\n"
        "\n",
        f, f, f);
  }
  for (size_t c = 0; c < shape.classes; ++c) AppendClass(c, shape, &sources[c % files]);
  size_t lines = 0;
  for (size_t f = 0; f < files; ++f) {
    // Helper, destructor and method all end in two newlines, so one is left to end the last line.
    sources[f].pop_back();  // no blank line at the end, as gofmt has it
    std::ofstream file(fmt::format("{}/file{:05}.go", dir, f), std::ios::binary | std::ios::trunc);
    file << sources[f];
    if (!file) return 0;
    // Counted after the trim, so the total matches the text written.
    lines += static_cast<size_t>(std::count(sources[f].begin(), sources[f].end(), '\n'));
  }
  return lines;
}

}  // namespace benchlist
