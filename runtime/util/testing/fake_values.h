// Engine values for tests of the bridge: on top of a FakeEngine, replaces
// the slots that the bridge and the C++ layer use (strings, variants,
// vectors, printing, method binds, NativeScript registration) with working,
// thread-safe functions, and keeps what reached the console and what was
// registered.
//
// The fake's values: a godot_string holds a pointer to a UTF-8 std::string;
// a godot_variant holds its type in its first 4 bytes and the value in its
// last 16 (an int64, a double, a bool, two floats, or a string pointer).
// Every slot not replaced keeps the FakeEngine's recording stub, which is
// not thread-safe: a concurrent test that reaches one shows up under
// ThreadSanitizer.
//
// Only one FakeValues may be alive at a time.
#ifndef QUILLON_RUNTIME_UTIL_TESTING_FAKE_VALUES_H_
#define QUILLON_RUNTIME_UTIL_TESTING_FAKE_VALUES_H_

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/godot_api.h"
#include "runtime/engine/testing/fake_engine.h"

namespace quillon::runtime::testing {

struct Printed {
  enum Kind { kLine, kWarning, kError };
  Kind kind;
  std::string text;
  std::string function;  // warnings and errors only
  std::string file;
  int line = 0;
};

struct RegisteredClass {
  std::string name, base;
  bool tool = false;
  godot_instance_create_func create;
  godot_instance_destroy_func destroy;
};

struct RegisteredMethod {
  std::string class_name, name;
  godot_method_attributes attributes;
  godot_instance_method method;
};

struct RegisteredProperty {
  std::string class_name, path;
  int rset_type = -1, type = -1, hint = -1, usage = -1;
  std::string hint_string, default_value;  // default_value as Describe gives it
  godot_property_set_func set;
  godot_property_get_func get;
};

struct RegisteredSignal {
  struct Arg {
    std::string name;
    int type = -1, hint = -1, usage = -1;
    std::string hint_string, default_value;
  };
  std::string class_name, name;
  std::vector<Arg> args;
  std::vector<std::string> defaults;
};

// One godot_method_bind_call: the bind's class and method, the object, and
// each argument as Describe gives it.
struct BindCall {
  std::string class_name, method;
  godot_object* object = nullptr;
  std::vector<std::string> args;
};

class FakeValues {
 public:
  explicit FakeValues(FakeEngine& engine);
  ~FakeValues();
  FakeValues(const FakeValues&) = delete;
  FakeValues& operator=(const FakeValues&) = delete;

  // Values made the fake's way; variants holding strings must be destroyed
  // with the engine's variant_destroy (or Destroy below).
  static godot_variant Nil();
  static godot_variant Int(int64_t value);
  static godot_variant Real(double value);
  static godot_variant Bool(bool value);
  static godot_variant String(std::string_view utf8);
  static godot_variant Vector2(float x, float y);
  static void Destroy(godot_variant& value);

  // "nil", "int:5", "real:1.5", "bool:true", "string:abc", "vector2:1,2",
  // "object", or "type:N" for others.
  static std::string Describe(const godot_variant& value);
  // The UTF-8 text of a fake engine string.
  static std::string Text(const godot_string& s);

  // Engine strings and string-holding variants alive now: what a piece of
  // code made and did not destroy.
  int live_strings() const;

  std::vector<Printed> printed() const;
  void ClearPrinted();
  std::vector<RegisteredClass> classes() const;
  std::vector<RegisteredMethod> methods() const;
  std::vector<RegisteredProperty> properties() const;
  std::vector<RegisteredSignal> signals() const;
  std::vector<BindCall> bind_calls() const;

  // The fake in use, for the slot functions.
  static FakeValues& Current();

  // For the slot functions.
  void Add(Printed p);
  void Add(RegisteredClass c);
  void Add(RegisteredMethod m);
  void Add(RegisteredProperty p);
  void Add(RegisteredSignal s);
  void Add(BindCall c);

 private:
  mutable std::mutex mu_;
  std::vector<Printed> printed_;
  std::vector<RegisteredClass> classes_;
  std::vector<RegisteredMethod> methods_;
  std::vector<RegisteredProperty> properties_;
  std::vector<RegisteredSignal> signals_;
  std::vector<BindCall> bind_calls_;
};

}  // namespace quillon::runtime::testing

#endif  // QUILLON_RUNTIME_UTIL_TESTING_FAKE_VALUES_H_
