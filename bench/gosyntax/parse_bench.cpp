// Parse throughput of gosyntax on the Go root's src tree, single threaded,
// against Go's own go/parser on the same files (goparse/main.go, built and
// run by this program, its runs taken in turn with ours), and the peak
// memory of parsing the whole tree at once, as a multiple of its source
// size.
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

#include <sys/wait.h>
#include <unistd.h>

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

struct Source {
  std::string path, text;
};

// The .go files of GOROOT/src, read once.
const std::vector<Source>& GoSources() {
  static const auto* sources = [] {
    auto* list = new std::vector<Source>;
    const std::string root = QUILLON_GO_CORPUS_ROOT;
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

// The best of `runs` runs, each into a fresh file set.
double BestSecondsFresh(int runs) {
  double best = 0;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    gosyntax::FileSet fset;
    ParseAll(fset);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (i == 0 || s < best) best = s;
  }
  return best;
}

// Go's go/parser on the same files, single threaded, in a process of its
// own (goparse/main.go, built with the benchmark) that times one run of all
// files whenever asked, so that its runs can be interleaved with ours.
class GoParser {
 public:
  explicit GoParser(const std::string& list) {
    int to_child[2], from_child[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(to_child[0], 0);
      dup2(from_child[1], 1);
      close(to_child[1]);
      close(from_child[0]);
      const std::string program = GOPARSE_PATH;  // built with the benchmark
      execl(program.c_str(), program.c_str(), "-paired", "-list", list.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(to_child[0]);
    close(from_child[1]);
    commands_ = fdopen(to_child[1], "w");
    replies_ = fdopen(from_child[0], "r");
    char line[256];
    ready_ = replies_ != nullptr && std::fgets(line, sizeof line, replies_) != nullptr &&
             std::string(line).starts_with("ready ");
  }
  ~GoParser() {
    if (commands_ != nullptr) std::fclose(commands_);
    if (replies_ != nullptr) std::fclose(replies_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  GoParser(const GoParser&) = delete;
  GoParser& operator=(const GoParser&) = delete;

  bool ready() const { return ready_; }
  // MB/s of one run, or 0 when the program does not answer.
  double Run() {
    if (!ready_ || std::fputs("run\n", commands_) < 0 || std::fflush(commands_) != 0) return 0;
    char line[256];
    if (std::fgets(line, sizeof line, replies_) == nullptr) return 0;
    return std::atof(line);
  }

 private:
  pid_t pid_ = -1;
  FILE* commands_ = nullptr;
  FILE* replies_ = nullptr;
  bool ready_ = false;
};

// MB/s of the best of `runs` runs of ours over every file into a reused
// file set.
double OurRuns(gosyntax::FileSet& fset, double mb, int runs) {
  double best = 0;
  for (int i = 0; i < runs; ++i) {
    fset.Reset();
    auto start = std::chrono::steady_clock::now();
    ParseAll(fset);
    best = std::max(best, mb / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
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

  // Rounds of ours and Go's in turn (which goes first alternates), so that
  // a busy spell of the machine slows both alike. A round is one run of
  // Go's and the best of three of ours, which take about a third of its
  // time together: a lone run of ours is short enough for a moment's
  // disturbance to show. Reported: the best run of each and their ratio,
  // and the median of the rounds' own ratios.
  std::string list = std::string(GOSYNTAX_BENCH_BUILD_DIR) + "/goparse_files.txt";
  {
    std::ofstream out(list);
    for (const Source& s : GoSources()) out << s.path << "\n";
  }
  GoParser go(list);
  if (!go.ready()) {
    std::fprintf(stderr, "could not start %s\n", GOPARSE_PATH);
    return 1;
  }
  constexpr int kRounds = 10;
  constexpr int kOurRunsPerRound = 3;
  gosyntax::FileSet reused;
  std::vector<double> ours, theirs, ratios;
  for (int round = 0; round < kRounds; ++round) {
    double a, b;
    if (round % 2 == 0) {
      a = OurRuns(reused, mb, kOurRunsPerRound);
      b = go.Run();
    } else {
      b = go.Run();
      a = OurRuns(reused, mb, kOurRunsPerRound);
    }
    if (b <= 0) {
      std::fprintf(stderr, "%s stopped answering\n", GOPARSE_PATH);
      return 1;
    }
    ours.push_back(a);
    theirs.push_back(b);
    ratios.push_back(a / b);
  }
  double ours_best = *std::max_element(ours.begin(), ours.end());
  double go_best = *std::max_element(theirs.begin(), theirs.end());
  std::sort(ratios.begin(), ratios.end());
  double median = (ratios[kRounds / 2 - 1] + ratios[kRounds / 2]) / 2;
  double ours_fresh = mb / BestSecondsFresh(5);
  std::printf("throughput: gosyntax %.1f MB/s best of %d (fresh file set each run: %.1f MB/s best of 5)\n", ours_best,
              kRounds * kOurRunsPerRound, ours_fresh);
  std::printf("            go/parser %.1f MB/s best of %d (first run: %.1f MB/s)\n", go_best, kRounds, theirs[0]);
  std::printf("ratio: %.1fx best against best; %.1fx the median of %d rounds taken in turn\n", ours_best / go_best,
              median, kRounds);
  return 0;
}
