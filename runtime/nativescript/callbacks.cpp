// The callbacks and their gateways live in one file, compiled without
// semantic interposition, so that each gateway's call of its exported
// callback is a direct call the compiler may inline: no trip through the
// procedure linkage table on the engine's method-call path.
//
// Nothing here waits for the library's start-up: the registries, holders and
// debug switch are constant-initialised (see entry_points.cpp).
#include "runtime/nativescript/callbacks.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <source_location>
#include <string>
#include <string_view>

#include "runtime/engine/forwarders.h"
#include "runtime/entry/debug.h"
#include "runtime/entry/holders.h"
#include "runtime/log/line_logger.h"
#include "runtime/log/logger.h"
#include "runtime/nativescript/registries.h"
#include "runtime/util/std_streams.h"
#include "runtime/util/text.h"

namespace quillon::runtime::nativescript {
namespace {

using log::standard_logger;

constexpr int32_t kMaxArguments = 50;

godot_variant NilVariant() {
  godot_variant nil;
  if (const godot_gdnative_core_api_struct* api = gdnative_holder.api) {
    go_godot_variant_new_nil(api, &nil);
  } else {
    std::memset(&nil, 0, sizeof nil);  // the engine's nil is all zero bytes
  }
  return nil;
}

// Reports a callback's problem as an error on the engine console, with the
// callback's position. Never throws: it runs inside catch handlers too.
[[gnu::cold, gnu::noinline]] void Report(std::string_view message,
                                        std::source_location where = std::source_location::current()) noexcept {
  try {
    if (gdnative_holder.IsInitialized()) {
      log::default_logger.Error(log::Located(message, where));
    } else {
      util::WriteToStandardError("quillon: " + std::string(message) + "\n");
    }
  } catch (...) {
  }
}

[[gnu::cold, gnu::noinline]] void ReportMissing(std::string_view what, const char* method_data,
                                               std::source_location where = std::source_location::current()) noexcept {
  try {
    Report("No " + std::string(what) + " registered for \"" + util::UnsafeToString(method_data) + "\".", where);
  } catch (...) {
  }
}

[[gnu::cold, gnu::noinline]] void ReportException(std::string_view what, const char* method_data,
                                                 std::source_location where = std::source_location::current()) noexcept {
  try {
    std::string message = std::string(what) + " \"" + util::UnsafeToString(method_data) + "\" failed";
    try {
      throw;
    } catch (const std::exception& e) {
      message += ": ";
      message += e.what();
    } catch (...) {
      message += '.';
    }
    Report(message, where);
  } catch (...) {
  }
}

inline constexpr char kMethod[] = "Method";
inline constexpr char kPropertyGetter[] = "Property getter";

// What and the text are where the hot path need not keep them: in the
// template argument, and behind the entry's text.
template <const char* What>
[[gnu::cold, gnu::noinline]] godot_variant ReportNoValue(const ZStringView* method_data, std::source_location where) {
  Report(std::string(What) + " \"" + method_data->data() + "\" returned a variant without a value.", where);
  return NilVariant();
}

// The result of a method or property getter: the 24 bytes at the returned
// Variant's base, or nil when there are none.
template <const char* What>
inline godot_variant CopyOut(Variant result, const ZStringView& method_data,
                             std::source_location where = std::source_location::current()) {
  if (result.GetBase() == nullptr) [[unlikely]] {
    return ReportNoValue<What>(&method_data, where);
  }
  return *result.GetBase();
}

[[gnu::cold, gnu::noinline]] void TraceMethod() { standard_logger.Println("  Getting size of argument pointer"); }

// A C-allocated copy of text up to its first zero byte; null only when the
// allocator fails.
char* CopyText(std::string_view text) {
  const size_t size = strnlen(text.data(), text.size());
  auto* copy = static_cast<char*>(std::malloc(size + 1));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text.data(), size);
  copy[size] = '\0';
  return copy;
}

// Calls a method entry's function with method_data, the entry's own text;
// the list reads the engine's own array of pointers, not copied.
inline godot_variant InvokeMethod(const decltype(method_funcs)::Entry& entry, godot_object* object,
                                  const char* method_data, const char* user_data, int32_t count,
                                  godot_variant** args, std::source_location where = std::source_location::current()) {
  if (const CMethod& c = entry.direct; c.func != nullptr) {
    return c.func(c.user, object, method_data, ZStringView(user_data).c_str(), count, args);
  }
  const size_t size = count > 0 ? static_cast<size_t>(count) : 0;
  const Variant result = entry.func(Object{object}, ZStringView(method_data), ZStringView(user_data), count,
                                    VariantList(args, size));
  return CopyOut<kMethod>(result, entry.text, where);
}

// go_method_func's algorithm in its order, each problem reported as the
// callback's.
[[gnu::noinline]] godot_variant CallMethodStepByStep(
    godot_object* object, const char* method_data, const char* user_data, int32_t count, godot_variant** args,
    std::source_location where = std::source_location::current()) noexcept {
  try {
    if (DebugEnabled()) TraceMethod();
    if (count > kMaxArguments) {
      Report("Too many arguments. Invalid method.", where);
      return NilVariant();
    }
    const auto* entry = method_funcs.Find(method_data);
    if (entry == nullptr || !entry->func) {
      ReportMissing("method", method_data, where);
      return NilVariant();
    }
    if (count > 0 && args == nullptr) {
      Report("Method \"" + std::string(entry->text) + "\" was called without its arguments.", where);
      return NilVariant();
    }
    return InvokeMethod(*entry, object, entry->text.data(), user_data, count, args, where);
  } catch (...) {
    ReportException("Method", method_data, where);
    return NilVariant();
  }
}

}  // namespace
}  // namespace quillon::runtime::nativescript

using quillon::runtime::DebugEnabled;
using quillon::runtime::util::UnsafeView;
using namespace quillon::runtime::nativescript;

extern "C" {

char* go_create_func(godot_object* object, const char* method_data) {
  try {
    if (DebugEnabled()) standard_logger.Println("Create function called for:", UnsafeView(method_data));
    const auto* entry = create_funcs.Find(method_data);
    if (entry == nullptr || !entry->func) {
      ReportMissing("create function", method_data);
      return CopyText("");
    }
    return CopyText(entry->func(Object{object}, entry->text));
  } catch (...) {
    ReportException("Create function", method_data);
    return CopyText("");
  }
}

// user_data is the copy that go_create_func made for this instance: the
// engine hands it back here for the last time, so it is released on the way
// out, whatever the destroy function did.
void go_destroy_func(godot_object* object, const char* method_data, const char* user_data) {
  struct ReleaseText {
    const char* text;
    ~ReleaseText() { std::free(const_cast<char*>(text)); }
  } release{user_data};
  try {
    if (DebugEnabled()) standard_logger.Println("Destroy function called for:", UnsafeView(method_data));
    const auto* entry = destroy_funcs.Find(method_data);
    if (entry == nullptr || !entry->func) return ReportMissing("destroy function", method_data);
    entry->func(Object{object}, entry->text, ZStringView(user_data));
  } catch (...) {
    ReportException("Destroy function", method_data);
  }
}

void go_free_func(const char* method_data) {
  try {
    if (DebugEnabled()) standard_logger.Println("Free function called for:", UnsafeView(method_data));
    const auto* entry = free_funcs.Find(method_data);
    if (entry == nullptr || !entry->func) return ReportMissing("free function", method_data);
    entry->func(entry->text);
  } catch (...) {
    ReportException("Free function", method_data);
  }
}

// The engine's method-call path: no allocation, no lock. The engine hands
// back the registry's own copy of the method-data text, recognised by its
// address; any other call (the debug line, a refused or negative count,
// another text, a missing function or arguments) takes CallMethodStepByStep,
// out of line, which does the same for the calls that are allowed.
godot_variant go_method_func(godot_object* object, const char* method_data, const char* user_data, int32_t count,
                             godot_variant** args) {
  // Found only with a function to call.
  const auto* entry = method_funcs.FindOwnCopy(method_data);
  // Compared unsigned, the count leaves 0 to 50 here, the engine's counts,
  // and null arguments only a count of 0 (no list): one comparison with the
  // limit the arguments allow, not a branch for each.
  const uint32_t most = args != nullptr ? static_cast<uint32_t>(kMaxArguments) : 0;
  if (entry == nullptr || DebugEnabled() || static_cast<uint32_t>(count) > most) [[unlikely]] {
    return CallMethodStepByStep(object, method_data, user_data, count, args);
  }
  try {
    return InvokeMethod(*entry, object, method_data, user_data, count, args);
  } catch (...) {
    // The entry's text, equal to method_data here: it is what stays in a
    // register across the call.
    ReportException("Method", entry->text.data());
    return NilVariant();
  }
}

void go_set_property_func(godot_object* object, const char* method_data, const char* user_data,
                          godot_variant* value) {
  try {
    const auto* entry = set_property_funcs.Find(method_data);
    if (entry == nullptr || !entry->func) [[unlikely]] {
      return ReportMissing("property setter", method_data);
    }
    entry->func(Object{object}, entry->text, ZStringView(user_data), Variant{value});
  } catch (...) {
    ReportException("Property setter", method_data);
  }
}

godot_variant go_get_property_func(godot_object* object, const char* method_data, const char* user_data) {
  try {
    const auto* entry = get_property_funcs.Find(method_data);
    if (entry == nullptr || !entry->func) [[unlikely]] {
      ReportMissing("property getter", method_data);
      return NilVariant();
    }
    if (const CGetProperty& c = entry->direct; c.func != nullptr) {
      return c.func(c.user, object, entry->text.data(), ZStringView(user_data).c_str());
    }
    return CopyOut<kPropertyGetter>(entry->func(Object{object}, entry->text, ZStringView(user_data)),
                                    entry->text);
  } catch (...) {
    ReportException("Property getter", method_data);
    return NilVariant();
  }
}

void* cgo_gateway_create_func(godot_object* object, void* method_data) {
  return go_create_func(object, static_cast<const char*>(method_data));
}

void cgo_gateway_destroy_func(godot_object* object, void* method_data, void* user_data) {
  go_destroy_func(object, static_cast<const char*>(method_data), static_cast<const char*>(user_data));
}

void cgo_gateway_free_func(void* method_data) { go_free_func(static_cast<const char*>(method_data)); }

// The two gateways that return a variant take their callback's body in
// whole: a call that returns a record through the caller's memory is not
// made as a jump, and this path is the engine's busiest. Problems are still
// reported with the callback's position.
[[gnu::flatten]] godot_variant cgo_gateway_method_func(godot_object* object, void* method_data, void* user_data,
                                                       int num_args, godot_variant** args) {
  return go_method_func(object, static_cast<const char*>(method_data), static_cast<const char*>(user_data),
                        num_args, args);
}

void cgo_gateway_property_set_func(godot_object* object, void* method_data, void* user_data, godot_variant* value) {
  go_set_property_func(object, static_cast<const char*>(method_data), static_cast<const char*>(user_data), value);
}

[[gnu::flatten]] godot_variant cgo_gateway_property_get_func(godot_object* object, void* method_data,
                                                             void* user_data) {
  return go_get_property_func(object, static_cast<const char*>(method_data), static_cast<const char*>(user_data));
}

}  // extern "C"
