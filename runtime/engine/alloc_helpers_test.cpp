// The allocation and array helpers. The test executable is linked with
// --wrap=malloc, so every malloc call of the code linked into it goes through
// __wrap_malloc below, which notes the size asked for while a test watches.
#include "runtime/engine/alloc_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>

extern "C" void* __real_malloc(size_t size);

namespace {

bool watching = false;
std::optional<size_t> requested;

// The size the helper asked malloc for, and its result.
template <class F>
auto Watch(F helper) {
  requested.reset();
  watching = true;
  auto block = helper();
  watching = false;
  return block;
}

}  // namespace

extern "C" void* __wrap_malloc(size_t size) {
  if (watching) requested = size;
  return __real_malloc(size);
}

// A negative count asks for an impossible size; under AddressSanitizer that
// must give null as it does with the C library's allocator, not a report.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

TEST(AllocHelpersTest, RecordBlocksHaveTheEngineSizes) {
  godot_signal_argument* argument = Watch(go_godot_new_signal_argument);
  ASSERT_NE(argument, nullptr);
  EXPECT_EQ(requested, 52u);
  std::free(argument);

  godot_variant* variant = Watch(go_godot_new_variant);
  ASSERT_NE(variant, nullptr);
  EXPECT_EQ(requested, 24u);
  std::free(variant);
}

TEST(AllocHelpersTest, ArraysAreEightBytesPerElement) {
  struct Case {
    int32_t count;
    size_t bytes;
  };
  for (Case c : {Case{3, 24}, Case{1, 8}, Case{0, 0}, Case{1000, 8000}}) {
    void** untyped = Watch([&] { return go_void_build_array(c.count); });
    EXPECT_EQ(requested, c.bytes) << c.count;
    std::free(untyped);
    godot_variant** variants = Watch([&] { return go_godot_variant_build_array(c.count); });
    EXPECT_EQ(requested, c.bytes) << c.count;
    std::free(variants);
  }
}

TEST(AllocHelpersTest, NegativeCountIsWidenedWithItsSignAndYieldsNull) {
  for (int32_t count : {-1, -3, INT32_MIN}) {
    const size_t impossible = static_cast<size_t>(static_cast<int64_t>(count) * 8);
    EXPECT_EQ(Watch([&] { return go_void_build_array(count); }), nullptr) << count;
    EXPECT_EQ(requested, impossible);
    EXPECT_EQ(Watch([&] { return go_godot_variant_build_array(count); }), nullptr) << count;
    EXPECT_EQ(requested, impossible);
  }
}

TEST(AllocHelpersTest, AddElementStoresThePointerItselfAtItsPosition) {
  int a = 0, b = 0, c = 0;
  void** untyped = go_void_build_array(3);
  ASSERT_NE(untyped, nullptr);
  go_void_add_element(untyped, &c, 2);
  go_void_add_element(untyped, &a, 0);
  go_void_add_element(untyped, &b, 1);
  EXPECT_EQ(untyped[0], &a);
  EXPECT_EQ(untyped[1], &b);
  EXPECT_EQ(untyped[2], &c);
  std::free(untyped);

  godot_variant v0{}, v1{}, v2{};
  godot_variant** variants = go_godot_variant_build_array(3);
  ASSERT_NE(variants, nullptr);
  go_godot_variant_add_element(variants, &v2, 2);
  go_godot_variant_add_element(variants, &v0, 0);
  go_godot_variant_add_element(variants, &v1, 1);
  EXPECT_EQ(variants[0], &v0);
  EXPECT_EQ(variants[1], &v1);
  EXPECT_EQ(variants[2], &v2);
  std::free(variants);
}

}  // namespace
