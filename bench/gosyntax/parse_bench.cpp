// Parse throughput of gosyntax on the Go root's src tree, single threaded,
// against Go's own go/parser on the same files (goparse/main.go, built and
// run by this program), and the peak memory of parsing the whole tree at
// once, as a multiple of its source size.
//
//   make bench && build/bench/gosyntax/gosyntax_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gosyntax/parser.h"

namespace {

namespace fs = std::filesystem;

std::string Run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    pclose(pipe);
  }
  return out;
}

const std::string kGoEnv = std::string("GOCACHE=") + GOSYNTAX_BENCH_BUILD_DIR + "/gocache GOPATH=" +
                           GOSYNTAX_BENCH_BUILD_DIR + "/gopath GOFLAGS=-mod=mod GOPROXY=off GO111MODULE=on " +
                           "GOTOOLCHAIN=local ";

struct Source {
  std::string path, text;
};

// The .go files of GOROOT/src, read once.
const std::vector<Source>& GoSources() {
  static const auto* sources = [] {
    auto* list = new std::vector<Source>;
    std::string root = Run(kGoEnv + "go env GOROOT");
    root = root.substr(0, root.find('\n'));
    if (root.empty()) return list;
    for (const auto& entry : fs::recursive_directory_iterator(root + "/src")) {
      std::string name = entry.path().filename().string();
      if (entry.is_directory() || name[0] == '.' || !name.ends_with(".go")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      list->push_back({entry.path().string(), text.str()});
    }
    std::sort(list->begin(), list->end(), [](const Source& a, const Source& b) { return a.path < b.path; });
    return list;
  }();
  return *sources;
}

size_t TotalBytes() {
  size_t n = 0;
  for (const Source& s : GoSources()) n += s.text.size();
  return n;
}

// Parses every file into `fset`; returns how many parsed.
size_t ParseAll(gosyntax::FileSet& fset) {
  size_t ok = 0;
  for (const Source& s : GoSources()) ok += gosyntax::ParseFile(fset, s.path, s.text).ok();
  return ok;
}

// One file set reused from run to run, as an arena would be.
void BM_ParseGoSrc(benchmark::State& state) {
  gosyntax::FileSet fset;
  for (auto _ : state) {
    fset.Reset();
    benchmark::DoNotOptimize(ParseAll(fset));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_ParseGoSrc)->Unit(benchmark::kMillisecond)->MinTime(3);

// A fresh file set every run: the cost of new pages included.
void BM_ParseGoSrcFreshFileSet(benchmark::State& state) {
  for (auto _ : state) {
    auto fset = std::make_unique<gosyntax::FileSet>();
    benchmark::DoNotOptimize(ParseAll(*fset));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_ParseGoSrcFreshFileSet)->Unit(benchmark::kMillisecond)->MinTime(3);

double BestSeconds(int runs, bool fresh) {
  double best = 0;
  gosyntax::FileSet reused;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    if (fresh) {
      gosyntax::FileSet fset;
      ParseAll(fset);
    } else {
      reused.Reset();
      ParseAll(reused);
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (i == 0 || s < best) best = s;
  }
  return best;
}

struct GoSpeed {
  double first = 0, best = 0;  // MB/s of its first run and of its best
};

// Go's go/parser on the same files, single threaded.
GoSpeed GoParserMBps() {
  const std::string program = GOPARSE_PATH;  // built with the benchmark
  std::string list = std::string(GOSYNTAX_BENCH_BUILD_DIR) + "/goparse_files.txt";
  {
    std::ofstream out(list);
    for (const Source& s : GoSources()) out << s.path << "\n";
  }
  std::string result = Run(program + " -runs 5 < " + list);
  GoSpeed speed;
  std::sscanf(result.c_str(), "goparse %*d %*d %lf %lf", &speed.first, &speed.best);
  return speed;
}

// In a fresh process (this program, run with --whole-tree-peak LIST): reads
// and parses every file of LIST into one file set, keeps it, and prints the
// peak resident memory in bytes.
int WholeTreePeak(const char* list) {
  std::ifstream in(list);
  auto* fset = new gosyntax::FileSet;  // kept to the end
  for (std::string path; std::getline(in, path);) (void)gosyntax::ReadAndParseFile(*fset, path);
  long peak_kb = 0;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) peak_kb = std::atol(line.c_str() + 6);
  }
  std::printf("%ld\n", peak_kb * 1024);
  return 0;
}

// The peak resident memory of parsing the whole tree at once, in bytes.
long PeakBytesOfWholeParse() {
  std::string list = std::string(GOSYNTAX_BENCH_BUILD_DIR) + "/whole_tree_files.txt";
  {
    std::ofstream out(list);
    for (const Source& s : GoSources()) out << s.path << "\n";
  }
  std::string self = fs::read_symlink("/proc/self/exe").string();
  return std::atol(Run(self + " --whole-tree-peak " + list).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--whole-tree-peak") return WholeTreePeak(argv[2]);
  if (GoSources().empty()) {
    std::fprintf(stderr, "the Go toolchain (go on PATH) is needed for its src tree\n");
    return 1;
  }
  const double mb = TotalBytes() / 1e6;
  std::printf("corpus: %zu files, %.1f MB (GOROOT/src)\n", GoSources().size(), mb);

  long peak = PeakBytesOfWholeParse();
  std::printf("memory: peak RSS %.1f MB parsing the whole tree at once = %.2fx the source bytes\n", peak / 1e6,
              peak / (mb * 1e6));

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  double ours = mb / BestSeconds(5, false);
  double ours_fresh = mb / BestSeconds(5, true);
  GoSpeed go = GoParserMBps();
  std::printf("throughput: gosyntax %.1f MB/s best of 5 (fresh file set each run: %.1f MB/s)\n", ours, ours_fresh);
  std::printf("            go/parser %.1f MB/s best of 5 (first run: %.1f MB/s)\n", go.best, go.first);
  if (go.best > 0) {
    std::printf("ratio: %.1fx against go/parser's best run, %.1fx against its first run\n", ours / go.best,
                ours / go.first);
  }
  return 0;
}
