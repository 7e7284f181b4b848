#include "scan/title_case.h"

#include <gtest/gtest.h>

namespace quillon::scan {
namespace {

TEST(TitleCaseTest, FirstLetterOfEveryWordOnly) {
  struct Case {
    std::string_view text, title;
  } cases[] = {
      {"remote", "Remote"},
      {"expRange", "ExpRange"},
      {"exp_range", "Exp_range"},
      {"no editor", "No Editor"},
      {"RANGE", "RANGE"},
      {"a.b-c,d", "A.B-C,D"},
      {"2d render", "2d Render"},
      {"", ""},
      {"\u017ftorage", "Storage"},       // long s title-cases to S
      {"\u0131d", "Id"},                 // dotless i to I
      {"x\u00a0\u017f", "X\u00a0S"},     // a non-ASCII space separates
      {"\u00e9\u017f", "\u00e9\u017f"},  // a non-ASCII letter does not
      {"\xff"
       "a",
       "\xff"
       "a"},  // an invalid byte is no separator either
  };
  for (const Case& c : cases) EXPECT_EQ(TitleCase(c.text), c.title) << c.text;
}

}  // namespace
}  // namespace quillon::scan
