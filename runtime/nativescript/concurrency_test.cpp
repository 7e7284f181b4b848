// Sixteen threads drive the gateways of one registered class at once, as
// engine threads may: create, methods with 0 and 3 arguments, property set
// and get, destroy, with the debug lines on. Run under ThreadSanitizer by
// `make test`; every engine slot the calls reach is one of the fake's
// thread-safe ones.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/entry/debug.h"
#include "runtime/classes/class_builder.h"
#include "runtime/nativescript/testing/bridge_fixture.h"

namespace {

using quillon::runtime::testing::BridgeTest;
using quillon::runtime::testing::FakeValues;
using quillon::runtime::testing::Printed;

class Racer {
 public:
  int64_t Zero() { return 7; }
  int64_t Sum3(int64_t a, int64_t b, int64_t c) { return a + b + c + calls.fetch_add(1) * 0; }
  int64_t level = 0;
  std::atomic<int64_t> calls{0};
};

using ConcurrencyTest = BridgeTest;

TEST_F(ConcurrencyTest, SixteenThreadsCallOneClassAtOnce) {
  ASSERT_TRUE(quillon::ClassBuilder<Racer>("Racer", "Reference")
                  .Method<&Racer::Zero>("zero")
                  .Method<&Racer::Sum3>("sum3")
                  .Property<&Racer::level>("level")
                  .ok());
  const auto c = values_.classes().at(0);
  const auto zero = values_.methods().at(0).method;
  const auto sum3 = values_.methods().at(1).method;
  const auto level = values_.properties().at(0);
  godot_object* const owner = reinterpret_cast<godot_object*>(0x5000);
  quillon::runtime::SetDebugEnabled(true);

  // One instance shared by every thread, and one of each thread's own.
  char* shared = static_cast<char*>(c.create.create_func(owner, c.create.method_data));
  constexpr int kThreads = 16, kRounds = 200;
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; t++) {
    threads.emplace_back([&, t] {
      char* own = static_cast<char*>(c.create.create_func(owner, c.create.method_data));
      for (int i = 0; i < kRounds; i++) {
        godot_variant a = FakeValues::Int(t), b = FakeValues::Int(i), d = FakeValues::Int(1);
        godot_variant* args[] = {&a, &b, &d};
        if (FakeValues::Describe(zero.method(owner, zero.method_data, shared, 0, nullptr)) != "int:7") wrong++;
        godot_variant r = sum3.method(owner, sum3.method_data, shared, 3, args);
        if (FakeValues::Describe(r) != "int:" + std::to_string(t + i + 1)) wrong++;
        godot_variant v = FakeValues::Int(t * 1000 + i);
        level.set.set_func(owner, level.set.method_data, own, &v);
        if (FakeValues::Describe(level.get.get_func(owner, level.get.method_data, own)) !=
            "int:" + std::to_string(t * 1000 + i)) {
          wrong++;
        }
      }
      c.destroy.destroy_func(owner, c.destroy.method_data, own);  // releases the text
    });
  }
  for (std::thread& t : threads) t.join();
  c.destroy.destroy_func(owner, c.destroy.method_data, shared);  // releases the text
  quillon::runtime::SetDebugEnabled(false);

  EXPECT_EQ(wrong.load(), 0);
  EXPECT_TRUE(PrintedTexts(Printed::kError).empty());
  // Each debug line reached the console whole.
  const std::vector<std::string> lines = PrintedTexts(Printed::kLine);
  EXPECT_EQ(lines.size(), static_cast<size_t>(1 + kThreads * (1 + 2 * kRounds + 1) + 1));
  const std::regex whole(
      R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} callbacks\.cpp:\d+: )"
      R"((Create function called for: Racer|Destroy function called for: Racer|  Getting size of argument pointer))");
  for (const std::string& line : lines) ASSERT_TRUE(std::regex_match(line, whole)) << line;
}

}  // namespace
