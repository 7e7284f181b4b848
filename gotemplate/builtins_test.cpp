/*
 * Compares the builtins' escaped text, declared signatures and truth values with literal
 * expectations. The cases share no state, so they can run in any order.
 */
#include "gotemplate/builtins.h"

#include <gtest/gtest.h>

namespace gotemplate {
namespace {

TEST(BuiltinsTest, EscapersAsGo) {
  EXPECT_EQ(HTMLEscape("<a href=\"x\">'&'</a>"), "&lt;a href=&#34;x&#34;&gt;&#39;&amp;&#39;&lt;/a&gt;");
  // The explicit length keeps the NUL and the b inside the view; without it the view would end
  // after the a.
  EXPECT_EQ(HTMLEscape(std::string_view("a\0b", 3)), "a\uFFFDb");
  EXPECT_EQ(JSEscape("it's \"q\" <b>&=\\\n é\u2028\xff"), "it\\'s \\\"q\\\" \\u003Cb\\u003E\\u0026\\u003D\\\\\\u000A é\\u2028\xff");
  EXPECT_EQ(QueryEscape("a b&c=d/é~"), "a+b%26c%3Dd%2F%C3%A9~");
}

TEST(BuiltinsTest, SignaturesDecideArity) {
  const Builtin* printf = FindBuiltin("printf");
  ASSERT_NE(printf, nullptr);
  // The variadic tail counts as one parameter, so the format string and all the values after it
  // make two.
  EXPECT_EQ(printf->num_in(), 2);
  EXPECT_TRUE(printf->variadic);
  EXPECT_EQ(printf->param(0), ArgType::kString);
  EXPECT_EQ(printf->param(1), ArgType::kAny);
  EXPECT_EQ(FindBuiltin("len")->num_in(), 1);
  EXPECT_FALSE(FindBuiltin("lt")->variadic);
  EXPECT_EQ(FindBuiltin("nosuch"), nullptr);
  for (const char* name : {"and", "call", "eq", "ge", "gt", "html", "index", "js", "le", "len", "lt", "ne", "not",
                           "or", "print", "printf", "println", "slice", "urlquery"}) {
    EXPECT_TRUE(IsBuiltinFunction(name)) << name;
  }
}

TEST(BuiltinsTest, Truth) {
  EXPECT_FALSE(IsTrue(Value()));
  EXPECT_FALSE(IsTrue(Value::Nil()));
  EXPECT_FALSE(IsTrue(Value::TypedNil("*T")));
  EXPECT_FALSE(IsTrue(Value::Int(0).InInterface(&kEmptyInterface)));
  EXPECT_TRUE(IsTrue(Value::Uint8(1)));
  EXPECT_FALSE(IsTrue(Value::Complex({0, 0})));
  // The list is true because it has an element, even though that element is nil.
  EXPECT_TRUE(IsTrue(Value::List({Value::Nil()})));
  EXPECT_FALSE(IsTrue(Value::StaticString("")));
}

}  // namespace
}  // namespace gotemplate
