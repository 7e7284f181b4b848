// The list command on synthetic packages (synthetic_package.h):
//   - BM_ListProcess/C/F: `quillc list` as a whole process on C classes
//     over F files; doubling both should no more than double the time.
//   - BM_ListInProcess/C/F: the same command run in this process, without
//     process start-up, for a profile of the parse, scan and report.
//   - BM_GoParseProcess* and BM_ListProcess* on packages of about 200,000
//     lines: Go's go/parser parsing the directory with comments (and doing
//     nothing more) against the whole list command. "Large" has methods
//     of 23 lines, as game code has them; "Dense" the 9-line methods of the
//     scaling runs, twice as many declarations per line.
// Packages are written once per shape under the build directory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "bench/list/synthetic_package.h"
#include "bench/support/run_quietly.h"
#include "cmd/quillc/list_cmd.h"

namespace {

// The directory holding a package of `shape`, written on first use.
const std::string& PackageDir(const benchlist::PackageShape& shape) {
  static std::map<std::tuple<size_t, size_t, size_t, size_t>, std::string> dirs;
  auto key = std::make_tuple(shape.classes, shape.files, shape.methods, shape.extra_statements);
  auto it = dirs.find(key);
  if (it != dirs.end()) return it->second;
  const std::string dir = std::string(LIST_BENCH_WORK_DIR) + "/c" + std::to_string(shape.classes) + "_f" +
                          std::to_string(shape.files) + "_m" + std::to_string(shape.methods) + "_s" +
                          std::to_string(shape.extra_statements);
  std::filesystem::remove_all(dir);
  benchlist::WriteSyntheticPackage(dir, shape);
  return dirs.emplace(key, dir).first->second;
}

size_t LinesIn(const std::string& dir) {
  size_t lines = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path());
    lines += std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
  }
  return lines;
}

void TimeProcess(benchmark::State& state, const std::vector<std::string>& argv, const std::string& dir) {
  if (benchsupport::RunQuietly(argv) != 0) {
    state.SkipWithError("the program failed");
    return;
  }
  for (auto _ : state) benchsupport::RunQuietly(argv);
  state.counters["lines"] = static_cast<double>(LinesIn(dir));
}

benchlist::PackageShape ScalingShape(const benchmark::State& state) {
  return {static_cast<size_t>(state.range(0)), static_cast<size_t>(state.range(1)), 4, 0};
}

// About 200,000 lines each: 930 classes of eight 23-line methods in 93
// files, and 1680 classes of eight 9-line methods in 168 files.
const benchlist::PackageShape kLargePackage{930, 93, 8, 12};
const benchlist::PackageShape kDensePackage{1680, 168, 8, 0};

void BM_ListProcess(benchmark::State& state) {
  const std::string& dir = PackageDir(ScalingShape(state));
  TimeProcess(state, {QUILLC_PATH, "list", "--path", dir}, dir);
}
BENCHMARK(BM_ListProcess)
    ->ArgNames({"classes", "files"})
    ->Args({250, 250})
    ->Args({500, 500})
    ->Args({1000, 1000})
    ->Args({2000, 2000})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_ListInProcess(benchmark::State& state) {
  const std::string& dir = PackageDir(ScalingShape(state));
  std::ostringstream out, err;
  quillc::Console console{out, err, "quillc"};
  for (auto _ : state) {
    out.str("");
    quillc::ListCmd().Run({dir, false}, console);
  }
  state.counters["lines"] = static_cast<double>(LinesIn(dir));
}
BENCHMARK(BM_ListInProcess)
    ->ArgNames({"classes", "files"})
    ->Args({250, 250})
    ->Args({2000, 2000})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void ListProcess(benchmark::State& state, const benchlist::PackageShape& shape) {
  const std::string& dir = PackageDir(shape);
  TimeProcess(state, {QUILLC_PATH, "list", "--path", dir}, dir);
}

void GoParseProcess(benchmark::State& state, const benchlist::PackageShape& shape) {
  if (std::string(GOPARSE_PATH).empty()) {
    state.SkipWithError("go was not found when the benchmark was configured");
    return;
  }
  const std::string& dir = PackageDir(shape);
  TimeProcess(state, {GOPARSE_PATH, dir}, dir);
}

// One after the other, several seconds each, so that both programs meet
// much the same machine load.
BENCHMARK_CAPTURE(ListProcess, Large, kLargePackage)->UseRealTime()->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GoParseProcess, Large, kLargePackage)->UseRealTime()->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListProcess, Dense, kDensePackage)->UseRealTime()->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GoParseProcess, Dense, kDensePackage)->UseRealTime()->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
