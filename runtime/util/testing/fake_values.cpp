/*
 * Fills a FakeEngine's core and NativeScript tables with functions that work on real strings and
 * variants held in the engine's opaque records. Value slots create, convert and destroy those
 * records; print, registration and method call slots copy what they receive into the lists of the
 * one live FakeValues, which tests read back through getters. Since table slots are plain function
 * pointers and cannot capture, they reach that instance through a file-level pointer. The
 * construction of a FakeValues must therefore come before any recording slot is called.
 */
#include "runtime/util/testing/fake_values.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

#include "unicode/utf8.h"

namespace quillon::runtime::testing {
namespace {

// Set by the constructor and cleared by the destructor; recording slots reach it through
// Current().
FakeValues* current = nullptr;
// Counts live engine strings and string variants together. It belongs to the process rather than
// to an instance, so a string left over from one FakeValues still shows in the next one's
// live_strings().
std::atomic<int> string_count{0};

// --- engine strings: a pointer to a UTF-8 std::string -----------------------

// Records embed engine values at any offset (they are byte arrays), so the
// pointers inside are read and written bytewise.
template <class Value>
std::string* Ptr(const Value& v) {
  std::string* p;
  std::memcpy(&p, v._opaque, sizeof p);
  return p;
}

// Only overwrites the pointer: a string that the record held before is not deleted.
template <class Value>
void SetPtr(Value& v, std::string* p) {
  std::memcpy(v._opaque, &p, sizeof p);
}

// Each engine string owns a heap string of its own, with no sharing between copies, so every
// result needs its own DestroyString.
godot_string MakeString(std::string utf8) {
  godot_string s;
  SetPtr(s, new std::string(std::move(utf8)));
  string_count++;
  return s;
}

// The count drops on each call, even for a record whose pointer is already null, so it stays true
// only with one destroy per string made.
void DestroyString(godot_string& s) {
  delete Ptr(s);
  SetPtr(s, nullptr);
  string_count--;
}

// Stops at `size` or at the first zero unit, whichever comes first. A caller may pass the UTF-8
// byte length, which can exceed the unit count: for h, U+00E9, 0 with size 3, the loop ends at
// index 2 and yields three bytes.
std::string Utf8(const wchar_t* units, int size) {
  std::string out;
  for (int i = 0; i < size && units[i] != 0; i++) unicode::AppendRune(&out, static_cast<char32_t>(units[i]));
  return out;
}

// --- char strings: a pointer to a std::string as well -----------------------

// --- variants: type in bytes 0..3, value in bytes 8..23 ----------------------

uint32_t TypeOf(const godot_variant& v) {
  uint32_t type;
  std::memcpy(&type, v._opaque, sizeof type);
  return type;
}

// Does not look at the type tag, so callers check TypeOf first; a wrong T would read another
// type's bytes. The limit of 16 is the room in bytes 8 to 23, and memcpy avoids any need for
// alignment.
template <class T>
T ValueOf(const godot_variant& v) {
  static_assert(sizeof(T) <= 16);
  T value;
  std::memcpy(&value, v._opaque + 8, sizeof(T));
  return value;
}

// Zeroes the record first, so the bytes that T does not cover have a known value: a bool fills
// byte 8 and leaves 9 to 23 zero. A pointer is stored as given, and what it points to is not
// copied.
template <class T>
godot_variant Make(godot_variant_type type, T value) {
  static_assert(sizeof(T) <= 16);
  godot_variant v;
  std::memset(&v, 0, sizeof v);
  const auto t = static_cast<uint32_t>(type);
  std::memcpy(v._opaque, &t, sizeof t);
  std::memcpy(v._opaque + 8, &value, sizeof(T));
  return v;
}

struct FloatPair {
  float x, y;
};

// %g keeps six significant digits, so 2.0 becomes "2" and 1234567 becomes "1.23457e+06". Expected
// texts in tests must be written that way.
std::string Format(double d) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", d);
  return buffer;
}

godot_vector2 MakeVector2(float x, float y) {
  godot_vector2 v;
  std::memcpy(v._opaque, &x, 4);
  std::memcpy(v._opaque + 4, &y, 4);
  return v;
}

FloatPair Floats(const godot_vector2& v) {
  FloatPair p;
  std::memcpy(&p.x, v._opaque, 4);
  std::memcpy(&p.y, v._opaque + 4, 4);
  return p;
}

// --- method binds: interned "Class.method" texts ------------------------------

std::mutex binds_mu;
// Maps "Class.method" to its two names. The map is never deleted and its nodes do not move on
// insertion, so a key's address can serve as a method bind for the rest of the process. Access
// needs binds_mu.
std::map<std::string, std::pair<std::string, std::string>>& Binds() {
  static auto* binds = new std::map<std::string, std::pair<std::string, std::string>>;
  return *binds;
}

// A std::string must not be built from a null pointer, so null becomes the empty text.
std::string Text(const char* s) { return s == nullptr ? std::string() : std::string(s); }

void InstallCore(godot_gdnative_core_api_struct& core) {
  core.godot_string_new = [](godot_string* r) { *r = MakeString(""); };
  core.godot_string_new_copy = [](godot_string* r, const godot_string* src) { *r = MakeString(*Ptr(*src)); };
  core.godot_string_new_with_wide_string = [](godot_string* r, const wchar_t* units, int size) {
    *r = MakeString(Utf8(units, size));
  };
  core.godot_string_chars_to_utf8 = [](const char* utf8) { return MakeString(Text(utf8)); };
  // Takes exactly `len` bytes, including zeros, where the slot above stops at the first zero.
  core.godot_string_chars_to_utf8_with_len = [](const char* utf8, godot_int len) {
    return MakeString(std::string(utf8, static_cast<size_t>(len)));
  };
  core.godot_string_destroy = [](godot_string* s) { DestroyString(*s); };
  // The char string is a separate copy, so it outlives the engine string. It is not part of
  // string_count and is released by godot_char_string_destroy.
  core.godot_string_utf8 = [](const godot_string* s) {
    godot_char_string cs;
    SetPtr(cs, new std::string(*Ptr(*s)));
    return cs;
  };
  core.godot_char_string_length = [](const godot_char_string* cs) { return static_cast<godot_int>(Ptr(*cs)->size()); };
  core.godot_char_string_get_data = [](const godot_char_string* cs) { return Ptr(*cs)->c_str(); };
  core.godot_char_string_destroy = [](godot_char_string* cs) { delete Ptr(*cs); };

  core.godot_variant_new_nil = [](godot_variant* r) { *r = FakeValues::Nil(); };
  core.godot_variant_new_int = [](godot_variant* r, int64_t i) { *r = FakeValues::Int(i); };
  core.godot_variant_new_real = [](godot_variant* r, double d) { *r = FakeValues::Real(d); };
  core.godot_variant_new_bool = [](godot_variant* r, godot_bool b) { *r = FakeValues::Bool(b); };
  // The variant gets its own copy of the text, so the string and the variant are each destroyed on
  // their own.
  core.godot_variant_new_string = [](godot_variant* r, const godot_string* s) { *r = FakeValues::String(*Ptr(*s)); };
  core.godot_variant_new_vector2 = [](godot_variant* r, const godot_vector2* v) {
    FloatPair p = Floats(*v);
    *r = FakeValues::Vector2(p.x, p.y);
  };
  core.godot_variant_new_object = [](godot_variant* r, const godot_object* o) {
    *r = Make(GODOT_VARIANT_TYPE_OBJECT, o);
  };
  // A string variant owns its heap string; copying the bytes alone would leave two variants
  // deleting the same one. The other types made here own nothing and can be copied bytewise.
  core.godot_variant_new_copy = [](godot_variant* r, const godot_variant* src) {
    if (TypeOf(*src) == GODOT_VARIANT_TYPE_STRING) {
      *r = FakeValues::String(*ValueOf<std::string*>(*src));
    } else {
      *r = *src;
    }
  };
  core.godot_variant_destroy = [](godot_variant* v) { FakeValues::Destroy(*v); };
  core.godot_variant_get_type = [](const godot_variant* v) { return static_cast<godot_variant_type>(TypeOf(*v)); };
  // Reals are cut toward zero, so 2.9 gives 2 and -2.9 gives -2. Types without a case, strings
  // among them, give 0.
  core.godot_variant_as_int = [](const godot_variant* v) -> int64_t {
    switch (TypeOf(*v)) {
      case GODOT_VARIANT_TYPE_INT: return ValueOf<int64_t>(*v);
      case GODOT_VARIANT_TYPE_REAL: return static_cast<int64_t>(ValueOf<double>(*v));
      case GODOT_VARIANT_TYPE_BOOL: return ValueOf<bool>(*v);
      default: return 0;
    }
  };
  core.godot_variant_as_real = [](const godot_variant* v) -> double {
    switch (TypeOf(*v)) {
      case GODOT_VARIANT_TYPE_INT: return static_cast<double>(ValueOf<int64_t>(*v));
      case GODOT_VARIANT_TYPE_REAL: return ValueOf<double>(*v);
      default: return 0;
    }
  };
  core.godot_variant_as_bool = [](const godot_variant* v) -> godot_bool {
    switch (TypeOf(*v)) {
      case GODOT_VARIANT_TYPE_BOOL: return ValueOf<bool>(*v);
      case GODOT_VARIANT_TYPE_INT: return ValueOf<int64_t>(*v) != 0;
      default: return false;
    }
  };
  // A string variant gives its bare text, while another type gives its Describe form: the int 7
  // becomes "int:7". The result is a new string for the caller to destroy.
  core.godot_variant_as_string = [](const godot_variant* v) {
    return MakeString(TypeOf(*v) == GODOT_VARIANT_TYPE_STRING ? *ValueOf<std::string*>(*v) : FakeValues::Describe(*v));
  };
  core.godot_variant_as_vector2 = [](const godot_variant* v) {
    if (TypeOf(*v) != GODOT_VARIANT_TYPE_VECTOR2) return MakeVector2(0, 0);
    FloatPair p = ValueOf<FloatPair>(*v);
    return MakeVector2(p.x, p.y);
  };
  core.godot_variant_as_object = [](const godot_variant* v) -> godot_object* {
    // The type read here matches the const pointer that godot_variant_new_object stored; the
    // slot's signature then requires the const to be dropped.
    return TypeOf(*v) == GODOT_VARIANT_TYPE_OBJECT ? const_cast<godot_object*>(ValueOf<const godot_object*>(*v))
                                                   : nullptr;
  };

  core.godot_vector2_new = [](godot_vector2* r, godot_real x, godot_real y) { *r = MakeVector2(x, y); };
  core.godot_vector2_get_x = [](const godot_vector2* v) { return Floats(*v).x; };
  core.godot_vector2_get_y = [](const godot_vector2* v) { return Floats(*v).y; };

  core.godot_print = [](const godot_string* s) { FakeValues::Current().Add(Printed{Printed::kLine, *Ptr(*s), {}, {}, 0}); };
  core.godot_print_warning = [](const char* description, const char* function, const char* file, int line) {
    FakeValues::Current().Add(Printed{Printed::kWarning, Text(description), Text(function), Text(file), line});
  };
  core.godot_print_error = [](const char* description, const char* function, const char* file, int line) {
    FakeValues::Current().Add(Printed{Printed::kError, Text(description), Text(function), Text(file), line});
  };

  // try_emplace keeps an existing entry, so asking twice for the same class and method gives the
  // same pointer. Any pair of names gets a bind, whether or not such a method exists.
  core.godot_method_bind_get_method = [](const char* class_name, const char* method) {
    std::lock_guard lock(binds_mu);
    auto [it, added] = Binds().try_emplace(Text(class_name) + "." + Text(method), Text(class_name), Text(method));
    return reinterpret_cast<godot_method_bind*>(const_cast<std::string*>(&it->first));
  };
  core.godot_method_bind_call = [](godot_method_bind* bind, godot_object* object, const godot_variant** args,
                                   int count, godot_variant_call_error* error) {
    BindCall call;
    {
      // The lock ends with this block, before Add takes the instance's own mutex, so the two are
      // never held together.
      std::lock_guard lock(binds_mu);
      const auto& names = Binds().at(*reinterpret_cast<std::string*>(bind));
      call.class_name = names.first;
      call.method = names.second;
    }
    call.object = object;
    // Arguments are turned into text during the call, because the variants stay the caller's and
    // may be destroyed afterwards.
    for (int i = 0; i < count; i++) call.args.push_back(FakeValues::Describe(*args[i]));
    FakeValues::Current().Add(std::move(call));
    // The call is recorded, not carried out: it reports success and returns nil whatever the
    // arguments. `error` may be null.
    if (error != nullptr) *error = {GODOT_CALL_ERROR_CALL_OK, 0, GODOT_VARIANT_TYPE_NIL};
    return FakeValues::Nil();
  };
}

// These slots ignore the library handle and copy texts and attributes out of the arguments, so the
// caller's structs need not outlive the call. The function records are stored as given for a test
// to invoke; nothing here calls them.
void InstallNativeScript(godot_gdnative_ext_nativescript_api_struct& ns) {
  ns.godot_nativescript_register_class = [](void*, const char* name, const char* base,
                                            godot_instance_create_func create, godot_instance_destroy_func destroy) {
    FakeValues::Current().Add(RegisteredClass{Text(name), Text(base), false, create, destroy});
  };
  ns.godot_nativescript_register_tool_class = [](void*, const char* name, const char* base,
                                                 godot_instance_create_func create,
                                                 godot_instance_destroy_func destroy) {
    FakeValues::Current().Add(RegisteredClass{Text(name), Text(base), true, create, destroy});
  };
  ns.godot_nativescript_register_method = [](void*, const char* class_name, const char* name,
                                             godot_method_attributes attributes, godot_instance_method method) {
    FakeValues::Current().Add(RegisteredMethod{Text(class_name), Text(name), attributes, method});
  };
  ns.godot_nativescript_register_property = [](void*, const char* class_name, const char* path,
                                               godot_property_attributes* a, godot_property_set_func set,
                                               godot_property_get_func get) {
    RegisteredProperty p;
    p.class_name = Text(class_name);
    p.path = Text(path);
    p.rset_type = a->rset_type;
    p.type = a->type;
    p.hint = a->hint;
    p.hint_string = FakeValues::Text(a->hint_string);
    p.usage = a->usage;
    p.default_value = FakeValues::Describe(a->default_value);
    p.set = set;
    p.get = get;
    FakeValues::Current().Add(std::move(p));
  };
  ns.godot_nativescript_register_signal = [](void*, const char* class_name, const godot_signal* signal) {
    RegisteredSignal s;
    s.class_name = Text(class_name);
    s.name = FakeValues::Text(signal->name);
    for (int i = 0; i < signal->num_args; i++) {
      const godot_signal_argument& a = signal->args[i];
      s.args.push_back({FakeValues::Text(a.name), a.type, a.hint, a.usage, FakeValues::Text(a.hint_string),
                        FakeValues::Describe(a.default_value)});
    }
    // These defaults have a count of their own and are kept apart from the default_value recorded
    // with each argument.
    for (int i = 0; i < signal->num_default_args; i++) s.defaults.push_back(FakeValues::Describe(signal->default_args[i]));
    FakeValues::Current().Add(std::move(s));
  };
}

}  // namespace

// A second live instance would take over the first one's records, so it ends the process instead.
FakeValues::FakeValues(FakeEngine& engine) {
  if (current != nullptr) {
    std::fprintf(stderr, "fake values: only one FakeValues may be alive at a time\n");
    std::abort();
  }
  current = this;
  InstallCore(engine.core());
  InstallNativeScript(engine.nativescript());
}

// The slots stay installed in the engine's tables. Those that only handle values keep working,
// while one that records will abort in Current().
FakeValues::~FakeValues() { current = nullptr; }

FakeValues& FakeValues::Current() {
  if (current == nullptr) {
    std::fprintf(stderr, "fake values: a slot was called with no FakeValues alive\n");
    std::abort();
  }
  return *current;
}

godot_variant FakeValues::Nil() { return Make(GODOT_VARIANT_TYPE_NIL, int64_t{0}); }
godot_variant FakeValues::Int(int64_t value) { return Make(GODOT_VARIANT_TYPE_INT, value); }
godot_variant FakeValues::Real(double value) { return Make(GODOT_VARIANT_TYPE_REAL, value); }
godot_variant FakeValues::Bool(bool value) { return Make(GODOT_VARIANT_TYPE_BOOL, value); }
godot_variant FakeValues::Vector2(float x, float y) { return Make(GODOT_VARIANT_TYPE_VECTOR2, FloatPair{x, y}); }

// The caller owns the variant and must pass it to Destroy, or live_strings() stays one too high.
godot_variant FakeValues::String(std::string_view utf8) {
  string_count++;
  return Make(GODOT_VARIANT_TYPE_STRING, new std::string(utf8));
}

// Ending as nil makes a second Destroy of the same variant harmless, since the type is no longer
// string.
void FakeValues::Destroy(godot_variant& value) {
  if (TypeOf(value) == GODOT_VARIANT_TYPE_STRING) {
    delete ValueOf<std::string*>(value);
    string_count--;
  }
  value = Nil();
}

// The type prefix keeps equal-looking values apart: int 1 is "int:1", real 1 is "real:1" and the
// string "1" is "string:1". An object's address is left out, so the text is the same from run to
// run.
std::string FakeValues::Describe(const godot_variant& v) {
  switch (TypeOf(v)) {
    case GODOT_VARIANT_TYPE_NIL: return "nil";
    case GODOT_VARIANT_TYPE_INT: return "int:" + std::to_string(ValueOf<int64_t>(v));
    case GODOT_VARIANT_TYPE_REAL: return "real:" + Format(ValueOf<double>(v));
    case GODOT_VARIANT_TYPE_BOOL: return ValueOf<bool>(v) ? "bool:true" : "bool:false";
    case GODOT_VARIANT_TYPE_STRING: return "string:" + *ValueOf<std::string*>(v);
    case GODOT_VARIANT_TYPE_VECTOR2: {
      FloatPair p = ValueOf<FloatPair>(v);
      return "vector2:" + Format(p.x) + "," + Format(p.y);
    }
    case GODOT_VARIANT_TYPE_OBJECT: return "object";
    default: return "type:" + std::to_string(TypeOf(v));
  }
}

// A record that DestroyString has cleared holds a null pointer and reads as empty.
std::string FakeValues::Text(const godot_string& s) {
  const std::string* text = Ptr(s);
  return text == nullptr ? std::string() : *text;
}

int FakeValues::live_strings() const { return string_count.load(); }

// Defines an Add overload, picked by the record's type, and a getter for one list. The getter
// returns a copy made under the lock, so a test can walk it while slots go on adding.
#define QUILLON_FAKE_VALUES_LIST(type, member, getter) \
  void FakeValues::Add(type value) {                  \
    std::lock_guard lock(mu_);                        \
    member.push_back(std::move(value));               \
  }                                                   \
  std::vector<type> FakeValues::getter() const {      \
    std::lock_guard lock(mu_);                        \
    return member;                                    \
  }
QUILLON_FAKE_VALUES_LIST(Printed, printed_, printed)
QUILLON_FAKE_VALUES_LIST(RegisteredClass, classes_, classes)
QUILLON_FAKE_VALUES_LIST(RegisteredMethod, methods_, methods)
QUILLON_FAKE_VALUES_LIST(RegisteredProperty, properties_, properties)
QUILLON_FAKE_VALUES_LIST(RegisteredSignal, signals_, signals)
QUILLON_FAKE_VALUES_LIST(BindCall, bind_calls_, bind_calls)
#undef QUILLON_FAKE_VALUES_LIST

void FakeValues::ClearPrinted() {
  // Only the printed texts go; registrations and bind calls recorded so far remain.
  std::lock_guard lock(mu_);
  printed_.clear();
}

}  // namespace quillon::runtime::testing
