#include "cmd/quillc/godot_project_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillc {
namespace {

TEST(GodotProjectFilesTest, AClassFileIsNamedAfterTheEngineNameInSnakeCase) {
  const struct {
    const char* engine_name;
    const char* file;
  } cases[] = {
      {"ArenaTurret", "arena_turret.gdns"}, {"Hero", "hero.gdns"},       {"HTTPServer", "http_server.gdns"},
      {"Player2D", "player2d.gdns"},        {"already_snake", "already_snake.gdns"}, {"AB", "ab.gdns"},
      {"Layers2DRender", "layers2d_render.gdns"},
  };
  for (const auto& c : cases) EXPECT_EQ(GdnsFileName(c.engine_name), c.file) << c.engine_name;
}

TEST(GodotProjectFilesTest, PathsInsideTheProjectBecomeResourcePaths) {
  EXPECT_EQ(ResourcePath("/p/project", "/p/project/bin/libgame.so"), "res://bin/libgame.so");
  EXPECT_EQ(ResourcePath("/p/project/", "/p/project/game.gdnlib"), "res://game.gdnlib");
  EXPECT_EQ(ResourcePath("/p/project", "/p/project2/libgame.so"), "/p/project2/libgame.so");
  EXPECT_EQ(ResourcePath("/p/project", "/elsewhere/libgame.so"), "/elsewhere/libgame.so");
}

TEST(GodotProjectFilesTest, EveryWrittenFileBeginsWithTheMarker) {
  const std::string gdnlib = GdnlibText("game", {{"X11.64", "res://bin/libgame.so"}});
  const std::string gdns = GdnsText("game", "Hero", "res://game.gdnlib");
  for (const std::string& text : {gdnlib, gdns}) EXPECT_EQ(text.rfind(kWrittenMarker, 0), 0u) << text;
  EXPECT_NE(gdnlib.find("\nreloadable=false\n"), std::string::npos) << gdnlib;
  EXPECT_NE(gdnlib.find("\n[entry]\n\nX11.64=\"res://bin/libgame.so\"\n"), std::string::npos) << gdnlib;
  EXPECT_NE(gdns.find("\nclass_name = \"Hero\"\n"), std::string::npos) << gdns;
}

// A path may hold any character; the engine reads the quoted text back
// as the path (a quote or a backslash left bare ends or bends the string).
TEST(GodotProjectFilesTest, PathsAndNamesAreQuotedAsTheEngineReadsThem) {
  const std::string gdnlib = GdnlibText("game", {{"X11.64", "/my games/we\"ird\\dir/libgame.so"}});
  EXPECT_NE(gdnlib.find("\nX11.64=\"/my games/we\\\"ird\\\\dir/libgame.so\"\n"), std::string::npos) << gdnlib;
  const std::string gdns = GdnsText("game", "Hero", "res://a\"b.gdnlib");
  EXPECT_NE(gdns.find("[ext_resource path=\"res://a\\\"b.gdnlib\" type="), std::string::npos) << gdns;
}

class ProjectUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("project-update-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path dir_;
};

// Two game packages built into one project: each build keeps to its own
// files, neither removing nor replacing the other's.
TEST_F(ProjectUpdateTest, TheBuildOfOnePackageLeavesAnotherPackagesFilesAlone) {
  const ProjectFile foo{"foo.gdns", GdnsText("alpha", "Foo", "res://alpha.gdnlib")};
  ASSERT_TRUE(UpdateProjectFiles(dir_.string(), "alpha", {foo}).ok());

  const ProjectFile qux{"qux.gdns", GdnsText("beta", "Qux", "res://beta.gdnlib")};
  base::Result<ProjectUpdate> beta = UpdateProjectFiles(dir_.string(), "beta", {qux});
  ASSERT_TRUE(beta.ok()) << beta.error().message();
  EXPECT_EQ(beta->removed, std::vector<std::string>{});
  EXPECT_EQ(Read("foo.gdns"), foo.content);

  base::Result<ProjectUpdate> clash =
      UpdateProjectFiles(dir_.string(), "beta", {qux, {"foo.gdns", GdnsText("beta", "Foo", "res://beta.gdnlib")}});
  ASSERT_FALSE(clash.ok());
  EXPECT_EQ(clash.error().message(), (dir_ / "foo.gdns").string() +
                                         " was written by quillc build for Go package alpha, which leaves it "
                                         "alone: remove it if that package is gone (renamed), or give the class "
                                         "another engine name, and build again");
  EXPECT_EQ(Read("foo.gdns"), foo.content);

  // Its own stale files the build still removes, reported in name order
  // whatever order the directory lists them in.
  std::vector<ProjectFile> many = {foo};
  for (const char* name : {"foxtrot", "charlie", "echo", "alpha", "delta", "bravo"}) {
    many.push_back({std::string(name) + ".gdns", GdnsText("alpha", name, "res://alpha.gdnlib")});
  }
  ASSERT_TRUE(UpdateProjectFiles(dir_.string(), "alpha", many).ok());
  base::Result<ProjectUpdate> alone = UpdateProjectFiles(dir_.string(), "alpha", {});
  ASSERT_TRUE(alone.ok()) << alone.error().message();
  EXPECT_EQ(alone->removed, (std::vector<std::string>{"alpha.gdns", "bravo.gdns", "charlie.gdns", "delta.gdns",
                                                      "echo.gdns", "foo.gdns", "foxtrot.gdns"}));
  EXPECT_EQ(Read("qux.gdns"), qux.content);
}

}  // namespace
}  // namespace quillc
