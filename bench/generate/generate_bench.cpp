// `quillc generate` on a synthetic package of 2,000 classes in 2,000 files
// (bench/list/synthetic_package.h), against Go's text/template executing
// the same template on the same model (gorender/, fed with the model that
// quillc's own scan finds, as JSON):
//   BM_GenerateProcess        quillc generate, whole process, gofmt included
//   BM_GenerateProcessNoGofmt the same with a gofmt that does nothing: parse,
//                             scan, template and write only
//   BM_GoTemplateProcess      gorender, whole process: read the model,
//                             parse and execute the template, write the file
//   BM_GoTemplateExecute      gorender's own timing of parse + execute only
//                             (reported as a counter, in ms per execution)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/arena.h"
#include "tests/generate/model_json.h"
#include "bench/list/synthetic_package.h"
#include "bench/support/run_quietly.h"
#include "cmd/quillc/console_output.h"
#include "cmd/quillc/parsed_directory.h"

namespace {

namespace fs = std::filesystem;

const std::string kWork = GENERATE_BENCH_WORK_DIR;
const std::string kTemplate = std::string(QUILLON_SOURCE_DIR) + "/cmd/generate/templates/gdnative_wrapper.go.tmpl";

struct Workload {
  std::string package_dir;
  std::string model_json;
  std::string noop_bin;  // holds a gofmt that does nothing
};

const Workload& TheWorkload() {
  static const Workload workload = [] {
    Workload w;
    w.package_dir = kWork + "/package";
    fs::remove_all(kWork);
    benchlist::WriteSyntheticPackage(w.package_dir, {2000, 2000, 4, 0});

    gosyntax::FileSet fset;
    base::Arena arena;
    auto parsed = quillc::ParseDirectory(fset, arena, w.package_dir);
    std::ostringstream out, err;
    quillc::Console console{out, err, "bench"};
    quillc::ConsoleOutput output(console);
    auto classes = parsed->indexes.begin()->second->Scan(output);
    w.model_json = kWork + "/model.json";
    std::ofstream(w.model_json) << generatetest::ModelJson(parsed->packages.begin()->first, *classes);

    w.noop_bin = kWork + "/bin";
    fs::create_directories(w.noop_bin);
    std::ofstream(w.noop_bin + "/gofmt") << "#!/bin/sh\nexit 0\n";
    fs::permissions(w.noop_bin + "/gofmt", fs::perms::owner_all);
    return w;
  }();
  return workload;
}

void TimeProcess(benchmark::State& state, const std::vector<std::string>& argv,
                 const std::vector<std::string>& env = {}) {
  if (benchsupport::RunQuietly(argv, env) != 0) {
    state.SkipWithError("the program failed");
    return;
  }
  for (auto _ : state) benchsupport::RunQuietly(argv, env);
}

void BM_GenerateProcess(benchmark::State& state) {
  TimeProcess(state, {QUILLC_PATH, "generate", "--path", TheWorkload().package_dir});
}

void BM_GenerateProcessNoGofmt(benchmark::State& state) {
  TimeProcess(state, {QUILLC_PATH, "generate", "--path", TheWorkload().package_dir},
              {"PATH=" + TheWorkload().noop_bin});
}

void BM_GoTemplateProcess(benchmark::State& state) {
  TimeProcess(state, {GORENDER_PATH, "-template", kTemplate, "-model", TheWorkload().model_json, "-out",
                      kWork + "/gorender.gen.go"});
}

BENCHMARK(BM_GenerateProcess)->UseRealTime()->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateProcessNoGofmt)->UseRealTime()->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoTemplateProcess)->UseRealTime()->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
