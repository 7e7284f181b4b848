// The peak resident memory of `quillc list` on the Go root's whole src tree
// parsed at once, as a multiple of the source bytes it reads. The bound is
// 4x; the benchmark fails (reports an error, exits non-zero) above it.
//
// The tree's files that parse are linked into one directory under the build
// directory (numbered, so names never clash), which list then reads as one
// directory of many packages; the peak is the child's maximum resident set
// as wait4 reports it.
//
//   make bench && build/bench/list/list_memory_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cmd/quillc/source_filter.h"
#include "gosyntax/parser.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kBound = 4.0;
bool over_bound = false;

struct Tree {
  std::string dir;     // the directory list reads
  size_t files = 0;
  size_t bytes = 0;    // the source bytes list reads
};

// Links every file of GOROOT/src that list would read and that parses on
// its own into one fresh directory.
Tree LinkWholeTree(const std::string& src) {
  Tree tree{std::string(LIST_BENCH_WORK_DIR) + "/whole_go_tree"};
  fs::remove_all(tree.dir);
  fs::create_directories(tree.dir);
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !name.ends_with(".go")) continue;
    char number[32];
    std::snprintf(number, sizeof number, "%06zu_", tree.files);
    const std::string link = number + name;
    if (!quillc::IsSourceFile({link, false})) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    gosyntax::FileSet fset;
    if (!gosyntax::ParseFile(fset, entry.path().string(), text.str()).ok()) continue;  // testdata with errors
    fs::create_symlink(entry.path(), tree.dir + "/" + link);
    ++tree.files;
    tree.bytes += text.str().size();
  }
  return tree;
}

// Runs `quillc list --path DIR`, output to the null device; the child's
// exit status and its peak resident size in bytes.
std::pair<int, long> ListPeak(const std::string& dir) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args = {QUILLC_PATH, "list", "--path", dir};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid;
  const int spawned = posix_spawn(&pid, QUILLC_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {-1, 0};
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return {-1, 0};
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss * 1024L};
}

void BM_ListWholeGoTreePeakMemory(benchmark::State& state) {
  const std::string root = QUILLON_GO_CORPUS_ROOT;
  if (root.empty()) {
    state.SkipWithError("the Go toolchain (go on PATH) is needed for its src tree");
    return;
  }
  static const Tree tree = LinkWholeTree(root + "/src");
  long peak = 0;
  for (auto _ : state) {
    auto [status, bytes] = ListPeak(tree.dir);
    if (status != 0) {
      state.SkipWithError("quillc list failed on the tree");
      return;
    }
    peak = std::max(peak, bytes);
  }
  const double ratio = static_cast<double>(peak) / static_cast<double>(tree.bytes);
  state.counters["files"] = static_cast<double>(tree.files);
  state.counters["source_MB"] = static_cast<double>(tree.bytes) / 1e6;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["peak_per_source_byte"] = ratio;
  std::printf("list on the whole Go tree: %zu files, %.1f MB of source, peak RSS %.1f MB = %.2fx (bound %.0fx)\n",
              tree.files, tree.bytes / 1e6, peak / 1e6, ratio, kBound);
  if (ratio > kBound) {
    over_bound = true;
    state.SkipWithError("peak resident memory above 4x the source bytes");
  }
}
BENCHMARK(BM_ListWholeGoTreePeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return over_bound ? 1 : 0;
}
