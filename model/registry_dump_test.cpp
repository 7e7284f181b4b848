/*
 * Checks the text renderings by building a class by hand in an arena and comparing its whole dump
 * with one literal. The exact comparison covers member order, indents, line breaks and the look of
 * empty values at once. A destructor is rendered separately, because the class under test is given
 * none.
 */
#include "model/registry_dump.h"

#include <gtest/gtest.h>

#include "base/arena.h"

namespace gdnative::registry {
namespace {

TEST(RegistryDumpTest, ClassWithEveryKindOfMember) {
  base::Arena arena;
  // The arena holds the class and its member records, which refer to one another by pointer, so it
  // is declared first and outlives them.
  auto* player = arena.New<registryClass>("godot.Node2D", "player");
  player->SetConstructor(arena.New<registryConstructor>("Player", "NewPlayer"));
  auto* dx = arena.New<registryMethodParam>("dx", "gdnative.Real");
  auto* ok = arena.New<registryMethodReturnValue>("bool");
  // The vector types are spelled out because a bare braced list has no type that a forwarding
  // template could deduce.
  player->AddMethod(arena.New<registryMethod>("Player", "Move", "move", std::vector<const registryMethodParam*>{dx},
                                              std::vector<const registryMethodReturnValue*>{ok}));
  // With no alias, parameters or results, this method pins the empty forms: alias=, params=() and
  // results=().
  player->AddMethod(arena.New<registryMethod>("Player", "Ready", "", std::vector<const registryMethodParam*>{},
                                              std::vector<const registryMethodReturnValue*>{}));
  player->AddProperty(arena.New<registryProperty>(registryProperty::Fields{.name = "Speed",
                                                                           .kind = "gdnative.VariantTypeReal",
                                                                           .gdnative_kind = "gdnative.Real",
                                                                           .hint = "Range",
                                                                           .hint_string = "0,100",
                                                                           .usage = "Default",
                                                                           .rset = "Disabled"}));
  // The empty third text must still print its key, so the last expected line ends in "defaults=".
  player->AddSignal(arena.New<registrySignal>("\"hit\"", "[]*gdnative.SignalArgument{}", ""));

  EXPECT_EQ(Dump(*player),
            "class base=godot.Node2D alias=player\n"
            "  constructor class=Player func=NewPlayer\n"
            "  method class=Player name=Move alias=move params=(dx gdnative.Real) results=(bool)\n"
            "  method class=Player name=Ready alias= params=() results=()\n"
            "  property name=Speed alias= kind=gdnative.VariantTypeReal type=gdnative.Real hint=Range "
            "hint_string=0,100 usage=Default rset=Disabled\n"
            "  signal name=\"hit\" args=[]*gdnative.SignalArgument{} defaults=\n");
  EXPECT_EQ(Dump(registryDestructor("Player", "DestroyPlayer")), "destructor class=Player func=DestroyPlayer");
}

}  // namespace
}  // namespace gdnative::registry
