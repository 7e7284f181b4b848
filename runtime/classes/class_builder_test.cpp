// The C++ layer against the fake engine: a C++ class registered with
// ClassBuilder, driven through the records the engine received.
#include <quillon/classes/class_builder.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "runtime/entry/entry_points.h"
#include <quillon/classes/console.h>
#include <quillon/classes/emit_signal.h>
#include "runtime/nativescript/testing/bridge_fixture.h"

namespace {

using quillon::runtime::testing::BridgeTest;
using quillon::runtime::testing::FakeValues;
using quillon::runtime::testing::Printed;

// Registers small C++ classes with ClassBuilder and then acts as the engine, calling the function
// pointers that the registration left in the fake's records. SetUp registers Counter and creates
// one instance, whose text every later method, property and destroy call hands back to reach the
// object. TearDown destroys that instance unless a test has already done so and cleared the
// pointer. Variants made by a test belong to it, so a live string count of zero at the end shows
// that the conversions released theirs too. The owner is only an address to pass along and
// compare.
godot_object* const kOwner = reinterpret_cast<godot_object*>(0x4000);

class Counter {
 public:
  // Shared by all tests in the process, so the expected counts of 1 and 0 hold only while each
  // test's instance is destroyed again.
  static inline int live = 0;
  // Keeps the owner because Hit needs it to emit; Plain covers a class without such a constructor.
  explicit Counter(quillon::Object owner) : owner_(owner) { live++; }
  ~Counter() { live--; }

  int Add(int a, int b) { return a + b; }
  double Half(float f) const { return f / 2; }
  std::string Greet(const std::string& name) { return "Hello, " + name + "!"; }
  quillon::Vector2 Move(quillon::Vector2 at, quillon::Vector2 by) { return {at.x + by.x, at.y + by.y}; }
  bool Flag() const noexcept { return flag; }
  void Hit(int damage) { quillon::EmitSignal(owner_, "hit", damage, "sword"); }
  // Packs both readings of the argument count into one number: three arguments give 3 * 100 + 3 =
  // 303. A negative count would show in the hundreds alone, since size() is then 0.
  int64_t Count(quillon::Arguments args) { return args.count() * 100 + static_cast<int64_t>(args.size()); }
  int Fail() { throw std::runtime_error("counter broke"); }

  float speed = 0;
  bool flag = true;
  std::string label;

 private:
  quillon::Object owner_;
};

struct Plain {
  int Seven() { return 7; }
};

class ClassBuilderTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    // The order of this chain matters: the tests index the recorded methods and properties by
    // position, so new entries belong at the end of their kind.
    ok_ = quillon::ClassBuilder<Counter>("Counter", "Node2D")
              .Method<&Counter::Add>("add")
              .Method<&Counter::Half>("half")
              .Method<&Counter::Greet>("greet")
              .Method<&Counter::Move>("move")
              .Method<&Counter::Flag>("flag", GODOT_METHOD_RPC_MODE_REMOTE)
              .Method<&Counter::Hit>("hit")
              .Method<&Counter::Count>("count")
              .Method<&Counter::Fail>("fail")
              .Property<&Counter::speed>("speed", {.hint = quillon::kPropertyHintRange, .hint_string = "0,100,0.5"})
              .Property<&Counter::label>("label")
              .Signal<int, std::string>("hit", {"damage", "weapon"})
              .ok();
    const auto classes = values_.classes();
    ASSERT_FALSE(classes.empty());
    // The latest record is the class just registered.
    class_ = classes.back();
    // What comes back is the instance's text, not the Counter's own address. If the assertion
    // above fails, instance_ stays null and TearDown skips the destroy.
    instance_ = static_cast<char*>(class_.create.create_func(kOwner, class_.create.method_data));
  }
  void TearDown() override {
    // destroy releases the instance text
    if (instance_ != nullptr) class_.destroy.destroy_func(kOwner, class_.destroy.method_data, instance_);
    BridgeTest::TearDown();
  }

  // Calls the registered method `name` with the given variants; returns the
  // result as Describe gives it, and destroys what it made.
  std::string Call(const std::string& name, std::vector<godot_variant> args) {
    for (const auto& m : values_.methods()) {
      if (m.class_name != "Counter" || m.name != name) continue;
      // The method takes an array of pointers. They point into args, which is not resized
      // afterwards, so they hold until the variants are destroyed below.
      std::vector<godot_variant*> pointers;
      for (godot_variant& v : args) pointers.push_back(&v);
      godot_variant r = m.method.method(kOwner, m.method.method_data, instance_, static_cast<int>(pointers.size()),
                                        pointers.data());
      // The description is taken first because destroying the result may release the string it
      // reads.
      std::string described = FakeValues::Describe(r);
      FakeValues::Destroy(r);
      for (godot_variant& v : args) FakeValues::Destroy(v);
      return described;
    }
    // Matches no expected result, so a misspelt name fails the caller's comparison with a readable
    // message.
    return "no method " + name;
  }

  std::vector<std::string> Errors() const { return PrintedTexts(Printed::kError); }

  // Kept rather than asserted in SetUp, so that the registration test reports it.
  bool ok_ = false;
  quillon::runtime::testing::RegisteredClass class_{};
  // Null means there is nothing left to destroy.
  char* instance_ = nullptr;
};

TEST_F(ClassBuilderTest, RegistersTheClassItsMembersAndTheirTypes) {
  EXPECT_TRUE(ok_);
  EXPECT_EQ(class_.name, "Counter");
  EXPECT_EQ(class_.base, "Node2D");
  EXPECT_EQ(Counter::live, 1) << "create made one instance";
  std::vector<std::string> names;
  for (const auto& m : values_.methods()) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"add", "half", "greet", "move", "flag", "hit", "count", "fail"}));
  // Index 4 is flag, the one method registered with an RPC mode.
  EXPECT_EQ(values_.methods()[4].attributes.rpc_type, GODOT_METHOD_RPC_MODE_REMOTE);
  const auto properties = values_.properties();
  ASSERT_EQ(properties.size(), 2u);
  EXPECT_EQ(properties[0].path, "speed");
  EXPECT_EQ(properties[0].type, GODOT_VARIANT_TYPE_REAL);
  EXPECT_EQ(properties[0].hint, quillon::kPropertyHintRange);
  EXPECT_EQ(properties[0].hint_string, "0,100,0.5");
  EXPECT_EQ(properties[0].usage, quillon::kPropertyUsageDefault);
  // The defaults recorded here and for label equal the initial values of Counter's members.
  EXPECT_EQ(properties[0].default_value, "real:0");
  EXPECT_EQ(properties[1].type, GODOT_VARIANT_TYPE_STRING);
  EXPECT_EQ(properties[1].default_value, "string:");
  const auto signals = values_.signals();
  ASSERT_EQ(signals.size(), 1u);
  ASSERT_EQ(signals[0].args.size(), 2u);
  EXPECT_EQ(signals[0].args[0].name, "damage");
  EXPECT_EQ(signals[0].args[0].type, GODOT_VARIANT_TYPE_INT);
  EXPECT_EQ(signals[0].args[1].name, "weapon");
  EXPECT_EQ(signals[0].args[1].type, GODOT_VARIANT_TYPE_STRING);
}

TEST_F(ClassBuilderTest, MethodsConvertTheirArgumentsAndResults) {
  EXPECT_EQ(Call("add", {FakeValues::Int(2), FakeValues::Int(40)}), "int:42");
  EXPECT_EQ(Call("half", {FakeValues::Real(5)}), "real:2.5");
  EXPECT_EQ(Call("greet", {FakeValues::String("Bob")}), "string:Hello, Bob!");
  // The components are exact in a float, so the text compares reliably: 1 + 0.5 = 1.5 and 2 - 4 =
  // -2.
  EXPECT_EQ(Call("move", {FakeValues::Vector2(1, 2), FakeValues::Vector2(0.5, -4)}), "vector2:1.5,-2");
  EXPECT_EQ(Call("flag", {}), "bool:true");
  EXPECT_EQ(Call("count", {FakeValues::Int(1), FakeValues::Int(2), FakeValues::Int(3)}), "int:303");
  EXPECT_EQ(Call("count", {}), "int:0");
  EXPECT_TRUE(Errors().empty());
  // Call has destroyed the arguments and results, so a string still alive would have been left by
  // a conversion.
  EXPECT_EQ(values_.live_strings(), 0);
}

TEST_F(ClassBuilderTest, AWrongCountOrAnExceptionGivesNilAndAnError) {
  EXPECT_EQ(Call("add", {FakeValues::Int(1)}), "nil");
  EXPECT_EQ(Call("flag", {FakeValues::Int(1)}), "nil");
  EXPECT_EQ(Call("fail", {}), "nil");
  // The errors come in call order, and the exception's what() text follows "threw".
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Counter.add: takes 2 arguments, called with 1",
                                                "Counter.flag: takes 0 arguments, called with 1",
                                                "Counter.fail: threw counter broke"}));
}

TEST_F(ClassBuilderTest, PropertiesReadAndWriteTheDataMember) {
  const auto properties = values_.properties();
  // Both references point into the local list, which therefore has to outlive them.
  const auto& speed = properties[0];
  const auto& label = properties[1];
  godot_variant v = FakeValues::Real(42.5);
  speed.set.set_func(kOwner, speed.set.method_data, instance_, &v);
  EXPECT_EQ(FakeValues::Describe(speed.get.get_func(kOwner, speed.get.method_data, instance_)), "real:42.5");
  godot_variant text = FakeValues::String("name");
  label.set.set_func(kOwner, label.set.method_data, instance_, &text);
  godot_variant got = label.get.get_func(kOwner, label.get.method_data, instance_);
  EXPECT_EQ(FakeValues::Describe(got), "string:name");
  // The getter's result is a string of its own, separate from text; both must go before the count
  // below can be zero.
  FakeValues::Destroy(got);
  FakeValues::Destroy(text);
  EXPECT_EQ(values_.live_strings(), 0);
}

TEST_F(ClassBuilderTest, EmitSignalCallsObjectEmitSignalOnTheOwner) {
  EXPECT_EQ(Call("hit", {FakeValues::Int(7)}), "nil");
  const auto calls = values_.bind_calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].class_name, "Object");
  EXPECT_EQ(calls[0].method, "emit_signal");
  EXPECT_EQ(calls[0].object, kOwner);
  // The signal's name travels as the first ordinary argument, ahead of Hit's damage and weapon.
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"string:hit", "int:7", "string:sword"}));
  EXPECT_EQ(values_.live_strings(), 0);
}

TEST_F(ClassBuilderTest, DestroyDeletesTheInstance) {
  class_.destroy.destroy_func(kOwner, class_.destroy.method_data, instance_);
  EXPECT_EQ(Counter::live, 0);
  instance_ = nullptr;  // released by destroy
}

TEST_F(ClassBuilderTest, ADefaultConstructibleClassAndAMissingInstance) {
  ASSERT_TRUE(quillon::ClassBuilder<Plain>("PlainCls", "Reference").Method<&Plain::Seven>("seven").ok());
  // SetUp has already registered Counter, so the newest class and method records are Plain's.
  const auto c = values_.classes().back();
  char* plain = static_cast<char*>(c.create.create_func(kOwner, c.create.method_data));
  const auto m = values_.methods().back();
  EXPECT_EQ(FakeValues::Describe(m.method.method(kOwner, m.method.method_data, plain, 0, nullptr)), "int:7");
  char nothing[] = "";
  // Seven would give 7, so nil shows that it was not run without an instance.
  EXPECT_EQ(FakeValues::Describe(m.method.method(kOwner, m.method.method_data, nothing, 0, nullptr)), "nil");
  EXPECT_EQ(Errors(), (std::vector<std::string>{"PlainCls.seven: no instance"}));
  c.destroy.destroy_func(kOwner, c.destroy.method_data, plain);  // releases the text
}

// Every call finds its instance by reading the instance text back: each
// address comes back, and any other text names no instance.
TEST(InstanceTextTest, AddressesRoundTripAndOtherTextsNameNothing) {
  using quillon::class_builder_internal::InstanceOf;
  using quillon::class_builder_internal::TextOf;
  // 63 is the largest value that fits one base-64 digit and 64 the first that needs two. The
  // addresses are made up, so the pointers are compared but never dereferenced.
  for (uintptr_t address : {uintptr_t{1}, uintptr_t{63}, uintptr_t{64}, uintptr_t{0x55d0c0a8e2a0},
                            uintptr_t{0x7fffffffffff}, UINTPTR_MAX}) {
    SCOPED_TRACE(address);
    const auto text = TextOf(reinterpret_cast<void*>(address));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(InstanceOf<int>(text.text)), address) << text.text;
  }
  // 47 one bits split into a top digit of five bits (31, written v) and seven digits of 63,
  // written as underscores.
  EXPECT_STREQ(TextOf(reinterpret_cast<void*>(uintptr_t{0x7fffffffffff})).text, "v_______") << "eight digits";
  // 64 bits leave four for the top digit: 15, written f.
  EXPECT_STREQ(TextOf(reinterpret_cast<void*>(UINTPTR_MAX)).text, "f__________");
  // Two of these consist of valid digits only: one has twelve digits, more than the eleven an
  // address can need, and the other starts with 16, which makes 16 * 2^60 and overflows 64 bits.
  for (const char* other : {"", "!", "1_ ", " 1_", "1.2", "00000000000a", "g__________", "\xff"}) {
    EXPECT_EQ(InstanceOf<int>(other), nullptr) << other;
  }
  EXPECT_EQ(InstanceOf<int>(nullptr), nullptr);
}

TEST_F(ClassBuilderTest, ConsoleHelpersReportTheirCallersPosition) {
  quillon::Println("spawned", 3, 4, "enemies");
  quillon::Warning("low health:", 5);
  // Refers to the line directly above, so nothing may be inserted between the two.
  const int warning_line = __LINE__ - 1;
  quillon::Error("lost", 2, "lives");
  const auto printed = values_.printed();
  ASSERT_EQ(printed.size(), 3u);
  // A space appears between the two numbers but not beside a string.
  EXPECT_EQ(printed[0].text, "spawned3 4enemies");
  EXPECT_EQ(printed[1].kind, Printed::kWarning);
  EXPECT_EQ(printed[1].text, "low health:5");
  EXPECT_EQ(printed[1].file, __FILE__);
  EXPECT_EQ(printed[1].line, warning_line);
  // Searches for the test's name only, because compilers spell the full function name differently.
  EXPECT_NE(printed[1].function.find("ConsoleHelpersReportTheirCallersPosition"), std::string::npos);
  EXPECT_EQ(printed[2].kind, Printed::kError);
  EXPECT_EQ(printed[2].text, "lost2lives");
}

// Each call adds to the lists: two files of a library (or a C++ file and
// the Go binding) both register, whichever initialiser runs first.
TEST_F(ClassBuilderTest, SetNativeScriptInitAndTerminateAddPlainFunctionsToTheLists) {
  // Static, so that the lambdas can use it without a capture and still convert to plain function
  // pointers. It survives a repeated run of the test, hence the clear.
  static std::string ran;
  ran.clear();
  EXPECT_TRUE(quillon::SetNativeScriptInit({[] { ran += "a"; }, [] { ran += "b"; }}));
  EXPECT_TRUE(quillon::SetNativeScriptInit({[] { ran += "c"; }}));
  EXPECT_TRUE(quillon::SetNativeScriptTerminate({[] { ran += "x"; }}));
  EXPECT_TRUE(quillon::SetNativeScriptTerminate({[] { ran += "y"; }, [] { ran += "z"; }}));
  godot_nativescript_init(handle());
  godot_nativescript_terminate(handle());
  // Functions run in the order they were added, within one call and across calls: a, b, then c at
  // init, and x, then y, z at terminate.
  EXPECT_EQ(ran, "abcxyz");
}

}  // namespace
