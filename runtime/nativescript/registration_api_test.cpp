// The C registration interface: C callbacks with a user pointer reach the
// engine through the gateways and get their arguments back unchanged.
#include "runtime/nativescript/registration_api.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/entry/entry_points.h"
#include "runtime/nativescript/registries.h"
#include "runtime/nativescript/testing/bridge_fixture.h"

namespace {

using quillon::runtime::testing::BridgeTest;
using quillon::runtime::testing::FakeValues;
using quillon::runtime::testing::Printed;

// The test code only compares this address and passes it on, so it need not point at an object.
godot_object* const kObject = reinterpret_cast<godot_object*>(0x3000);

// What the C callbacks saw, reached through their user pointer.
struct Binding {
  // One entry for each create, destroy or sum call, in call order; Set and Get add none.
  std::vector<std::string> calls;
  // The property's storage: Set writes it and Get reads it.
  int64_t value = 0;
};

// The returned literal lives as long as the program, so it is still readable when the library
// copies it.
const char* Create(void* user, godot_object* object, const char* method_data) {
  static_cast<Binding*>(user)->calls.push_back(std::string("create ") + method_data);
  EXPECT_EQ(object, kObject);
  return "c-instance";
}

void Destroy(void* user, godot_object*, const char* method_data, const char* instance) {
  static_cast<Binding*>(user)->calls.push_back(std::string("destroy ") + method_data + " " + instance);
}

godot_variant Sum(void* user, godot_object*, const char* method_data, const char* instance, int64_t count,
                  godot_variant* const* args) {
  auto* b = static_cast<Binding*>(user);
  b->calls.push_back(std::string("sum ") + method_data + " " + instance + " " + std::to_string(count));
  int64_t sum = 0;
  // Describe gives "int:40", so dropping four characters leaves the digits. With a count of 0 or
  // less the loop does not run and args is not touched.
  for (int64_t i = 0; i < count; i++) sum += std::stoll(FakeValues::Describe(*args[i]).substr(4));
  return FakeValues::Int(sum);
}

void Set(void* user, godot_object*, const char*, const char*, godot_variant* value) {
  static_cast<Binding*>(user)->value = std::stoll(FakeValues::Describe(*value).substr(4));
}

godot_variant Get(void* user, godot_object*, const char*, const char*) {
  return FakeValues::Int(static_cast<Binding*>(user)->value);
}

using RegistrationApiTest = BridgeTest;

TEST_F(RegistrationApiTest, ClassAndMethodRoundTripThroughTheGateways) {
  Binding binding;
  ASSERT_TRUE(quillon_register_class("CPlayer", "Node", &Create, &Destroy, &binding));
  ASSERT_TRUE(quillon_register_method("CPlayer", "sum", GODOT_METHOD_RPC_MODE_DISABLED, &Sum, &binding));
  const auto classes = values_.classes();
  const auto methods = values_.methods();
  ASSERT_EQ(classes.size(), 1u);
  ASSERT_EQ(methods.size(), 1u);

  void* instance = classes[0].create.create_func(kObject, classes[0].create.method_data);
  EXPECT_STREQ(static_cast<char*>(instance), "c-instance");
  godot_variant a = FakeValues::Int(2), b = FakeValues::Int(40);
  godot_variant* args[] = {&a, &b};
  godot_variant r = methods[0].method.method(kObject, methods[0].method.method_data, instance, 2, args);
  EXPECT_EQ(FakeValues::Describe(r), "int:42");
  r = methods[0].method.method(kObject, methods[0].method.method_data, instance, -2, args);
  EXPECT_EQ(FakeValues::Describe(r), "int:0");
  classes[0].destroy.destroy_func(kObject, classes[0].destroy.method_data, instance);  // releases the text
  EXPECT_EQ(binding.calls, (std::vector<std::string>{"create CPlayer", "sum CPlayer.sum c-instance 2",
                                                     "sum CPlayer.sum c-instance -2",
                                                     "destroy CPlayer c-instance"}));
}

// The callbacks call a C method or getter directly; the registries' own
// functions for them, which any other caller gets, give the same results.
TEST_F(RegistrationApiTest, TheRegistriesFunctionsForCCallbacksAgreeWithTheCallbacks) {
  using namespace quillon::runtime::nativescript;
  Binding binding;
  ASSERT_TRUE(quillon_register_method("CAgree", "sum", GODOT_METHOD_RPC_MODE_DISABLED, &Sum, &binding));
  const quillon_property_attributes attributes = {GODOT_METHOD_RPC_MODE_DISABLED, GODOT_VARIANT_TYPE_INT, 0,
                                                  nullptr, 7, nullptr};
  ASSERT_TRUE(quillon_register_property("CAgree", "level", &attributes, &Set, &Get, &binding));
  binding.value = 9;
  const auto* method = method_funcs.Find("CAgree.sum");
  const auto* getter = get_property_funcs.Find("CAgree.level.get");
  ASSERT_NE(method, nullptr);
  ASSERT_NE(getter, nullptr);
  godot_variant a = FakeValues::Int(2), b = FakeValues::Int(40);
  godot_variant* args[] = {&a, &b};
  char instance[] = "c-instance";
  const Variant direct = method->func(Object{kObject}, method->text.data(), instance, 2, VariantList(args, 2));
  EXPECT_EQ(FakeValues::Describe(*direct.GetBase()), "int:42");
  EXPECT_EQ(FakeValues::Describe(*getter->func(Object{kObject}, getter->text.data(), instance).GetBase()), "int:9");
  const auto m = values_.methods().at(0);
  EXPECT_EQ(FakeValues::Describe(m.method.method(kObject, m.method.method_data, instance, 2, args)), "int:42");
  const auto p = values_.properties().at(0);
  EXPECT_EQ(FakeValues::Describe(p.get.get_func(kObject, p.get.method_data, instance)), "int:9");
  EXPECT_EQ(binding.calls, (std::vector<std::string>{"sum CAgree.sum c-instance 2", "sum CAgree.sum c-instance 2"}));
}

TEST_F(RegistrationApiTest, ANullInstanceTextIsTheEmptyText) {
  // Lambdas without captures convert to the C function pointer types. Neither uses its user
  // pointer, so null is passed for it.
  ASSERT_TRUE(quillon_register_tool_class(
      "CNull", "Node", [](void*, godot_object*, const char*) -> const char* { return nullptr; },
      [](void*, godot_object*, const char*, const char*) {}, nullptr));
  const auto c = values_.classes().at(0);
  EXPECT_TRUE(c.tool);
  void* instance = c.create.create_func(kObject, c.create.method_data);
  // The instance is a real zero-length string and not a null pointer, so it still has to be freed.
  EXPECT_STREQ(static_cast<char*>(instance), "");
  std::free(instance);
}

TEST_F(RegistrationApiTest, PropertyAndSignal) {
  Binding binding;
  godot_variant seven = FakeValues::Int(7);
  const quillon_property_attributes attributes = {GODOT_METHOD_RPC_MODE_DISABLED, GODOT_VARIANT_TYPE_INT, 1,
                                                  "1,10", 7, &seven};
  ASSERT_TRUE(quillon_register_property("CPlayer", "level", &attributes, &Set, &Get, &binding));
  const auto p = values_.properties().at(0);
  EXPECT_EQ(p.hint_string, "1,10");
  EXPECT_EQ(p.default_value, "int:7");
  godot_variant five = FakeValues::Int(5);
  // Set and Get ignore the instance text, so null is enough.
  p.set.set_func(kObject, p.set.method_data, nullptr, &five);
  EXPECT_EQ(binding.value, 5);
  // Gives the 5 just stored and not the default of 7: the default went to the engine and did not
  // touch binding.value.
  EXPECT_EQ(FakeValues::Describe(p.get.get_func(kObject, p.get.method_data, nullptr)), "int:5");

  // The first argument leaves its hint text and default null, and the second carries 7, so both
  // forms pass through one registration.
  const quillon_signal_argument args[] = {{"who", GODOT_VARIANT_TYPE_STRING, 0, nullptr, 7, nullptr},
                                          {"level", GODOT_VARIANT_TYPE_INT, 0, nullptr, 7, &seven}};
  // One default for two arguments belongs to the last one, "level".
  ASSERT_TRUE(quillon_register_signal("CPlayer", "levelled", args, 2, &seven, 1));
  const auto s = values_.signals().at(0);
  EXPECT_EQ(s.name, "levelled");
  ASSERT_EQ(s.args.size(), 2u);
  EXPECT_EQ(s.args[0].name, "who");
  EXPECT_EQ(s.args[0].hint_string, "");
  EXPECT_EQ(s.args[1].default_value, "int:7");
  EXPECT_EQ(s.defaults, (std::vector<std::string>{"int:7"}));
  // Both registrations made engine strings for names and hints; a count of zero shows that they
  // were destroyed after the engine calls.
  EXPECT_EQ(values_.live_strings(), 0);
}

TEST_F(RegistrationApiTest, ARefusedRegistrationReturnsFalseAndSaysWhyOnTheConsole) {
  // The method is refused by RegisterMethod itself. The other two stop in the C layer: null
  // attributes, and a count of 1 with a null argument array.
  EXPECT_FALSE(quillon_register_method("CPlayer", "nothing", GODOT_METHOD_RPC_MODE_DISABLED, nullptr, nullptr));
  EXPECT_FALSE(quillon_register_property("CPlayer", "p", nullptr, &Set, &Get, nullptr));
  EXPECT_FALSE(quillon_register_signal("CPlayer", "s", nullptr, 1, nullptr, 0));
  godot_gdnative_terminate(nullptr);
  godot_gdnative_init(engine_.init_options());
  // Initialised again, but the handle is the earlier one; a plain class still registers.
  EXPECT_TRUE(quillon_register_class("CLate", "Node", &Create, &Destroy, nullptr));
  // Keeps error prints only, so console lines of other kinds do not disturb the comparison.
  std::vector<std::string> errors;
  for (const Printed& p : values_.printed()) {
    if (p.kind == Printed::kError) errors.push_back(p.text);
  }
  // Exactly three lines, in call order: the registration of "CLate" succeeded and adds none.
  EXPECT_EQ(errors, (std::vector<std::string>{"quillon_register_method: method CPlayer.nothing needs a function",
                                              "quillon_register_property: no property attributes",
                                              "quillon_register_signal: missing signal arguments"}));
  // The refused method did not reach the engine.
  EXPECT_TRUE(values_.methods().empty());
}

}  // namespace
