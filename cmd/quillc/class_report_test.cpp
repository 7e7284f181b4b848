/*
 * Checks the exact text of a class entry, tabs and blank lines included. Each test fills a
 * registryClass by hand, renders it through Entry into a string and compares the whole result:
 * once with nothing set, once with every section present. The arena is declared before the class
 * that points to its records, so it outlives it.
 */
#include "cmd/quillc/class_report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/arena.h"
#include "model/registry_class.h"
#include "model/registry_constructor.h"
#include "model/registry_method.h"
#include "model/registry_property.h"
#include "model/registry_signal.h"

namespace quillc {
namespace {

using namespace gdnative::registry;

std::string Entry(std::string_view name, const Registrable& registrable) {
  std::ostringstream out;
  WriteClassEntry(out, name, registrable);
  return out.str();
}

TEST(ClassReportTest, BareClassKeepsConstructorAndDestructorLines) {
  registryClass bare("", "");
  EXPECT_EQ(Entry("Player", bare),
            "Found Structure: Player\n"
            "\tConstructor:\n\t\t\n"
            "\tDestructor:\n\t\t\n"
            "\n");
}

TEST(ClassReportTest, FullClass) {
  base::Arena arena;
  // The second argument, Hero, shows up nowhere in the expected entry: the heading takes the name
  // passed to Entry.
  registryClass player("godot.Node2D", "Hero");
  // Speed has an alias and Lives has none, yet both are listed by their name, so the alias must
  // not leak into the entry.
  player.AddProperty(arena.New<registryProperty>(registryProperty::Fields{.name = "Speed", .alias = "speed"}));
  player.AddProperty(arena.New<registryProperty>(registryProperty::Fields{.name = "Lives"}));
  player.SetConstructor(arena.New<registryConstructor>("Player", "NewPlayer"));
  player.SetDestructor(arena.New<registryDestructor>("Player", "DestroyPlayer"));
  // A method without return values keeps the space after its parentheses, so the expected line is
  // "func Ready() " with a trailing blank.
  player.AddMethod(arena.New<registryMethod>("Player", "Ready", "", std::vector<const registryMethodParam*>{},
                                             std::vector<const registryMethodReturnValue*>{}));
  player.AddMethod(arena.New<registryMethod>(
      "Player", "Split", "", std::vector<const registryMethodParam*>{arena.New<registryMethodParam>("s", "string")},
      std::vector<const registryMethodReturnValue*>{arena.New<registryMethodReturnValue>("string"),
                                                    arena.New<registryMethodReturnValue>("error")}));
  // The quotes belong to the signal names. Hit comes before died in the output, so signals keep
  // the order in which they were added and are not sorted.
  player.AddSignal(arena.New<registrySignal>("\"hit\"", "", ""));
  player.AddSignal(arena.New<registrySignal>("\"died\"", "", ""));
  EXPECT_EQ(Entry("Player", player),
            "Found Structure: Player(godot.Node2D)\n"
            "\tProperties:\n\t\tSpeed\n\t\tLives\n"
            "\tConstructor:\n\t\tfunc NewPlayer() *Player\n"
            "\tDestructor:\n\t\tfunc DestroyPlayer()\n"
            "\tMethods:\n\t\tfunc Ready() \n\t\tfunc Split(s string) string, error\n"
            "\tSignals:\n\t\tsignal \"hit\"\t\tsignal \"died\"\n");
}

}  // namespace
}  // namespace quillc
