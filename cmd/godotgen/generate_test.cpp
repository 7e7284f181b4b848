#include "cmd/godotgen/generate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace godotgen {
namespace {
namespace fs = std::filesystem;

const fs::path kTestdata = fs::path(GODOTGEN_SOURCE_DIR) / "testdata";

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class GenerateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("godotgen_test_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "godot");
    fs::copy(kTestdata / "package", dir_ / "godot");
    options_.api_path = (kTestdata / "mini_api.json").string();
    options_.package_dir = (dir_ / "godot").string();
    options_.template_path = (fs::path(GODOTGEN_SOURCE_DIR) / "templates" / kTemplateFileName).string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The generated files by name.
  std::map<std::string, std::string> Generated() const {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::directory_iterator(dir_ / "godot")) {
      const std::string name = entry.path().filename().string();
      if (name.size() > 7 && name.substr(name.size() - 7) == ".gen.go") out[name] = Read(entry.path());
    }
    return out;
  }

  fs::path dir_;
  GenerateOptions options_;
};

// The small dump has a class of each kind: the hand-written root with a
// method written by hand, a reference-counted class with a constructor, a
// base chain, singletons (one whose class name starts with "_"), enums of a
// class and of the global scope, constants, signals, a varargs method,
// Variant, object and packed arguments, an editor class, and clashes: a
// method named like the embedded base, parameters named like Go keywords
// and a constant named like a hand-written function; a class whose enum
// repeats its name (Timer), with a constant that the shortened name of an
// enum value would clash with, setters tied to their enum by a property and
// by name, and arguments named as an enum of their class or its base. Set
// GODOTGEN_UPDATE_GOLDEN=1 to rewrite the expected files after a change.
TEST_F(GenerateTest, SmallDumpGivesTheExpectedPackage) {
  base::Status s = Generate(options_);
  ASSERT_TRUE(s.ok()) << s.error().message();
  std::map<std::string, std::string> got = Generated();
  const fs::path golden = kTestdata / "golden";
  if (std::getenv("GODOTGEN_UPDATE_GOLDEN") != nullptr) {
    fs::remove_all(golden);
    fs::create_directories(golden);
    for (const auto& [name, text] : got) std::ofstream(golden / name, std::ios::binary) << text;
  }
  std::map<std::string, std::string> want;
  for (const auto& entry : fs::directory_iterator(golden)) {
    want[entry.path().filename().string()] = Read(entry.path());
  }
  ASSERT_EQ(got.size(), want.size());
  for (const auto& [name, text] : want) {
    ASSERT_TRUE(got.count(name)) << name;
    EXPECT_EQ(got[name], text) << name;
  }
}

// The rules the golden files show, stated: a repeated class name is written
// once unless the short name is wanted twice; a setter's value takes the
// enum its getter returns, and an argument named as an enum takes it.
TEST_F(GenerateTest, RepeatedPrefixDroppedAndSettersTakeTheirEnum) {
  ASSERT_TRUE(Generate(options_).ok());
  std::map<std::string, std::string> got = Generated();
  const std::string& timer = got["classes_t.gen.go"];
  for (std::string_view want : {
           "type TimerProcessMode int64",              // not TimerTimerProcessMode
           "\tTimerProcessPhysics   TimerProcessMode = 0",  // not TimerTimerProcessPhysics
           "\tTimerTimerProcessIdle TimerProcessMode = 1",  // TimerProcessIdle is the constant PROCESS_IDLE
           "\tTimerProcessIdle = 7",
           "func (o *Timer) SetTimerProcessMode(mode TimerProcessMode) {",   // by the property process_mode
           "func (o *Timer) SetTrackMode(track int64, mode TimerProcessMode) {",  // by is_track_mode
           "func (o *Timer) SetWaitTime(timeSec float64) {",
           "func (o *Timer) Start(pauseMode NodePauseMode) {",  // named as an enum of the base class
       }) {
    EXPECT_NE(timer.find(want), std::string::npos) << want;
  }
  EXPECT_NE(got["classes_n.gen.go"].find("func (o *Node) SetPauseMode(mode NodePauseMode) {"), std::string::npos);
  EXPECT_NE(got["classes_i.gen.go"].find("func (o *Image) Convert(format ImageFormat, flags int64) {"),
            std::string::npos);
}

TEST_F(GenerateTest, SameDumpSameBytesAndStaleFilesGo) {
  ASSERT_TRUE(Generate(options_).ok());
  std::map<std::string, std::string> first = Generated();
  std::ofstream(dir_ / "godot" / "class_gone.gen.go") << "package godot\n";
  ASSERT_TRUE(Generate(options_).ok());
  EXPECT_EQ(Generated(), first);
}

TEST_F(GenerateTest, ABadDumpChangesNothing) {
  ASSERT_TRUE(Generate(options_).ok());
  std::map<std::string, std::string> before = Generated();
  const fs::path bad = dir_ / "bad.json";
  std::ofstream(bad) << R"([{"name": "Node", "base_class": "Missing", "api_type": "core", "singleton": false,
    "singleton_name": "", "instanciable": true, "is_reference": false, "constants": {}, "properties": [],
    "signals": [], "methods": [{"name": "f", "return_type": "Nowhere", "is_virtual": false,
    "has_varargs": false, "is_const": false, "arguments": []}], "enums": []}])";
  options_.api_path = bad.string();
  base::Status s = Generate(options_);
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.error().message(), bad.string() + ": Node: unknown base class \"Missing\"");
  EXPECT_EQ(Generated(), before);
}

}  // namespace
}  // namespace godotgen
