// Registering classes, methods, properties and signals with the engine.
//
// Each operation fills the registries (registries.h) under a method-data
// text and hands the engine callback records whose callback is the matching
// gateway (callbacks.h), whose method_data is the registry's copy of that
// text and whose free_func is cgo_gateway_free_func, with free_funcs holding
// the same text. The texts are
//
//   "<class>"                 the class's create and destroy records
//   "<class>.<method>"        a method
//   "<class>.<path>.set"      a property's setter
//   "<class>.<path>.get"      a property's getter
//
// so a class's free function, if any, is called for both of its records.
// Registering the same text again replaces the functions kept under it.
//
// Registration needs the NativeScript table and handle: call these from a
// function of the init list, which godot_nativescript_init runs. Outside
// that, and for missing names or functions, they register nothing and return
// the reason.
#ifndef QUILLON_RUNTIME_NATIVESCRIPT_REGISTRATION_H_
#define QUILLON_RUNTIME_NATIVESCRIPT_REGISTRATION_H_

#include <span>
#include <string>
#include <string_view>

#include "base/error.h"
#include "runtime/engine/godot_types.h"
#include "runtime/nativescript/functions.h"

namespace quillon::runtime::nativescript {

// The engine's usage flags for an ordinary property: storage, editor and
// network.
inline constexpr godot_property_usage_flags kPropertyUsageDefault = 7;

struct PropertyAttributes {
  godot_method_rpc_mode rset_type = GODOT_METHOD_RPC_MODE_DISABLED;
  godot_variant_type type = GODOT_VARIANT_TYPE_NIL;
  godot_property_hint hint = 0;  // none
  std::string hint_string;       // UTF-8
  godot_property_usage_flags usage = kPropertyUsageDefault;
  const godot_variant* default_value = nullptr;  // copied; null is nil
};

struct SignalArgument {
  std::string name;  // UTF-8
  godot_variant_type type = GODOT_VARIANT_TYPE_NIL;
  godot_property_hint hint = 0;
  std::string hint_string;
  godot_property_usage_flags usage = kPropertyUsageDefault;
  const godot_variant* default_value = nullptr;  // copied; null is nil
};

// The method-data texts above.
std::string ClassMethodData(std::string_view class_name);
std::string MethodMethodData(std::string_view class_name, std::string_view method);
std::string PropertySetMethodData(std::string_view class_name, std::string_view path);
std::string PropertyGetMethodData(std::string_view class_name, std::string_view path);

// A class `name` whose instances derive from the engine class `base`. A tool
// class runs in the editor too. `free` may be empty.
base::Status RegisterClass(std::string_view name, std::string_view base, CreateFunc create, DestroyFunc destroy,
                           FreeFunc free = {});
base::Status RegisterToolClass(std::string_view name, std::string_view base, CreateFunc create,
                               DestroyFunc destroy, FreeFunc free = {});

// A method written in C passes itself as `direct` too, with `func` its
// adaptation (see CMethod).
base::Status RegisterMethod(std::string_view class_name, std::string_view method, godot_method_rpc_mode rpc_mode,
                            MethodFunc func, FreeFunc free = {}, CMethod direct = {});

// A getter written in C passes itself as `direct_get` too, as a method does.
base::Status RegisterProperty(std::string_view class_name, std::string_view path,
                              const PropertyAttributes& attributes, SetPropertyFunc set, GetPropertyFunc get,
                              FreeFunc free = {}, CGetProperty direct_get = {});

// A signal `name` with its arguments and the default values of its last
// arguments (defaults.size() of them).
base::Status RegisterSignal(std::string_view class_name, std::string_view name,
                            std::span<const SignalArgument> args, std::span<const godot_variant> defaults = {});

}  // namespace quillon::runtime::nativescript

#endif  // QUILLON_RUNTIME_NATIVESCRIPT_REGISTRATION_H_
