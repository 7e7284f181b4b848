// The Debian package as make deb builds it (CPack), never installed on this
// machine: unpacked with dpkg-deb into a temporary directory, its file list,
// control fields and lintian's verdict checked, and the unpacked tool run.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/install/installed_tree.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::RunProcess;

// Adjacent literals join at compile time, so a version of 1.2.3 gives quillon_1.2.3_amd64.deb. The
// name has to match the file CPack writes, or SetUp stops every test in the fixture.
const char kDebName[] = "quillon_" QUILLON_VERSION "_amd64.deb";

std::string Output(const ProcessResult& r) {
  return "exit " + std::to_string(r.exit_status) + "\nstdout:\n" + r.out + "\nstderr:\n" + r.err;
}

// Each test packs a package of its own: SetUp runs CPack into temp_ and leaves the file's path in
// deb_, which the tests hand to dpkg-deb or lintian. A fatal failure in SetUp keeps the test body
// from running, so a body can rely on the package being there.
class DebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // CPack reads the configuration from the build directory, which must be configured beforehand;
    // -B sends the package to the temporary directory instead.
    const ProcessResult packed = RunProcess({QUILLON_CPACK, "-G", "DEB", "--config",
                                             QUILLON_BUILD_DIR "/CPackConfig.cmake", "-B", Path("out")});
    ASSERT_EQ(packed.exit_status, 0) << Output(packed);
    deb_ = Path(std::string("out/") + kDebName);
    ASSERT_TRUE(fs::exists(deb_)) << "no " << kDebName << "\n" << Output(packed);
  }

  std::string Path(const std::string& relative) const { return (fs::path(temp_.path()) / relative).string(); }
  // Asked for a single field, dpkg-deb prints the bare value and a newline, hence the "\n" in the
  // expected strings. The check is an EXPECT because gtest's ASSERT macros can't be used in a
  // function that returns a value.
  std::string Field(const std::string& name) const {
    const ProcessResult r = RunProcess({QUILLON_DPKG_DEB, "--field", deb_, name});
    EXPECT_EQ(r.exit_status, 0) << Output(r);
    return r.out;
  }

  testsupport::TempDir temp_;
  std::string deb_;
};

TEST_F(DebTest, ControlFieldsNameThePackageAndWhatItNeeds) {
  EXPECT_EQ(Field("Package"), "quillon\n");
  EXPECT_EQ(Field("Version"), QUILLON_VERSION "\n");
  EXPECT_EQ(Field("Architecture"), "amd64\n");
  EXPECT_EQ(Field("Recommends"), "golang-go\n");
  EXPECT_NE(Field("Maintainer"), "\n");
  EXPECT_NE(Field("Description"), "\n");
  // The libraries the programs link, as dpkg-shlibdeps finds them: the C and
  // C++ runtime (and fmt, for quillc), nothing of the Go toolchain.
  const std::string depends = Field("Depends");
  // Each entry ends at "(>=", so a version bound must be present but its number may differ between
  // build machines.
  for (const char* library : {"libc6 (>=", "libstdc++6 (>=", "libgcc-s1 (>="}) {
    EXPECT_NE(depends.find(library), std::string::npos) << depends;
  }
  EXPECT_EQ(depends.find("golang"), std::string::npos) << depends;
}

TEST_F(DebTest, HoldsTheInstalledTreeUnderUsr) {
  const std::string root = Path("root");
  // -x extracts only the file tree: no maintainer script runs and the package database isn't
  // touched.
  const ProcessResult unpacked = RunProcess({QUILLON_DPKG_DEB, "-x", deb_, root});
  ASSERT_EQ(unpacked.exit_status, 0) << Output(unpacked);
  std::set<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    // Symbolic links to files count as files here, which is how the libquillon.so links get into
    // the set. Paths lose the root, as in usr/bin/quillc.
    if (!entry.is_directory()) files.insert(entry.path().lexically_relative(root).string());
  }
  for (const std::string& want : {
           "usr/bin/quillc",
           "usr/share/quillon/gdnative_wrapper.go.tmpl",
           "usr/lib/libquillon.a",
           "usr/lib/libquillon.so",
           "usr/lib/libquillon.so." QUILLON_VERSION_MAJOR_MINOR,
           "usr/lib/libquillon.so." QUILLON_VERSION,
           "usr/lib/pkgconfig/quillon.pc",
           "usr/lib/cmake/quillon/quillonConfig.cmake",
           "usr/lib/cmake/quillon/quillonConfigVersion.cmake",
           "usr/lib/cmake/quillon/quillonTargets.cmake",
           "usr/include/quillon/quillon.hpp",
           "usr/include/quillon/quillon.h",
           "usr/include/quillon/classes/class_builder.h",
           "usr/include/quillon/nativescript/registration_api.h",
           "usr/include/quillon/engine/godot_api.h",
           "usr/share/doc/quillon/copyright",
           "usr/share/doc/quillon/changelog.gz",
           "usr/share/man/man1/quillc.1.gz",
       }) {
    EXPECT_EQ(files.count(want), 1u) << want;
  }
  // The Go binding's sources, every one, where Debian keeps Go sources.
  const fs::path binding = QUILLON_SOURCE_DIR "/binding";
  const std::string gocode = "usr/share/gocode/src/" QUILLON_GO_MODULE "/";
  // Walking the source directory means a file added to the binding is required in the package
  // without an edit here.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(binding)) {
    if (entry.is_regular_file()) {
      const std::string want = gocode + entry.path().lexically_relative(binding).string();
      EXPECT_EQ(files.count(want), 1u) << want;
    }
  }
  EXPECT_EQ(files.count(gocode + "go.mod"), 1u);
  for (const std::string& file : files) {
    // This applies to the binding's files too: one with "testing" in its path would be demanded by
    // the loop above and refused here.
    EXPECT_TRUE(file.starts_with("usr/")) << file;
    EXPECT_EQ(file.find("testing"), std::string::npos) << file;
  }

  // The unpacked tool reads the unpacked template, with this tree hidden.
  const std::string hide = installtest::WriteHideScript(Path("bin"));
  // The tool gets a copy because the original lies in the tree being hidden, and because generate
  // writes into the package directory.
  installtest::Copy(QUILLON_SOURCE_DIR "/examples/player", Path("player"));
  const ProcessResult generated =
      installtest::RunHidden(hide, {root + "/usr/bin/quillc", "generate", "--path", Path("player")});
  EXPECT_EQ(generated.exit_status, 0) << Output(generated);
  EXPECT_TRUE(fs::exists(Path("player/game_registrable.gen.go")));
}

TEST_F(DebTest, LintianFindsNoErrors) {
  // --no-cfg keeps the machine's lintian configuration out of the verdict; warnings alone don't
  // fail the run.
  const ProcessResult r = RunProcess({QUILLON_LINTIAN, "--no-cfg", "--fail-on", "error", deb_});
  EXPECT_EQ(r.exit_status, 0) << Output(r);
  // This search needs a preceding newline, so it misses an error on the very first line; the next
  // check covers that one.
  EXPECT_EQ(r.out.find("\nE: "), std::string::npos) << Output(r);
  EXPECT_FALSE(r.out.starts_with("E: ")) << Output(r);
}

}  // namespace
