// `quillc build` on the fixture packages arena/ and warned/, each copied
// with the project of project/ into a directory of the test's own: the
// project it writes plays in the engine, a second build changes no file,
// the .gdns files follow the classes and spare the user's own, warnings
// carry their source positions, and failures say what to do.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/godot_project.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessOptions;
using testsupport::ProcessResult;
using testsupport::ReadFile;
using testsupport::RunProcess;

// Streamed into the assertions so that a failure shows what the process printed on both streams.
std::string Output(const ProcessResult& r) { return "stdout:\n" + r.out + "\nstderr:\n" + r.err; }

// Every file under `dir` with its modification time in nanoseconds.
std::map<std::string, long long> ModificationTimes(const fs::path& dir) {
  // The keys are relative to `dir`. Directories are entries too, so a file created, deleted or
  // replaced by a rename also shows as a new time on its directory, even when the file itself
  // looks the same.
  std::map<std::string, long long> times;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    struct stat info;
    if (stat(entry.path().c_str(), &info) != 0) continue;
    times[fs::relative(entry.path(), dir).string()] =
        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  }
  return times;
}

// Gives each test a fresh directory and the helpers to fill it and run quillc there. A test calls
// CopyFixture first, changes the copies through Write, and then starts a build with the package
// directory as the working directory, which is why the arguments name the project as ../project.
class BuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test, so tests run side by side do not touch each other's files.
    // Cleaning happens here and not at the end, so the files of a failed run stay to be looked at.
    work_ = fs::path(QUILLON_BUILD_WORK_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(work_);
    fs::create_directories(work_);
  }

  // Copies the fixture package `name` and the fixture project, and gives
  // the package a go.mod that finds the binding of this tree.
  void CopyFixture(const std::string& name) {
    // Call this once in a test: the project is copied each time without an overwrite option, so a
    // second call would throw on the files already there.
    const fs::path fixtures = fs::path(QUILLON_SOURCE_DIR) / "tests" / "build";
    fs::copy(fixtures / name, work_ / name, fs::copy_options::recursive);
    fs::copy(fixtures / "project", work_ / "project", fs::copy_options::recursive);
    Write(name + "/go.mod", "module quillon.local/tests/build/" + name +
                                "\n\ngo 1.23\n\nrequire quillon.local/binding v0.0.0\n\nreplace quillon.local/binding => " +
                                QUILLON_SOURCE_DIR + "/binding\n");
  }

  // Replaces a file that exists. The stream is a temporary, so the file is closed at the end of
  // the statement and a process started next sees all of it.
  void Write(const std::string& relative, const std::string& content) const {
    fs::create_directories((work_ / relative).parent_path());
    std::ofstream(work_ / relative) << content;
  }

  // Go offline with the build directory's caches, in `dir`.
  ProcessOptions GoOffline(const std::string& dir) const {
    ProcessOptions options;
    options.working_dir = (work_ / dir).string();
    options.env["GOCACHE"] = QUILLON_GO_CACHE "/cache";
    options.env["GOPATH"] = QUILLON_GO_CACHE "/path";
    // Lets the go command update go.mod itself, because the one written by CopyFixture lists only
    // the binding.
    options.env["GOFLAGS"] = "-mod=mod";
    // Turns a module that is not in the cache into an error instead of a download;
    // GOTOOLCHAIN=local does the same for another Go toolchain.
    options.env["GOPROXY"] = "off";
    options.env["GOTOOLCHAIN"] = "local";
    // Puts quillc's own cache inside the test's directory, so it starts empty each time, unlike
    // the Go caches above, whose place does not depend on the test.
    options.env["XDG_CACHE_HOME"] = (work_ / "cache").string();
    return options;
  }

  // quillc build in the package directory `package` with `args`.
  ProcessResult Build(const std::string& package, std::vector<std::string> args) const {
    // `args` is taken by value because the program and the subcommand are put in front of it.
    args.insert(args.begin(), {QUILLC_PATH, "build"});
    return RunProcess(args, GoOffline(package));
  }

  std::string Path(const std::string& relative) const { return (work_ / relative).string(); }

  fs::path work_;
};

// The order matters: build, check the written files, play the project, and only then record the
// times and build again.
TEST_F(BuildTest, TheProjectPlaysInTheEngineAndASecondBuildChangesNothing) {
  // The macro is empty when no engine was found. The test then fails with a hint rather than
  // passing without having played anything.
  ASSERT_NE(std::string(QUILLON_GODOT_SERVER), "") << "godot3-server is not installed (run scripts/setup)";
  CopyFixture("arena");
  const ProcessResult built = Build("arena", {"--project", "../project"});
  ASSERT_EQ(built.exit_status, 0) << Output(built);
  EXPECT_NE(built.out.find("registered ArenaTurret (Reference): 1 method, 1 property, 1 signal\n"),
            std::string::npos)
      << Output(built);
  EXPECT_NE(built.out.find("registered Shield (Reference): 1 method, 0 properties, 0 signals\n"), std::string::npos)
      << Output(built);
  // The arena package gives no warnings, so nothing at all may reach stderr.
  EXPECT_EQ(built.err, "");

  const std::optional<std::string> gdnlib = ReadFile(Path("project/arena.gdnlib"));
  ASSERT_TRUE(gdnlib.has_value());
  EXPECT_NE(gdnlib->find("reloadable=false\n"), std::string::npos) << *gdnlib;
  // One search string for both lines, so they must also be next to each other and in this order.
  EXPECT_NE(gdnlib->find("X11.64=\"res://bin/libarena.so\"\nServer.64=\"res://bin/libarena.so\"\n"),
            std::string::npos)
      << *gdnlib;
  const std::optional<std::string> gdns = ReadFile(Path("project/arena_turret.gdns"));
  ASSERT_TRUE(gdns.has_value());
  EXPECT_NE(gdns->find("class_name = \"ArenaTurret\"\n"), std::string::npos) << *gdns;
  EXPECT_NE(gdns->find("[ext_resource path=\"res://arena.gdnlib\" type=\"GDNativeLibrary\" id=1]"), std::string::npos)
      << *gdns;

  const ProcessResult r =
      testsupport::RunGodotProject(QUILLON_GODOT_SERVER, Path("godot_run"), Path("project"), {}, "driver.gd");
  // Each line is printed by driver.gd after it used a class through the engine, so together they
  // cover a method, a property, a signal and the second class.
  for (const char* line : {"driver: turret fires 15\n", "driver: turret damage 5\n", "driver: turret signal True\n",
                           "driver: shield holds 7\n", "driver: done\n"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << Output(r);
  }
  // The text is searched for in both streams in addition to the exit status, so an error that the
  // engine prints and survives still fails the test.
  EXPECT_EQ(r.out.find("ERROR"), std::string::npos) << Output(r);
  EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << Output(r);
  EXPECT_EQ(r.exit_status, 0) << Output(r);

  // Taken after the engine has run, so that files the engine itself may leave in the project do
  // not count as changes of the second build.
  const auto before = ModificationTimes(Path("project"));
  const ProcessResult again = Build("arena", {"--project", "../project"});
  ASSERT_EQ(again.exit_status, 0) << Output(again);
  // Comparing the whole maps also catches files that were added or removed.
  EXPECT_EQ(ModificationTimes(Path("project")), before) << Output(again);
  EXPECT_EQ(again.out.find("wrote "), std::string::npos) << Output(again);
  EXPECT_NE(again.out.find("unchanged " + Path("project/bin/libarena.so")), std::string::npos) << Output(again);
}

// Two parts share one project: first a class is renamed and its old .gdns must go, then a file of
// the user's blocks a path the build needs. The second part relies on the library and the renamed
// source of the first.
TEST_F(BuildTest, ARenamedClassGetsANewGdnsAndTheUsersOwnFilesSurvive) {
  CopyFixture("arena");
  ASSERT_EQ(Build("arena", {"--project", "../project"}).exit_status, 0);
  ASSERT_TRUE(fs::exists(Path("project/shield.gdns")));
  // A valid NativeScript file for a class the package does not have. A cleanup that went only by
  // unknown class names would delete it.
  const std::string mine =
      "[gd_resource type=\"NativeScript\" format=2]\n\n[resource]\n\nclass_name = \"Mine\"\n";
  Write("project/mine.gdns", mine);

  std::string shield = ReadFile(Path("arena/shield.go")).value();
  // Replaces each "Shield" in the source but leaves the file name shield.go, so the .gdns name
  // must follow the class and not the source file.
  shield = std::regex_replace(shield, std::regex("Shield"), "Barrier");
  Write("arena/shield.go", shield);
  const ProcessResult renamed = Build("arena", {"--project", "../project"});
  ASSERT_EQ(renamed.exit_status, 0) << Output(renamed);
  EXPECT_NE(renamed.out.find("removed shield.gdns\n"), std::string::npos) << Output(renamed);
  EXPECT_FALSE(fs::exists(Path("project/shield.gdns")));
  const std::optional<std::string> barrier = ReadFile(Path("project/barrier.gdns"));
  ASSERT_TRUE(barrier.has_value());
  EXPECT_NE(barrier->find("class_name = \"Barrier\"\n"), std::string::npos) << *barrier;
  // Compares an optional with a string, so a deleted file fails here as well as a changed one.
  EXPECT_EQ(ReadFile(Path("project/mine.gdns")), mine);

  // A file of the user's where the build would write is left as it is,
  // and the build says so before it builds: the library stays as it was.
  const std::string own = "; my own turret\n";
  // Overwrites a file that the first build wrote, so the path is one the build wants but the
  // content is no longer its own.
  Write("project/arena_turret.gdns", own);
  const std::optional<std::string> library = ReadFile(Path("project/bin/libarena.so"));
  // Changes what the code returns, so that a build which did run would produce a different
  // library. Without this change, an equal library would prove nothing.
  Write("arena/shield.go", std::regex_replace(shield, std::regex("return 7"), "return 8"));
  const ProcessResult refused = Build("arena", {"--project", "../project"});
  EXPECT_EQ(refused.out.find("go build"), std::string::npos) << Output(refused);
  // Uses EXPECT_TRUE and not EXPECT_EQ so that a failure does not print two whole binaries.
  EXPECT_TRUE(ReadFile(Path("project/bin/libarena.so")) == library);
  EXPECT_EQ(refused.exit_status, 1) << Output(refused);
  EXPECT_NE(refused.err.find(Path("project/arena_turret.gdns") + " exists and was not written by quillc build"),
            std::string::npos)
      << Output(refused);
  EXPECT_EQ(ReadFile(Path("project/arena_turret.gdns")), own);
}

// The line and column of each warning are those of warned/warned.go.
TEST_F(BuildTest, WarningsPointAtTheirSourceAndWerrorMakesThemFail) {
  CopyFixture("warned");
  const std::string file = Path("warned/warned.go");
  // Listed in source order, since the text made from it is compared as a whole. The positions are
  // tied to warned.go: a line added there moves the entries below it.
  const struct {
    const char* position;
    const char* message;
  } expected[] = {
      {"12:22", "unknown tag key hintstring on Turret.Range: the keys read are hint, hint_string, rset_type and usage"},
      {"14:2", "property Turret.Targets is left out: its type []int has no variant conversion"},
      {"19:1", "comment \"godot:register\" is not an annotation: annotations begin with godot:: (two colons)"},
      {"24:1", "constructor annotation names Turet, which is no type of the package: the function is not used as a "
               "constructor"},
      {"29:1", "destructor annotation names Shield, which is not registered (no godot::register): the function is "
               "not used as a destructor"},
      {"33:22", "method Turret.Aim is left out: its parameter weights of type map[string]int has no variant "
                "conversion"},
      {"36:25", "method Turret.Feed: its result of type chan int has no variant conversion"},
      {"39:26", "method Turret.Check: its result of type error has no variant conversion"},
      {"51:2", "property Pair.Left is left out: its type []int has no variant conversion"},
      {"51:8", "property Pair.Right is left out: its type []int has no variant conversion"},
      {"55:18", "method Turret.VPhysicsProcess is registered as _physicsprocess (a V name is lower-cased whole), "
                "not _physics_process: to have the engine call it as _physics_process, annotate it "
                "`godot::export as _physics_process`"},
  };
  std::string want;
  // Builds the form file:line:column: message, with the same path that quillc prints.
  for (const auto& warning : expected) want += file + ":" + warning.position + ": " + warning.message + "\n";

  // With --out the build needs no --project and makes only the library, so this test leaves the
  // copied project alone.
  const ProcessResult warned = Build("warned", {"--out", Path("lib/libwarned.so")});
  EXPECT_EQ(warned.exit_status, 0) << Output(warned);
  // An exact match, so an extra, lost or reordered warning fails, not only a changed one.
  EXPECT_EQ(warned.err, want);
  EXPECT_TRUE(fs::exists(Path("lib/libwarned.so")));

  // Uses a directory that does not exist yet, so that its absence afterwards shows the failed
  // build wrote nothing there.
  const ProcessResult failed = Build("warned", {"--out", Path("strict/libwarned.so"), "--Werror"});
  EXPECT_EQ(failed.exit_status, 1) << Output(failed);
  // The warnings are still printed in full before the error. The count of 11 is that of the
  // entries in `expected` and must change with them.
  EXPECT_EQ(failed.err, want + "quillc: error: 11 warnings treated as errors (--Werror): mend them, or build "
                               "without --Werror\n");
  EXPECT_FALSE(fs::exists(Path("strict")));
}

// Runs small packages that each break one rule, all against the same project directory. Each case
// must exit with 1 and print its message, and the checks at the end make sure that refused builds
// left no files behind.
TEST_F(BuildTest, FailuresSayWhatToDo) {
  CopyFixture("arena");
  Write("empty/go.mod", "module quillon.local/empty\n\ngo 1.23\n");
  Write("empty/empty.go", "package empty\n\n// Plain is no class.\ntype Plain struct{}\n");
  // Reuses the go.mod of arena for its replace line; its module path still ends in arena, although
  // the package is another one.
  Write("broken/go.mod", ReadFile(Path("arena/go.mod")).value());
  Write("broken/broken.go",
        "package broken\n\n// godot::register\ntype Broken struct{}\n\n// Go fails.\nfunc (b *Broken) Go() int { "
        "return missing }\n");
  // Engine names that cannot each have a .gdns of their own.
  Write("clash/go.mod", ReadFile(Path("arena/go.mod")).value());
  // Two different engine names that turn into the same file name: HTTPServer and HttpServer both
  // become http_server.
  Write("clash/clash.go", "package clash\n\n// godot::register as HTTPServer\ntype A struct{}\n\n"
                          "// godot::register as HttpServer\ntype B struct{}\n");
  Write("odd/go.mod", ReadFile(Path("arena/go.mod")).value());
  // The name holds dots and a quote, which could lead out of the project directory or break the
  // text of the .gdns file.
  Write("odd/odd.go", "package odd\n\n// godot::register as ..evil\"x\ntype A struct{}\n");
  // The messages are searched for as parts of stderr, so they can stop before a path or start
  // after one.
  const struct {
    const char* package;
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {"arena", {}, "quillc: error: no Godot project given: pass --project DIR"},
      {"arena", {"--project", "../arena"}, "holds no project.godot: --project must name a Godot project's directory"},
      {"arena", {"--project", "../nowhere"}, "nowhere is no directory: --project must name a Godot project's"},
      {"clash", {"--project", "../project"}, "quillc: error: classes HTTPServer and HttpServer would both be written "
                                             "to http_server.gdns: give one of them another engine name"},
      {"odd", {"--project", "../project"}, "quillc: error: class A is registered as \"..evil\"x\", which cannot "
                                           "name its .gdns file: an engine name is made of letters, digits"},
      {"arena", {"--project", "../project", "--target", "linux/arm64"},
       "quillc: error: unknown target \"linux/arm64\": the targets are linux/amd64 and windows/amd64"},
      {"empty", {"--project", "../project"}, "quillc: error: no registrable class in package empty at "},
      {"broken", {"--project", "../project"}, "quillc: error: go build for linux/amd64 failed (exit status 1); fix "
                                              "what it reports and build again:"},
  };
  for (const auto& c : cases) {
    const ProcessResult r = Build(c.package, c.args);
    EXPECT_EQ(r.exit_status, 1) << c.message << "\n" << Output(r);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << "\n" << Output(r);
  }
  // Builds the empty package again to check the second half of its message, the hint on how to
  // mark a class.
  const ProcessResult empty = Build("empty", {"--project", "../project"});
  EXPECT_NE(empty.err.find("mark a struct type for the engine with a `// godot::register` line"), std::string::npos)
      << Output(empty);
  // go build's own report comes whole.
  const ProcessResult broken = Build("broken", {"--project", "../project"});
  EXPECT_NE(broken.err.find("broken.go:7:36: undefined: missing"), std::string::npos) << Output(broken);
  // The class was found and is registrable, but its library did not compile, so it must not get a
  // .gdns.
  EXPECT_FALSE(fs::exists(Path("project/broken.gdns")));
  for (const char* refused : {"project/http_server.gdns", "project/bin/libclash.so", "project/odd.gdnlib"}) {
    EXPECT_FALSE(fs::exists(Path(refused))) << refused;
  }
}

// The game's own cgo code asks pkg-config for a library of its own: the
// directories of the user's PKG_CONFIG_PATH are searched after
// libquillon's.
TEST_F(BuildTest, TheUsersPkgConfigPathStillServesTheGamesOwnCgo) {
  CopyFixture("arena");
  // The C code added below uses EXTRA_SHOTS, which only this Cflags line defines, so it compiles
  // only if pkg-config found this file.
  Write("pc/extra.pc", "Name: extra\nDescription: the game's own C library\nVersion: 1\nCflags: -DEXTRA_SHOTS=3\n");
  // A source of its own each run: go's cache would otherwise take the
  // compiled cgo code without asking pkg-config again.
  Write("arena/extra.go", "package arena\n\n// #cgo pkg-config: extra\n// static int extra_shots(void) { return "
                          "EXTRA_SHOTS; } /* run " + std::to_string(getpid()) +
                              " */\nimport \"C\"\n\n// Extra is what the C library adds.\nfunc (t *Turret) "
                              "Extra() int { return int(C.extra_shots()) }\n");
  ProcessOptions options = GoOffline("arena");
  // Set by hand, which is why the test calls RunProcess itself: Build makes its own options and
  // has no way to pass more.
  options.env["PKG_CONFIG_PATH"] = Path("pc");
  const ProcessResult built = RunProcess({QUILLC_PATH, "build", "--project", "../project"}, options);
  ASSERT_EQ(built.exit_status, 0) << Output(built);
  // The plain arena package reports 1 method for this class, so 2 shows that Extra was compiled
  // and registered too.
  EXPECT_NE(built.out.find("registered ArenaTurret (Reference): 2 methods"), std::string::npos) << Output(built);
}

// Spaces and quotes in the directories of the package, the cache and the
// library: the build's own files quote them.
TEST_F(BuildTest, PathsWithSpacesAndQuotesBuild) {
  CopyFixture("arena");
  // Only the directory is renamed. The package and its module keep the name arena, and so does the
  // arena.gdnlib read below.
  fs::rename(work_ / "arena", work_ / "my arena");
  const std::string library = Path("the \"libs\"/libarena.so");
  ProcessOptions options = GoOffline("my arena");
  // Replaces the cache directory set by GoOffline with one that has a space in its name.
  options.env["XDG_CACHE_HOME"] = Path("a cache");
  const ProcessResult built =
      RunProcess({QUILLC_PATH, "build", "--project", "../project", "--out", library}, options);
  ASSERT_EQ(built.exit_status, 0) << Output(built);
  EXPECT_TRUE(fs::exists(library));
  const std::optional<std::string> gdnlib = ReadFile(Path("project/arena.gdnlib"));
  ASSERT_TRUE(gdnlib.has_value());
  EXPECT_NE(gdnlib->find("\nX11.64=\"" + Path("the \\\"libs\\\"/libarena.so") + "\"\n"), std::string::npos)
      << *gdnlib;
  // The cache keeps the library's main package, and nothing of the build.
  for (const auto& entry : fs::recursive_directory_iterator(Path("a cache"))) {
    // Checks each entry by name, so an object file, a copied source or a temporary directory left
    // behind fails the test.
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file()) {
      EXPECT_TRUE(name == "go.mod" || name == "go.work" || name == "main.go") << entry.path();
    } else {
      // rfind with position 0 tests for a prefix; what follows "my arena-" is left open.
      EXPECT_TRUE(name == "quillon" || name == "build" || name.rfind("my arena-", 0) == 0) << entry.path();
    }
  }
}

// A library built by hand from a package that never ran generate: the
// engine loads it, the binding says that no class was registered and
// what to run.
TEST_F(BuildTest, ALibraryWithoutRegistrationCodeSaysWhatToRun) {
  // Goes around quillc altogether: the library, the .gdns and the script are made by hand, and the
  // engine only has to load them.
  ASSERT_NE(std::string(QUILLON_GODOT_SERVER), "") << "godot3-server is not installed (run scripts/setup)";
  CopyFixture("arena");
  // Building with -buildmode=c-shared needs a main package with a main function. The blank import
  // links the binding in without using a name from it, so no class gets registered.
  Write("arena/lib/main.go", "package main\n\nimport _ \"quillon.local/binding/gdnative\"\n\nfunc main() {}\n");
  ProcessOptions go = GoOffline("arena");
  // Names the directory for pkg-config by hand, since the go command is run directly here and not
  // by quillc.
  go.env["PKG_CONFIG_PATH"] = QUILLON_PKG_CONFIG_PATH;
  // Keeps a go.work file in a directory above from changing which modules are used.
  go.env["GOWORK"] = "off";
  const ProcessResult built =
      RunProcess({QUILLON_GO, "build", "-buildmode=c-shared", "-o", Path("project/bin/libnone.so"), "./lib"}, go);
  ASSERT_EQ(built.exit_status, 0) << Output(built);
  // Refers to none.gdnlib, which is not written here but passed to RunGodotProject below together
  // with the library.
  Write("project/nothing.gdns",
        "[gd_resource type=\"NativeScript\" load_steps=2 format=2]\n\n"
        "[ext_resource path=\"res://none.gdnlib\" type=\"GDNativeLibrary\" id=1]\n\n"
        "[resource]\n\nclass_name = \"Nothing\"\nlibrary = ExtResource( 1 )\n");
  // Loading the .gdns is enough to make the engine open the library; the script quits right after,
  // so the run ends by itself.
  Write("project/load.gd", "extends SceneTree\n\nfunc _init():\n\tload(\"res://nothing.gdns\")\n\tquit()\n");
  const ProcessResult r = testsupport::RunGodotProject(QUILLON_GODOT_SERVER, Path("godot_run"), Path("project"),
                                                       {{"none.gdnlib", Path("project/bin/libnone.so")}}, "load.gd");
  const std::string missing = "NativeScript initialization function was not set! Use `gdnative.SetNativeScriptInit` "
                              "to define the function that will run to register classes.";
  // The same message is expected twice: bare on stdout, and on stderr as an engine error with the
  // function's name in front.
  EXPECT_NE(r.out.find(missing + "\n"), std::string::npos) << Output(r);
  EXPECT_NE(r.err.find("ERROR: gdnative.SetNativeScriptInit: " + missing + "\n"), std::string::npos) << Output(r);
  EXPECT_NE(r.out.find("no classes were registered: run quillc generate or quillc build in the game's package\n"),
            std::string::npos)
      << Output(r);
}

TEST_F(BuildTest, TheWindowsTargetGivesADllWithTheEngineEntryPoints) {
  ASSERT_NE(std::string(QUILLON_MINGW_OBJDUMP), "") << "x86_64-w64-mingw32-objdump is missing (run scripts/setup)";
  CopyFixture("arena");
  // Builds both targets in one call, so the .gdnlib must list both libraries.
  const ProcessResult built = Build("arena", {"--project", "../project", "--target", "linux/amd64,windows/amd64"});
  ASSERT_EQ(built.exit_status, 0) << Output(built);
  // With -p, objdump prints the headers of the DLL, which include its table of exported names.
  const ProcessResult exports = RunProcess({QUILLON_MINGW_OBJDUMP, "-p", Path("project/bin/libarena.dll")});
  ASSERT_EQ(exports.exit_status, 0) << Output(exports);
  for (const char* entry : {"godot_gdnative_init", "godot_gdnative_terminate", "godot_nativescript_init"}) {
    // Matches a row of that table, such as "[   3] godot_gdnative_init". The line break at the end
    // keeps a longer name with the same beginning from passing.
    EXPECT_TRUE(std::regex_search(exports.out, std::regex(std::string(R"(\[ *\d+\] )") + entry + "\n")))
        << entry << "\n" << exports.out;
  }
  const std::optional<std::string> gdnlib = ReadFile(Path("project/arena.gdnlib"));
  ASSERT_TRUE(gdnlib.has_value());
  EXPECT_NE(gdnlib->find("X11.64=\"res://bin/libarena.so\"\nServer.64=\"res://bin/libarena.so\"\n"
                         "Windows.64=\"res://bin/libarena.dll\"\n"),
            std::string::npos)
      << *gdnlib;
  // The key occurs a second time with an empty list, apart from the entry that holds the path of
  // the DLL.
  EXPECT_NE(gdnlib->find("Windows.64=[  ]\n"), std::string::npos) << *gdnlib;

  // The DLL is built the same again, and left alone.
  const ProcessResult again = Build("arena", {"--project", "../project", "--target", "linux/amd64,windows/amd64"});
  ASSERT_EQ(again.exit_status, 0) << Output(again);
  EXPECT_NE(again.out.find("unchanged " + Path("project/bin/libarena.dll") + "\n"), std::string::npos)
      << Output(again);
}

}  // namespace
