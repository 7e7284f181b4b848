/*
 * Checks the eight name tables through their public operations: size, chosen values, exact
 * matching, key order and key prefixes. Two helpers reduce the differently typed tables to plain
 * integers and strings, so that one row type and one list comparison serve them all. A sequential
 * table takes each value from the key's position, so its size together with keys at known
 * positions exposes a dropped or inserted name; the flags table states its values outright. The
 * tests only read constant data and depend on no order among themselves.
 */
#include "model/enums/tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gdnative::enums {
namespace {

// The tables are constant data: these hold at compile time, so no start-up
// step fills them.
static_assert(errorByName.Lookup("ErrPrinterOnFire") == Error{48});
// Contains must stay usable in a constant expression too. The lower-case r is a near miss that a
// comparison ignoring case would accept.
static_assert(!methodRpcModeByName.Contains("MethodRpcModeremote"));

// Drops the enumeration type from a result, because an enum class compares neither with an integer
// nor with another table's type. An absent key stays nullopt and so cannot pass for a member whose
// value is 0, such as "Ok".
template <typename Table>
std::optional<std::intptr_t> RawLookup(const Table& table, std::string_view key) {
  auto value = table.Lookup(key);
  if (!value) return std::nullopt;
  return static_cast<std::intptr_t>(*value);
}

// Both iterators must come from the same sequence although Keys() is called twice.
template <typename Table>
std::vector<std::string> KeysOf(const Table& table) {
  return {table.Keys().begin(), table.Keys().end()};
}

TEST(TablesTest, SizesAndSpotValues) {
  // A sequential table's size is one more than its last value: 49 error names run from 0 to 48.
  // The flags table has no such link, with 20 keys and values up to 65536.
  EXPECT_EQ(errorByName.size(), 49u);
  EXPECT_EQ(methodRpcModeByName.size(), 9u);
  EXPECT_EQ(propertyHintByName.size(), 35u);
  EXPECT_EQ(propertyUsageFlagsByName.size(), 20u);
  EXPECT_EQ(variantTypeByName.size(), 27u);
  EXPECT_EQ(variantCallErrorByName.size(), 6u);
  EXPECT_EQ(variantOperatorByName.size(), 26u);
  EXPECT_EQ(vector3AxisByName.size(), 3u);

  struct Row {
    std::optional<std::intptr_t> got;
    std::intptr_t want;
  };
  // The combined flags appear here as sums: Default is 1 + 2 + 4 = 7, DefaultIntl adds 64 to give
  // 71, and NoEditor is 1 + 4 = 5.
  const Row rows[] = {
      {RawLookup(errorByName, "Ok"), 0},
      {RawLookup(errorByName, "ErrFileNotFound"), 7},
      {RawLookup(errorByName, "ErrPrinterOnFire"), 48},
      {RawLookup(methodRpcModeByName, "MethodRpcModeRemote"), 1},
      {RawLookup(methodRpcModeByName, "MethodRpcModePuppetsync"), 8},
      {RawLookup(propertyHintByName, "PropertyHintNone"), 0},
      {RawLookup(propertyHintByName, "PropertyHintEnum"), 3},
      {RawLookup(propertyHintByName, "PropertyHintLayers2DRender"), 9},
      {RawLookup(propertyHintByName, "PropertyHintMax"), 34},
      {RawLookup(propertyUsageFlagsByName, "PropertyUsageStorage"), 1},
      {RawLookup(propertyUsageFlagsByName, "PropertyUsageUpdateAllIfModified"), 65536},
      {RawLookup(propertyUsageFlagsByName, "PropertyUsageDefault"), 7},
      {RawLookup(propertyUsageFlagsByName, "PropertyUsageDefaultIntl"), 71},
      {RawLookup(propertyUsageFlagsByName, "PropertyUsageNoEditor"), 5},
      {RawLookup(variantTypeByName, "VariantTypeNil"), 0},
      {RawLookup(variantTypeByName, "VariantTypeObject"), 17},
      {RawLookup(variantTypeByName, "VariantTypePoolColorArray"), 26},
      {RawLookup(variantCallErrorByName, "CallErrorCallOk"), 0},
      {RawLookup(variantCallErrorByName, "CallErrorCallErrorInstanceIsNull"), 5},
      {RawLookup(variantOperatorByName, "VariantOpEqual"), 0},
      {RawLookup(variantOperatorByName, "VariantOpAdd"), 6},
      {RawLookup(variantOperatorByName, "VariantOpMax"), 25},
      {RawLookup(vector3AxisByName, "Vector3AxisZ"), 2},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    // ASSERT ends the test before the next line dereferences an empty optional. The index is
    // printed because a row does not keep its key.
    ASSERT_TRUE(rows[i].got.has_value()) << "row " << i;
    EXPECT_EQ(*rows[i].got, rows[i].want) << "row " << i;
  }
}

TEST(TablesTest, LookupIsExact) {
  EXPECT_FALSE(methodRpcModeByName.Contains("MethodRpcModeremote"));
  // A member name without its prefix is no key, and neither is a key with a trailing space.
  EXPECT_FALSE(methodRpcModeByName.Contains("Remote"));
  EXPECT_FALSE(methodRpcModeByName.Contains("MethodRpcModeRemote "));
  EXPECT_FALSE(propertyHintByName.Contains("PropertyHintrange"));
  // The type's name is not the prefix here: the key is "PropertyUsageDefault".
  EXPECT_FALSE(propertyUsageFlagsByName.Contains("PropertyUsageFlagsDefault"));
  EXPECT_FALSE(variantTypeByName.Contains("VariantTypeint"));
  EXPECT_FALSE(variantTypeByName.Contains(""));
  EXPECT_TRUE(errorByName.Contains("Ok"));
  EXPECT_FALSE(errorByName.Contains("ok"));
  EXPECT_FALSE(errorByName.Contains("ErrorOk"));
  for (std::string_view key : errorByName.Keys()) EXPECT_FALSE(key.starts_with("Error")) << key;
}

TEST(TablesTest, KeysComeInDeclaredOrder) {
  // The rset_type message lists exactly this order.
  EXPECT_EQ(KeysOf(methodRpcModeByName),
            (std::vector<std::string>{"MethodRpcModeDisabled", "MethodRpcModeRemote", "MethodRpcModeMaster",
                                      "MethodRpcModePuppet", "MethodRpcModeSlave", "MethodRpcModeRemotesync",
                                      "MethodRpcModeSync", "MethodRpcModeMastersync", "MethodRpcModePuppetsync"}));
  EXPECT_EQ(KeysOf(propertyHintByName).back(), "PropertyHintMax");
  // Order is that of declaration, not of value: NoEditor, which is 5, comes after
  // UpdateAllIfModified, which is 65536.
  auto usages = KeysOf(propertyUsageFlagsByName);
  EXPECT_EQ(usages.front(), "PropertyUsageStorage");
  EXPECT_EQ(usages.back(), "PropertyUsageNoEditor");
}

TEST(TablesTest, EveryKeyCarriesItsTablePrefix) {
  // The lambda is generic because the tables differ in type. errorByName is not passed to it,
  // since its keys share no table prefix.
  auto check = [](const auto& table, std::string_view prefix) {
    for (std::string_view key : table.Keys()) EXPECT_TRUE(key.starts_with(prefix)) << key;
  };
  check(methodRpcModeByName, "MethodRpcMode");
  check(propertyHintByName, "PropertyHint");
  check(propertyUsageFlagsByName, "PropertyUsage");
  check(variantTypeByName, "VariantType");
  // One word longer than the table's prefix "CallError"; it holds because each member name itself
  // starts with "Call".
  check(variantCallErrorByName, "CallErrorCall");
  check(variantOperatorByName, "VariantOp");
  check(vector3AxisByName, "Vector3Axis");
}

}  // namespace
}  // namespace gdnative::enums
