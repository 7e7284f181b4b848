// The C++ layer: NativeScript classes written as plain C++ classes.
//
//   class Player {
//    public:
//     explicit Player(quillon::Object owner);  // or a default constructor
//     int Add(int a, int b);
//     float speed = 10;
//   };
//
//   void RegisterPlayer() {
//     quillon::ClassBuilder<Player>("Player", "Node2D")
//         .Method<&Player::Add>("add")
//         .Property<&Player::speed>("speed", {.hint = quillon::kPropertyHintRange, .hint_string = "0,100,0.5"})
//         .Signal<int>("hit", {"damage"});
//   }
//
//   // At load time, before the engine initialises NativeScript:
//   [[maybe_unused]] const bool registered = quillon::SetNativeScriptInit({&RegisterPlayer});
//
// The engine creates an instance with `new T(owner)` (or `new T()`), calls
// the registered member functions with their arguments converted from
// variants (variant_conversion.h) and their result converted back, reads and
// writes the registered data members, and destroys the instance with
// `delete`. A method whose one parameter is quillon::Arguments takes any
// number of arguments as they come.
//
// Header-only: it is compiled into the library that holds the classes and
// registers through libquillon's C interface (registration_api.h), so it
// works the same whether that library links libquillon.a or libquillon.so.
// Member pointers are template arguments, so a call reaches the member
// function directly and registration allocates nothing per member.
//
// Failures inside a call (a wrong argument count, an exception) are reported
// as errors on the engine console and give the engine a nil variant.
#ifndef QUILLON_RUNTIME_CLASSES_CLASS_BUILDER_H_
#define QUILLON_RUNTIME_CLASSES_CLASS_BUILDER_H_

#include <array>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <source_location>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <quillon/entry/library_api.h>
#include <quillon/log/log_api.h>
#include <quillon/nativescript/object.h>
#include <quillon/nativescript/registration_api.h>
#include <quillon/classes/variant_conversion.h>

namespace quillon {

using Object = quillon::runtime::nativescript::Object;

// Property hints and usage flags as the engine numbers them (the ones a
// class usually needs).
inline constexpr godot_property_hint kPropertyHintNone = 0;
inline constexpr godot_property_hint kPropertyHintRange = 1;     // "min,max[,step]"
inline constexpr godot_property_hint kPropertyHintEnum = 3;      // "A,B,C"
inline constexpr godot_property_hint kPropertyHintFile = 13;
inline constexpr godot_property_usage_flags kPropertyUsageDefault = 7;  // storage, editor, network

struct PropertyOptions {
  godot_property_hint hint = kPropertyHintNone;
  const char* hint_string = "";
  godot_property_usage_flags usage = kPropertyUsageDefault;
  godot_method_rpc_mode rset_type = GODOT_METHOD_RPC_MODE_DISABLED;
};

namespace class_builder_internal {

// The plain functions as list entries: each rides in the user pointer
// (POSIX lets a function pointer travel as a void*).
inline std::vector<quillon_init_entry> Entries(std::initializer_list<void (*)()> funcs) {
  std::vector<quillon_init_entry> entries;
  for (void (*f)() : funcs) {
    entries.push_back({[](void* user) { reinterpret_cast<void (*)()>(user)(); }, reinterpret_cast<void*>(f)});
  }
  return entries;
}

}  // namespace class_builder_internal

// Adds these functions, in order, after those of libquillon's init list:
// each file of a library (and each language's binding in it) names its
// own, whatever order their load-time initialisers run in. Returns true, so
// that a namespace-scope constant can run it at load time.
inline bool SetNativeScriptInit(std::initializer_list<void (*)()> funcs) {
  const std::vector<quillon_init_entry> entries = class_builder_internal::Entries(funcs);
  quillon_add_nativescript_init(entries.data(), static_cast<int32_t>(entries.size()));
  return true;
}

// Adds these functions, in order, after those of libquillon's terminate
// list, which runs when the engine lets NativeScript go (at exit, before it
// counts the objects left), like SetNativeScriptInit. Returns true.
inline bool SetNativeScriptTerminate(std::initializer_list<void (*)()> funcs) {
  const std::vector<quillon_init_entry> entries = class_builder_internal::Entries(funcs);
  quillon_add_nativescript_terminate(entries.data(), static_cast<int32_t>(entries.size()));
  return true;
}

namespace class_builder_internal {

template <class>
struct MemberFunction;
template <class C, class R, class... A>
struct MemberFunction<R (C::*)(A...)> {
  using Class = C;
  using Result = R;
  using Args = std::tuple<std::remove_cvref_t<A>...>;
};
template <class C, class R, class... A>
struct MemberFunction<R (C::*)(A...) const> : MemberFunction<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct MemberFunction<R (C::*)(A...) noexcept> : MemberFunction<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct MemberFunction<R (C::*)(A...) const noexcept> : MemberFunction<R (C::*)(A...)> {};

// A method that takes its arguments as they come.
template <class Args>
inline constexpr bool kTakesArguments = false;
template <>
inline constexpr bool kTakesArguments<std::tuple<Arguments>> = true;

template <class>
struct DataMember;
template <class C, class V>
struct DataMember<V C::*> {
  using Class = C;
  using Value = V;
};

// The instance text of an instance: its address in digits of base 64, most
// significant first and without leading zeros ("0" for null), from an
// alphabet of letters, digits, '-' and '_'. Base 64 rather than hex, as
// every call of a method reads the text back, and user-space addresses take
// eight digits instead of twelve.
inline constexpr char kInstanceDigits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";
inline constexpr int kInstanceDigitBits = 6;
inline constexpr int kMaxInstanceDigits = (8 * sizeof(uintptr_t) + kInstanceDigitBits - 1) / kInstanceDigitBits;

// The value of each byte as a digit, or 64 for a byte that is not one.
inline constexpr std::array<uint8_t, 256> kInstanceDigitValue = [] {
  std::array<uint8_t, 256> values{};
  values.fill(64);
  for (uint8_t v = 0; v < 64; v++) values[static_cast<unsigned char>(kInstanceDigits[v])] = v;
  return values;
}();

struct InstanceText {
  char text[kMaxInstanceDigits + 1];
};

inline InstanceText TextOf(const void* instance) {
  uintptr_t address = reinterpret_cast<uintptr_t>(instance);
  char reversed[kMaxInstanceDigits];
  int n = 0;
  do {
    reversed[n++] = kInstanceDigits[address & 63];
    address >>= kInstanceDigitBits;
  } while (address != 0);
  InstanceText t;
  for (int i = 0; i < n; i++) t.text[i] = reversed[n - 1 - i];
  t.text[n] = '\0';
  return t;
}

// The instance a text of TextOf names, or null for any other text: one to
// kMaxInstanceDigits digits up to the zero byte, whose value fits a pointer.
// One table lookup per byte, as every call of a method goes through here.
template <class T>
T* InstanceOf(const char* text) {
  if (text == nullptr) return nullptr;
  uintptr_t address = 0;
  const char* end = text;
  for (uint8_t digit; (digit = kInstanceDigitValue[static_cast<unsigned char>(*end)]) < 64; ++end) {
    address = address << kInstanceDigitBits | digit;
  }
  const auto digits = end - text;
  if (*end != '\0' || digits == 0 || digits > kMaxInstanceDigits) return nullptr;
  // All the digits fit but the highest's top bits, which would be lost.
  constexpr int kTopBits = 8 * sizeof(uintptr_t) - (kMaxInstanceDigits - 1) * kInstanceDigitBits;
  if (digits == kMaxInstanceDigits && kInstanceDigitValue[static_cast<unsigned char>(*text)] >> kTopBits != 0) {
    return nullptr;
  }
  return reinterpret_cast<T*>(address);
}

inline void Report(const char* method_data, const std::string& problem,
                   std::source_location where = std::source_location::current()) {
  const std::string text = std::string(method_data == nullptr ? "" : method_data) + ": " + problem;
  quillon_log_error(text.c_str(), where.function_name(), where.file_name(), static_cast<int32_t>(where.line()));
}

inline std::string Describe(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    return std::string("threw ") + x.what();
  } catch (...) {
    return "threw an exception";
  }
}

template <class T>
const char* Create(void*, godot_object* owner, const char* method_data) {
  // Read by the library as soon as this returns (registration_api.h).
  static thread_local InstanceText text;
  try {
    T* instance;
    if constexpr (std::is_constructible_v<T, Object>) {
      instance = new T(Object{owner});
    } else {
      instance = new T();
    }
    // The new object's address leaves here only as the digits of its text,
    // which an optimiser need not see as the pointer escaping: it could take
    // the object for unreachable and drop the constructor's stores. Keeping
    // the pointer where other code could read it rules that out.
    [[maybe_unused]] static thread_local T* volatile made;
    made = instance;
    text = TextOf(instance);
    return text.text;
  } catch (...) {
    Report(method_data, "the constructor " + Describe(std::current_exception()));
    return nullptr;
  }
}

template <class T>
void Destroy(void*, godot_object*, const char* method_data, const char* instance) {
  T* self = InstanceOf<T>(instance);
  if (self == nullptr) return Report(method_data, "no instance to destroy");
  try {
    delete self;
  } catch (...) {
    Report(method_data, "the destructor " + Describe(std::current_exception()));
  }
}

template <auto M, size_t... I>
godot_variant Invoke(const CoreApi* api, typename MemberFunction<decltype(M)>::Class* self,
                     godot_variant* const* args, std::index_sequence<I...>) {
  using F = MemberFunction<decltype(M)>;
  using Args = typename F::Args;
  if constexpr (std::is_void_v<typename F::Result>) {
    (self->*M)(FromVariant<std::tuple_element_t<I, Args>>(api, args[I])...);
    return NilVariant(api);
  } else {
    return ToVariant(api, (self->*M)(FromVariant<std::tuple_element_t<I, Args>>(api, args[I])...));
  }
}

// What the engine gets when there is no core table to make a nil with: its
// nil is all zero bytes.
inline godot_variant ZeroVariant() { return godot_variant{}; }
inline godot_variant NilOrZero() {
  const CoreApi* api = quillon_core_api();
  return api != nullptr ? NilVariant(api) : ZeroVariant();
}

// The core table is read once per call and handed to every conversion.
template <auto M>
godot_variant CallMethod(void*, godot_object*, const char* method_data, const char* instance, int64_t count,
                         godot_variant* const* args) {
  using F = MemberFunction<decltype(M)>;
  using Args = typename F::Args;
  constexpr size_t kArity = std::tuple_size_v<Args>;
  try {
    const CoreApi* api = quillon_core_api();
    if (api == nullptr) [[unlikely]] {
      Report(method_data, "called without the engine's core table");
      return ZeroVariant();
    }
    auto* self = InstanceOf<typename F::Class>(instance);
    if (self == nullptr) [[unlikely]] {
      Report(method_data, "no instance");
      return NilVariant(api);
    }
    if constexpr (kTakesArguments<Args>) {
      if constexpr (std::is_void_v<typename F::Result>) {
        (self->*M)(Arguments(count, args));
        return NilVariant(api);
      } else {
        return ToVariant(api, (self->*M)(Arguments(count, args)));
      }
    } else {
      if (count != static_cast<int64_t>(kArity)) [[unlikely]] {
        Report(method_data,
               "takes " + std::to_string(kArity) + " arguments, called with " + std::to_string(count));
        return NilVariant(api);
      }
      return Invoke<M>(api, self, args, std::make_index_sequence<kArity>{});
    }
  } catch (...) {
    Report(method_data, Describe(std::current_exception()));
    return NilOrZero();
  }
}

template <auto F>
void SetField(void*, godot_object*, const char* method_data, const char* instance, godot_variant* value) {
  using D = DataMember<decltype(F)>;
  try {
    const CoreApi* api = quillon_core_api();
    if (api == nullptr) [[unlikely]] return Report(method_data, "called without the engine's core table");
    auto* self = InstanceOf<typename D::Class>(instance);
    if (self == nullptr) [[unlikely]] return Report(method_data, "no instance");
    self->*F = FromVariant<typename D::Value>(api, value);
  } catch (...) {
    Report(method_data, Describe(std::current_exception()));
  }
}

template <auto F>
godot_variant GetField(void*, godot_object*, const char* method_data, const char* instance) {
  using D = DataMember<decltype(F)>;
  try {
    const CoreApi* api = quillon_core_api();
    if (api == nullptr) [[unlikely]] {
      Report(method_data, "called without the engine's core table");
      return ZeroVariant();
    }
    auto* self = InstanceOf<typename D::Class>(instance);
    if (self == nullptr) [[unlikely]] {
      Report(method_data, "no instance");
      return NilVariant(api);
    }
    return ToVariant(api, self->*F);
  } catch (...) {
    Report(method_data, Describe(std::current_exception()));
    return NilOrZero();
  }
}

}  // namespace class_builder_internal

template <class T>
class ClassBuilder {
 public:
  // Registers T as the class `name`, deriving from the engine class `base`.
  // A tool class runs in the editor too.
  ClassBuilder(const char* name, const char* base, bool tool = false) : name_(name) {
    namespace internal = class_builder_internal;
    ok_ = (tool ? quillon_register_tool_class : quillon_register_class)(name, base, &internal::Create<T>,
                                                                        &internal::Destroy<T>, nullptr);
  }

  // Registers the member function M as the method `name`.
  template <auto M>
  ClassBuilder& Method(const char* name, godot_method_rpc_mode rpc_mode = GODOT_METHOD_RPC_MODE_DISABLED) {
    using F = class_builder_internal::MemberFunction<decltype(M)>;
    static_assert(std::is_base_of_v<typename F::Class, T>, "a member function of this class");
    ok_ &= quillon_register_method(name_.c_str(), name, rpc_mode, &class_builder_internal::CallMethod<M>, nullptr);
    return *this;
  }

  // Registers the data member F as the property `path`, its default the
  // member type's default value.
  template <auto F>
  ClassBuilder& Property(const char* path, PropertyOptions options = {}) {
    using V = typename class_builder_internal::DataMember<decltype(F)>::Value;
    godot_variant default_value = ToVariant(V{});
    quillon_property_attributes attributes = {options.rset_type, kVariantTypeOf<V>, options.hint,
                                              options.hint_string, options.usage, &default_value};
    ok_ &= quillon_register_property(name_.c_str(), path, &attributes, &class_builder_internal::SetField<F>,
                                     &class_builder_internal::GetField<F>, nullptr);
    DestroyVariant(default_value);
    return *this;
  }

  // Registers the signal `name` with arguments of types Args, named by
  // arg_names.
  template <class... Args>
  ClassBuilder& Signal(const char* name, std::array<const char*, sizeof...(Args)> arg_names = {}) {
    constexpr std::array<godot_variant_type, sizeof...(Args)> types = {kVariantTypeOf<Args>...};
    std::array<quillon_signal_argument, sizeof...(Args)> args{};
    for (size_t i = 0; i < args.size(); i++) {
      args[i] = {arg_names[i], types[i], kPropertyHintNone, "", kPropertyUsageDefault, nullptr};
    }
    ok_ &= quillon_register_signal(name_.c_str(), name, args.data(), static_cast<int32_t>(args.size()), nullptr, 0);
    return *this;
  }

  // Whether every registration so far reached the engine (the library
  // reported each one that did not).
  bool ok() const { return ok_; }

 private:
  std::string name_;
  bool ok_;
};

}  // namespace quillon

#endif  // QUILLON_RUNTIME_CLASSES_CLASS_BUILDER_H_
