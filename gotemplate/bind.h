#ifndef QUILLON_GOTEMPLATE_BIND_H_
#define QUILLON_GOTEMPLATE_BIND_H_

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/error.h"
#include "gotemplate/value.h"

// Binding C++ member functions and callables as template operations, one
// line each:
//
//   class Person : public gotemplate::BoundObject<Person> {
//    public:
//     static constexpr std::string_view kTypeName = "*main.Person";
//     static const gotemplate::MethodTable& TemplateMethods() {
//       static const gotemplate::MethodTable table = {
//           gotemplate::Bind("Name", &Person::Name),
//           gotemplate::Bind("Greet", &Person::Greet),  // two string arguments
//       };
//       return table;
//     }
//     std::string Name() const;
//     std::string Greet(std::string_view greeting, std::string_view punct) const;
//   };
//
// Parameters may be bool, any integer type (Go's int), float or double
// (float64), std::string or std::string_view (string) and Value (interface{}).
// Results may be those, const char*, pointers or shared pointers to
// objects, std::vector and std::map<std::string, …> of any of them, and
// base::Result<…> of any of them for operations that can fail.
namespace gotemplate {

namespace bind_internal {

template <typename T>
struct IsVector : std::false_type {};
template <typename E, typename A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <typename T>
struct IsStringMap : std::false_type {};
template <typename V, typename C, typename A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

template <typename T>
struct IsResult : std::false_type {};
template <typename T>
struct IsResult<base::Result<T>> : std::true_type {};

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <typename T>
concept Integer = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

template <typename T>
concept StringLike = std::same_as<T, std::string> || std::same_as<T, std::string_view> ||
                     std::same_as<T, const char*> || std::same_as<T, char*>;

template <typename T>
concept ObjectPointer = std::is_pointer_v<T> && std::derived_from<std::remove_cv_t<std::remove_pointer_t<T>>, Object>;

// The object type behind a pointer or shared pointer.
template <typename D>
struct Pointee {
  using type = std::remove_cv_t<std::remove_pointer_t<D>>;
};
template <typename T>
struct Pointee<std::shared_ptr<T>> {
  using type = std::remove_cv_t<T>;
};

template <typename U>
concept HasTypeName = requires { std::string_view(U::kTypeName); };
template <typename U>
concept HasInterface = requires { U::kInterface.name; };

// How elements of type E sit in a list or map.
template <typename E>
ElementType ElementTypeOf();

// Go's name for a C++ parameter or result type.
template <typename T>
std::string GoTypeName() {
  using D = std::remove_cvref_t<T>;
  if constexpr (std::same_as<D, Value>) {
    return "interface {}";
  } else if constexpr (IsResult<D>::value) {
    std::string name = "(";
    name += GoTypeName<decltype(std::declval<D>().value())>();
    name += ", error)";
    return name;
  } else {
    return ElementTypeOf<D>().name;
  }
}

template <typename E>
ElementType ElementTypeOf() {
  using D = std::remove_cvref_t<E>;
  if constexpr (std::same_as<D, Value>) {
    return ElementType{};
  } else if constexpr (std::same_as<D, bool>) {
    return {"bool", nullptr};
  } else if constexpr (Integer<D>) {
    return {"int", nullptr};
  } else if constexpr (std::floating_point<D>) {
    return {"float64", nullptr};
  } else if constexpr (StringLike<D>) {
    return {"string", nullptr};
  } else if constexpr (IsVector<D>::value) {
    return {"[]" + ElementTypeOf<typename D::value_type>().name, nullptr};
  } else if constexpr (IsStringMap<D>::value) {
    return {"map[string]" + ElementTypeOf<typename D::mapped_type>().name, nullptr};
  } else if constexpr (ObjectPointer<D> || IsSharedPtr<D>::value) {
    using U = typename Pointee<D>::type;
    // A concrete type names itself; an interface type (which concrete
    // types derive from, inheriting its kInterface) declares kInterface.
    if constexpr (HasTypeName<U>) {
      return {std::string(U::kTypeName), nullptr};
    } else if constexpr (HasInterface<U>) {
      return {std::string(U::kInterface.name), &U::kInterface};
    } else {
      return ElementType{};
    }
  } else {
    static_assert(sizeof(D) == 0, "type cannot be bound to a template value");
  }
}

template <typename T>
Value ToValue(T&& result);

// A null object pointer as Go has it: a nil pointer of the type, or a nil
// in the interface the type stands for.
template <typename D>
Value NilOf() {
  const ElementType type = ElementTypeOf<D>();
  if (type.interface != nullptr) return Value::Nil().InInterface(type.interface);
  return Value::TypedNil(type.name);
}

template <typename D>
Value ElementValue(D&& element) {
  return ToValue(std::forward<D>(element));
}

template <typename T>
Value ToValue(T&& result) {
  using D = std::remove_cvref_t<T>;
  if constexpr (std::same_as<D, Value>) {
    return result.InInterface(&kEmptyInterface);
  } else if constexpr (std::same_as<D, bool>) {
    return Value::Bool(result);
  } else if constexpr (Integer<D>) {
    return Value::Int(static_cast<int64_t>(result));
  } else if constexpr (std::floating_point<D>) {
    return Value::Float(static_cast<double>(result));
  } else if constexpr (StringLike<D>) {
    return Value::String(std::string(result));
  } else if constexpr (ObjectPointer<D>) {
    return result == nullptr ? NilOf<D>() : Value::Borrowed(result);
  } else if constexpr (IsSharedPtr<D>::value) {
    return result == nullptr ? NilOf<D>() : Value::Owned(std::move(result));
  } else if constexpr (IsVector<D>::value) {
    std::vector<Value> items;
    items.reserve(result.size());
    for (auto& e : result) items.push_back(ElementValue(std::move(e)));
    return Value::List(std::move(items), ElementTypeOf<typename D::value_type>());
  } else if constexpr (IsStringMap<D>::value) {
    std::vector<std::pair<std::string, Value>> entries;
    entries.reserve(result.size());
    for (auto& [k, v] : result) entries.emplace_back(k, ElementValue(std::move(v)));
    return Value::Map(std::move(entries), ElementTypeOf<typename D::mapped_type>());
  } else {
    static_assert(sizeof(D) == 0, "result type cannot be bound to a template value");
  }
}

template <typename R>
CallResult ToResult(R&& result) {
  using D = std::remove_cvref_t<R>;
  if constexpr (IsResult<D>::value) {
    if (!result.ok()) return result.error();
    return ToValue(std::move(result.value()));
  } else {
    return ToValue(std::forward<R>(result));
  }
}

template <typename A>
constexpr ParamKind ParamKindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::same_as<D, bool>) {
    return ParamKind::kBool;
  } else if constexpr (Integer<D>) {
    return ParamKind::kInt;
  } else if constexpr (std::floating_point<D>) {
    return ParamKind::kFloat;
  } else if constexpr (std::same_as<D, std::string> || std::same_as<D, std::string_view>) {
    return ParamKind::kString;
  } else if constexpr (std::same_as<D, Value>) {
    return ParamKind::kAny;
  } else {
    static_assert(sizeof(D) == 0, "parameter type cannot be bound");
  }
}

// The argument as the parameter type wants it; the engine has checked the kind.
template <typename A>
decltype(auto) FromValue(const Value& v) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::same_as<D, bool>) {
    return v.AsBool();
  } else if constexpr (Integer<D>) {
    return static_cast<D>(v.AsInt());
  } else if constexpr (std::floating_point<D>) {
    return static_cast<D>(v.AsFloat());
  } else if constexpr (std::same_as<D, std::string>) {
    return std::string(v.AsString());
  } else if constexpr (std::same_as<D, std::string_view>) {
    return v.AsString();
  } else {
    return static_cast<const Value&>(v);
  }
}

template <typename... A, typename F, size_t... I>
CallResult Invoke(F&& f, [[maybe_unused]] std::span<const Value> args, std::index_sequence<I...>) {
  return ToResult(f(FromValue<A>(args[I])...));
}

}  // namespace bind_internal

// The const member function `fn` of T as the operation `name`.
template <typename T, typename R, typename... A>
Method Bind(std::string name, R (T::*fn)(A...) const) {
  static_assert(!std::is_void_v<R>, "an operation must return a value");
  Method method;
  method.is_stringer = name == "String" && sizeof...(A) == 0 && std::same_as<std::remove_cvref_t<R>, std::string>;
  method.name = std::move(name);
  method.params = {bind_internal::ParamKindOf<A>()...};
  method.call = [fn](const Object& self, std::span<const Value> args) -> CallResult {
    const T& object = static_cast<const T&>(self);
    auto member = [&](auto&&... a) -> decltype(auto) { return (object.*fn)(std::forward<decltype(a)>(a)...); };
    return bind_internal::Invoke<A...>(member, args, std::index_sequence_for<A...>{});
  };
  return method;
}

// An operation that returns nothing, such as a mutator, under `name` with
// `arity` parameters: a template may name it but not call it, as Go's
// text/template refuses a method without results.
inline Method BindNoResults(std::string name, size_t arity) {
  Method method;
  method.name = std::move(name);
  method.params.assign(arity, ParamKind::kAny);
  method.no_results = true;
  return method;
}

namespace bind_internal {

template <typename F, typename R, typename... A>
Value MakeFunctionFrom(F f, R (F::*)(A...) const) {
  std::string type_name = "func(";
  ((type_name += GoTypeName<A>() + ", "), ...);
  if constexpr (sizeof...(A) > 0) type_name.resize(type_name.size() - 2);
  type_name += ") " + GoTypeName<R>();
  auto call = [f = std::move(f)](std::span<const Value> args) -> CallResult {
    return Invoke<A...>(f, args, std::index_sequence_for<A...>{});
  };
  return Value::Func(std::make_shared<const Function>(std::move(type_name),
                                                      std::vector<ParamKind>{ParamKindOf<A>()...}, std::move(call)));
}

}  // namespace bind_internal

// A function value for the data, from a lambda or other callable object
// with one call operator, e.g. MakeFunction([](int64_t a, int64_t b) { return a + b; })
// is Go's func(int, int) int.
template <typename F>
Value MakeFunction(F f) {
  return bind_internal::MakeFunctionFrom(std::move(f), &F::operator());
}

// A base for object types with a static method table: T provides
// `static constexpr std::string_view kTypeName` and
// `static const MethodTable& TemplateMethods()`. `Base` may be an abstract
// Object that declares `static constexpr InterfaceType kInterface`, so that
// lists of `const Base*` hold their elements in that interface.
template <typename T, typename Base = Object>
class BoundObject : public Base {
 public:
  std::string_view type_name() const override { return T::kTypeName; }
  const Method* FindMethod(std::string_view name) const override { return T::TemplateMethods().Find(name); }
};

}  // namespace gotemplate

#endif  // QUILLON_GOTEMPLATE_BIND_H_
