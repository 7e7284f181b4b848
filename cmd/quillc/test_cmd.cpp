/*
 * Runs a Go package's tests inside the engine by a chain of steps that hand files to each other
 * through one scratch directory. Run parts the flags, finds the Go toolchain and runs generate in
 * the package itself; then the testmain command fills the scratch directory, go builds a library
 * from it into a small project, and the engine runs that project. The outcome is judged from the
 * status file together with how the engine ended. Each step needs the files of the one before, so
 * the order is fixed, and a stop signal is looked for between the long ones.
 */
#include "cmd/quillc/test_cmd.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "base/atomic_file.h"
#include "base/filepath.h"
#include "base/run_program.h"
#include "cmd/quillc/build_target.h"
#include "cmd/quillc/engine_process.h"
#include "cmd/quillc/generate_cmd.h"
#include "cmd/quillc/go_library_build.h"
#include "cmd/quillc/go_toolchain.h"
#include "cmd/quillc/scratch_directory.h"
#include "cmd/quillc/stop_signals.h"
#include "cmd/quillc/test_flags.h"
#include "cmd/quillc/test_project.h"

namespace quillc {
namespace {

// The command that writes the test library's main package (see its doc).
constexpr char kTestMainCommand[] = "quillon.local/binding/godottest/testmain";

// How long writing the test main may take: it builds that command first.
constexpr std::chrono::minutes kTestMainTimeLimit{5};

// Gives "" for a file that cannot be opened as for an empty one, so callers treat the two alike.
// Line ends at the end of the text are dropped, so that a status of "running\n" still compares
// equal to "running".
std::string ReadText(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return "";
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

std::string Seconds(std::chrono::steady_clock::duration d) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(3) << std::chrono::duration<double>(d).count() << "s";
  return text.str();
}

// A whole time limit as Go prints it: "11m0s", "1h2m3s", "45s".
std::string LimitText(std::chrono::milliseconds limit) {
  // The cast drops any part of a second: 90500 ms becomes 90 and prints as "1m30s".
  const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(limit).count();
  std::string text;
  if (seconds >= 3600) text += std::to_string(seconds / 3600) + "h";
  // The test is on the whole count, not on the minutes left over, so that 3600 seconds keep their
  // zero minutes: "1h0m0s".
  if (seconds >= 60) text += std::to_string(seconds % 3600 / 60) + "m";
  return text + std::to_string(seconds % 60) + "s";
}

// The arguments, each ended by a NUL byte, as godottest reads them.
std::string ArgsFile(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) {
    text += arg;
    // An argument can hold spaces and line breaks but no NUL, so this needs no quoting, and an
    // empty argument survives as a lone NUL.
    text.push_back('\0');
  }
  return text;
}

// Makes the directory as well as the files, and stops at the first file that fails; what was
// written by then goes with the scratch directory.
base::Status WriteProject(const std::string& project_dir, const std::string& package) {
  std::error_code ec;
  std::filesystem::create_directories(project_dir, ec);
  if (ec) return base::Error("cannot make " + project_dir + ": " + ec.message());
  for (const ProjectFile& file : TestProjectFiles(package)) {
    base::Status written = base::WriteFileAtomically(base::filepath::Join({project_dir, file.name}), file.content, 0666);
    if (!written.ok()) return written;
  }
  return base::Status::Ok();
}

}  // namespace

CommandResult TestCmd::Run(const Context& ctx, Console& console) {
  const auto started = std::chrono::steady_clock::now();
  // A stop signal ends the run at the next step (a go command under way
  // finishes first), with the scratch directory removed and no engine
  // left.
  StopSignals stop_signals;
  const CommandResult interrupted =
      CommandResult::Fail(base::Error("interrupted: the tests were stopped before they ran"));
  const SplitTestFlags flags = SplitBuildFlags(args_);
  // Refused before generate runs, so that this failure leaves the package's directory untouched.
  if (flags.race) {
    return CommandResult::Fail(
        base::Error("-race is not supported: the race detector cannot start in a library that the engine loads"));
  }
  base::Result<GoToolchain> go = FindGoToolchain();
  if (!go.ok()) return CommandResult::Fail(go.error());
  base::Result<std::vector<BuildTarget>> host = ParseTargets("linux/amd64");
  if (!host.ok()) return CommandResult::Fail(host.error());
  base::Result<std::string> pkgconfig_dir = PkgConfigDirFor(host->front());
  if (!pkgconfig_dir.ok()) return CommandResult::Fail(pkgconfig_dir.error());

  // What generate says goes to standard error: standard output is the
  // tests'.
  Console generate_console{console.err, console.err, console.program};
  const CommandResult generated = GenerateCmd(GenerateOptions{.formatter = go->gofmt}).Run(ctx, generate_console);
  console.err.flush();
  if (generated.exit_status() != 0) return generated;
  if (StopSignals::Received() != 0) return interrupted;

  // Declared after stop_signals and so destroyed before it: a stop signal that comes while the
  // directory is being removed does not end the process half way.
  base::Result<std::unique_ptr<ScratchDirectory>> scratch = ScratchDirectory::Make("quillc-test-");
  if (!scratch.ok()) return CommandResult::Fail(scratch.error());
  const std::string dir = (*scratch)->path();
  auto in_scratch = [&dir](const std::string& name) { return base::filepath::Join({dir, name}); };

  base::ProgramOptions options;
  options.dir = ctx.Path;
  // Keeps go from switching to another toolchain that go.mod may ask for; the one found above does
  // all the work.
  options.env = {{"GOTOOLCHAIN", "local"}};
  std::string testmain_output;
  options.output = &testmain_output;
  options.time_limit = kTestMainTimeLimit;
  std::vector<std::string> testmain = {"run", kTestMainCommand, "-go", go->go, "-out", dir};
  // Each word gets its own -buildflag, values too: -tags a,b is passed as -buildflag -tags
  // -buildflag a,b.
  for (const std::string& flag : flags.build) testmain.insert(testmain.end(), {"-buildflag", flag});
  base::Status wrote_main = base::RunProgramWith(go->go, testmain, options);
  // Looked at before the command's own result, so that a command that failed because of the signal
  // is reported as an interruption. The build below keeps the same order.
  if (StopSignals::Received() != 0) return interrupted;
  if (!wrote_main.ok()) {
    return CommandResult::Fail(base::Error("cannot write the tests' main package (" + wrote_main.error().message() +
                                           "); the package must be in a module that requires "
                                           "quillon.local/binding:\n" + testmain_output));
  }
  const std::string import_path = ReadText(in_scratch("importpath"));
  // The last element of the import path, so example/game/player gives "player"; it only names the
  // project and its library.
  const std::string package = base::filepath::Base(import_path);
  // A package without tests is a success, as in go test, and neither the build nor the engine is
  // started for it.
  if (std::filesystem::exists(in_scratch("notestfiles"))) {
    console.out << "?   \t" << import_path << "\t[no test files]\n";
    return CommandResult::Ok();
  }

  const std::string project_dir = in_scratch("project");
  // Must come before the build, which puts the library into the directory made here, beside the
  // .gdnlib that names it.
  if (base::Status written = WriteProject(project_dir, package); !written.ok()) {
    return CommandResult::Fail(written.error());
  }
  std::vector<std::string> build_flags = {"-overlay", in_scratch("overlay.json")};
  build_flags.insert(build_flags.end(), flags.build.begin(), flags.build.end());
  base::Status built = GoBuild(*go, host->front(), in_scratch("main"), *pkgconfig_dir,
                               base::filepath::Join({project_dir, kTestLibrary}), build_flags);
  if (StopSignals::Received() != 0) return interrupted;
  if (!built.ok()) {
    // The summary line goes to standard output, where go test's readers look for it; the build's
    // error travels in the result.
    console.out << "FAIL\t" << import_path << " [build failed]\n";
    console.out.flush();
    return CommandResult::Fail(built.error());
  }

  if (StopSignals::Received() != 0) return interrupted;
  // The tests' flags reach them through this file and not on the engine's command line, where the
  // engine would read them as its own.
  base::Status args_written = base::WriteFileAtomically(in_scratch("args"), ArgsFile(flags.tests), 0666);
  if (!args_written.ok()) return CommandResult::Fail(args_written.error());
  // Everything the engine writes of its own stays in the scratch
  // directory.
  const std::string home = in_scratch("home");
  std::error_code ec;
  std::filesystem::create_directories(home, ec);
  if (ec) return CommandResult::Fail(base::Error("cannot make " + home + ": " + ec.message()));
  EngineRun run;
  run.program = kTestEngine;
  run.args = {"--path", project_dir, "-s", kRunnerScript};
  run.env = {
      {"HOME", home},
      {"XDG_DATA_HOME", base::filepath::Join({home, "data"})},
      {"XDG_CONFIG_HOME", base::filepath::Join({home, "config"})},
      {"XDG_CACHE_HOME", base::filepath::Join({home, "cache"})},
      {"LANG", "en_US.UTF-8"},
      {"QUILLON_TEST_ARGS", in_scratch("args")},
      {"QUILLON_TEST_OUTPUT_FD", "3"},
      {"QUILLON_TEST_DIR", ctx.Path},
      {"QUILLON_TEST_STATUS", in_scratch("status")},
  };
  // With no -timeout this is 10 minutes, and the grace makes the limit 11. With -timeout 0 there
  // is no value and no limit is set here, so the tests may run as long as they like.
  const std::optional<std::chrono::milliseconds> timeout = TestTimeout(flags.tests);
  if (timeout) run.time_limit = *timeout + kEngineGrace;
  run.console_prefix = "godot: ";
  console.out.flush();
  base::Result<EngineOutcome> outcome = RunEngine(run, console.out, console.err);
  if (!outcome.ok()) {
    return CommandResult::Fail(base::Error("cannot start the engine: " + outcome.error().message() +
                                           ": install the headless engine (apt-get install godot3-server)"));
  }

  // The status file says how far the tests got; a run that never started
  // them, or that was stopped from outside, is no pass whatever the
  // engine's status.
  const std::string status = ReadText(in_scratch("status"));
  // Counted from the start of Run, so generate and the build are in it, not the tests alone.
  const std::string elapsed = Seconds(std::chrono::steady_clock::now() - started);
  std::optional<int> code;
  // A final status written by the tests counts more than the engine's own exit status.
  if (!status.empty() && status != "running") code = std::atoi(status.c_str());
  // Still "running" means that the process ended before the tests could write their result, as a
  // Go panic does with exit status 2; the engine's exit status then stands in, unless a signal
  // ended it.
  if (status == "running" && outcome->signal == 0) code = outcome->exit_status;
  // Being killed or interrupted overrides even a status of 0 already in the file.
  if (outcome->timed_out || outcome->interrupted_by != 0) code.reset();
  // An empty code is not equal to 0, so a run without a result falls through to the failure below.
  if (code == 0) {
    console.out << "ok  \t" << import_path << "\t" << elapsed << "\n";
    return CommandResult::Ok();
  }
  if (outcome->timed_out) {
    console.err << console.program << ": the engine was still running " << LimitText(*run.time_limit)
                << " after it started (the tests' -timeout and a minute) and was killed\n";
  } else if (outcome->interrupted_by != 0) {
    console.err << console.program << ": interrupted: the engine was stopped\n";
  } else if (status.empty()) {
    console.err << console.program << ": the engine ended before the tests started (see its console above)\n";
  }
  // Flushed first, so that on a shared terminal the explanation stands above the summary.
  console.err.flush();
  console.out << (code ? "exit status " + std::to_string(*code) : OutcomeText(*outcome)) << "\n";
  console.out << "FAIL\t" << import_path << "\t" << elapsed << "\n";
  // The status is 1 whatever the code was; the real one shows only in the "exit status" line.
  return CommandResult::Stop(1);
}

}  // namespace quillc
