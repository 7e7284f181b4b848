/*
 * Checks the thin wrappers around engine pointers against the fixture's fake engine values: the
 * text of an object, the release of a variant and the walk over a list of variants.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/entry/entry_points.h"
#include "runtime/nativescript/object.h"
#include "runtime/nativescript/testing/bridge_fixture.h"
#include "runtime/nativescript/variant.h"

namespace quillon::runtime::nativescript {
namespace {

using quillon::runtime::testing::BridgeTest;
using quillon::runtime::testing::FakeValues;

using ObjectVariantTest = BridgeTest;

TEST_F(ObjectVariantTest, ObjectIdNamesTheObjectByItsAddress) {
  EXPECT_EQ((Object{reinterpret_cast<godot_object*>(0x7f00ab)}).ID(), "0x7f00ab");
  EXPECT_EQ((Object{nullptr}).ID(), "<nil>");
}

TEST_F(ObjectVariantTest, DestroyReleasesTheEngineValueOnlyWhenThereIsOne) {
  godot_variant text = FakeValues::String("held");
  // Only the difference is checked, so strings the fixture may hold already do not matter.
  const int before = values_.live_strings();
  Variant{&text}.Destroy();
  EXPECT_EQ(values_.live_strings(), before - 1);
  EXPECT_EQ(FakeValues::Describe(text), "nil");
  Variant{nullptr}.Destroy();  // nothing to destroy
  godot_variant other = FakeValues::String("kept");
  godot_gdnative_terminate(nullptr);  // no core table: nothing may be called
  Variant{&other}.Destroy();
  EXPECT_EQ(FakeValues::Describe(other), "string:kept");
  // Destroy left the value alone, so the test releases it itself.
  FakeValues::Destroy(other);
}

TEST_F(ObjectVariantTest, AVariantListReadsTheEnginesArrayInPlace) {
  godot_variant a = FakeValues::Int(1), b = FakeValues::Int(2), c = FakeValues::Int(3);
  godot_variant* engine[] = {&a, &b, &c};
  VariantList list(engine, 3);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_FALSE(list.empty());
  EXPECT_EQ(list.pointers(), engine);
  EXPECT_EQ(list[1].GetBase(), &b);
  std::vector<godot_variant*> seen;
  for (Variant v : list) seen.push_back(v.GetBase());
  EXPECT_EQ(seen, (std::vector<godot_variant*>{&a, &b, &c}));
  // Iterators of two separate lists compare equal when they stand at the same place of the same
  // array; with one element, the end is one step past the beginning.
  EXPECT_EQ(VariantList(engine, 1).end(), ++VariantList(engine, 1).begin());
  VariantList none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.begin(), none.end());
}

}  // namespace
}  // namespace quillon::runtime::nativescript
