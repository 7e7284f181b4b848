/*
 * Checks the eight enumeration name tables against literal expectations: their sizes, chosen
 * values, exact matching, key order and key prefixes. Two static assertions run while compiling,
 * and the rest run as GoogleTest cases. Two template helpers bridge the differing table types, one
 * turning a lookup into a plain optional integer and the other copying the keys into strings that
 * vectors can compare. The tests only read constant tables, so they share no changing state and
 * can run in any order.
 */
#include "model/enums/tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::model::enums {
namespace {

// The tables are constant data: these hold at compile time, so no start-up
// step fills them.
static_assert(kErrorByName.Lookup("ErrPrinterOnFire") == Error{48});
static_assert(!kMethodRpcModeByName.Contains("MethodRpcModeremote"));

// Each table returns its own scoped enum type, which does not convert to an integer implicitly.
// Casting here lets rows from all the tables share one array, and a missing key stays nullopt
// instead of turning into 0, which is a real value in most tables.
template <typename Table>
std::optional<std::intptr_t> RawLookup(const Table& table, std::string_view key) {
  auto value = table.Lookup(key);
  if (!value) return std::nullopt;
  return static_cast<std::intptr_t>(*value);
}

// Keys() is called twice, but both spans view the array inside the same table, so the two
// iterators form one valid range.
template <typename Table>
std::vector<std::string> KeysOf(const Table& table) {
  return {table.Keys().begin(), table.Keys().end()};
}

TEST(TablesTest, SizesAndSpotValues) {
  EXPECT_EQ(kErrorByName.size(), 49u);
  EXPECT_EQ(kMethodRpcModeByName.size(), 9u);
  EXPECT_EQ(kPropertyHintByName.size(), 35u);
  EXPECT_EQ(kPropertyUsageFlagsByName.size(), 20u);
  EXPECT_EQ(kVariantTypeByName.size(), 27u);
  EXPECT_EQ(kVariantCallErrorByName.size(), 6u);
  EXPECT_EQ(kVariantOperatorByName.size(), 26u);
  EXPECT_EQ(kVector3AxisByName.size(), 3u);

  struct Row {
    std::optional<std::intptr_t> got;
    std::intptr_t want;
  };
  // In a sequential table the last key's value is the size minus one, such as 48 for 49 errors, so
  // a row for the last key catches a key added or dropped before it. Combined flags are checked as
  // sums of bits: 1 + 2 + 4 + 64 gives 71.
  const Row rows[] = {
      {RawLookup(kErrorByName, "Ok"), 0},
      {RawLookup(kErrorByName, "ErrFileNotFound"), 7},
      {RawLookup(kErrorByName, "ErrPrinterOnFire"), 48},
      {RawLookup(kMethodRpcModeByName, "MethodRpcModeRemote"), 1},
      {RawLookup(kMethodRpcModeByName, "MethodRpcModePuppetsync"), 8},
      {RawLookup(kPropertyHintByName, "PropertyHintNone"), 0},
      {RawLookup(kPropertyHintByName, "PropertyHintEnum"), 3},
      {RawLookup(kPropertyHintByName, "PropertyHintLayers2DRender"), 9},
      {RawLookup(kPropertyHintByName, "PropertyHintMax"), 34},
      {RawLookup(kPropertyUsageFlagsByName, "PropertyUsageStorage"), 1},
      {RawLookup(kPropertyUsageFlagsByName, "PropertyUsageUpdateAllIfModified"), 65536},
      {RawLookup(kPropertyUsageFlagsByName, "PropertyUsageDefault"), 7},
      {RawLookup(kPropertyUsageFlagsByName, "PropertyUsageDefaultIntl"), 71},
      {RawLookup(kPropertyUsageFlagsByName, "PropertyUsageNoEditor"), 5},
      {RawLookup(kVariantTypeByName, "VariantTypeNil"), 0},
      {RawLookup(kVariantTypeByName, "VariantTypeObject"), 17},
      {RawLookup(kVariantTypeByName, "VariantTypePoolColorArray"), 26},
      {RawLookup(kVariantCallErrorByName, "CallErrorCallOk"), 0},
      {RawLookup(kVariantCallErrorByName, "CallErrorCallErrorInstanceIsNull"), 5},
      {RawLookup(kVariantOperatorByName, "VariantOpEqual"), 0},
      {RawLookup(kVariantOperatorByName, "VariantOpAdd"), 6},
      {RawLookup(kVariantOperatorByName, "VariantOpMax"), 25},
      {RawLookup(kVector3AxisByName, "Vector3AxisZ"), 2},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    // The assertion leaves the test on a missing key, so the next line never dereferences an empty
    // optional. A wrong value only records a failure and the loop goes on.
    ASSERT_TRUE(rows[i].got.has_value()) << "row " << i;
    EXPECT_EQ(*rows[i].got, rows[i].want) << "row " << i;
  }
}

TEST(TablesTest, LookupIsExact) {
  EXPECT_FALSE(kMethodRpcModeByName.Contains("MethodRpcModeremote"));
  EXPECT_FALSE(kMethodRpcModeByName.Contains("Remote"));
  EXPECT_FALSE(kMethodRpcModeByName.Contains("MethodRpcModeRemote "));
  EXPECT_FALSE(kPropertyHintByName.Contains("PropertyHintrange"));
  // The type is called PropertyUsageFlags, but its keys start with "PropertyUsage", so a key built
  // from the type's name must miss.
  EXPECT_FALSE(kPropertyUsageFlagsByName.Contains("PropertyUsageFlagsDefault"));
  EXPECT_FALSE(kVariantTypeByName.Contains("VariantTypeint"));
  EXPECT_FALSE(kVariantTypeByName.Contains(""));
  EXPECT_TRUE(kErrorByName.Contains("Ok"));
  EXPECT_FALSE(kErrorByName.Contains("ok"));
  EXPECT_FALSE(kErrorByName.Contains("ErrorOk"));
  for (std::string_view key : kErrorByName.Keys()) EXPECT_FALSE(key.starts_with("Error")) << key;
}

TEST(TablesTest, KeysComeInDeclaredOrder) {
  // The rset_type message lists exactly this order.
  EXPECT_EQ(KeysOf(kMethodRpcModeByName),
            (std::vector<std::string>{"MethodRpcModeDisabled", "MethodRpcModeRemote", "MethodRpcModeMaster",
                                      "MethodRpcModePuppet", "MethodRpcModeSlave", "MethodRpcModeRemotesync",
                                      "MethodRpcModeSync", "MethodRpcModeMastersync", "MethodRpcModePuppetsync"}));
  EXPECT_EQ(KeysOf(kPropertyHintByName).back(), "PropertyHintMax");
  auto usages = KeysOf(kPropertyUsageFlagsByName);
  EXPECT_EQ(usages.front(), "PropertyUsageStorage");
  EXPECT_EQ(usages.back(), "PropertyUsageNoEditor");
}

TEST(TablesTest, EveryKeyCarriesItsTablePrefix) {
  auto check = [](const auto& table, std::string_view prefix) {
    for (std::string_view key : table.Keys()) EXPECT_TRUE(key.starts_with(prefix)) << key;
  };
  check(kMethodRpcModeByName, "MethodRpcMode");
  check(kPropertyHintByName, "PropertyHint");
  check(kPropertyUsageFlagsByName, "PropertyUsage");
  check(kVariantTypeByName, "VariantType");
  // The longer prefix fits both "CallErrorCallOk" and the "CallErrorCallError" keys. The error
  // table is not checked here because "Ok" and "Failed" share no prefix.
  check(kVariantCallErrorByName, "CallErrorCall");
  check(kVariantOperatorByName, "VariantOp");
  check(kVector3AxisByName, "Vector3Axis");
}

}  // namespace
}  // namespace quillon::model::enums
