/*
 * Exercises Callable through both of its storage forms: small plain-byte callables kept inline,
 * and Counted, which needs a block of its own. The tests cover calling and result conversion, the
 * empty state, and ownership through copies, moves and assignments, which Counted makes visible by
 * counting its live objects.
 */
#include "runtime/nativescript/callable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace quillon::runtime::nativescript {
namespace {

int Twice(int x) { return 2 * x; }

// A function object too large and too involved to be kept inline, that
// counts its live copies.
struct Counted {
  explicit Counted(int* live, std::string prefix) : live(live), prefix(std::move(prefix)) { ++*live; }
  // Takes over calls, so a copy goes on numbering from where its original stood. Declaring this
  // also suppresses the implicit move constructor, so constructing from a temporary copies and
  // counts as well.
  Counted(const Counted& other) : live(other.live), prefix(other.prefix), calls(other.calls) { ++*live; }
  ~Counted() { --*live; }
  std::string operator()(const std::string& text) { return prefix + text + std::to_string(++calls); }
  int* live;
  std::string prefix;
  int calls = 0;
};

TEST(CallableTest, CallsFunctionPointersLambdasAndFunctionObjects) {
  Callable<int(int)> pointer = &Twice;
  int base = 100;
  Callable<int(int)> capturing = [&base, offset = 1](int x) { return base + offset + x; };
  // The short result converts implicitly to the long of the signature.
  Callable<long(int)> converted = [](int x) -> short { return static_cast<short>(x + 1); };
  int seen = 0;
  Callable<void(int)> dropped = [&seen](int x) {
    seen = x;
    return "ignored";
  };
  EXPECT_EQ(pointer(4), 8);
  EXPECT_EQ(capturing(4), 105);
  base = 200;
  EXPECT_EQ(capturing(4), 205) << "captures by reference stay references";
  EXPECT_EQ(converted(41), 42L);
  dropped(7);
  EXPECT_EQ(seen, 7);
}

TEST(CallableTest, EmptyWithoutAFunctionAndThenThrowsWhenCalled) {
  // The typed null pointer goes through the converting constructor, which tests for null; the
  // other two never reach it.
  Callable<int(int)> none, null_function = nullptr, null_pointer = static_cast<int (*)(int)>(nullptr);
  for (Callable<int(int)>* empty : {&none, &null_function, &null_pointer}) {
    EXPECT_FALSE(*empty);
    EXPECT_THROW((*empty)(1), std::bad_function_call);
  }
  EXPECT_TRUE(Callable<int(int)>(&Twice));
}

TEST(CallableTest, AHeldObjectIsCopiedWhenTheCallableIsAndReleasedWithTheLastOne) {
  int live = 0;
  {
    // The temporary raises live to 1, its copy in the block to 2, and the temporary's end brings
    // it back to 1.
    Callable<std::string(const std::string&)> a = Counted(&live, "a:");
    EXPECT_EQ(live, 1) << "the temporary is gone, the held copy stays";
    EXPECT_EQ(a("x"), "a:x1");
    Callable<std::string(const std::string&)> b = a;
    EXPECT_EQ(live, 2);
    EXPECT_EQ(b("y"), "a:y2") << "a copy starts from the state of the original";
    EXPECT_EQ(a("z"), "a:z2") << "and goes on apart from it";
    // Just the pointer to the block changes hands, so no Counted is copied; b and c now hold the
    // two live ones.
    Callable<std::string(const std::string&)> c = std::move(a);
    EXPECT_EQ(live, 2) << "a move hands the held object over";
    EXPECT_FALSE(a);  // NOLINT: moved-from is empty
    EXPECT_EQ(c("w"), "a:w3");
    // The copy of c is made before b's old object is released, so live goes from 2 to 3 and back
    // to 2.
    b = c;
    EXPECT_EQ(live, 2) << "assignment releases what b held";
    b = [](const std::string& s) { return s; };
    EXPECT_EQ(live, 1);
    EXPECT_EQ(b("v"), "v");
  }
  EXPECT_EQ(live, 0);
}

TEST(CallableTest, ArgumentsArriveByValueAndMoveOnward) {
  // A unique_ptr cannot be copied, so this compiles only because the arguments are forwarded by
  // move at each step; 40 plus the 2 letters gives 42.
  Callable<size_t(std::unique_ptr<int>, std::string)> take = [](std::unique_ptr<int> p, std::string s) {
    return static_cast<size_t>(*p) + s.size();
  };
  EXPECT_EQ(take(std::make_unique<int>(40), "ab"), 42u);
  // A mutable lambda keeps its state between calls, as std::function's does.
  Callable<int()> counter = [n = 0]() mutable { return ++n; };
  // The lambda's int fits inline, so the state sits in the Callable's own storage: 1 after this
  // call, 2 after the next.
  counter();
  EXPECT_EQ(counter(), 2);
}

}  // namespace
}  // namespace quillon::runtime::nativescript
