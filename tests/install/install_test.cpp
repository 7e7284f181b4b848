// quillon installed into a temporary prefix (cmake --install) and used from
// outside this tree, as its users use it, with the source and build trees
// hidden from everything that runs on the installed tree: the installed
// quillc, go generate, pkg-config, the installed headers on their own, a C++
// project that finds the CMake package and builds examples/cpp's class into
// GDNative libraries that the engine loads, and a Go game built against the
// installed binding sources and quillon.pc that the engine plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/install/installed_tree.h"
#include "tests/support/godot_project.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using installtest::Copy;
using installtest::RunHidden;
using testsupport::ProcessOptions;
using testsupport::ProcessResult;
using testsupport::ReadFile;
using testsupport::RunProcess;

std::string Output(const ProcessResult& r) {
  return "exit " + std::to_string(r.exit_status) + "\nstdout:\n" + r.out + "\nstderr:\n" + r.err;
}

// The regular files under `dir`, as paths relative to it.
std::set<std::string> FilesUnder(const fs::path& dir) {
  std::set<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(dir).string());
  }
  return files;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A fresh install under a temporary directory: the prefix, the hide script,
// and room for the work done on them.
class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix_ = Path("usr");
    ASSERT_TRUE(installtest::InstallInto(Path("staging"), prefix_));
    hide_ = installtest::WriteHideScript(Path("bin"));
    if (!installtest::HidesTree(hide_)) {
      std::cerr << "note: no private mount namespace here; the tree stays visible to the installed programs\n";
    }
  }

  std::string Path(const std::string& relative) const { return (fs::path(temp_.path()) / relative).string(); }
  std::string Installed(const std::string& relative) const { return (fs::path(prefix_) / relative).string(); }

  ProcessResult Hidden(std::vector<std::string> argv, ProcessOptions options = {}) const {
    if (!options.working_dir) options.working_dir = temp_.path();
    return RunHidden(hide_, std::move(argv), options);
  }

  // The Go toolchain offline, with its caches in the temporary directory.
  ProcessOptions GoOffline() const {
    ProcessOptions go;
    go.env["GOCACHE"] = Path("go/cache");
    go.env["GOPATH"] = Path("go/path");
    go.env["GOFLAGS"] = "-mod=mod";
    go.env["GOPROXY"] = "off";
    go.env["GO111MODULE"] = "on";
    go.env["GOTOOLCHAIN"] = "local";
    go.env["GOWORK"] = "off";
    return go;
  }

  // A godot3-server that runs with the tree hidden.
  std::string HiddenGodot() const {
    const std::string godot = Path("bin/godot");
    std::ofstream(godot) << "#!/bin/sh\nexec " << hide_ << " " << QUILLON_GODOT_SERVER << " \"$@\"\n";
    fs::permissions(godot, fs::perms::owner_all, fs::perm_options::add);
    return godot;
  }

  testsupport::TempDir temp_;
  std::string prefix_;
  std::string hide_;
};

TEST_F(InstallTest, TheInstalledQuillcWritesWhatTheBuildTreesWrites) {
  Copy(QUILLON_SOURCE_DIR "/examples/player", Path("built/player"));
  Copy(QUILLON_SOURCE_DIR "/examples/player", Path("installed/player"));
  Copy(QUILLON_SOURCE_DIR "/examples/player", Path("go_generate/player"));
  const ProcessResult built = RunProcess({QUILLC_PATH, "generate", "--path", Path("built/player")});
  ASSERT_EQ(built.exit_status, 0) << Output(built);
  const ProcessResult installed = Hidden({Installed("bin/quillc"), "generate", "--path", Path("installed/player")});
  ASSERT_EQ(installed.exit_status, 0) << Output(installed);
  const std::optional<std::string> want = ReadFile(Path("built/player/game_registrable.gen.go"));
  ASSERT_TRUE(want.has_value());
  EXPECT_EQ(ReadFile(Path("installed/player/game_registrable.gen.go")), want);

  // go generate runs the quillc it finds on the PATH, from the package's
  // //go:generate line.
  ProcessOptions go = GoOffline();
  go.working_dir = Path("go_generate/player");
  go.env["PATH"] = Installed("bin") + ":/usr/bin:/bin";
  const ProcessResult generated = Hidden({QUILLON_GO, "generate", "./..."}, go);
  ASSERT_EQ(generated.exit_status, 0) << Output(generated);
  EXPECT_EQ(ReadFile(Path("go_generate/player/game_registrable.gen.go")), want);

  // It is the installed template that the installed tool reads.
  fs::remove(Installed("share/quillon/gdnative_wrapper.go.tmpl"));
  const ProcessResult missing = Hidden({Installed("bin/quillc"), "generate", "--path", Path("installed/player")});
  EXPECT_EQ(missing.exit_status, 1);
  EXPECT_EQ(missing.err, "quillc: error: open " + Installed("share/quillon/gdnative_wrapper.go.tmpl") +
                             ": no such file or directory\n");
}

// One version, the project's, throughout: quillc version, the SONAME and
// file name of libquillon.so, the pkg-config file and the CMake package.
TEST_F(InstallTest, EveryPartCarriesTheProjectsVersion) {
  const ProcessResult version = Hidden({Installed("bin/quillc"), "version"});
  ASSERT_EQ(version.exit_status, 0) << Output(version);
  EXPECT_TRUE(version.out.starts_with("quillc v" QUILLON_VERSION "-")) << version.out;

  const std::string so = Installed("lib/libquillon.so");
  EXPECT_EQ(fs::read_symlink(so), "libquillon.so." QUILLON_VERSION_MAJOR_MINOR);
  EXPECT_EQ(fs::read_symlink(so + "." QUILLON_VERSION_MAJOR_MINOR), "libquillon.so." QUILLON_VERSION);
  const ProcessResult dynamic = RunProcess({QUILLON_READELF, "-d", so});
  EXPECT_NE(dynamic.out.find("Library soname: [libquillon.so." QUILLON_VERSION_MAJOR_MINOR "]"), std::string::npos)
      << dynamic.out;

  ProcessOptions pc;
  pc.env["PKG_CONFIG_PATH"] = Installed("lib/pkgconfig");
  const ProcessResult modversion = Hidden({QUILLON_PKG_CONFIG, "--modversion", "quillon"}, pc);
  EXPECT_EQ(modversion.out, QUILLON_VERSION "\n") << Output(modversion);

  // The CMake package accepts exactly its version and refuses the next
  // minor one.
  temp_.WriteFile("version_probe/CMakeLists.txt",
                  "cmake_minimum_required(VERSION 3.25)\nproject(probe NONE)\n"
                  "find_package(quillon ${WANT} CONFIG REQUIRED)\nmessage(STATUS \"quillon=${quillon_VERSION}\")\n");
  const auto configure = [&](const std::string& want) {
    fs::remove_all(Path("version_probe/build"));
    return Hidden({QUILLON_CMAKE, "-S", Path("version_probe"), "-B", Path("version_probe/build"),
                   "-DCMAKE_PREFIX_PATH=" + prefix_, "-DWANT=" + want});
  };
  const ProcessResult found = configure(QUILLON_VERSION);
  EXPECT_EQ(found.exit_status, 0) << Output(found);
  EXPECT_NE(found.out.find("-- quillon=" QUILLON_VERSION "\n"), std::string::npos) << Output(found);
  const std::string major = QUILLON_VERSION_MAJOR_MINOR;
  const std::string next_minor =
      major.substr(0, major.find('.')) + "." + std::to_string(std::stoi(major.substr(major.find('.') + 1)) + 1);
  EXPECT_NE(configure(next_minor).exit_status, 0) << next_minor;
}

// The installed name of a public header of this tree: runtime/ is quillon/.
std::vector<std::string> InstalledNames(const std::vector<std::string>& headers) {
  std::vector<std::string> names;
  for (const std::string& header : headers) names.push_back("quillon/" + header.substr(header.find('/') + 1));
  return names;
}

// Only the public headers are installed, all under include/quillon, and
// each compiles on its own with nothing but the installed include directory,
// included as a user includes it (<quillon/...>); the C ones as strict C too.
TEST_F(InstallTest, EachPublicHeaderCompilesOnItsOwn) {
  const fs::path include = Installed("include");
  std::vector<std::string> installed;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(include)) {
    const fs::path extension = entry.path().extension();
    if (extension == ".h" || extension == ".hpp") {
      installed.push_back(entry.path().lexically_relative(include).string());
    }
  }
  std::vector<std::string> c_headers = InstalledNames(Words(QUILLON_PUBLIC_C_HEADERS));
  std::vector<std::string> public_headers = c_headers;
  for (const std::string& header : InstalledNames(Words(QUILLON_PUBLIC_CXX_HEADERS))) public_headers.push_back(header);
  std::sort(installed.begin(), installed.end());
  std::sort(public_headers.begin(), public_headers.end());
  EXPECT_EQ(installed, public_headers);

  struct Compiler {
    std::string program;
    std::vector<std::string> flags;
  };
  const Compiler cxx{QUILLON_CXX_COMPILER, {"-x", "c++", "-std=c++20", "-Wall", "-Wextra", "-Werror"}};
  const Compiler c{QUILLON_C_COMPILER, {"-x", "c", "-std=c11", "-pedantic", "-Wall", "-Wextra", "-Werror"}};
  for (const std::string& header : installed) {
    std::vector<Compiler> compilers{cxx};
    if (std::find(c_headers.begin(), c_headers.end(), header) != c_headers.end()) compilers.push_back(c);
    for (const Compiler& compiler : compilers) {
      // The header is included twice by the line a user writes, from a file
      // of its own (so the include guard is tried too), before a declaration
      // (a C translation unit may not be empty).
      const std::string user = Path("headers/" + header + ".use");
      temp_.WriteFile("headers/" + header + ".use",
                      "#include <" + header + ">\n#include <" + header + ">\ntypedef int header_user;\n");
      std::vector<std::string> argv{compiler.program};
      argv.insert(argv.end(), compiler.flags.begin(), compiler.flags.end());
      for (const std::string& arg : {std::string("-fsyntax-only"), "-I" + include.string(), user}) argv.push_back(arg);
      const ProcessResult r = Hidden(argv);
      EXPECT_EQ(r.exit_status, 0) << header << " with " << compiler.program << "\n" << Output(r);
    }
  }
}

// A C++ project finds the installed package and builds examples/cpp's Player
// twice, against libquillon.so and with libquillon.a linked whole, and the
// same sources build a third time with nothing but what pkg-config says of
// the installed quillon.pc; the engine runs tests/godot's script on each.
TEST_F(InstallTest, ACppProjectBuildsTheExampleClassForTheEngine) {
  ASSERT_NE(std::string(QUILLON_GODOT_SERVER), "") << "godot3-server is not installed (run scripts/setup)";
  Copy(QUILLON_CPP_PROJECT, Path("project"));
  for (const char* file : {"examples/cpp/player.h", "examples/cpp/player.cpp", "examples/cpp/register_player.cpp",
                           "tests/godot/no_init_library.cpp"}) {
    Copy(std::string(QUILLON_SOURCE_DIR) + "/" + file, Path(std::string("project/src/") + file));
  }
  Copy(QUILLON_SOURCE_DIR "/tests/godot/project", Path("godot_project"));

  const ProcessResult configured =
      Hidden({QUILLON_CMAKE, "-S", Path("project"), "-B", Path("project/build"), "-DCMAKE_BUILD_TYPE=Release",
              "-DCMAKE_PREFIX_PATH=" + prefix_, "-DCMAKE_CXX_COMPILER=" QUILLON_CXX_COMPILER,
              "-DQUILLON_EXPECTED_VERSION=" QUILLON_VERSION});
  ASSERT_EQ(configured.exit_status, 0) << Output(configured);
  const ProcessResult built = Hidden({QUILLON_CMAKE, "--build", Path("project/build"), "-j", "4"});
  ASSERT_EQ(built.exit_status, 0) << Output(built);

  ProcessOptions pc;
  pc.env["PKG_CONFIG_PATH"] = Installed("lib/pkgconfig");
  const ProcessResult flags = Hidden({QUILLON_PKG_CONFIG, "--cflags", "--libs", "quillon"}, pc);
  ASSERT_EQ(flags.exit_status, 0) << Output(flags);
  std::vector<std::string> compile{QUILLON_CXX_COMPILER, "-std=c++20", "-shared", "-fPIC", "-I" + Path("project/src"),
                                   "-o", Path("project/build/libplayer_pc.so"),
                                   Path("project/src/examples/cpp/player.cpp"),
                                   Path("project/src/examples/cpp/register_player.cpp"), "-Wl,--no-undefined"};
  for (const std::string& flag : Words(flags.out)) compile.push_back(flag);
  const ProcessResult compiled = Hidden(compile);
  ASSERT_EQ(compiled.exit_status, 0) << Output(compiled);

  // The engine, too, runs with the tree hidden.
  const std::string godot = HiddenGodot();
  for (const char* player : {"libplayer_shared.so", "libplayer_static.so", "libplayer_pc.so"}) {
    const ProcessResult r = testsupport::RunGodotProject(
        godot, Path(std::string("godot_run/") + player), Path("godot_project"),
        {{"player.gdnlib", Path(std::string("project/build/") + player)},
         {"no_init.gdnlib", Path("project/build/libno_init.so")}},
        "test.gd");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(quillon godot: (\d+) passed, (\d+) failed)")))
        << player << "\n" << Output(r);
    EXPECT_EQ(std::stoi(m[2]), 0) << player << "\n" << Output(r);
    EXPECT_GE(std::stoi(m[1]), 18) << player << "\n" << Output(r);
    EXPECT_EQ(r.exit_status, 0) << player << "\n" << Output(r);

    // The library neither exports nor needs the call layer or the instance
    // callbacks (go_*, cgo_*): they stay inside libquillon.
    const ProcessResult symbols =
        RunProcess({QUILLON_READELF, "--dyn-syms", "-W", Path(std::string("project/build/") + player)});
    std::smatch bridge;
    EXPECT_FALSE(std::regex_search(symbols.out, bridge, std::regex(R"(\s(c?go_\w+))"))) << player << ": " << bridge[1];
  }
  const ProcessResult needed = RunProcess({QUILLON_READELF, "-d", Path("project/build/libplayer_shared.so")});
  EXPECT_NE(needed.out.find("Shared library: [libquillon.so." QUILLON_VERSION_MAJOR_MINOR "]"), std::string::npos)
      << needed.out;
}

// A Go game as a user builds one on the installed tree: examples/player,
// its go.mod pointing at the binding's installed sources, built into its
// project by the installed quillc build (generate, then -buildmode=c-shared
// with cgo reading the installed quillon.pc). The library holds libquillon
// whole, exports the engine's entry points, and the engine plays the
// example's script on it.
TEST_F(InstallTest, AGoGameBuildsAgainstTheInstalledBinding) {
  ASSERT_NE(std::string(QUILLON_GODOT_SERVER), "") << "godot3-server is not installed (run scripts/setup)";
  const std::string binding = Installed("share/gocode/src/" QUILLON_GO_MODULE);
  EXPECT_EQ(FilesUnder(binding), FilesUnder(QUILLON_SOURCE_DIR "/binding"));

  Copy(QUILLON_SOURCE_DIR "/examples/player", Path("game"));
  fs::remove(Path("game/game_registrable.gen.go"));
  const std::optional<std::string> go_mod = ReadFile(Path("game/go.mod"));
  ASSERT_TRUE(go_mod.has_value());
  const std::regex replace_line("(\nreplace " QUILLON_GO_MODULE " => )[^\n]*");
  ASSERT_TRUE(std::regex_search(*go_mod, replace_line)) << *go_mod;
  temp_.WriteFile("game/go.mod", std::regex_replace(*go_mod, replace_line, "$1" + binding));
  // The installed quillc finds Go, the installed quillon.pc and its
  // template by itself; it writes the library and the project's files.
  ProcessOptions go = GoOffline();
  go.working_dir = Path("game");
  go.env["XDG_CACHE_HOME"] = Path("cache");
  const ProcessResult built = Hidden({Installed("bin/quillc"), "build", "--project", "project"}, go);
  ASSERT_EQ(built.exit_status, 0) << Output(built);
  EXPECT_NE(built.out.find("registered Hero (KinematicBody2D): "), std::string::npos) << Output(built);
  const std::string library = Path("game/project/bin/libgame.so");

  // libquillon is inside, not beside: the entry points are the library's
  // own exports and it needs no libquillon.so.
  const ProcessResult symbols = RunProcess({QUILLON_READELF, "--dyn-syms", "-W", library});
  for (const char* entry : {"godot_gdnative_init", "godot_nativescript_init", "godot_nativescript_terminate",
                            "godot_gdnative_terminate"}) {
    const std::regex exported(std::string(R"(FUNC +GLOBAL +DEFAULT +\d+ )") + entry + "\n");
    EXPECT_TRUE(std::regex_search(symbols.out, exported)) << entry << "\n" << symbols.out;
  }
  const ProcessResult needed = RunProcess({QUILLON_READELF, "-d", library});
  EXPECT_EQ(needed.out.find("libquillon"), std::string::npos) << needed.out;

  const ProcessResult r =
      testsupport::RunGodotProject(HiddenGodot(), Path("godot_run"), Path("game/project"), {}, "main.gd");
  for (const char* line : {"main.gd: greeting: hello, hero\n", "main.gd: lives after a hit: 2\n",
                           "main.gd: the hero was hit for 1\n", "main.gd: done\n"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << Output(r);
  }
  EXPECT_EQ(r.exit_status, 0) << Output(r);
}

}  // namespace
