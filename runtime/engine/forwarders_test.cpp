// The forwarders against the fake engine: each reaches the slot of its own
// name with its arguments unchanged and hands back the slot's result
// unchanged, records returned by value included.
#include "runtime/engine/forwarders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/testing/fake_engine.h"

namespace {

using quillon::runtime::testing::Bytes;
using quillon::runtime::testing::BytesOf;
using quillon::runtime::testing::FakeCall;
using quillon::runtime::testing::FakeEngine;

// A value of type T made from seed: different seeds give different values
// (as far as the type allows), and every value is valid for its type, so
// that passing it around is well defined.
template <class T>
T Pattern(std::string_view seed) {
  // An FNV-1a hash of the seed. It depends on nothing but the text, so the same type and seed give
  // the same value each time; the table test relies on this when it makes an argument once to pass
  // and once more to compare.
  uint64_t h = 14695981039346656037ull;
  for (char c : seed) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  if constexpr (std::is_same_v<T, bool>) {
    // Derived as 0 or 1, because copying arbitrary bytes into a bool could give it a
    // representation that is not valid.
    return (h >> 7) & 1;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(h % 3);  // every enumeration here has at least three members
  } else if constexpr (std::is_floating_point_v<T>) {
    // Multiples of 0.125 from 0 to 12499.875. They are finite and exact even in a float, so no NaN
    // or rounding can disturb a comparison.
    return static_cast<T>(h % 100000) / 8;
  } else if constexpr (std::is_pointer_v<T>) {
    // Clears the low three bits, which gives an address aligned to 8 bytes. It points at no real
    // object: compare it, never follow it.
    return reinterpret_cast<T>(static_cast<uintptr_t>(h) & ~uintptr_t{7});
  } else {
    unsigned char bytes[sizeof(T)];
    // Adding i keeps the eight hash bytes from simply repeating in larger records. With a lowest
    // hash byte of 0x10, bytes 0, 8 and 16 become 0x10, 0x18 and 0x20, so a record with its 8-byte
    // words swapped no longer matches.
    for (size_t i = 0; i < sizeof(T); i++) bytes[i] = static_cast<unsigned char>((h >> (8 * (i % 8))) + i);
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
  }
}

// Checks one forwarder call: exactly one stub ran, it was the slot named
// function, it saw the expected arguments, and the forwarder returned what
// the stub returned. Returns a description of what went wrong, or "".
template <class R, class Call>
std::string CheckForwarder(FakeEngine& engine, const std::string& function, const std::vector<Bytes>& expected_args,
                           Call call) {
  // The engine is shared by all the cases of a run, so calls recorded by the previous case must go
  // before the count below means anything.
  engine.ClearCalls();
  Bytes want_result, got_result;
  // With a void result both byte strings stay empty, and the result comparison at the end holds
  // trivially.
  if constexpr (std::is_void_v<R>) {
    call();
  } else {
    // The prefix keeps this seed apart from the argument seeds, which are bare parameter names.
    R canned = Pattern<R>("result of " + function);
    // Must come before call(): the stub hands back the result stored for type R at that moment.
    engine.SetResult<R>(canned);
    want_result = BytesOf(canned);
    got_result = BytesOf(call());
  }
  // The count is checked first because the next line indexes the first call. The name comes before
  // the arguments, so a wrong slot is reported as such and not as changed arguments.
  if (engine.calls().size() != 1) return "made " + std::to_string(engine.calls().size()) + " calls";
  const FakeCall& seen = engine.calls()[0];
  if (seen.function != function) return "reached " + seen.function;
  if (seen.args != expected_args) return "arguments changed on the way";
  if (got_result != want_result) return "result changed on the way back";
  return "";
}

// One row per forwarder. The signatures all differ, so std::function hides them behind a single
// type that a vector can hold.
struct ForwarderCase {
  const char* function;
  const char* table;
  std::function<std::string(FakeEngine&)> check;
};

// The parameter's name is the seed, so two parameters of one type in the same function get
// different seeds and a swap shows up. Bools can still coincide, having two values only; a
// separate test runs through their combinations.
#define QUILLON_TEST_ARG(type, name) Pattern<type>(#name)
#define QUILLON_TEST_ARG_BYTES(type, name) BytesOf(Pattern<type>(#name))
// Two steps, so that the argument is expanded before it is quoted: QUILLON_API_TABLE_NAME becomes
// "core", not its own spelling.
#define QUILLON_STRINGIFY(x) QUILLON_STRINGIFY_(x)
#define QUILLON_STRINGIFY_(x) #x
// Expands to one initializer of the vector below, trailing comma included. The expected list
// leaves out the table pointer, which the forwarder uses up and does not pass on. The inner lambda
// may capture by reference because CheckForwarder runs it before returning.
#define QUILLON_API_FN(ret, name, ...)                                                                   \
  {"godot_" #name, QUILLON_STRINGIFY(QUILLON_API_TABLE_NAME), [](FakeEngine& engine) {                   \
     return CheckForwarder<ret>(engine, "godot_" #name, {QUILLON_API_MAP(QUILLON_TEST_ARG_BYTES, __VA_ARGS__)}, \
                                [&] {                                                                    \
                                  return go_godot_##name(&engine.table<QUILLON_API_TABLE>(),             \
                                                         QUILLON_API_MAP(QUILLON_TEST_ARG, __VA_ARGS__)); \
                                });                                                                      \
   }},
// Functions without parameters need their own form, since an empty argument list would leave a
// dangling comma in the call.
#define QUILLON_API_FN0(ret, name)                                                            \
  {"godot_" #name, QUILLON_STRINGIFY(QUILLON_API_TABLE_NAME), [](FakeEngine& engine) {        \
     return CheckForwarder<ret>(engine, "godot_" #name, {},                                   \
                                [&] { return go_godot_##name(&engine.table<QUILLON_API_TABLE>()); }); \
   }},
// Built once, on first use, in the order of tables.def; the tests below rely on that order when
// they index it.
const std::vector<ForwarderCase>& AllForwarders() {
  static const std::vector<ForwarderCase> cases = {
#include "runtime/engine/api/tables.def"
  };
  return cases;
}
#undef QUILLON_API_FN
#undef QUILLON_API_FN0

// Failures do not stop the loop, so one run lists each broken forwarder. The counts guard against
// entries dropped from the description files, which the loop alone would not notice: 744 + 6 + 4 +
// 11 + 3 + 1 + 3 = 772.
TEST(ForwardersTest, EveryForwarderReachesItsOwnSlotWithArgumentsAndResultUnchanged) {
  FakeEngine engine;
  std::map<std::string, int> per_table;
  for (const ForwarderCase& c : AllForwarders()) {
    EXPECT_EQ(c.check(engine), "") << "go_" << c.function;
    per_table[c.table]++;
  }
  EXPECT_EQ(AllForwarders().size(), 772u);
  EXPECT_EQ(per_table, (std::map<std::string, int>{{"core", 744},
                                                   {"nativescript", 6},
                                                   {"android", 4},
                                                   {"arvr", 11},
                                                   {"net", 3},
                                                   {"pluginscript", 1},
                                                   {"videodecoder", 3}}));
}

// The 744 core functions fill positions 0 to 743, so 744 is the first extension function.
TEST(ForwardersTest, TableOrderStartsAndEndsWhereTheEngineDoes) {
  const std::vector<ForwarderCase>& all = AllForwarders();
  EXPECT_STREQ(all.front().function, "godot_color_new_rgba");
  EXPECT_STREQ(all[743].function, "godot_print");
  EXPECT_STREQ(all[744].function, "godot_nativescript_register_class");
  EXPECT_STREQ(all.back().function, "godot_videodecoder_register_decoder");
}

TEST(ForwardersTest, VariantResultComesBackWhole) {
  FakeEngine engine;
  godot_variant canned;
  // Bytes 0xA0 to 0xB7, all different, so a lost or moved byte is seen.
  for (int i = 0; i < 24; i++) canned._opaque[i] = static_cast<uint8_t>(0xA0 + i);
  engine.SetResult(canned);
  godot_array array{};
  godot_variant_call_error error{};
  godot_string method{};
  const godot_variant* args[1] = {&canned};

  // A braced list is evaluated left to right, and all three calls are made before the body first
  // runs. That fixes calls()[1] below as the method_bind_call.
  for (const godot_variant& got : {go_godot_array_get(&engine.core(), &array, 3),
                                   go_godot_method_bind_call(&engine.core(), nullptr, nullptr, args, 1, &error),
                                   go_godot_variant_call(&engine.core(), &canned, &method, args, 1, &error)}) {
    EXPECT_EQ(BytesOf(got), BytesOf(canned));
  }
  ASSERT_EQ(engine.calls().size(), 3u);
  // Positions count the slot's own parameters, without the table: bind 0, instance 1, args 2,
  // count 3, error 4.
  EXPECT_EQ(engine.calls()[1].Arg<const godot_variant**>(2), args);
  EXPECT_EQ(engine.calls()[1].Arg<int>(3), 1);
  EXPECT_EQ(engine.calls()[1].Arg<godot_variant_call_error*>(4), &error);
}

// Covers both ways a record returns: the 12-byte vector fits in registers, while the 36-byte basis
// and 48-byte transform come back through memory.
TEST(ForwardersTest, LargeRecordsComeBackWhole) {
  FakeEngine engine;
  godot_transform transform;
  for (int i = 0; i < 48; i++) transform._opaque[i] = static_cast<uint8_t>(i * 5 + 1);
  godot_vector3 vector;
  for (int i = 0; i < 12; i++) vector._opaque[i] = static_cast<uint8_t>(0xF0 - i);
  godot_basis basis;
  for (int i = 0; i < 36; i++) basis._opaque[i] = static_cast<uint8_t>(i + 100);
  // Results are held per type, so these three stand side by side, and they serve the arvr table as
  // well as the core one.
  engine.SetResult(transform);
  engine.SetResult(vector);
  engine.SetResult(basis);
  godot_transform self{};
  godot_vector3 axis{};

  EXPECT_EQ(BytesOf(go_godot_transform_rotated(&engine.core(), &self, &axis, 0.5f)), BytesOf(transform));
  EXPECT_EQ(BytesOf(go_godot_transform_get_origin(&engine.core(), &self)), BytesOf(vector));
  EXPECT_EQ(BytesOf(go_godot_vector3_cross(&engine.core(), &axis, &axis)), BytesOf(vector));
  EXPECT_EQ(BytesOf(go_godot_transform_get_basis(&engine.core(), &self)), BytesOf(basis));
  EXPECT_EQ(BytesOf(go_godot_arvr_get_reference_frame(&engine.arvr())), BytesOf(transform));
  EXPECT_EQ(engine.calls()[0].Arg<float>(2), 0.5f);
}

TEST(ForwardersTest, FloatsReachTheEngineUnchanged) {
  FakeEngine engine;
  // Values that a conversion or arithmetic step could alter: signed zero, subnormals (1e-38f is
  // one too), infinity and a number near the float maximum.
  const float kValues[] = {0.0f, -0.0f, 0.1f, -2.5f, 1e-38f, 3.4e38f, std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::denorm_min()};
  for (float v : kValues) {
    godot_color color{};
    engine.ClearCalls();
    go_godot_color_new_rgba(&engine.core(), &color, v, 1.0f, -v, 2.0f);
    ASSERT_EQ(engine.calls().size(), 1u);
    const FakeCall& call = engine.calls()[0];
    EXPECT_EQ(call.Arg<godot_color*>(0), &color);
    // Compared as bytes because 0.0f == -0.0f holds, which would hide a lost sign.
    EXPECT_EQ(BytesOf(call.Arg<float>(1)), BytesOf(v));
    EXPECT_EQ(call.Arg<float>(2), 1.0f);
    EXPECT_EQ(BytesOf(call.Arg<float>(3)), BytesOf(-v));
    EXPECT_EQ(call.Arg<float>(4), 2.0f);
  }
  // A double and a float among pointers.
  godot_variant variant{};
  // Far outside the range of a float, so narrowing anywhere on the way would show.
  go_godot_variant_new_real(&engine.core(), &variant, -1.0e300);
  EXPECT_EQ(engine.calls().back().Arg<double>(1), -1.0e300);
  godot_vector3 self{}, axis{};
  go_godot_vector3_rotated(&engine.core(), &self, &axis, 0.75f);
  EXPECT_EQ(engine.calls().back().Arg<float>(2), 0.75f);
}

TEST(ForwardersTest, BooleansReachTheEngineUnchanged) {
  FakeEngine engine;
  godot_string self{};
  // All four combinations: the mixed pairs reveal swapped arguments, which equal ones cannot.
  for (bool left : {false, true}) {
    for (bool right : {false, true}) {
      engine.ClearCalls();
      go_godot_string_strip_edges(&engine.core(), &self, left, right);
      ASSERT_EQ(engine.calls().size(), 1u);
      EXPECT_EQ(engine.calls()[0].Arg<bool>(1), left);
      EXPECT_EQ(engine.calls()[0].Arg<bool>(2), right);
    }
  }
  engine.SetResult(true);
  godot_color color{};
  EXPECT_TRUE(go_godot_color_operator_equal(&engine.core(), &color, &color));
  // Replaces the earlier bool result, so both values are seen coming back.
  engine.SetResult(false);
  EXPECT_FALSE(go_godot_color_operator_equal(&engine.core(), &color, &color));
}

TEST(ForwardersTest, ThirtyTwoBitIntegersReachTheEngineUnchanged) {
  FakeEngine engine;
  godot_array array{};
  // The extremes and -1 would expose truncation or a lost sign.
  for (godot_int v : {0, 1, -1, std::numeric_limits<godot_int>::min(), std::numeric_limits<godot_int>::max()}) {
    engine.ClearCalls();
    go_godot_array_get(&engine.core(), &array, v);
    // Here the integer comes last, after three pointers, so it travels in a different position
    // from the array index above.
    go_godot_print_warning(&engine.core(), "d", "f", "file", v);
    ASSERT_EQ(engine.calls().size(), 2u);
    EXPECT_EQ(engine.calls()[0].Arg<godot_int>(1), v);
    EXPECT_EQ(engine.calls()[1].Arg<int>(3), v);
  }
  engine.SetResult<godot_int>(-123456);
  EXPECT_EQ(go_godot_array_size(&engine.core(), &array), -123456);
}

}  // namespace
