// Registration against the fake engine: what the engine receives, what the
// registries hold, and that the records lead back to the registered
// functions.
#include "runtime/nativescript/registration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/entry/entry_points.h"
#include "runtime/nativescript/callbacks.h"
#include "runtime/nativescript/registries.h"
#include "runtime/nativescript/testing/bridge_fixture.h"

namespace quillon::runtime::nativescript {
namespace {

using quillon::runtime::testing::BridgeTest;
using quillon::runtime::testing::FakeValues;

// A made-up address passed along as the owner object; the functions registered in these tests
// ignore that argument, so they never read through it.
godot_object* const kObject = reinterpret_cast<godot_object*>(0x2000);

using RegistrationTest = BridgeTest;

TEST_F(RegistrationTest, AClassGetsGatewayRecordsWhoseMethodDataIsTheRegistryKey) {
  std::string made_for;
  ASSERT_TRUE(RegisterClass(
      "RegPlayer", "Node2D",
      [&](Object, std::string_view method_data) {
        made_for = method_data;
        return std::string("p1");
      },
      [](Object, std::string_view, std::string_view) {}));
  const auto classes = values_.classes();
  ASSERT_EQ(classes.size(), 1u);
  const auto& c = classes[0];
  EXPECT_EQ(c.name, "RegPlayer");
  EXPECT_EQ(c.base, "Node2D");
  EXPECT_FALSE(c.tool);
  EXPECT_EQ(c.create.create_func, &cgo_gateway_create_func);
  EXPECT_EQ(c.create.free_func, &cgo_gateway_free_func);
  EXPECT_EQ(c.destroy.destroy_func, &cgo_gateway_destroy_func);
  EXPECT_EQ(c.destroy.free_func, &cgo_gateway_free_func);
  EXPECT_STREQ(static_cast<char*>(c.create.method_data), "RegPlayer");
  EXPECT_EQ(create_funcs.Find("RegPlayer")->text.data(), c.create.method_data) << "the registry's own copy";
  EXPECT_EQ(destroy_funcs.Find("RegPlayer")->text.data(), c.destroy.method_data);
  EXPECT_NE(free_funcs.Find("RegPlayer"), nullptr);

  void* instance = c.create.create_func(kObject, c.create.method_data);
  EXPECT_STREQ(static_cast<char*>(instance), "p1");
  EXPECT_EQ(made_for, "RegPlayer");
  c.create.free_func(c.create.method_data);  // the engine dropping the record finds a free function
  std::free(instance);
  EXPECT_TRUE(values_.printed().empty());
}

TEST_F(RegistrationTest, AToolClassGoesToTheToolRegistration) {
  ASSERT_TRUE(RegisterToolClass("RegTool", "Reference", [](Object, std::string_view) { return std::string(); },
                                [](Object, std::string_view, std::string_view) {}));
  ASSERT_EQ(values_.classes().size(), 1u);
  // The tool flag tells the two kinds of registration apart; the plain class test expects false in
  // the same field.
  EXPECT_TRUE(values_.classes()[0].tool);
}

TEST_F(RegistrationTest, AMethodRecordCarriesItsRpcModeAndLeadsToTheFunction) {
  godot_variant result = FakeValues::Int(5);
  ASSERT_TRUE(RegisterMethod("RegPlayer", "jump", GODOT_METHOD_RPC_MODE_REMOTESYNC,
                             [&](Object, std::string_view method_data, std::string_view instance, intptr_t count,
                                 VariantList) {
                               EXPECT_EQ(method_data, "RegPlayer.jump");
                               EXPECT_EQ(instance, "p1");
                               EXPECT_EQ(count, 0);
                               return Variant{&result};
                             }));
  const auto methods = values_.methods();
  ASSERT_EQ(methods.size(), 1u);
  const auto& m = methods[0];
  EXPECT_EQ(m.class_name, "RegPlayer");
  EXPECT_EQ(m.name, "jump");
  EXPECT_EQ(m.attributes.rpc_type, GODOT_METHOD_RPC_MODE_REMOTESYNC);
  EXPECT_EQ(m.method.method, &cgo_gateway_method_func);
  EXPECT_EQ(m.method.free_func, &cgo_gateway_free_func);
  EXPECT_EQ(method_funcs.Find("RegPlayer.jump")->text.data(), m.method.method_data);
  EXPECT_NE(free_funcs.Find("RegPlayer.jump"), nullptr);
  char instance[] = "p1";
  EXPECT_EQ(FakeValues::Describe(m.method.method(kObject, m.method.method_data, instance, 0, nullptr)), "int:5");
}

TEST_F(RegistrationTest, APropertyCarriesItsAttributesAndTwoRecords) {
  godot_variant default_value = FakeValues::Int(3);
  PropertyAttributes attributes;
  attributes.rset_type = GODOT_METHOD_RPC_MODE_MASTER;
  attributes.type = GODOT_VARIANT_TYPE_INT;
  attributes.hint = 1;
  attributes.hint_string = "0,100,5";
  attributes.usage = 6;
  attributes.default_value = &default_value;
  int64_t value = 0;
  godot_variant got;
  ASSERT_TRUE(RegisterProperty(
      "RegPlayer", "stats/health", attributes,
      [&](Object, std::string_view method_data, std::string_view, Variant v) {
        EXPECT_EQ(method_data, "RegPlayer.stats/health.set");
        value = std::stoll(FakeValues::Describe(*v.GetBase()).substr(4));
      },
      [&](Object, std::string_view method_data, std::string_view) {
        EXPECT_EQ(method_data, "RegPlayer.stats/health.get");
        got = FakeValues::Int(value);
        return Variant{&got};
      }));
  const auto properties = values_.properties();
  ASSERT_EQ(properties.size(), 1u);
  const auto& p = properties[0];
  EXPECT_EQ(p.class_name, "RegPlayer");
  EXPECT_EQ(p.path, "stats/health");
  EXPECT_EQ(p.rset_type, GODOT_METHOD_RPC_MODE_MASTER);
  EXPECT_EQ(p.type, GODOT_VARIANT_TYPE_INT);
  EXPECT_EQ(p.hint, 1);
  EXPECT_EQ(p.hint_string, "0,100,5");
  EXPECT_EQ(p.usage, 6);
  EXPECT_EQ(p.default_value, "int:3");
  EXPECT_EQ(p.set.set_func, &cgo_gateway_property_set_func);
  EXPECT_EQ(p.get.get_func, &cgo_gateway_property_get_func);
  EXPECT_EQ(p.set.free_func, &cgo_gateway_free_func);
  EXPECT_EQ(p.get.free_func, &cgo_gateway_free_func);
  EXPECT_EQ(set_property_funcs.Find("RegPlayer.stats/health.set")->text.data(), p.set.method_data);
  EXPECT_EQ(get_property_funcs.Find("RegPlayer.stats/health.get")->text.data(), p.get.method_data);
  EXPECT_NE(free_funcs.Find("RegPlayer.stats/health.set"), nullptr);
  EXPECT_NE(free_funcs.Find("RegPlayer.stats/health.get"), nullptr);
  EXPECT_EQ(values_.live_strings(), 0) << "the hint string and the default's copy are destroyed";

  godot_variant nine = FakeValues::Int(9);
  p.set.set_func(kObject, p.set.method_data, nullptr, &nine);
  EXPECT_EQ(FakeValues::Describe(p.get.get_func(kObject, p.get.method_data, nullptr)), "int:9");
}

TEST_F(RegistrationTest, ASignalCarriesItsArgumentsAndDefaults) {
  // A string variant, unlike the int defaults elsewhere, so that a copy left behind shows up in
  // live_strings.
  godot_variant fallback = FakeValues::String("none");
  // Only name and type are set, so the checks on args[0] show what the engine receives for fields
  // left alone: the default usage and a nil default value.
  SignalArgument amount;
  amount.name = "amount";
  amount.type = GODOT_VARIANT_TYPE_INT;
  SignalArgument source;
  source.name = "source";
  source.type = GODOT_VARIANT_TYPE_STRING;
  source.hint = 3;
  source.hint_string = "a,b";
  source.usage = 2;
  source.default_value = &fallback;
  const SignalArgument args[] = {amount, source};
  // Passed apart from the arguments' own default_value and checked apart as s.defaults. The
  // element is a plain copy of the struct that shares fallback's string, so only fallback is
  // destroyed.
  const godot_variant defaults[] = {fallback};
  ASSERT_TRUE(RegisterSignal("RegPlayer", "hit", args, defaults));
  const auto signals = values_.signals();
  ASSERT_EQ(signals.size(), 1u);
  const auto& s = signals[0];
  EXPECT_EQ(s.class_name, "RegPlayer");
  EXPECT_EQ(s.name, "hit");
  ASSERT_EQ(s.args.size(), 2u);
  EXPECT_EQ(s.args[0].name, "amount");
  EXPECT_EQ(s.args[0].type, GODOT_VARIANT_TYPE_INT);
  EXPECT_EQ(s.args[0].usage, kPropertyUsageDefault);
  EXPECT_EQ(s.args[0].default_value, "nil");
  EXPECT_EQ(s.args[1].name, "source");
  EXPECT_EQ(s.args[1].hint, 3);
  EXPECT_EQ(s.args[1].hint_string, "a,b");
  EXPECT_EQ(s.args[1].usage, 2);
  EXPECT_EQ(s.args[1].default_value, "string:none");
  EXPECT_EQ(s.defaults, (std::vector<std::string>{"string:none"}));
  // Must come before the count: the test's own string is still alive until here and would be
  // counted too.
  FakeValues::Destroy(fallback);
  EXPECT_EQ(values_.live_strings(), 0) << "every engine string and copy made for the record is destroyed";
}

// KeyTable gives an equal text the same index, so the second Set overwrites the function in the
// existing entry while the text copy keeps its address.
TEST_F(RegistrationTest, RegisteringATextAgainReplacesItsFunction) {
  godot_variant one = FakeValues::Int(1), two = FakeValues::Int(2);
  ASSERT_TRUE(RegisterMethod("RegAgain", "m", GODOT_METHOD_RPC_MODE_DISABLED,
                             [&](Object, std::string_view, std::string_view, intptr_t, VariantList) {
                               return Variant{&one};
                             }));
  ASSERT_TRUE(RegisterMethod("RegAgain", "m", GODOT_METHOD_RPC_MODE_DISABLED,
                             [&](Object, std::string_view, std::string_view, intptr_t, VariantList) {
                               return Variant{&two};
                             }));
  const auto methods = values_.methods();
  // The engine is told both times, although the registry holds a single entry for "RegAgain.m".
  ASSERT_EQ(methods.size(), 2u);
  EXPECT_EQ(methods[0].method.method_data, methods[1].method.method_data) << "the same key, the same copy";
  // Goes through the first record on purpose: its method_data leads to the shared entry, which now
  // holds the second lambda, so the result is 2 and not 1.
  EXPECT_EQ(FakeValues::Describe(cgo_gateway_method_func(kObject, methods[0].method.method_data, nullptr, 0, nullptr)),
            "int:2");
}

TEST_F(RegistrationTest, BadRequestsRegisterNothing) {
  auto create = [](Object, std::string_view) { return std::string(); };
  auto destroy = [](Object, std::string_view, std::string_view) {};
  auto method = [](Object, std::string_view, std::string_view, intptr_t, VariantList) {
    return Variant{nullptr};
  };
  EXPECT_EQ(RegisterClass("", "Node", create, destroy).error().message(), "class name is empty");
  EXPECT_EQ(RegisterClass("RegBad", "Node", create, nullptr).error().message(),
            "class RegBad needs a create and a destroy function");
  EXPECT_EQ(RegisterMethod("RegBad", std::string_view("a\0b", 3), GODOT_METHOD_RPC_MODE_DISABLED, method)
                .error()
                .message(),
            "method name holds a zero byte");
  EXPECT_FALSE(RegisterProperty("RegBad", "p", {}, nullptr, nullptr));
  const SignalArgument unnamed[1] = {};
  EXPECT_FALSE(RegisterSignal("RegBad", "s", unnamed));
  EXPECT_EQ(method_funcs.Find("RegBad.a"), nullptr);

  godot_gdnative_terminate(nullptr);  // no NativeScript table any more
  base::Status s = RegisterMethod("RegBad", "late", GODOT_METHOD_RPC_MODE_DISABLED, method);
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().message().find("NativeScript is not available"), std::string::npos);
  EXPECT_EQ(method_funcs.Find("RegBad.late"), nullptr);
  EXPECT_TRUE(values_.classes().empty());
  EXPECT_TRUE(values_.methods().empty());
  EXPECT_TRUE(values_.properties().empty());
  EXPECT_TRUE(values_.signals().empty());
}

}  // namespace
}  // namespace quillon::runtime::nativescript
