// The gateways and callbacks against the fake engine, with functions put
// straight into the registries. Each test uses method-data texts of its own.
#include "runtime/nativescript/callbacks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/entry/debug.h"
#include "runtime/nativescript/registries.h"
#include "runtime/nativescript/testing/bridge_fixture.h"

namespace quillon::runtime::nativescript {
namespace {

using quillon::runtime::testing::BridgeTest;
using quillon::runtime::testing::FakeValues;
using quillon::runtime::testing::Printed;

// A made-up address, passed through as the engine object and compared by value in the tests;
// nothing here reads through it.
godot_object* const kObject = reinterpret_cast<godot_object*>(0x1000);

// What a registered method saw.
struct Seen {
  int calls = 0;
  intptr_t count = 0;
  // Holds the addresses the method received, not values, so a test can tell the engine's own
  // variants from copies.
  std::vector<godot_variant*> args;
  // Owning strings, because the texts a registered function receives are valid only during its
  // call.
  std::string method_data, instance;
};

// Registers recording functions and sorts out what the console received. seen_ and result_ are
// shared between the test body and the recorder lambda, which captures this fixture, so a text
// registered here must not be called once the test has ended.
class CallbacksTest : public BridgeTest {
 protected:
  // Registers a method under `text` that keeps what it saw and returns the
  // int 42.
  char* RegisterRecordingMethod(const std::string& text) {
    // Set returns the registry's stored copy of the text, which tests hand back as the engine
    // would hand back a record's method data. The cast is needed because the gateways take a plain
    // void pointer.
    return const_cast<char*>(method_funcs.Set(text, [this](Object object, std::string_view method_data,
                                                          std::string_view instance, intptr_t count,
                                                          VariantList args) {
      EXPECT_EQ(object.base, kObject);
      seen_.calls++;
      seen_.count = count;
      seen_.method_data = method_data;
      seen_.instance = instance;
      // The arguments and texts describe the latest call alone, while calls keeps adding up across
      // a test.
      seen_.args.clear();
      for (Variant v : args) seen_.args.push_back(v.GetBase());
      // The callback reads the variant's bytes after this lambda has returned, so the Variant must
      // point at a fixture member and not at a local.
      return Variant{&result_};
    }));
  }

  // Picks out the error entries in the order they were printed, so tests can compare whole
  // sequences without debug lines getting in the way.
  std::vector<Printed> Errors() const {
    std::vector<Printed> errors;
    for (const Printed& p : values_.printed()) {
      if (p.kind == Printed::kError) errors.push_back(p);
    }
    return errors;
  }

  std::vector<std::string> ErrorTexts() const {
    std::vector<std::string> texts;
    for (const Printed& p : Errors()) texts.push_back(p.text);
    return texts;
  }

  Seen seen_;
  // Shows up as "int:42" when described, which tells a call that went through from the "nil" of a
  // refused one.
  godot_variant result_ = FakeValues::Int(42);
};

// Checks the accepted range of counts at its edges, 0 and 50, and at two values between them.
TEST_F(CallbacksTest, MethodGetsTheEngineArgumentsInPlaceUpToFifty) {
  char* method_data = RegisterRecordingMethod("Callbacks.sum");
  std::vector<godot_variant> values(51);
  // Always 51 pointers, whatever count a call passes, so the list's length can come only from the
  // count. With a count of 3 the method must see the first three addresses and nothing of the
  // other 48.
  std::vector<godot_variant*> args;
  for (int i = 0; i < 51; i++) {
    values[i] = FakeValues::Int(i);
    args.push_back(&values[i]);
  }
  // A writable array, since the gateway takes the user data as a non-const pointer.
  char instance[] = "instance-7";
  for (int count : {0, 1, 3, 50}) {
    SCOPED_TRACE(count);
    godot_variant r = cgo_gateway_method_func(kObject, method_data, instance, count, args.data());
    EXPECT_EQ(FakeValues::Describe(r), "int:42") << "the returned variant's 24 bytes";
    EXPECT_EQ(seen_.count, count);
    // Compares addresses, so a callback that copied the variants would fail here even with equal
    // values.
    EXPECT_EQ(seen_.args, std::vector<godot_variant*>(args.begin(), args.begin() + count))
        << "the list points at the engine's own variants";
    EXPECT_EQ(seen_.method_data, "Callbacks.sum");
    EXPECT_EQ(seen_.instance, "instance-7");
  }
  EXPECT_EQ(seen_.calls, 4);
  EXPECT_TRUE(Errors().empty());
}

// 51 is the first count beyond the limit. The pointer array also has just 51 entries, so the call
// with 1000 depends on the refusal coming before any argument is read.
TEST_F(CallbacksTest, FiftyOneArgumentsAreRefusedWithoutCallingTheMethod) {
  char* method_data = RegisterRecordingMethod("Callbacks.many");
  std::vector<godot_variant> values(51, FakeValues::Int(1));
  std::vector<godot_variant*> args;
  for (godot_variant& v : values) args.push_back(&v);
  for (int count : {51, 1000}) {
    godot_variant r = cgo_gateway_method_func(kObject, method_data, nullptr, count, args.data());
    EXPECT_EQ(FakeValues::Describe(r), "nil");
  }
  EXPECT_EQ(seen_.calls, 0);
  const auto errors = Errors();
  // One error for each refused call. This has to be an ASSERT, because the lines below index into
  // the vector.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].text, "Too many arguments. Invalid method.");
  // Searches for the name inside the recorded function text, so extra text around it does not
  // matter. The error must name the callback and not the gateway that forwarded to it.
  EXPECT_NE(errors[0].function.find("go_method_func"), std::string::npos) << errors[0].function;
  // Compares only the end of the path, as the part before it depends on where the sources are
  // built.
  EXPECT_TRUE(errors[0].file.ends_with("runtime/nativescript/callbacks.cpp")) << errors[0].file;
}

// The method sees -1 and -3 as they came, while its list is empty; turning a negative count into a
// size unchecked would give a huge list. The null array is acceptable because no argument is read.
TEST_F(CallbacksTest, ANegativeCountReachesTheMethodWithAnEmptyList) {
  char* method_data = RegisterRecordingMethod("Callbacks.negative");
  for (int count : {-1, -3}) {
    cgo_gateway_method_func(kObject, method_data, nullptr, count, nullptr);
    EXPECT_EQ(seen_.count, count);
    EXPECT_TRUE(seen_.args.empty());
    EXPECT_EQ(seen_.instance, "") << "no user data is the empty instance text";
  }
  EXPECT_EQ(seen_.calls, 2);
}

TEST_F(CallbacksTest, MissingArgumentsOrFunctionsAreReportedWithoutACall) {
  char* method_data = RegisterRecordingMethod("Callbacks.noargs");
  // A count of 2 promises two arguments, so a null array is an error that has to be caught before
  // the method runs.
  EXPECT_EQ(FakeValues::Describe(cgo_gateway_method_func(kObject, method_data, nullptr, 2, nullptr)), "nil");
  EXPECT_EQ(seen_.calls, 0);
  cgo_gateway_method_func(kObject, method_data, nullptr, 0, nullptr);
  EXPECT_EQ(seen_.calls, 1) << "no arguments need no array";
  EXPECT_TRUE(seen_.args.empty());

  // An entry without a function, also one with a C form, is no method; a
  // function set later under the same text is called through the same copy.
  int c_calls = 0;
  // A lambda without captures converts to the plain function pointer that CMethod holds, so the
  // counter has to travel through the user pointer.
  const CMethod c{[](void* user, godot_object*, const char*, const char*, int64_t, godot_variant* const*) {
                    ++*static_cast<int*>(user);
                    return FakeValues::Int(1);
                  },
                  &c_calls};
  char* empty = const_cast<char*>(method_funcs.Set("Callbacks.empty", nullptr));
  // Here the C form is present but the MethodFunc is empty. The entry must still count as
  // unregistered, which the untouched c_calls confirms below.
  char* empty_c = const_cast<char*>(method_funcs.Set("Callbacks.empty.c", nullptr, c));
  EXPECT_EQ(FakeValues::Describe(cgo_gateway_method_func(kObject, empty, nullptr, 0, nullptr)), "nil");
  EXPECT_EQ(FakeValues::Describe(cgo_gateway_method_func(kObject, empty_c, nullptr, 0, nullptr)), "nil");
  EXPECT_EQ(c_calls, 0);
  // Setting the same text again must return the same address, because the engine's records keep
  // the pointer they were given first.
  EXPECT_EQ(RegisterRecordingMethod("Callbacks.empty"), empty);
  EXPECT_EQ(FakeValues::Describe(cgo_gateway_method_func(kObject, empty, nullptr, 0, nullptr)), "int:42");
  // One call came from "Callbacks.noargs" with a count of 0 and one from "Callbacks.empty" after
  // it got a function.
  EXPECT_EQ(seen_.calls, 2);

  EXPECT_EQ(ErrorTexts(), (std::vector<std::string>{
                       "Method \"Callbacks.noargs\" was called without its arguments.",
                       "No method registered for \"Callbacks.empty\".",
                       "No method registered for \"Callbacks.empty.c\".",
                   }));
}

TEST_F(CallbacksTest, MethodsWhoseTextsLieBeyondTheKeyTablesFirstChunkAreCalled) {
  // Far more method-data text than the first chunk of the key table holds.
  for (int i = 0; i < 4000; i++) {
    // Each filler text has 38 to 41 bytes; with its index, zero byte and padding it takes 44 or 48
    // bytes. The 4000 of them need 191,600 bytes, against 65,536 in the first chunk. Their null
    // results matter too: a lookup that hit a filler by mistake would give nil and an error.
    method_funcs.Set("Callbacks.filler." + std::to_string(i) + std::string(20, 'x'),
                    [](Object, std::string_view, std::string_view, intptr_t, VariantList) { return Variant{nullptr}; });
  }
  // Registered after the fillers, so its stored copy lies in a later chunk and its address is
  // outside the range checked for the first one.
  char* method_data = RegisterRecordingMethod("Callbacks.late");
  godot_variant values[3] = {FakeValues::Int(1), FakeValues::Int(2), FakeValues::Int(3)};
  godot_variant* args[3] = {&values[0], &values[1], &values[2]};
  char instance[] = "late-instance";
  EXPECT_EQ(FakeValues::Describe(cgo_gateway_method_func(kObject, method_data, instance, 3, args)), "int:42");
  EXPECT_EQ(seen_.calls, 1);
  EXPECT_EQ(seen_.args, (std::vector<godot_variant*>{args[0], args[1], args[2]}));
  EXPECT_EQ(seen_.method_data, "Callbacks.late");
  EXPECT_EQ(seen_.instance, "late-instance");
  EXPECT_TRUE(Errors().empty());
}

// Keys are compared by length and bytes, with no trimming: these two have 13 and 14 bytes and
// share the first 13.
TEST_F(CallbacksTest, TextsThatDifferByATrailingBlankAreDifferentKeys) {
  godot_variant plain = FakeValues::Int(1), blank = FakeValues::Int(2);
  method_funcs.Set("Callbacks.key", [&](Object, std::string_view, std::string_view, intptr_t,
                                       VariantList) { return Variant{&plain}; });
  method_funcs.Set("Callbacks.key ", [&](Object, std::string_view, std::string_view, intptr_t,
                                        VariantList) { return Variant{&blank}; });
  // The engine may hand back texts that are not the registry's own copies.
  char key[] = "Callbacks.key", key_blank[] = "Callbacks.key ";
  // These arrays are not the stored copies, so the entry has to be found by the text's content and
  // not by its address.
  EXPECT_EQ(FakeValues::Describe(cgo_gateway_method_func(kObject, key, nullptr, 0, nullptr)), "int:1");
  EXPECT_EQ(FakeValues::Describe(cgo_gateway_method_func(kObject, key_blank, nullptr, 0, nullptr)), "int:2");
}

// Follows an instance text on its way out of create and back in through destroy.
TEST_F(CallbacksTest, CreateReturnsACAllocatedCopyThatComesBackAsTheInstanceText) {
  create_funcs.Set("Callbacks.Made", [](Object object, std::string_view method_data) {
    EXPECT_EQ(object.base, kObject);
    EXPECT_EQ(method_data, "Callbacks.Made");
    // The explicit length of 9 keeps the zero byte and the "ance" behind it; built from the
    // literal alone, the string would already end at "inst" and the cut would go untested.
    return std::string("inst\0ance", 9);
  });
  std::string destroyed_instance;
  destroy_funcs.Set("Callbacks.Made", [&](Object, std::string_view, std::string_view instance) {
    // Copied into an owning string, since the view is valid only during the call.
    destroyed_instance = instance;
  });
  char method_data[] = "Callbacks.Made";
  void* user_data = cgo_gateway_create_func(kObject, method_data);
  ASSERT_NE(user_data, nullptr);
  EXPECT_STREQ(static_cast<char*>(user_data), "inst");
  cgo_gateway_destroy_func(kObject, method_data, user_data);
  EXPECT_EQ(destroyed_instance, "inst") << "byte for byte, up to the first zero byte";
  // destroy released the copy: under ASan a second free or a leak fails here
}

TEST_F(CallbacksTest, PropertiesPassTheEngineVariantAndReturnTheGettersBytes) {
  // Starts with a null base, so a setter that never ran cannot pass the address check below.
  Variant set_value{nullptr};
  std::string set_instance;
  set_property_funcs.Set("Callbacks.speed.set", [&](Object, std::string_view, std::string_view instance, Variant v) {
    set_value = v;
    set_instance = instance;
  });
  // Must outlive the getter's return, because its bytes are read through the returned Variant
  // afterwards.
  godot_variant stored = FakeValues::Real(2.5);
  get_property_funcs.Set("Callbacks.speed.get",
                       [&](Object, std::string_view, std::string_view) { return Variant{&stored}; });
  char set_text[] = "Callbacks.speed.set", get_text[] = "Callbacks.speed.get", instance[] = "me";
  godot_variant value = FakeValues::Int(9);
  cgo_gateway_property_set_func(kObject, set_text, instance, &value);
  EXPECT_EQ(set_value.GetBase(), &value) << "not copied";
  EXPECT_EQ(set_instance, "me");
  EXPECT_EQ(FakeValues::Describe(cgo_gateway_property_get_func(kObject, get_text, instance)), "real:2.5");
}

TEST_F(CallbacksTest, FreeCallsTheFreeFunctionWithItsText) {
  std::vector<std::string> freed;
  free_funcs.Set("Callbacks.freed", [&](std::string_view text) { freed.emplace_back(text); });
  char text[] = "Callbacks.freed";
  cgo_gateway_free_func(text);
  // Calling free does not remove the registration, so a second call with the same text reaches the
  // function again.
  cgo_gateway_free_func(text);
  EXPECT_EQ(freed, (std::vector<std::string>{"Callbacks.freed", "Callbacks.freed"}));
}

// Sends one unknown text through all six gateways. Each must return normally with an empty result
// where it has one.
TEST_F(CallbacksTest, AnUnregisteredTextCallsNothingAndIsReported) {
  char text[] = "Callbacks.nobody";
  EXPECT_EQ(FakeValues::Describe(cgo_gateway_method_func(kObject, text, nullptr, 0, nullptr)), "nil");
  EXPECT_EQ(FakeValues::Describe(cgo_gateway_property_get_func(kObject, text, nullptr)), "nil");
  godot_variant value = FakeValues::Int(1);
  cgo_gateway_property_set_func(kObject, text, nullptr, &value);
  void* instance = cgo_gateway_create_func(kObject, text);
  // Even without a create function the engine gets an allocated empty text and not a null pointer.
  ASSERT_NE(instance, nullptr);
  EXPECT_STREQ(static_cast<char*>(instance), "");
  cgo_gateway_destroy_func(kObject, text, instance);  // releases the copy, found or not
  cgo_gateway_free_func(text);
  // Null method data is looked up as the empty text, hence the empty quotes in the last message.
  cgo_gateway_free_func(nullptr);
  EXPECT_EQ(ErrorTexts(), (std::vector<std::string>{
                       "No method registered for \"Callbacks.nobody\".",
                       "No property getter registered for \"Callbacks.nobody\".",
                       "No property setter registered for \"Callbacks.nobody\".",
                       "No create function registered for \"Callbacks.nobody\".",
                       "No destroy function registered for \"Callbacks.nobody\".",
                       "No free function registered for \"Callbacks.nobody\".",
                       "No free function registered for \"\".",
                   }));
}

// Covers the two ways a registered function can fail: a Variant with a null base, and an
// exception, which must not pass through the gateway to its C caller.
TEST_F(CallbacksTest, ANullResultOrAnExceptionGivesNilAndIsReported) {
  method_funcs.Set("Callbacks.null", [](Object, std::string_view, std::string_view, intptr_t,
                                       VariantList) { return Variant{nullptr}; });
  // The return type is spelled out because a body that only throws would be deduced as void and
  // would not fit a MethodFunc.
  method_funcs.Set("Callbacks.throws", [](Object, std::string_view, std::string_view, intptr_t,
                                         VariantList) -> Variant { throw std::runtime_error("boom"); });
  get_property_funcs.Set("Callbacks.null.get", [](Object, std::string_view, std::string_view) { return Variant{nullptr}; });
  // An int is thrown and not a std::exception, so there is no message to quote and the report ends
  // at "failed." without a reason.
  create_funcs.Set("Callbacks.Throws", [](Object, std::string_view) -> std::string { throw 7; });
  char null_method[] = "Callbacks.null", throws[] = "Callbacks.throws", null_get[] = "Callbacks.null.get",
       create[] = "Callbacks.Throws";
  EXPECT_EQ(FakeValues::Describe(cgo_gateway_method_func(kObject, null_method, nullptr, 0, nullptr)), "nil");
  EXPECT_EQ(FakeValues::Describe(cgo_gateway_method_func(kObject, throws, nullptr, 0, nullptr)), "nil");
  EXPECT_EQ(FakeValues::Describe(cgo_gateway_property_get_func(kObject, null_get, nullptr)), "nil");
  void* instance = cgo_gateway_create_func(kObject, create);
  EXPECT_STREQ(static_cast<char*>(instance), "");
  // No destroy call follows in this test, so the copy, which comes from the C allocator, is
  // released here.
  std::free(instance);
  EXPECT_EQ(ErrorTexts(), (std::vector<std::string>{
                       "Method \"Callbacks.null\" returned a variant without a value.",
                       "Method \"Callbacks.throws\" failed: boom",
                       "Property getter \"Callbacks.null.get\" returned a variant without a value.",
                       "Create function \"Callbacks.Throws\" failed.",
                   }));
}

// Drives all six gateways with the switch on, then a method once more with it off.
TEST_F(CallbacksTest, DebugLinesForCreateDestroyFreeAndMethodOnly) {
  create_funcs.Set("Callbacks.Traced", [](Object, std::string_view) { return std::string("t"); });
  destroy_funcs.Set("Callbacks.Traced", [](Object, std::string_view, std::string_view) {});
  free_funcs.Set("Callbacks.Traced", [](std::string_view) {});
  char* method = RegisterRecordingMethod("Callbacks.traced");
  set_property_funcs.Set("Callbacks.Traced.p.set", [](Object, std::string_view, std::string_view, Variant) {});
  get_property_funcs.Set("Callbacks.Traced.p.get",
                       [this](Object, std::string_view, std::string_view) { return Variant{&result_}; });
  char text[] = "Callbacks.Traced", set[] = "Callbacks.Traced.p.set", get[] = "Callbacks.Traced.p.get";
  godot_variant value = FakeValues::Int(1);

  SetDebugEnabled(true);
  void* instance = cgo_gateway_create_func(kObject, text);
  cgo_gateway_method_func(kObject, method, instance, 0, nullptr);
  // The setter and getter run while the switch is on, so a trace line from either would push the
  // count below past four.
  cgo_gateway_property_set_func(kObject, set, instance, &value);
  cgo_gateway_property_get_func(kObject, get, instance);
  cgo_gateway_destroy_func(kObject, text, instance);
  cgo_gateway_free_func(text);
  // Switched off before the checks, so the last method call can show that nothing more is printed
  // and the setting does not carry over into other tests.
  SetDebugEnabled(false);
  // A separate text, because instance has already been given to destroy.
  char other_instance[] = "t";
  cgo_gateway_method_func(kObject, method, other_instance, 0, nullptr);

  const auto lines = PrintedTexts(Printed::kLine);
  const char* expected[] = {"Create function called for: Callbacks.Traced", "  Getting size of argument pointer",
                            "Destroy function called for: Callbacks.Traced",
                            "Free function called for: Callbacks.Traced"};
  // Six traced calls give four lines, and the call after the switch-off gives none. The loop
  // indexes up to 3, so a wrong count has to stop the test here.
  ASSERT_EQ(lines.size(), 4u);
  for (size_t i = 0; i < 4; i++) {
    // Matches two blank-free fields, the file name and any line number, so edits to the callbacks
    // do not break the test. The expected text becomes part of the pattern, where its dots match
    // any character.
    EXPECT_TRUE(std::regex_match(lines[i], std::regex(R"(\S+ \S+ callbacks\.cpp:\d+: )" + std::string(expected[i]))))
        << lines[i];
  }
}

}  // namespace
}  // namespace quillon::runtime::nativescript
