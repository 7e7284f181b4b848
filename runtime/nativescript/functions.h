// The six kinds of function that user code registers for the engine's
// callbacks, one registry each (registries.h).
//
// Texts arrive as ZStringViews of zero-terminated bytes, valid only during
// the call: the method-data text of the callback's record and the instance
// text that the class's create function returned. A function that declares
// std::string_view parameters instead gets the same bytes, counted for it.
// The list of arguments points into the engine's own variants, borrowed for
// the call. Copy whatever is to be kept.
//
// Each type is a Callable (callable.h): a function pointer, a lambda or any
// function object that takes these parameters.
#ifndef QUILLON_RUNTIME_NATIVESCRIPT_FUNCTIONS_H_
#define QUILLON_RUNTIME_NATIVESCRIPT_FUNCTIONS_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <string>

#include "runtime/nativescript/callable.h"
#include "runtime/nativescript/object.h"
#include "runtime/nativescript/variant.h"
#include "runtime/nativescript/z_string_view.h"

namespace quillon::runtime::nativescript {

// Makes a new instance; returns its instance text, which the engine keeps as
// the instance's user data (up to its first zero byte) and hands back to
// every later callback of the instance.
using CreateFunc = Callable<std::string(Object object, ZStringView method_data)>;

// Ends an instance.
using DestroyFunc = Callable<void(Object object, ZStringView method_data, ZStringView instance)>;

// Called when the engine drops a callback record with this method data.
using FreeFunc = Callable<void(ZStringView method_data)>;

// Runs a method. count is the engine's argument count, passed on unchanged
// (even when negative); args holds the arguments, and is empty when count is
// 0 or less. The 24 bytes at the returned Variant's base become the call's
// result: the engine takes over that value, so the function must neither
// destroy it nor let the memory go before it has returned. A null base
// gives the engine a nil variant and reports the problem.
//
// A Callable too, but one that hands the function on with the list as the
// engine's array alone, its size following from count as above: the call
// then fits the machine's argument registers, on the engine's busiest path.
class MethodFunc {
 public:
  constexpr MethodFunc() noexcept = default;
  constexpr MethodFunc(std::nullptr_t) noexcept {}  // NOLINT: empty, as a Callable

  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, MethodFunc> &&
             std::is_invocable_r_v<Variant, std::decay_t<F>&, Object, ZStringView, ZStringView, intptr_t, VariantList>)
  MethodFunc(F&& f) : call_(Lower(std::forward<F>(f))) {}  // NOLINT: converts as a Callable does

  explicit operator bool() const noexcept { return static_cast<bool>(call_); }

  // args must be what the engine's count makes it: count arguments, or none
  // when count is 0 or less.
  Variant operator()(Object object, ZStringView method_data, ZStringView instance, intptr_t count,
                     VariantList args) const {
    return call_(object, method_data, instance, count, args.pointers());
  }

 private:
  using Lowered = Callable<Variant(Object, ZStringView, ZStringView, intptr_t, godot_variant* const*)>;

  template <class F>
  static Lowered Lower(F&& f) {
    using Held = std::decay_t<F>;
    if constexpr (std::is_pointer_v<Held>) {
      if (f == nullptr) return {};
    }
    return [held = Held(std::forward<F>(f))](Object object, ZStringView method_data, ZStringView instance,
                                             intptr_t count, godot_variant* const* args) mutable -> Variant {
      return std::invoke(held, object, method_data, instance, count,
                         VariantList(args, count > 0 ? static_cast<size_t>(count) : 0));
    };
  }

  Lowered call_;
};

// A method written in C (registration_api.h: quillon_method_func and its
// user pointer), kept beside the MethodFunc that adapts it. The method
// callback calls it directly: it returns its variant by value, straight into
// the engine's result, where a MethodFunc needs a place to return it from.
struct CMethod {
  godot_variant (*func)(void* user, godot_object* object, const char* method_data, const char* instance,
                        int64_t count, godot_variant* const* args) = nullptr;
  void* user = nullptr;
};

// Sets a property to value (the engine's variant, borrowed).
using SetPropertyFunc = Callable<void(Object object, ZStringView method_data, ZStringView instance, Variant value)>;

// Gets a property; the result travels as a MethodFunc's does.
using GetPropertyFunc = Callable<Variant(Object object, ZStringView method_data, ZStringView instance)>;

// A property getter written in C (quillon_get_property_func), kept and
// called as a CMethod is.
struct CGetProperty {
  godot_variant (*func)(void* user, godot_object* object, const char* method_data, const char* instance) = nullptr;
  void* user = nullptr;
};

}  // namespace quillon::runtime::nativescript

#endif  // QUILLON_RUNTIME_NATIVESCRIPT_FUNCTIONS_H_
