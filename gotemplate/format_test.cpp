/*
 * Compares the formatter's output with exact strings for infinities, NaN, nil in several forms,
 * boxed values and a very deep list. F runs Sprintf into a fresh string, while the spacing and
 * nesting tests call Sprint, Sprintln and Print directly. The spacing test clears its string
 * between calls, so each expectation covers one call.
 */
#include "gotemplate/format.h"

#include <gtest/gtest.h>

#include <limits>

namespace gotemplate::format {
namespace {

// The printf corpus under tests/gotemplate compares this with Go; these
// are values a template cannot write as literals.
std::string F(std::string_view format, std::vector<Value> args) {
  std::string out;
  Sprintf(&out, format, args);
  return out;
}

TEST(FormatTest, InfinitiesAndNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  const Value nan = Value::Float(std::numeric_limits<double>::quiet_NaN());
  // The 0 flag puts no zeros before an infinity: %05.1f pads the four characters of -Inf with one
  // space to reach width 5.
  EXPECT_EQ(F("%v %f %+e %05.1f %g", {Value::Float(inf), Value::Float(inf), Value::Float(inf), Value::Float(-inf),
                                       Value::Float(-inf)}),
            "+Inf +Inf +Inf  -Inf -Inf");
  EXPECT_EQ(F("%v %+v %+f % f %5.2f|", {nan, nan, nan, nan, nan}), "NaN NaN +NaN  NaN   NaN|");
}

TEST(FormatTest, SprintAndSprintlnSpacing) {
  std::string out;
  Sprint(&out, std::vector<Value>{Value::Int(1), Value::Int(2), Value::String("a"), Value::Int(3), Value::Nil()});
  // A space goes in only where neither neighbour is a string: between 1 and 2, and between 3 and
  // nil, but not around "a".
  EXPECT_EQ(out, "1 2a3 <nil>");
  out.clear();
  Sprintln(&out, std::vector<Value>{Value::String("a"), Value::String("b")});
  EXPECT_EQ(out, "a b\n");
}

TEST(FormatTest, InterfaceHeldValuesPrintWhatTheyHold) {
  const Value boxed = Value::Int(7).InInterface(&kEmptyInterface);
  EXPECT_EQ(F("%v %d %T", {boxed, boxed, boxed}), "7 7 int");
  EXPECT_EQ(F("%v %d", {Value::Nil(), Value::Nil()}), "<nil> %!d(<nil>)");
}

TEST(FormatTest, TypedNilPointers) {
  const Value nil = Value::TypedNil("*main.T");
  EXPECT_EQ(F("%v %s %T", {nil, nil, nil}), "<nil> <nil> *main.T");
  EXPECT_EQ(F("%v", {Value::List({Value::TypedNil("*main.T")})}), "[<nil>]");
}

TEST(FormatTest, DeeplyNestedDataPrints) {
  // Deeper than one thread's stack would take; printing moves to fresh stacks.
  const int depth = 100000;
  Value v = Value::List({});
  for (int i = 0; i < depth; ++i) v = Value::List({v});
  std::string out;
  Print(&out, v);
  // The innermost empty list adds one pair of brackets to the 100000 wrappers.
  EXPECT_EQ(out, std::string(depth + 1, '[') + std::string(depth + 1, ']'));
}

}  // namespace
}  // namespace gotemplate::format
