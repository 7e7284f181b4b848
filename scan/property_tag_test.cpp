/*
 * Checks the three tag setters directly on hand-made records, without parsing any Go source. One
 * table pairs accepted values with the text that must be stored, the other pairs refused values
 * with the complete fault message.
 */
#include "scan/property_tag.h"

#include <gtest/gtest.h>

#include "scan/testing/scan_test_support.h"

namespace gdnative::ast {
namespace {

using registry::registryProperty;

// The names are written out here instead of being taken from the enumeration tables, so a key that
// is added, removed or moved there fails the refusal test.
constexpr std::string_view kHints =
    "none, range, exprange, enum, expeasing, length, spriteframe, keyaccel, flags, layers2drender, "
    "layers2dphysics, layers3drender, layers3dphysics, file, dir, globalfile, globaldir, resourcetype, "
    "multilinetext, placeholdertext, colornoalpha, imagecompresslossy, imagecompresslossless, objectid, "
    "typestring, nodepathtoeditednode, methodofvarianttype, methodofbasetype, methodofinstance, methodofscript, "
    "propertyofvarianttype, propertyofbasetype, propertyofinstance, propertyofscript, max";
constexpr std::string_view kUsages =
    "storage, editor, network, editorhelper, checkable, checked, internationalized, group, category, "
    "storeifnonzero, storeifnonone, noinstancestate, restartifchanged, scriptvariable, storeifnull, "
    "animateastrigger, updateallifmodified, default, defaultintl, noeditor";
// The separators are part of this text; the line break and tab before the first name and the final
// line break are added where the message is built.
constexpr std::string_view kRsetModes =
    "disabled\n\tremote\n\tmaster\n\tpuppet\n\tslave\n\tremotesync\n\tsync\n\tmastersync\n\tpuppetsync";

// Only the start of the value changes: "expRange" becomes "ExpRange" and its inner capital stays.
// The last case begins with the long s, U+017F, whose title case is a plain S, so the conversion
// has to know more than ASCII.
TEST(PropertyTagTest, AcceptedValuesAreStoredTitleCased) {
  struct Case {
    // Each case names its setter and the getter of the same field, so one loop serves all three.
    MaybeFatal (*set)(registryProperty&, std::string_view);
    const std::string& (registryProperty::*get)() const;
    std::string_view value, stored;
  } cases[] = {
      {mustSetPropertyTagHint, &registryProperty::Hint, "range", "Range"},
      {mustSetPropertyTagHint, &registryProperty::Hint, "expRange", "ExpRange"},
      {mustSetPropertyTagHint, &registryProperty::Hint, "ExpRange", "ExpRange"},
      {mustSetPropertyTagHint, &registryProperty::Hint, "layers2DRender", "Layers2DRender"},
      {mustSetPropertyTagHint, &registryProperty::Hint, "max", "Max"},
      {mustSetPropertyTagRset, &registryProperty::RsetType, "remote", "Remote"},
      {mustSetPropertyTagRset, &registryProperty::RsetType, "Disabled", "Disabled"},
      {mustSetPropertyTagUsage, &registryProperty::Usage, "noEditor", "NoEditor"},
      {mustSetPropertyTagUsage, &registryProperty::Usage, "default", "Default"},
      {mustSetPropertyTagUsage, &registryProperty::Usage, "\u017ftorage", "Storage"},
  };
  for (const Case& c : cases) {
    registryProperty property({.name = "Speed"});
    EXPECT_EQ(c.set(property, c.value), std::nullopt) << c.value;
    EXPECT_EQ((property.*c.get)(), c.stored) << c.value;
  }
}

// Case matters after the first letter: "exprange" gives "Exprange", which is not the key's
// "ExpRange". An empty value leaves the bare prefix as the key, which is no entry either, and the
// message then shows nothing between "hint" and the comma.
TEST(PropertyTagTest, RefusalsListTheAcceptedNamesInDeclaredOrder) {
  struct Case {
    MaybeFatal (*set)(registryProperty&, std::string_view);
    std::string_view value;
    std::string message;
  } cases[] = {
      {mustSetPropertyTagHint, "exprange",
       "on property Speed: unknown hint exprange, it must be one of " + std::string(kHints)},
      {mustSetPropertyTagHint, "RANGE",
       "on property Speed: unknown hint RANGE, it must be one of " + std::string(kHints)},
      {mustSetPropertyTagHint, "", "on property Speed: unknown hint , it must be one of " + std::string(kHints)},
      {mustSetPropertyTagUsage, "no editor",
       "on property Speed: unknown usage no editor, it must be one of " + std::string(kUsages)},
      {mustSetPropertyTagRset, "remoteSync",
       "on property Speed: unknown rset_type remoteSync, it must be one of:\n\t" + std::string(kRsetModes) + "\n"},
  };
  for (const Case& c : cases) {
    // The hint starts as "None" so that a refused value written to it would be noticed below. The
    // alias differs from the name to show which of the two the message uses.
    registryProperty property({.name = "Speed", .alias = "speed", .hint = "None"});
    MaybeFatal fatal = c.set(property, c.value);
    // The assertion ends the test here when there is no fault, because the next line dereferences
    // the optional.
    ASSERT_TRUE(fatal.has_value()) << c.value;
    EXPECT_EQ(*fatal, (Fatal{Fatal::Kind::kBadPropertyTag, c.message})) << c.value;
    EXPECT_EQ(property.Hint(), "None") << "a refused value is not stored";
  }
}

}  // namespace
}  // namespace gdnative::ast
