// A Go class that calls the engine through the generated classes of
// binding/godot, inside godot3-server: it adds a Sprite and moves it, finds
// and casts it, sets enums through typed setters, reads
// Engine.get_version_info(), reads Arrays, connects a signal of an engine
// object to its own method with a bound Array, loads a resource, holds an
// Image and hands it to an ImageTexture that the sprite takes, calls a group
// through a varargs method, frees what it made and drops the references;
// the engine's object count ends where it started. And a Go class whose
// properties hold engine objects, set from scene files and scripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/godot_project.h"

namespace {

namespace fs = std::filesystem;

TEST(TypedClassesTest, AGoClassCallsTheEngineThroughTypedClasses) {
  ASSERT_NE(std::string(QUILLON_GODOT_SERVER), "") << "godot3-server is not installed (run scripts/setup)";
  const testsupport::ProcessResult r =
      testsupport::RunGodotProject(QUILLON_GODOT_SERVER, QUILLON_GODOT_WORK_DIR, QUILLON_GODOT_PROJECT,
                                   {{"typed.gdnlib", QUILLON_TYPED_LIBRARY}}, "test.gd");
  std::vector<std::string> lines;
  std::istringstream out(r.out);
  for (std::string line; std::getline(out, line);) {
    if (line.rfind("typed: ", 0) == 0 && line.rfind("typed: objects", 0) != 0) lines.push_back(line);
  }
  const std::vector<std::string> want = {
      "typed: sprite position (3, 4)",
      "typed: seen from the script (3, 4)",
      "typed: found Sprite sprite=true at {3 4} camera=false missing=true cast=false",
      "typed: pause modes enum=true constant=1 stop=true timer physics=true",
      "typed: pause mode seen from the script 0",
      "typed: engine 3.2",
      "typed: collections joined group=true children=1",
      "typed: go values holder=true wrong=false self=true sprite=false nil=false path=true as Node; "
      "get_node: the node at \"Sprite\" is a Sprite, not a Camera2D; "
      "get_node: the node at \"Sprite\" is a Sprite, not a *typed.Holder; "
      "get_node: the node at \"Held\" is a Node (*typed.Holder), not a *typed.Checker; "
      "get_node: Node2D has no node \"Missing\"",
      "typed: connect 0",
      "typed: renamed bound:Renamed",
      "typed: loaded Resource thing",
      "typed: image held True 2x3",
      "typed: texture ImageTexture 2x3",
      "typed: call group nil result=true",
      "typed: renamed bound:Renamed,group:Renamed",
      "typed: deferred set=<nil> call=<nil>; "
      "set_deferred of visible: argument 1: gdnative: a value of Go type chan int has no engine type: nil instead; "
      "call_deferred of set_name: argument 1: gdnative: a value of Go type struct {} has no engine type: nil instead; "
      "call_group of set_name: argument 1: gdnative: a value of Go type func() has no engine type: nil instead; "
      "visible still true",
      "typed: children after freeing 0",
      "typed: image released True",
  };
  EXPECT_EQ(lines, want) << "stdout:\n" << r.out << "\nstderr:\n" << r.err;

  // No engine object leaked: the count after is the count before.
  size_t at = r.out.find("typed: objects before ");
  ASSERT_NE(at, std::string::npos) << r.out << r.err;
  std::istringstream counts(r.out.substr(at + 22));
  long before = -1, after = -2;
  std::string word;
  counts >> before >> word >> after;
  EXPECT_EQ(before, after) << r.out;
  EXPECT_EQ(r.err.find("SCRIPT ERROR"), std::string::npos) << r.err;
}

// Properties that hold engine objects: registered as objects offered from
// the resources of their class, set from a scene file (a PackedScene, then
// instanced from Go), read back by the script; a value of another class is
// refused with an error naming the property and the class, and the field
// keeps its value.
TEST(TypedClassesTest, ObjectPropertiesTakeTheirClassOnly) {
  ASSERT_NE(std::string(QUILLON_GODOT_SERVER), "") << "godot3-server is not installed (run scripts/setup)";
  const testsupport::ProcessResult r = testsupport::RunGodotProject(
      QUILLON_GODOT_SERVER, std::string(QUILLON_GODOT_WORK_DIR) + "_holder", QUILLON_GODOT_PROJECT,
      {{"typed.gdnlib", QUILLON_TYPED_LIBRARY}}, "holder.gd");
  std::vector<std::string> lines;
  std::istringstream out(r.out);
  for (std::string line; std::getline(out, line);) {
    if (line.rfind("holder: ", 0) == 0) lines.push_back(line);
  }
  const std::vector<std::string> want = {
      "holder: registered type=17 hint=17 hint_string=PackedScene",
      "holder: icon registered type=17 hint=17 hint_string=Texture",
      "holder: object types are 17 and 17",
      "holder: from the scene part=PackedScene icon=nil buddy=nil",
      "holder: spawned Part Node2D",
      "holder: child position (5, 6)",
      "holder: read by the script res://part.tscn",
      "holder: after a Resource part=PackedScene icon=nil buddy=nil",
      "holder: after an int part=PackedScene icon=nil buddy=nil",
      "holder: texture and null part=nil icon=ImageTexture buddy=nil",
      "holder: buddy read by the script Buddy",
      "holder: buddy after a texture part=nil icon=ImageTexture buddy=Node",
      "holder: wrong scene part=nil icon=nil buddy=nil",
  };
  EXPECT_EQ(lines, want) << "stdout:\n" << r.out << "\nstderr:\n" << r.err;
  for (const char* refusal : {
           "property Part takes a PackedScene, not a Resource: it keeps its value",
           "property Icon takes a Texture, not a PackedScene: it keeps its value",
           "property Part takes a PackedScene, not an int: it keeps its value",
           "property Buddy takes a Node, not an ImageTexture: it keeps its value",
       }) {
    EXPECT_NE(r.err.find(refusal), std::string::npos) << refusal << "\n" << r.err;
  }
  EXPECT_EQ(r.err.find("SCRIPT ERROR"), std::string::npos) << r.err;
}

}  // namespace
