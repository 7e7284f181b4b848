/*
 * Checks the exact text of a class entry at its two extremes: a class with nothing set and one
 * with every section filled. Both tests build a RegistryClass by hand and compare the whole
 * string, so tabs, blank lines and section order are all pinned.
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

using namespace quillon::model;

// Captures the entry in a string stream, so no console is needed.
std::string Entry(std::string_view name, const Registrable& registrable) {
  std::ostringstream out;
  WriteClassEntry(out, name, registrable);
  return out.str();
}

// The expected lines with only two tabs are the empty signatures, and the last newline gives the
// blank line that separates entries.
TEST(ClassReportTest, BareClassKeepsConstructorAndDestructorLines) {
  RegistryClass bare("", "");
  EXPECT_EQ(Entry("Player", bare),
            "Found Structure: Player\n"
            "\tConstructor:\n\t\t\n"
            "\tDestructor:\n\t\t\n"
            "\n");
}

TEST(ClassReportTest, FullClass) {
  // Declared before `player`, so the parts it hands out are still alive when the class that refers
  // to them is destroyed.
  base::Arena arena;
  RegistryClass player("godot.Node2D", "Hero");
  // The alias differs from the name only in case; the expected text shows "Speed", so the entry
  // uses the Go name.
  player.AddProperty(arena.New<RegistryProperty>(RegistryProperty::Fields{.name = "Speed", .alias = "speed"}));
  player.AddProperty(arena.New<RegistryProperty>(RegistryProperty::Fields{.name = "Lives"}));
  player.SetConstructor(arena.New<RegistryConstructor>("Player", "NewPlayer"));
  player.SetDestructor(arena.New<RegistryDestructor>("Player", "DestroyPlayer"));
  // Without return values the signature still ends in a space, hence "func Ready() " in the
  // expected text.
  player.AddMethod(arena.New<RegistryMethod>("Player", "Ready", "", std::vector<const RegistryMethodParam*>{},
                                             std::vector<const RegistryMethodReturnValue*>{}));
  player.AddMethod(arena.New<RegistryMethod>(
      "Player", "Split", "", std::vector<const RegistryMethodParam*>{arena.New<RegistryMethodParam>("s", "string")},
      std::vector<const RegistryMethodReturnValue*>{arena.New<RegistryMethodReturnValue>("string"),
                                                    arena.New<RegistryMethodReturnValue>("error")}));
  // The quotes belong to the signal's name and appear in the output as they are. Two signals are
  // needed to show that they share a line.
  player.AddSignal(arena.New<RegistrySignal>("\"hit\"", "", ""));
  player.AddSignal(arena.New<RegistrySignal>("\"died\"", "", ""));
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
