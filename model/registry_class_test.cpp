#include "model/registry_class.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/arena.h"
#include "model/registry_constructor.h"
#include "model/registry_method.h"
#include "model/registry_property.h"
#include "model/registry_signal.h"

namespace quillon::model {
namespace {

using Texts = std::vector<std::string>;

// The class is driven through Registrable, as the type scan and the class
// table hold it.
class RegistryClassTest : public testing::Test {
 protected:
  const RegistryMethod* Method(const char* name, std::vector<const RegistryMethodParam*> params = {},
                               std::vector<const RegistryMethodReturnValue*> results = {}) {
    return arena_.New<RegistryMethod>("Player", name, "", std::move(params), std::move(results));
  }
  RegistryProperty* Property(const char* name, const char* alias) {
    return arena_.New<RegistryProperty>(RegistryProperty::Fields{.name = name, .alias = alias});
  }
  std::vector<std::string> SignalNames(const Registrable& c) {
    std::vector<std::string> names;
    for (const RegistrySignal* s : c.Signals()) names.push_back(s->Name());
    return names;
  }

  base::Arena arena_;
  RegistryClass* player_ = arena_.New<RegistryClass>("godot.Node2D", "player");
  Registrable& registrable_ = *player_;
};

TEST_F(RegistryClassTest, NewClassHoldsOnlyBaseAndAlias) {
  EXPECT_EQ(registrable_.GetBase(), "godot.Node2D");
  EXPECT_EQ(player_->Alias(), "player");
  EXPECT_FALSE(player_->HasConstructor());
  EXPECT_FALSE(player_->HasDestructor());
  // Without a stored record these give empty text instead of dereferencing null.
  EXPECT_EQ(registrable_.Constructor(), "");
  EXPECT_EQ(registrable_.Destructor(), "");
  EXPECT_EQ(registrable_.GetConstructor(), "");
  EXPECT_EQ(registrable_.GetDestructor(), "");
  EXPECT_TRUE(registrable_.GetMethods().empty());
  EXPECT_TRUE(registrable_.GetProperties().empty());
  EXPECT_TRUE(registrable_.Methods().empty());
  EXPECT_TRUE(registrable_.Properties().empty());
  EXPECT_TRUE(registrable_.Signals().empty());
}

TEST_F(RegistryClassTest, NoneKeepsTheStoredConstructorAndDestructor) {
  auto* first = arena_.New<RegistryConstructor>("Player", "NewPlayer");
  auto* second = arena_.New<RegistryConstructor>("Player", "MakePlayer");
  auto* destructor = arena_.New<RegistryDestructor>("Player", "DestroyPlayer");

  registrable_.SetConstructor(first);
  registrable_.SetDestructor(destructor);
  registrable_.SetConstructor(nullptr);  // a file without a constructor
  registrable_.SetDestructor(nullptr);
  EXPECT_TRUE(player_->HasConstructor());
  EXPECT_EQ(registrable_.Constructor(), "NewPlayer");
  EXPECT_EQ(registrable_.GetConstructor(), "func NewPlayer() *Player");
  EXPECT_TRUE(player_->HasDestructor());
  EXPECT_EQ(registrable_.Destructor(), "DestroyPlayer");
  EXPECT_EQ(registrable_.GetDestructor(), "func DestroyPlayer()");

  registrable_.SetConstructor(second);
  EXPECT_EQ(registrable_.Constructor(), "MakePlayer");
  EXPECT_EQ(player_->constructor_record(), second);
}

TEST_F(RegistryClassTest, AddersSkipAbsentEntriesAndKeepOrder) {
  const RegistryMethod* a = Method("A");
  const RegistryMethod* c = Method("C");
  registrable_.AddMethods({a, nullptr, c});
  registrable_.AddMethod(nullptr);
  registrable_.AddMethod(a);
  EXPECT_EQ(registrable_.Methods(), (std::vector<const RegistryMethod*>{a, c, a}));

  RegistryProperty* speed = Property("Speed", "speed");
  RegistryProperty* count = Property("Count", "");
  registrable_.AddProperties({speed, nullptr});
  player_->AddProperty(nullptr);
  player_->AddProperty(count);
  EXPECT_EQ(registrable_.Properties(), (std::vector<RegistryProperty*>{speed, count}));
  EXPECT_EQ(registrable_.GetProperties(), (Texts{"Speed", "Count"}));  // names, not aliases

  // One signal record may be handed to several classes.
  auto* hit = arena_.New<RegistrySignal>("\"hit\"", "[]*gdnative.SignalArgument{}", "[]*gdnative.Variant{}");
  auto* died = arena_.New<RegistrySignal>("\"died\"", "", "");
  RegistryClass enemy("", "");
  for (Registrable* target : {static_cast<Registrable*>(player_), static_cast<Registrable*>(&enemy)}) {
    target->AddSignals({nullptr, hit});
    target->AddSignal(nullptr);
    target->AddSignal(died);
  }
  EXPECT_EQ(SignalNames(registrable_), (Texts{"\"hit\"", "\"died\""}));
  EXPECT_EQ(enemy.Signals(), registrable_.Signals());
}

TEST_F(RegistryClassTest, MethodSignatures) {
  auto* height = arena_.New<RegistryMethodParam>("height", "gdnative.Real");
  auto* s = arena_.New<RegistryMethodParam>("s", "string");
  auto* text = arena_.New<RegistryMethodReturnValue>("string");
  auto* error = arena_.New<RegistryMethodReturnValue>("error");
  registrable_.AddMethods({Method("Ready"), Method("Jump", {height}), Method("Split", {s}, {text, error})});
  EXPECT_EQ(registrable_.GetMethods(),
            (Texts{"func Ready() ", "func Jump(height gdnative.Real) ", "func Split(s string) string, error"}));
}

}  // namespace
}  // namespace quillon::model
