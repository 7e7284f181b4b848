// `quillc test` on the fixture package fixtures/cases, copied into a
// directory of the test's own: each test picks the fixture's Go tests with
// -run and checks the output and status against what go test gives, and
// that the run left no engine process and no scratch directory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessOptions;
using testsupport::ProcessResult;
using testsupport::ReadFile;
using testsupport::RunProcess;

const std::string kImportPath = "quillon.local/tests/gotest/cases";

std::string Output(const ProcessResult& r) { return "stdout:\n" + r.out + "\nstderr:\n" + r.err; }

// The line of the fixture's cases_test.go that contains `marker`.
int LineOf(const std::string& marker) {
  std::istringstream lines(
      ReadFile(std::string(QUILLON_SOURCE_DIR) + "/tests/gotest/fixtures/cases/cases_test.go").value_or(""));
  std::string line;
  for (int n = 1; std::getline(lines, line); n++) {
    if (line.find(marker) != std::string::npos) return n;
  }
  ADD_FAILURE() << "no line holds " << marker;
  return -1;
}

// Whether a process whose command line mentions `text` runs.
bool ProcessMentions(const std::string& text) {
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string cmdline = ReadFile(entry.path().string() + "/cmdline").value_or("");
    for (char& c : cmdline) c = c == '\0' ? ' ' : c;
    if (cmdline.find(text) != std::string::npos) return true;
  }
  return false;
}

class GoTestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::string(QUILLON_GODOT_SERVER), "") << "godot3-server is not installed (run scripts/setup)";
    work_ = fs::path(QUILLON_GOTEST_WORK_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(work_);
    fs::create_directories(work_ / "tmp");
    fs::copy(fs::path(QUILLON_SOURCE_DIR) / "tests/gotest/fixtures/cases", work_ / "cases",
             fs::copy_options::recursive);
    fs::remove(work_ / "cases/cases_registrable.gen.go");
    Write("go.mod", "module quillon.local/tests/gotest\n\ngo 1.23\n\nrequire quillon.local/binding v0.0.0\n\n"
                    "replace quillon.local/binding => " QUILLON_SOURCE_DIR "/binding\n");
  }

  void Write(const std::string& relative, const std::string& content) const {
    std::ofstream(work_ / relative) << content;
  }

  // The environment of quillc: Go offline with the build directory's
  // caches, and a temporary directory of the test's own.
  ProcessOptions Options() const {
    ProcessOptions options;
    options.working_dir = (work_ / "cases").string();
    options.env["GOCACHE"] = QUILLON_GO_CACHE "/cache";
    options.env["GOPATH"] = QUILLON_GO_CACHE "/path";
    options.env["GOFLAGS"] = "-mod=mod";
    options.env["GOPROXY"] = "off";
    options.env["GOTOOLCHAIN"] = "local";
    options.env["TMPDIR"] = (work_ / "tmp").string();
    options.time_limit = std::chrono::minutes(5);
    return options;
  }

  // quillc test with `args`, then the checks every run must pass.
  ProcessResult Test(std::vector<std::string> args) const {
    args.insert(args.begin(), {QUILLC_PATH, "test"});
    ProcessResult r = RunProcess(args, Options());
    ExpectNothingLeft();
    return r;
  }

  // Starts quillc test with `args` in the background, its standard output
  // on `out` (the null device for -1) and its standard error on the null
  // device, for a test that signals it or closes its output.
  pid_t Start(std::vector<std::string> args, int out = -1) const {
    const ProcessOptions options = Options();
    args.insert(args.begin(), {QUILLC_PATH, "test"});
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(options.working_dir->c_str()) != 0) _exit(126);
      for (const auto& [name, value] : options.env) setenv(name.c_str(), value->c_str(), 1);
      const int null = open("/dev/null", O_WRONLY);
      dup2(out >= 0 ? out : null, 1);
      dup2(null, 2);
      execv(QUILLC_PATH, argv.data());
      _exit(127);
    }
    return pid;
  }

  void ExpectNothingLeft() const {
    EXPECT_TRUE(fs::is_empty(work_ / "tmp")) << "a scratch directory is left in " << work_ / "tmp";
    EXPECT_FALSE(ProcessMentions((work_ / "tmp").string())) << "an engine process is left";
  }

  fs::path work_;
};

// go test's last line: "ok  \tPATH\t0.52s" or "FAIL\tPATH\t0.52s".
void ExpectSummary(const ProcessResult& r, const std::string& word) {
  EXPECT_TRUE(std::regex_search(r.out, std::regex("\n" + word + "\t" + kImportPath + "\t[0-9]+\\.[0-9]{3}s\n$")))
      << Output(r);
}

TEST_F(GoTestTest, PassingTestsSubtestsExamplesAndTheExternalPackage) {
  const ProcessResult r = Test({"-run", "TestPasses|TestTable|TestExternal|Example", "-v", "-count=2"});
  EXPECT_EQ(r.exit_status, 0) << Output(r);
  for (const char* line : {"=== RUN   TestTable/n=2\n", "    --- PASS: TestTable/n=3 (", "--- PASS: TestExternal (",
                                  "--- PASS: Example_double (", "logged by a passing test", "\nPASS\n"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << Output(r);
  }
  // -count=2 runs each test twice; -run leaves the others out.
  EXPECT_EQ(std::regex_search(r.out, std::regex("--- PASS: TestPasses[^]*--- PASS: TestPasses")), true) << r.out;
  EXPECT_EQ(r.out.find("TestFails"), std::string::npos) << r.out;
  ExpectSummary(r, "ok  ");
  // The engine's console is on standard error, each line marked; none of
  // it is in the test output.
  EXPECT_NE(r.err.find("godot: Godot Engine v3"), std::string::npos) << Output(r);
  EXPECT_EQ(r.out.find("Godot Engine"), std::string::npos) << Output(r);
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << Output(r);
}

TEST_F(GoTestTest, FailingTestReportsItsLinesAndFails) {
  const ProcessResult r = Test({"-run", "TestFails"});
  EXPECT_EQ(r.exit_status, 1) << Output(r);
  const std::string expected = "--- FAIL: TestFails (0.00s)\n"
                               "    cases_test.go:" + std::to_string(LineOf("first complaint")) +
                               ": first complaint\n"
                               "    cases_test.go:" + std::to_string(LineOf("fatal: %d")) + ": fatal: 7\n"
                               "FAIL\n"
                               "exit status 1\n";
  EXPECT_EQ(r.out.rfind(expected, 0), 0u) << Output(r);
  EXPECT_EQ(r.out.find("never reached"), std::string::npos);
  ExpectSummary(r, "FAIL");
}

TEST_F(GoTestTest, PanickingTestShowsThePanicAndItsLine) {
  const ProcessResult r = Test({"-run", "TestPanics"});
  EXPECT_EQ(r.exit_status, 1) << Output(r);
  for (const std::string& text : {std::string("--- FAIL: TestPanics ("),
                                  std::string("panic: assignment to entry in nil map [recovered]\n"),
                                  "/cases/cases_test.go:" + std::to_string(LineOf("m[\"boom\"] = 1")) + " +0x",
                                  std::string("\nexit status 2\n")}) {
    EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << Output(r);
  }
  ExpectSummary(r, "FAIL");
}

// As go test gives it: os.Exit(0) inside a test is no pass.
TEST_F(GoTestTest, ExitInsideATestFails) {
  const ProcessResult r = Test({"-run", "TestExitsMidway"});
  EXPECT_EQ(r.exit_status, 1) << Output(r);
  for (const std::string& text : {std::string("panic: unexpected call to os.Exit(0) during test\n"),
                                  "/cases/cases_test.go:" + std::to_string(LineOf("os.Exit(0)")) + " +0x",
                                  std::string("\nexit status 2\n")}) {
    EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << Output(r);
  }
  ExpectSummary(r, "FAIL");
}

TEST_F(GoTestTest, HangingTestsTimeOut) {
  for (const std::string test : {"TestHangs$", "TestHangsInFrames"}) {
    const auto start = std::chrono::steady_clock::now();
    const ProcessResult r = Test({"-run", test, "-timeout", "2s"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60)) << test;
    EXPECT_EQ(r.exit_status, 1) << Output(r);
    const std::string name = test.substr(0, test.find('$'));
    for (const std::string& text : {std::string("panic: test timed out after 2s\n\trunning tests:\n\t\t") + name + " (",
                                    std::string("\nexit status 2\n")}) {
      EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << Output(r);
    }
    ExpectSummary(r, "FAIL");
  }
}

TEST_F(GoTestTest, TestsMakeNodesAndWaitForFrames) {
  const ProcessResult r = Test({"-run",
                                "TestSceneAndFrames|TestPhysicsBodyMoves|TestGoClassCountsFrames|TestEnvironment|"
                                "TestConnectsSignals|TestRenamedSceneIsFreed",
                                "-v", "-timeout", "60s"});
  EXPECT_EQ(r.exit_status, 0) << Output(r);
  for (const std::string test : {"TestSceneAndFrames", "TestPhysicsBodyMoves", "TestGoClassCountsFrames",
                                 "TestEnvironment", "TestConnectsSignals", "TestRenamedSceneIsFreed"}) {
    EXPECT_NE(r.out.find("--- PASS: " + test + " ("), std::string::npos) << test << "\n" << Output(r);
  }
  ExpectSummary(r, "ok  ");
}

TEST_F(GoTestTest, BenchmarksRunInTheEngine) {
  const ProcessResult r = Test({"-run", "^$", "-bench", ".", "-benchtime", "200x"});
  EXPECT_EQ(r.exit_status, 0) << Output(r);
  EXPECT_TRUE(std::regex_search(r.out, std::regex("\nBenchmarkNodeName(-[0-9]+)?\\s+200\\s+[0-9.]+ ns/op\n")))
      << Output(r);
  EXPECT_NE(r.out.find("pkg: " + kImportPath + "\n"), std::string::npos) << Output(r);
  ExpectSummary(r, "ok  ");
}

// Build flags (-tags here) reach go list and go build, not the tests.
TEST_F(GoTestTest, BuildFlagsReachTheBuild) {
  const ProcessResult tagged = Test({"-tags", "extra", "-run", "TestTagged", "-v"});
  EXPECT_EQ(tagged.exit_status, 0) << Output(tagged);
  EXPECT_NE(tagged.out.find("--- PASS: TestTagged ("), std::string::npos) << Output(tagged);
  const ProcessResult untagged = Test({"-run", "TestTagged", "-v"});
  EXPECT_EQ(untagged.exit_status, 0) << Output(untagged);
  EXPECT_NE(untagged.out.find("testing: warning: no tests to run\n"), std::string::npos) << Output(untagged);
}

TEST_F(GoTestTest, BuildFailureIsReportedAsGoTestDoes) {
  Write("cases/broken_test.go", "package cases\n\nimport \"testing\"\n\nfunc TestBroken(t *testing.T) { missing() }\n");
  const ProcessResult r = Test({"-run", "TestPasses"});
  EXPECT_EQ(r.exit_status, 1) << Output(r);
  EXPECT_NE(r.out.find("FAIL\t" + kImportPath + " [build failed]\n"), std::string::npos) << Output(r);
  EXPECT_NE(r.err.find("broken_test.go:5:"), std::string::npos) << Output(r);
  EXPECT_NE(r.err.find("undefined: missing"), std::string::npos) << Output(r);
}

// A package with no class and a TestMain, whose tests take a flag of
// their own after -args.
TEST_F(GoTestTest, TestMainAndThePackagesOwnFlags) {
  fs::copy(fs::path(QUILLON_SOURCE_DIR) / "tests/gotest/fixtures/withmain", work_ / "withmain",
           fs::copy_options::recursive);
  ProcessOptions options = Options();
  options.working_dir = (work_ / "withmain").string();
  const ProcessResult r = RunProcess({QUILLC_PATH, "test", "-v", "-args", "-level", "3"}, options);
  ExpectNothingLeft();
  EXPECT_EQ(r.exit_status, 0) << Output(r);
  EXPECT_EQ(r.out.rfind("TestMain: before the tests\n=== RUN   TestRootIsTheTreesRoot\n", 0), 0u) << Output(r);
  EXPECT_NE(r.out.find("--- PASS: TestPackageFlag ("), std::string::npos) << Output(r);
  EXPECT_NE(r.out.find("\nPASS\nTestMain: after the tests\nok  \tquillon.local/tests/gotest/withmain\t"),
            std::string::npos)
      << Output(r);
  // The status of the tests is TestMain's.
  const ProcessResult failed = RunProcess({QUILLC_PATH, "test", "-args", "-level", "2"}, options);
  EXPECT_EQ(failed.exit_status, 1) << Output(failed);
  EXPECT_NE(failed.out.find("-level is 2"), std::string::npos) << Output(failed);
  EXPECT_NE(failed.out.find("\nexit status 1\nFAIL\tquillon.local/tests/gotest/withmain\t"), std::string::npos)
      << Output(failed);
}

TEST_F(GoTestTest, APackageWithoutTestFilesBuildsNothing) {
  for (const char* file : {"cases_test.go", "external_test.go"}) fs::remove(work_ / "cases" / file);
  const ProcessResult r = Test({"-v"});
  EXPECT_EQ(r.exit_status, 0) << Output(r);
  EXPECT_EQ(r.out, "?   \t" + kImportPath + "\t[no test files]\n") << Output(r);
}

// The example game's own tests, on a copy of examples/player.
TEST_F(GoTestTest, ThePlayerExamplesTestsPass) {
  const fs::path player = work_ / "player";
  fs::copy(fs::path(QUILLON_SOURCE_DIR) / "examples/player", player, fs::copy_options::recursive);
  fs::remove(player / "game_registrable.gen.go");
  std::ofstream(player / "go.mod") << "module quillon.local/examples/player\n\ngo 1.23\n\n"
                                      "require quillon.local/binding v0.0.0\n\n"
                                      "replace quillon.local/binding => " QUILLON_SOURCE_DIR "/binding\n";
  ProcessOptions options = Options();
  options.working_dir = player.string();
  const ProcessResult r = RunProcess({QUILLC_PATH, "test", "-v"}, options);
  ExpectNothingLeft();
  EXPECT_EQ(r.exit_status, 0) << Output(r);
  for (const char* test : {"TestJumpAllowsADoubleJumpOnly", "TestHeroRunsAtItsSpeedEachPhysicsFrame",
                           "TestHitsCostLivesUnlessInvincible"}) {
    EXPECT_NE(r.out.find(std::string("--- PASS: ") + test + " ("), std::string::npos) << test << "\n" << Output(r);
  }
  EXPECT_TRUE(std::regex_search(r.out, std::regex("\nok  \tquillon.local/examples/player\t[0-9.]+s\n$")))
      << Output(r);
}

// SIGTERM to quillc stops the run and cleans up: while the library is
// being made (go run and go build finish first), and while a test hangs
// with no timeout of its own (the engine is killed).
TEST_F(GoTestTest, InterruptionStopsTheRun) {
  const std::string scratch = (work_ / "tmp").string() + "/quillc-test-";
  struct Case {
    const char* when;
    std::string sign;  // what a process's command line holds at that time
  };
  for (const Case& c : std::vector<Case>{{"building", scratch}, {"running", "--path " + scratch}}) {
    const pid_t pid = Start({"-run", "TestHangs$", "-timeout", "0"});
    ASSERT_GE(pid, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (!ProcessMentions(c.sign) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(ProcessMentions(c.sign)) << c.when;
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << c.when << ": " << status;
    EXPECT_EQ(WEXITSTATUS(status), 1) << c.when;
    ExpectNothingLeft();
  }
}

// A closed output (`quillc test | head`) stops the run as a signal does:
// quillc's write into it raises SIGPIPE while the engine runs a hanging
// test, whose -timeout would otherwise end the engine only much later.
TEST_F(GoTestTest, ClosedOutputStopsTheRun) {
  int out[2];
  ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = Start({"-run", "TestHangs$", "-timeout", "100s", "-v"}, out[1]);
  ASSERT_GE(pid, 0);
  close(out[0]);
  close(out[1]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(90));
  EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  ExpectNothingLeft();
}

}  // namespace
