#include "model/registry_dump.h"

#include <gtest/gtest.h>

#include "base/arena.h"

namespace quillon::model {
namespace {

TEST(RegistryDumpTest, ClassWithEveryKindOfMember) {
  base::Arena arena;
  auto* player = arena.New<RegistryClass>("godot.Node2D", "player");
  player->SetConstructor(arena.New<RegistryConstructor>("Player", "NewPlayer"));
  auto* dx = arena.New<RegistryMethodParam>("dx", "gdnative.Real");
  auto* ok = arena.New<RegistryMethodReturnValue>("bool");
  player->AddMethod(arena.New<RegistryMethod>("Player", "Move", "move", std::vector<const RegistryMethodParam*>{dx},
                                              std::vector<const RegistryMethodReturnValue*>{ok}));
  player->AddMethod(arena.New<RegistryMethod>("Player", "Ready", "", std::vector<const RegistryMethodParam*>{},
                                              std::vector<const RegistryMethodReturnValue*>{}));
  player->AddProperty(arena.New<RegistryProperty>(RegistryProperty::Fields{.name = "Speed",
                                                                           .kind = "gdnative.VariantTypeReal",
                                                                           .gdnative_kind = "gdnative.Real",
                                                                           .hint = "Range",
                                                                           .hint_string = "0,100",
                                                                           .usage = "Default",
                                                                           .rset = "Disabled"}));
  player->AddSignal(arena.New<RegistrySignal>("\"hit\"", "[]*gdnative.SignalArgument{}", ""));

  EXPECT_EQ(Dump(*player),
            "class base=godot.Node2D alias=player\n"
            "  constructor class=Player func=NewPlayer\n"
            "  method class=Player name=Move alias=move params=(dx gdnative.Real) results=(bool)\n"
            "  method class=Player name=Ready alias= params=() results=()\n"
            "  property name=Speed alias= kind=gdnative.VariantTypeReal type=gdnative.Real hint=Range "
            "hint_string=0,100 usage=Default rset=Disabled\n"
            "  signal name=\"hit\" args=[]*gdnative.SignalArgument{} defaults=\n");
  EXPECT_EQ(Dump(RegistryDestructor("Player", "DestroyPlayer")), "destructor class=Player func=DestroyPlayer");
}

}  // namespace
}  // namespace quillon::model
