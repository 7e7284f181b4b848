/*
 * Checks the text that the values of a logging call turn into, comparing the whole result of
 * FormatValues, FormatOperands and FormatOperandList with a literal. The first two tests pass one
 * value at a time, so they see only how a value prints. The last two pass several and so pin where
 * blanks go: FormatValues looks at both neighbours, FormatOperands does not.
 */
#include "runtime/log/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quillon::runtime::log {
namespace {

struct Named {
  std::string String() const { return "named"; }
};

enum class Color { kRed = 2 };

TEST(FormatTest, EachValueInItsDefaultForm) {
  const char buffer[8] = {'a', 'b', '\0', 'x'};
  const char* null_text = nullptr;
  int* null_pointer = nullptr;
  EXPECT_EQ(FormatValues(std::string("text")), "text");
  EXPECT_EQ(FormatValues(std::string_view("view")), "view");
  EXPECT_EQ(FormatValues("literal"), "literal");
  EXPECT_EQ(FormatValues(buffer), "ab") << "a char array ends at its first zero";
  EXPECT_EQ(FormatValues(null_text), "<nil>");
  EXPECT_EQ(FormatValues('c'), "c");
  EXPECT_EQ(FormatValues(true), "true");
  EXPECT_EQ(FormatValues(-42), "-42");
  // The largest uint64_t has 20 digits, which fit the 24-byte buffer of AppendInteger.
  EXPECT_EQ(FormatValues(uint64_t{18446744073709551615u}), "18446744073709551615");
  EXPECT_EQ(FormatValues(Color::kRed), "2");
  EXPECT_EQ(FormatValues(null_pointer), "<nil>");
  EXPECT_EQ(FormatValues(nullptr), "<nil>");
  EXPECT_EQ(FormatValues(reinterpret_cast<void*>(0xbeef)), "0xbeef");
  EXPECT_EQ(FormatValues(Named{}), "named");
}

TEST(FormatTest, FloatsAsTheShortestTextWithExponentOutsideMinus4To5) {
  struct Case {
    double value;
    const char* text;
  };
  // The cases sit on both sides of each limit: 100000 has exponent 5 and 0.0001 has -4, so both
  // print in fixed form, while 1e6 and 0.00001 are the first powers of ten past the limits.
  const Case cases[] = {
      {0, "0"},          {1.5, "1.5"},          {-2.25, "-2.25"},     {100000, "100000"},
      {1e6, "1e+06"},    {123456789, "1.23456789e+08"},              {0.0001, "0.0001"},
      {0.00001, "1e-05"}, {0.1, "0.1"},         {1e21, "1e+21"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatValues(c.value), c.text) << c.value;
  EXPECT_EQ(FormatValues(0.1f), "0.1") << "a float keeps its own shortest text";
  EXPECT_EQ(FormatValues(std::numeric_limits<double>::infinity()), "+Inf");
  EXPECT_EQ(FormatValues(-std::numeric_limits<double>::infinity()), "-Inf");
  EXPECT_EQ(FormatValues(std::nan("")), "NaN");
}

TEST(FormatTest, BlankOnlyBetweenTwoNeighboursThatAreNotTexts) {
  EXPECT_EQ(FormatValues(1, 2, 3), "1 2 3");
  EXPECT_EQ(FormatValues("a", "b"), "ab");
  EXPECT_EQ(FormatValues("count:", 3, "items"), "count:3items");
  // No blank touches the text x, but 2.5 and true are both non-texts and get one.
  EXPECT_EQ(FormatValues(1, "x", 2.5, true), "1x2.5 true");
  EXPECT_EQ(FormatValues(Named{}, Named{}), "named named") << "a String() value is not a text";
}

TEST(FormatTest, OperandsAreAlwaysJoinedByBlanks) {
  EXPECT_EQ(FormatOperands("Create function called for:", "Player"), "Create function called for: Player");
  EXPECT_EQ(FormatOperands(1, "x", 2), "1 x 2");
  EXPECT_EQ(FormatOperandList({}), "");
}

}  // namespace
}  // namespace quillon::runtime::log
