// A binding written in C (testing/c_binding.c, strict C11) registers a class
// through the C interface; the engine's records then drive it.
#include "runtime/nativescript/testing/c_binding.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/entry/entry_points.h"
#include "runtime/nativescript/testing/bridge_fixture.h"

namespace {

using quillon::runtime::testing::BridgeTest;
using quillon::runtime::testing::FakeValues;

using CBindingTest = BridgeTest;

TEST_F(CBindingTest, AClassWrittenInCRegistersAndRuns) {
  // The binding is installed before godot_nativescript_init runs, and the recorded registrations
  // are read after both.
  c_binding_install();
  godot_nativescript_init(handle());
  const auto classes = values_.classes();
  const auto methods = values_.methods();
  const auto properties = values_.properties();
  // These assertions end the test early, so that indexing element 0 below stays within bounds.
  ASSERT_EQ(classes.size(), 1u);
  ASSERT_EQ(methods.size(), 1u);
  ASSERT_EQ(properties.size(), 1u);
  ASSERT_EQ(values_.signals().size(), 1u);
  EXPECT_EQ(values_.signals()[0].args.at(0).name, "total");
  EXPECT_TRUE(values_.printed().empty());

  // From here the test plays the engine: the pointer that create returns is handed back as user
  // data in every later call, up to destroy.
  void* instance = classes[0].create.create_func(nullptr, classes[0].create.method_data);
  godot_variant two = FakeValues::Int(2), three = FakeValues::Int(3);
  godot_variant* args[] = {&two, &three};
  const auto& add = methods[0].method;
  EXPECT_EQ(FakeValues::Describe(add.method(nullptr, add.method_data, instance, 2, args)), "int:5");
  // A count of 1 leaves the second argument out, and the total carries over between calls: 5 from
  // before plus 2 gives 7.
  EXPECT_EQ(FakeValues::Describe(add.method(nullptr, add.method_data, instance, 1, args)), "int:7");
  const auto& total = properties[0];
  godot_variant forty = FakeValues::Int(40);
  // Setting replaces the running total of 7 instead of adding to it, so the getter gives 40.
  total.set.set_func(nullptr, total.set.method_data, instance, &forty);
  EXPECT_EQ(FakeValues::Describe(total.get.get_func(nullptr, total.get.method_data, instance)), "int:40");
  classes[0].destroy.destroy_func(nullptr, classes[0].destroy.method_data, instance);  // frees the text
}

}  // namespace
