#include "runtime/engine/extensions.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtensionsTest, GetExtReturnsTheElementAtTheIndex) {
  godot_gdnative_api_struct first{GDNATIVE_EXT_NATIVESCRIPT, {1, 0}, nullptr};
  godot_gdnative_api_struct second{GDNATIVE_EXT_ARVR, {1, 1}, nullptr};
  const godot_gdnative_api_struct* extensions[] = {&first, &second, nullptr};
  EXPECT_EQ(cgo_get_ext(extensions, 0), &first);
  EXPECT_EQ(cgo_get_ext(extensions, 1), &second);
  EXPECT_EQ(cgo_get_ext(extensions, 2), nullptr);
  // Index arithmetic is signed: a pointer into the middle reaches back.
  EXPECT_EQ(cgo_get_ext(extensions + 1, -1), &first);
}

}  // namespace
