// Callable<R(Args...)>: an owned function object, called with one indirect
// call that takes the arguments by value, as the engine's callbacks pass
// them. It stands where std::function would, for the registered functions
// (functions.h): any function pointer, lambda or function object that can be
// called with Args and gives something convertible to R.
//
//   Callable<int(int)> twice = [](int x) { return 2 * x; };
//   twice(4);  // 8
//
// A callable of at most two pointers' size that copies as plain bytes (a
// function pointer, a lambda that captures a pointer or two) is kept inline;
// anything else lives in one block from operator new. Calling allocates
// nothing. Calling an empty Callable throws std::bad_function_call.
//
// Threads: calling a const Callable is as safe as calling the object it
// holds; copying and assigning are not synchronised.
#ifndef QUILLON_RUNTIME_NATIVESCRIPT_CALLABLE_H_
#define QUILLON_RUNTIME_NATIVESCRIPT_CALLABLE_H_

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace quillon::runtime::nativescript {

template <class Signature>
class Callable;

template <class R, class... Args>
class Callable<R(Args...)> {
 public:
  constexpr Callable() noexcept = default;
  constexpr Callable(std::nullptr_t) noexcept {}  // NOLINT: empty, as std::function's

  // Holds `f`. A null function pointer gives an empty Callable.
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callable> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
  Callable(F&& f) {  // NOLINT: converts as std::function does
    using Held = std::decay_t<F>;
    if constexpr (std::is_pointer_v<Held> || std::is_member_pointer_v<Held>) {
      if (f == nullptr) return;
    }
    if constexpr (kInline<Held>) {
      ::new (static_cast<void*>(storage_.bytes)) Held(std::forward<F>(f));
      invoke_ = &InvokeInline<Held>;
    } else {
      storage_.held = new Held(std::forward<F>(f));
      invoke_ = &InvokeHeld<Held>;
      manage_ = &ManageHeld<Held>;
    }
  }

  Callable(const Callable& other) { CopyFrom(other); }
  Callable(Callable&& other) noexcept { TakeFrom(other); }
  Callable& operator=(const Callable& other) {
    if (this != &other) {
      Callable copy(other);
      Reset();
      TakeFrom(copy);
    }
    return *this;
  }
  Callable& operator=(Callable&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  ~Callable() { Reset(); }

  explicit operator bool() const noexcept { return invoke_ != &InvokeEmpty; }

  // The one indirect call: the arguments go on by value.
  R operator()(Args... args) const { return invoke_(storage_, std::forward<Args>(args)...); }

 private:
  union Storage {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)];
    void* held;
  };
  using Invoke = R (*)(Storage&, Args...);
  // Copies the held object of `from` into `to`, or destroys the one in `to`
  // when `from` is null.
  using Manage = void (*)(Storage& to, const Storage* from);

  template <class F>
  static constexpr bool kInline = sizeof(F) <= sizeof(Storage) && alignof(F) <= alignof(Storage) &&
                                  std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>;

  [[noreturn]] static R InvokeEmpty(Storage&, Args...) { throw std::bad_function_call(); }

  // The object is called as a non-const lvalue, as std::function calls it;
  // a result goes to R as by implicit conversion, or is dropped for void.
  template <class F>
  static R Call(F& f, Args&&... args) {
    if constexpr (std::is_void_v<R>) {
      std::invoke(f, std::forward<Args>(args)...);
    } else {
      return std::invoke(f, std::forward<Args>(args)...);
    }
  }
  template <class F>
  static R InvokeInline(Storage& s, Args... args) {
    return Call(*std::launder(reinterpret_cast<F*>(s.bytes)), std::forward<Args>(args)...);
  }
  template <class F>
  static R InvokeHeld(Storage& s, Args... args) {
    return Call(*static_cast<F*>(s.held), std::forward<Args>(args)...);
  }
  template <class F>
  static void ManageHeld(Storage& to, const Storage* from) {
    if (from != nullptr) {
      to.held = new F(*static_cast<const F*>(from->held));
    } else {
      delete static_cast<F*>(to.held);
    }
  }

  void CopyFrom(const Callable& other) {
    if (other.manage_ != nullptr) other.manage_(storage_, &other.storage_);
    else std::memcpy(&storage_, &other.storage_, sizeof storage_);
    invoke_ = other.invoke_;
    manage_ = other.manage_;
  }
  // Inline objects are plain bytes and a held one is a pointer: either way
  // the storage moves as bytes, and `other` is left empty.
  void TakeFrom(Callable& other) noexcept {
    std::memcpy(&storage_, &other.storage_, sizeof storage_);
    invoke_ = std::exchange(other.invoke_, &InvokeEmpty);
    manage_ = std::exchange(other.manage_, nullptr);
  }
  void Reset() noexcept {
    if (manage_ != nullptr) manage_(storage_, nullptr);
    invoke_ = &InvokeEmpty;
    manage_ = nullptr;
  }

  Invoke invoke_ = &InvokeEmpty;
  Manage manage_ = nullptr;
  mutable Storage storage_{};
};

}  // namespace quillon::runtime::nativescript

#endif  // QUILLON_RUNTIME_NATIVESCRIPT_CALLABLE_H_
