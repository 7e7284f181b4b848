#include "scan/exported_name.h"

#include <gtest/gtest.h>

namespace quillon::scan {
namespace {

TEST(ExportedNameTest, FirstCharacterMustBeAnUpperCaseLetter) {
  struct Case {
    std::string_view name;
    bool exported;
  } cases[] = {
      {"Jump", true},        {"X", true}, {"jump", false},
      {"_Jump", false},      {"", false}, {"\u00c4rger", true},  // Ärger
      {"\u00e4rger", false},                                     // ärger
      {"\u01c5x", false},                                        // ǅ is title case, not upper case
      {"\u2102x", true},                                         // ℂ is upper case without a lower-case form
      {"\U0001D400x", true},                                     // mathematical bold capital A
      {"\u03a9mega", true},                                      // Ω
      {"\u03c9mega", false},                                     // ω
  };
  for (const Case& c : cases) EXPECT_EQ(IsExportedName(c.name), c.exported) << c.name;
}

}  // namespace
}  // namespace quillon::scan
