// Regenerates binding/godot from the API description of the installed
// engine (godot3-server --gdnative-generate-json-api) in a scratch copy of
// the package, and compares the result with the committed files. A
// difference means the committed package is stale: `make godot-package`
// rewrites it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::RunProcess;

bool Generated(const fs::path& file) {
  const std::string name = file.filename().string();
  return name.size() > 7 && name.compare(name.size() - 7, 7, ".gen.go") == 0;
}

std::map<std::string, std::string> GeneratedFiles(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (Generated(entry.path())) files[entry.path().filename().string()] = ReadFile(entry.path()).value_or("");
  }
  return files;
}

TEST(GodotgenRegenerateTest, TheCommittedPackageIsWhatTheInstalledEngineGives) {
  ASSERT_NE(std::string(QUILLON_GODOT_SERVER), "") << "godot3-server is not installed (run scripts/setup)";
  testsupport::TempDir work;
  const fs::path api = fs::path(work.path()) / "api.json";
  // The engine writes the description, then may end abnormally on the way
  // out (it does in 3.2.3 headless): the file is what counts.
  testsupport::ProcessResult dumped =
      RunProcess({QUILLON_GODOT_SERVER, "--gdnative-generate-json-api", api.string()},
                 {.working_dir = work.path(), .env = {{"HOME", work.path()}}, .stdin_text = {}});
  ASSERT_TRUE(fs::exists(api)) << dumped.out << dumped.err;

  const fs::path committed = fs::path(QUILLON_SOURCE_DIR) / "binding" / "godot";
  const fs::path package = fs::path(work.path()) / "godot";
  fs::create_directories(package);
  for (const auto& entry : fs::directory_iterator(committed)) {
    if (entry.is_regular_file() && !Generated(entry.path())) fs::copy(entry.path(), package / entry.path().filename());
  }
  testsupport::ProcessResult generated =
      RunProcess({GODOTGEN_PATH, "--api", api.string(), "--out", package.string()});
  ASSERT_EQ(generated.exit_status, 0) << generated.err;

  const std::map<std::string, std::string> want = GeneratedFiles(committed);
  const std::map<std::string, std::string> got = GeneratedFiles(package);
  std::string stale;
  for (const auto& [name, text] : got) {
    auto it = want.find(name);
    if (it == want.end()) {
      stale += "  missing: " + name + "\n";
    } else if (it->second != text) {
      stale += "  differs: " + name + "\n";
    }
  }
  for (const auto& [name, text] : want) {
    if (got.find(name) == got.end()) stale += "  no longer generated: " + name + "\n";
  }
  EXPECT_EQ(stale, "") << "binding/godot is not what the installed engine's API description gives "
                          "(`make godot-package` regenerates it):\n"
                       << stale;
}

// The committed package compiles and passes gofmt and go vet (against the
// real gdnative package, with libquillon's pkg-config file of this build).
TEST(GodotgenRegenerateTest, TheCommittedPackageIsGofmtAndVetClean) {
  const std::string binding = std::string(QUILLON_SOURCE_DIR) + "/binding";
  testsupport::ProcessResult fmt = RunProcess({GOFMT_EXECUTABLE, "-l", binding + "/godot"});
  EXPECT_EQ(fmt.exit_status, 0) << fmt.err;
  EXPECT_EQ(fmt.out, "") << "not gofmt-clean";
  testsupport::ProcessOptions go;
  go.working_dir = binding;
  go.env = {{"GOCACHE", std::string(QUILLON_BINARY_DIR) + "/go/cache"},
            {"GOPATH", std::string(QUILLON_BINARY_DIR) + "/go/path"},
            {"GOFLAGS", "-mod=mod"},
            {"GOPROXY", "off"},
            {"GOTOOLCHAIN", "local"},
            {"PKG_CONFIG_PATH", std::string(QUILLON_BINARY_DIR) + "/pkgconfig"}};
  testsupport::ProcessResult vet = RunProcess({GO_EXECUTABLE, "vet", "./godot/"}, go);
  EXPECT_EQ(vet.exit_status, 0) << vet.out << vet.err;
}

}  // namespace
