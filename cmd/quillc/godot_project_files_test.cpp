/*
 * Checks the functions that only compute names and text, without touching the file system: class
 * file names, resource paths, and the marker and key lines of the two generated formats.
 */
#include "cmd/quillc/godot_project_files.h"

#include <gtest/gtest.h>

namespace quillc {
namespace {

// The cases cover a run of capitals before a word (HTTPServer), a run that ends the name (AB), and
// capitals after a digit, where Layers2DRender breaks before the R but not before the D.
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
  // Shares the project's path as a text prefix but is a sibling directory, so it must stay
  // absolute.
  EXPECT_EQ(ResourcePath("/p/project", "/p/project2/libgame.so"), "/p/project2/libgame.so");
  EXPECT_EQ(ResourcePath("/p/project", "/elsewhere/libgame.so"), "/elsewhere/libgame.so");
}

TEST(GodotProjectFilesTest, EveryWrittenFileBeginsWithTheMarker) {
  const std::string gdnlib = GdnlibText("game", {{"X11.64", "res://bin/libgame.so"}});
  const std::string gdns = GdnsText("game", "Hero", "res://game.gdnlib");
  for (const std::string& text : {gdnlib, gdns}) EXPECT_EQ(text.rfind(kWrittenMarker, 0), 0u) << text;
  // The leading newline in the searched text pins the setting to the start of a line.
  EXPECT_NE(gdnlib.find("\nreloadable=false\n"), std::string::npos) << gdnlib;
  EXPECT_NE(gdnlib.find("\n[entry]\n\nX11.64=\"res://bin/libgame.so\"\n"), std::string::npos) << gdnlib;
  EXPECT_NE(gdns.find("\nclass_name = \"Hero\"\n"), std::string::npos) << gdns;
}

}  // namespace
}  // namespace quillc
