// One run, figures on standard output:
//   1. the generation of binding/godot from the installed engine's API
//      description (godotgen, gofmt included), and the package's size;
//   2. `go build` of the package with an empty build cache and again warm;
//   3. inside godot3-server, ns per call of Node2D.get_position: the typed
//      GetPosition from Go (on the registered instance's own node, and on
//      another node), the dynamic Call("get_position") from Go, C++ through
//      godot_method_bind_ptrcall and a GDScript loop, with the ratios; and
//      an empty cgo call, the floor under every call from Go; and a typed
//      call on a reference-counted object that Go holds (Image.get_width).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "tests/support/godot_project.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunProcess;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

bool Generated(const fs::path& p) {
  const std::string n = p.filename().string();
  return n.size() > 7 && n.compare(n.size() - 7, 7, ".gen.go") == 0;
}

int Fail(const std::string& what, const testsupport::ProcessResult& r) {
  std::fprintf(stderr, "typed_call_bench: %s (status %d)\n%s%s", what.c_str(), r.exit_status, r.out.c_str(),
               r.err.c_str());
  return 1;
}

}  // namespace

int main() {
  testsupport::TempDir work;
  const fs::path api = fs::path(work.path()) / "api.json";
  RunProcess({QUILLON_GODOT_SERVER, "--gdnative-generate-json-api", api.string()},
             {.working_dir = work.path(), .env = {{"HOME", work.path()}}, .stdin_text = {}});
  if (!fs::exists(api)) return Fail("no API description", {});

  // 1. Generation into a copy of the package's hand-written files.
  const fs::path committed = fs::path(QUILLON_SOURCE_DIR) / "binding" / "godot";
  const fs::path module = fs::path(work.path()) / "binding";
  fs::create_directories(module / "godot");
  fs::copy(fs::path(QUILLON_SOURCE_DIR) / "binding" / "go.mod", module / "go.mod");
  fs::copy(fs::path(QUILLON_SOURCE_DIR) / "binding" / "gdnative", module / "gdnative");
  fs::copy(fs::path(QUILLON_SOURCE_DIR) / "binding" / "internal", module / "internal", fs::copy_options::recursive);
  for (const auto& e : fs::directory_iterator(committed)) {
    if (e.is_regular_file() && !Generated(e.path())) fs::copy(e.path(), module / "godot" / e.path().filename());
  }
  auto start = std::chrono::steady_clock::now();
  testsupport::ProcessResult gen = RunProcess({GODOTGEN_PATH, "--api", api.string(), "--out", (module / "godot").string()});
  const double generate_s = Seconds(start);
  if (gen.exit_status != 0) return Fail("godotgen failed", gen);
  uintmax_t bytes = 0, files = 0, lines = 0;
  for (const auto& e : fs::directory_iterator(module / "godot")) {
    if (!Generated(e.path())) continue;
    ++files;
    bytes += fs::file_size(e.path());
    std::string text = testsupport::ReadFile(e.path()).value_or("");
    for (char c : text) lines += c == '\n';
  }
  std::printf("generate: %.2f s for %ju files, %ju lines, %.1f MB\n", generate_s, files, lines, bytes / 1e6);

  // 2. go build, cold then warm. The package only includes libquillon's
  // headers; the cache lives in the scratch directory.
  // The headers are found from the package directory two levels up.
  fs::create_directories(fs::path(work.path()) / "runtime");
  fs::copy(fs::path(QUILLON_SOURCE_DIR) / "runtime", fs::path(work.path()) / "runtime",
           fs::copy_options::recursive);
  testsupport::ProcessOptions go;
  go.working_dir = module.string();
  go.env = {{"GOCACHE", work.path() + "/gocache"},
            {"GOPATH", work.path() + "/gopath"},
            {"GOFLAGS", "-mod=mod"},
            {"GOPROXY", "off"},
            {"GOTOOLCHAIN", "local"},
            {"PKG_CONFIG_PATH", std::string(QUILLON_BINARY_DIR) + "/pkgconfig"}};
  // gdnative first, so that the second round is package godot's own cost.
  for (const auto& [package, round] : {std::pair{"./gdnative/", "cold cache"}, std::pair{"./godot/", "gdnative cached"},
                                       std::pair{"./godot/", "warm cache"}}) {
    start = std::chrono::steady_clock::now();
    testsupport::ProcessResult built = RunProcess({GO_EXECUTABLE, "build", package}, go);
    if (built.exit_status != 0) return Fail("go build failed", built);
    std::printf("go build %s (%s): %.1f s\n", package, round, Seconds(start));
  }

  // 3. The calls inside the engine.
  testsupport::ProcessResult r = testsupport::RunGodotProject(
      QUILLON_GODOT_SERVER, QUILLON_GODOT_WORK_DIR, QUILLON_GODOT_PROJECT, {{"bench.gdnlib", QUILLON_BENCH_LIBRARY}},
      "bench.gd");
  std::smatch m;
  double typed = 0, other = 0, reference = 0, cpp = 0, dynamic = 0, cgo = 0, gdscript = 0;
  if (std::regex_search(r.out, m, std::regex("bench: cgo ([0-9.]+)"))) cgo = std::stod(m[1]);
  if (std::regex_search(r.out, m, std::regex("bench: typed ([0-9.]+)"))) typed = std::stod(m[1]);
  if (std::regex_search(r.out, m, std::regex("bench: typed other ([0-9.]+)"))) other = std::stod(m[1]);
  if (std::regex_search(r.out, m, std::regex("bench: typed reference ([0-9.]+)"))) reference = std::stod(m[1]);
  if (std::regex_search(r.out, m, std::regex("bench: gdscript ([0-9.]+)"))) gdscript = std::stod(m[1]);
  if (std::regex_search(r.out, m, std::regex("bench: cpp ([0-9.]+)"))) cpp = std::stod(m[1]);
  if (std::regex_search(r.out, m, std::regex("bench: dynamic ([0-9.]+)"))) dynamic = std::stod(m[1]);
  if (typed == 0 || other == 0 || reference == 0 || cpp == 0 || dynamic == 0 || cgo == 0 || gdscript == 0) {
    return Fail("no figures from the engine", r);
  }
  std::printf("get_position, ns per call: typed Go %.1f (on another node %.1f), dynamic Call %.1f, C++ ptrcall %.1f, "
              "GDScript %.1f\n",
              typed, other, dynamic, cpp, gdscript);
  std::printf("typed / C++ = %.2f, dynamic / typed = %.1f\n", typed / cpp, dynamic / typed);
  std::printf("an empty cgo call from the same library: %.1f ns (%.1f x the C++ ptrcall)\n", cgo, cgo / cpp);
  std::printf("typed - cgo = %.1f ns (goal <= 10: %s; on another node %.1f ns; Image.get_width on a held Image %.1f ns)\n",
              typed - cgo, typed - cgo <= 10 ? "met" : "MISSED", other - cgo, reference - cgo);
  std::printf("typed / GDScript = %.2f (goal <= 0.5: %s)\n", typed / gdscript, typed / gdscript <= 0.5 ? "met" : "MISSED");
  if (std::regex_search(r.out, m, std::regex("bench: typed allocations ([0-9.]+)"))) {
    std::printf("Go heap allocations per typed GetPosition + SetPosition: %s\n", m[1].str().c_str());
  }
  return 0;
}
