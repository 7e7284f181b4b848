// generate in-process, with the template moved or broken through the
// command's recorded source location.
#include "cmd/quillc/generate_cmd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "codegen/template_location.h"

namespace quillc {
namespace {

namespace fs = std::filesystem;
using quillon::codegen::kTemplateFileName;

// One registered class with one method, enough for the scan to find a class and for the command to
// reach the template.
const char kGame[] = R"(package game

// godot::register
type Player struct{}

func (p *Player) Jump() {}
)";

class GenerateCmdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    root_ = fs::temp_directory_path() / ("generate-cmd-test-" + std::to_string(getpid()));
    fs::create_directories(root_ / "pkg");
    fs::create_directories(root_ / "src" / "cmd" / "generate" / "templates");
    Write(root_ / "pkg" / "game.go", kGame);
  }
  void TearDown() override { fs::remove_all(root_); }

  // The temporary stream closes at the end of the statement, so the text is in the file before
  // generate reads it.
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void WriteTemplate(const std::string& text) {
    Write(root_ / "src" / "cmd" / "generate" / "templates" / kTemplateFileName, text);
  }

  // Runs generate as if built from root_/src; returns the exit status.
  int Generate(const std::string& source_file = "") {
    // An empty argument stands for the source path under root_/src, whose template directory SetUp
    // creates but leaves without a template.
    GenerateCmd command(source_file.empty() ? (root_ / "src" / "codegen" / "template_location.cpp").string()
                                            : source_file);
    Console console{out_, err_, "quillc"};
    CommandResult result = command.Run(Context{(root_ / "pkg").string(), false}, console);
    error_ = result.error() ? result.error()->message() : "";
    return result.exit_status();
  }

  // The name is the package name from kGame followed by the suffix that Run adds, so it changes
  // with either of them.
  fs::path output() const { return root_ / "pkg" / "game_registrable.gen.go"; }

  fs::path root_;
  std::ostringstream out_, err_;
  std::string error_;
};

// The location itself resolves here; the run fails only when the template is opened. That comes
// before the output file is written and before the gofmt line is printed, hence the empty output.
TEST_F(GenerateCmdTest, MissingTemplateFailsWithTheOpenErrorAndWritesNothing) {
  EXPECT_EQ(Generate(), 1);
  EXPECT_EQ(error_, "open " + (root_ / "src" / "cmd" / "generate" / "templates" / kTemplateFileName).string() +
                        ": no such file or directory");
  EXPECT_FALSE(fs::exists(output()));
  EXPECT_EQ(out_.str(), "");
}

// A bare file name gives no directory to start from. The constructor keeps that error, and Run
// returns it behind its own prefix.
TEST_F(GenerateCmdTest, UnknownSourceLocationFails) {
  EXPECT_EQ(Generate("template_location.cpp"), 1);
  EXPECT_EQ(error_, "could not get GDNative template: could not get current file execution path");
  EXPECT_FALSE(fs::exists(output()));
}

// The action closes with one brace where two are needed. The expected text has no prefix because
// Run passes render errors on as they are.
TEST_F(GenerateCmdTest, TemplateParseErrorIsReturnedUnchanged) {
  WriteTemplate("package {{.Package}\n");
  EXPECT_EQ(Generate(), 1);
  EXPECT_EQ(error_, "template: gdnative_wrapper.go.tmpl:1: bad character U+007D '}'");
  EXPECT_FALSE(fs::exists(output()));
}

// The first run must succeed, which needs a working gofmt on PATH, so that there is an earlier
// file for the second run to spare.
TEST_F(GenerateCmdTest, FailedExecutionLeavesTheEarlierFileAsItWas) {
  WriteTemplate("package {{.Package}}\n");
  ASSERT_EQ(Generate(), 0) << error_;
  const std::string earlier = Read(output());
  ASSERT_EQ(earlier, "package game\n");

  // Fails halfway, after output has been produced.
  WriteTemplate("package {{.Package}}\n// {{range .Classes}}{{.GetBase}}{{.Nope}}{{end}}\n");
  // The first run printed its gofmt line here; without the reset the last check on out_ would
  // fail.
  out_.str("");
  EXPECT_EQ(Generate(), 1);
  // In 2:35 the 2 is the line and the 35 counts the characters before .Nope on it, from zero.
  EXPECT_EQ(error_,
            "template: gdnative_wrapper.go.tmpl:2:35: executing \"gdnative_wrapper.go.tmpl\" at <.Nope>: "
            "can't evaluate field Nope in type registry.Registrable");
  EXPECT_EQ(Read(output()), earlier);
  EXPECT_EQ(out_.str(), "") << "gofmt is not run";
  // The two entries are game.go and the generated file from the first run.
  size_t entries = std::distance(fs::directory_iterator(root_ / "pkg"), fs::directory_iterator());
  EXPECT_EQ(entries, 2u) << "no temporary file left behind";
}

}  // namespace
}  // namespace quillc
