/*
 * Checks the three tag setters directly on a record, without parsing any Go source. One test feeds
 * values that are accepted and reads them back through the matching getter; the other feeds values
 * that are refused and compares the whole fault, including the list of accepted names. The setters
 * share a signature, so a function pointer in each case picks the one to run.
 */
#include "scan/property_tag.h"

#include <gtest/gtest.h>

#include "scan/testing/scan_test_support.h"

namespace quillon::scan {
namespace {

using model::RegistryProperty;

// These lists are written out by hand rather than built from the tables, so a changed, added or
// reordered key shows up as a failure.
constexpr std::string_view kHints =
    "none, range, expRange, enum, expEasing, length, spriteFrame, keyAccel, flags, layers2DRender, "
    "layers2DPhysics, layers3DRender, layers3DPhysics, file, dir, globalFile, globalDir, resourceType, "
    "multilineText, placeholderText, colorNoAlpha, imageCompressLossy, imageCompressLossless, objectId, "
    "typeString, nodePathToEditedNode, methodOfVariantType, methodOfBaseType, methodOfInstance, methodOfScript, "
    "propertyOfVariantType, propertyOfBaseType, propertyOfInstance, propertyOfScript, max";
constexpr std::string_view kUsages =
    "storage, editor, network, editorHelper, checkable, checked, internationalized, group, category, "
    "storeIfNonZero, storeIfNonOne, noInstanceState, restartIfChanged, scriptVariable, storeIfNull, "
    "animateAsTrigger, updateAllIfModified, default, defaultIntl, noEditor";
// Separated as the rset_type message prints them, one name per line after a tab.
constexpr std::string_view kRsetModes =
    "disabled\n\tremote\n\tmaster\n\tpuppet\n\tslave\n\tremotesync\n\tsync\n\tmastersync\n\tpuppetsync";

// Only the first letter is raised and the rest is kept, so "expRange" and "ExpRange" both store
// ExpRange. The last case starts with the long s (U+017F), whose title case is the plain letter S,
// so it matches Storage.
TEST(PropertyTagTest, AcceptedValuesAreStoredTitleCased) {
  struct Case {
    MaybeFatal (*set)(RegistryProperty&, std::string_view);
    const std::string& (RegistryProperty::*get)() const;
    std::string_view value, stored;
  } cases[] = {
      {MustSetPropertyTagHint, &RegistryProperty::Hint, "range", "Range"},
      {MustSetPropertyTagHint, &RegistryProperty::Hint, "expRange", "ExpRange"},
      {MustSetPropertyTagHint, &RegistryProperty::Hint, "ExpRange", "ExpRange"},
      {MustSetPropertyTagHint, &RegistryProperty::Hint, "layers2DRender", "Layers2DRender"},
      {MustSetPropertyTagHint, &RegistryProperty::Hint, "max", "Max"},
      {MustSetPropertyTagRset, &RegistryProperty::RsetType, "remote", "Remote"},
      {MustSetPropertyTagRset, &RegistryProperty::RsetType, "Disabled", "Disabled"},
      {MustSetPropertyTagUsage, &RegistryProperty::Usage, "noEditor", "NoEditor"},
      {MustSetPropertyTagUsage, &RegistryProperty::Usage, "default", "Default"},
      {MustSetPropertyTagUsage, &RegistryProperty::Usage, "\u017ftorage", "Storage"},
  };
  for (const Case& c : cases) {
    RegistryProperty property({.name = "Speed"});
    EXPECT_EQ(c.set(property, c.value), std::nullopt) << c.value;
    EXPECT_EQ((property.*c.get)(), c.stored) << c.value;
  }
}

// The refused values differ from a key in letter case, in a space or by being empty: "exprange"
// becomes Exprange, which is not ExpRange, and "remoteSync" fails because the accepted spelling is
// "remotesync". The message repeats the value as it was given.
TEST(PropertyTagTest, RefusalsListTheAcceptedNamesInDeclaredOrder) {
  struct Case {
    MaybeFatal (*set)(RegistryProperty&, std::string_view);
    std::string_view value;
    std::string message;
  } cases[] = {
      {MustSetPropertyTagHint, "exprange",
       "on property Speed: unknown hint exprange, it must be one of " + std::string(kHints)},
      {MustSetPropertyTagHint, "RANGE",
       "on property Speed: unknown hint RANGE, it must be one of " + std::string(kHints)},
      {MustSetPropertyTagHint, "", "on property Speed: unknown hint , it must be one of " + std::string(kHints)},
      {MustSetPropertyTagUsage, "no editor",
       "on property Speed: unknown usage no editor, it must be one of " + std::string(kUsages)},
      {MustSetPropertyTagRset, "remoteSync",
       "on property Speed: unknown rset_type remoteSync, it must be one of:\n\t" + std::string(kRsetModes) + "\n"},
  };
  for (const Case& c : cases) {
    // The alias differs from the name to show that the message uses the name. The hint starts as
    // None so that a refused hint stored by mistake would be seen.
    RegistryProperty property({.name = "Speed", .alias = "speed", .hint = "None"});
    MaybeFatal fatal = c.set(property, c.value);
    // An assertion that stops the test, because the fault is dereferenced next.
    ASSERT_TRUE(fatal.has_value()) << c.value;
    EXPECT_EQ(*fatal, (Fatal{Fatal::Kind::kBadPropertyTag, c.message})) << c.value;
    EXPECT_EQ(property.Hint(), "None") << "a refused value is not stored";
  }
}

}  // namespace
}  // namespace quillon::scan
