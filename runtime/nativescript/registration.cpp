/*
 * Turns a class, method, property or signal described in C++ terms into the records the engine
 * takes. A registration first checks its names and functions, then fetches the engine's tables,
 * and only then touches the registries, so a refused one changes nothing. Functions are stored
 * under a method-data text before the engine receives the record pointing to that text; signals
 * have no callbacks and skip the registries. Engine strings and variants made for a record live
 * until the engine call returns and are destroyed here.
 */
#include "runtime/nativescript/registration.h"

#include <cstring>
#include <vector>

#include "runtime/engine/forwarders.h"
#include "runtime/entry/holders.h"
#include "runtime/nativescript/callbacks.h"
#include "runtime/nativescript/registries.h"
#include "runtime/util/godot_string.h"

namespace quillon::runtime::nativescript {
namespace {

// The tables registration goes through, or why there are none.
struct Engine {
  // Makes, copies and destroys the engine's strings and variants; `api` and `handle` are what each
  // register call takes.
  const godot_gdnative_core_api_struct* core;
  const godot_gdnative_ext_nativescript_api_struct* api;
  void* handle;
};

base::Result<Engine> NativeScriptEngine() {
  if (gdnative_holder.api == nullptr || nativescript_holder.api == nullptr) {
    return base::Error("NativeScript is not available: the engine offered no NativeScript table, or the library "
                       "is not loaded");
  }
  // The handle is checked apart from the tables, since they can be present while it is still null;
  // the message then tells the caller when to register.
  if (nativescript_holder.handle == nullptr) {
    return base::Error("NativeScript is not initialised yet: register from a function of the init list");
  }
  return Engine{gdnative_holder.api, nativescript_holder.api, nativescript_holder.handle};
}

// A name travels to the engine as a zero-terminated string and a key ends at its first zero byte,
// so "ab\0cd" would be registered as "ab". Such a name is refused instead of being cut.
base::Status CheckName(std::string_view what, std::string_view name) {
  if (name.empty()) return base::Error(std::string(what) + " is empty");
  if (name.find('\0') != std::string_view::npos) return base::Error(std::string(what) + " holds a zero byte");
  return {};
}

// Keeps `free` under `text`; without one, an empty function, so that the
// engine's drop of the record finds something to call.
void SetFree(const std::string& text, FreeFunc free) {
  free_funcs.Set(text, free ? std::move(free) : FreeFunc([](std::string_view) {}));
}

// An engine copy of the variant at `value`, or a nil; destroyed by the
// caller.
godot_variant CopyOrNil(const godot_gdnative_core_api_struct* core, const godot_variant* value) {
  // Not a valid variant until one of the two calls below has filled it; both branches do, so the
  // caller can destroy the result in either case.
  godot_variant copy;
  if (value != nullptr) {
    go_godot_variant_new_copy(core, &copy, value);
  } else {
    go_godot_variant_new_nil(core, &copy);
  }
  return copy;
}

// The shared body of both class registrations. Create and destroy go to separate registries under
// the same text, the class name, and each Set returns the stored copy whose address goes into the
// record.
base::Status RegisterClassWith(bool tool, std::string_view name, std::string_view base, CreateFunc create,
                               DestroyFunc destroy, FreeFunc free) {
  if (auto s = CheckName("class name", name); !s) return s;
  if (auto s = CheckName("base class name", base); !s) return s;
  if (!create || !destroy) return base::Error("class " + std::string(name) + " needs a create and a destroy function");
  auto engine = NativeScriptEngine();
  if (!engine) return engine.error();

  const std::string text = ClassMethodData(name);
  godot_instance_create_func create_record = {
      &cgo_gateway_create_func, const_cast<char*>(create_funcs.Set(text, std::move(create))), &cgo_gateway_free_func};
  godot_instance_destroy_func destroy_record = {
      &cgo_gateway_destroy_func, const_cast<char*>(destroy_funcs.Set(text, std::move(destroy))),
      &cgo_gateway_free_func};
  // Done before the engine call, so that the free function is in place by the time the engine
  // holds the records.
  SetFree(text, std::move(free));

  // A view need not end in a zero byte, so the names are copied into strings that outlive the
  // call.
  const std::string name_z(name), base_z(base);
  if (tool) {
    go_godot_nativescript_register_tool_class(engine->api, engine->handle, name_z.c_str(), base_z.c_str(),
                                              create_record, destroy_record);
  } else {
    go_godot_nativescript_register_class(engine->api, engine->handle, name_z.c_str(), base_z.c_str(), create_record,
                                         destroy_record);
  }
  return {};
}

}  // namespace

std::string ClassMethodData(std::string_view class_name) { return std::string(class_name); }

// For class "Player" and method "jump" this gives "Player.jump".
std::string MethodMethodData(std::string_view class_name, std::string_view method) {
  return std::string(class_name) + "." + std::string(method);
}

// For "Player" and "speed" this gives "Player.speed.set", while the getter's text ends in ".get":
// the two need different texts because both are kept in free_funcs.
std::string PropertySetMethodData(std::string_view class_name, std::string_view path) {
  return std::string(class_name) + "." + std::string(path) + ".set";
}

std::string PropertyGetMethodData(std::string_view class_name, std::string_view path) {
  return std::string(class_name) + "." + std::string(path) + ".get";
}

base::Status RegisterClass(std::string_view name, std::string_view base, CreateFunc create, DestroyFunc destroy,
                           FreeFunc free) {
  return RegisterClassWith(false, name, base, std::move(create), std::move(destroy), std::move(free));
}

base::Status RegisterToolClass(std::string_view name, std::string_view base, CreateFunc create,
                               DestroyFunc destroy, FreeFunc free) {
  return RegisterClassWith(true, name, base, std::move(create), std::move(destroy), std::move(free));
}

base::Status RegisterMethod(std::string_view class_name, std::string_view method, godot_method_rpc_mode rpc_mode,
                            MethodFunc func, FreeFunc free, CMethod direct) {
  if (auto s = CheckName("class name", class_name); !s) return s;
  if (auto s = CheckName("method name", method); !s) return s;
  // The C++ function is required even when `direct` is given; `direct` only accompanies it in the
  // same registry entry.
  if (!func) return base::Error("method " + MethodMethodData(class_name, method) + " needs a function");
  auto engine = NativeScriptEngine();
  if (!engine) return engine.error();

  const std::string text = MethodMethodData(class_name, method);
  godot_method_attributes attributes = {rpc_mode};
  godot_instance_method record = {&cgo_gateway_method_func, const_cast<char*>(method_funcs.Set(text, std::move(func), direct)),
                                  &cgo_gateway_free_func};
  SetFree(text, std::move(free));

  const std::string class_z(class_name), method_z(method);
  go_godot_nativescript_register_method(engine->api, engine->handle, class_z.c_str(), method_z.c_str(), attributes,
                                        record);
  return {};
}

base::Status RegisterProperty(std::string_view class_name, std::string_view path,
                              const PropertyAttributes& attributes, SetPropertyFunc set, GetPropertyFunc get,
                              FreeFunc free, CGetProperty direct_get) {
  if (auto s = CheckName("class name", class_name); !s) return s;
  if (auto s = CheckName("property path", path); !s) return s;
  // One missing function refuses the whole property, before either registry has been changed.
  if (!set || !get) {
    return base::Error("property " + std::string(class_name) + "." + std::string(path) +
                       " needs a setter and a getter");
  }
  auto engine = NativeScriptEngine();
  if (!engine) return engine.error();

  const std::string set_text = PropertySetMethodData(class_name, path);
  const std::string get_text = PropertyGetMethodData(class_name, path);
  godot_property_set_func set_record = {&cgo_gateway_property_set_func,
                                        const_cast<char*>(set_property_funcs.Set(set_text, std::move(set))),
                                        &cgo_gateway_free_func};
  godot_property_get_func get_record = {&cgo_gateway_property_get_func,
                                        const_cast<char*>(get_property_funcs.Set(get_text, std::move(get), direct_get)),
                                        &cgo_gateway_free_func};
  // The setter's entry gets a copy and the getter's takes the original. The order matters: after
  // the move `free` could be empty, and SetFree would then store the function that does nothing.
  SetFree(set_text, free);
  SetFree(get_text, std::move(free));

  godot_property_attributes engine_attributes;
  engine_attributes.rset_type = attributes.rset_type;
  engine_attributes.type = attributes.type;
  engine_attributes.hint = attributes.hint;
  // This string and the default value below belong to this function; both are destroyed after the
  // engine call.
  engine_attributes.hint_string = util::StringAsGodotString(engine->core, attributes.hint_string);
  engine_attributes.usage = attributes.usage;
  engine_attributes.default_value = CopyOrNil(engine->core, attributes.default_value);

  const std::string class_z(class_name), path_z(path);
  go_godot_nativescript_register_property(engine->api, engine->handle, class_z.c_str(), path_z.c_str(),
                                          &engine_attributes, set_record, get_record);
  go_godot_string_destroy(engine->core, &engine_attributes.hint_string);
  go_godot_variant_destroy(engine->core, &engine_attributes.default_value);
  return {};
}

base::Status RegisterSignal(std::string_view class_name, std::string_view name,
                            std::span<const SignalArgument> args, std::span<const godot_variant> defaults) {
  if (auto s = CheckName("class name", class_name); !s) return s;
  if (auto s = CheckName("signal name", name); !s) return s;
  // All checks come before the first engine value is made, so an early return has nothing to
  // destroy.
  for (const SignalArgument& arg : args) {
    if (auto s = CheckName("signal argument name", arg.name); !s) return s;
  }
  // Defaults belong to the last arguments: with three arguments and one default, only the third
  // has one. More defaults than arguments would have nothing to belong to.
  if (defaults.size() > args.size()) {
    return base::Error("signal " + std::string(name) + " has more default values than arguments");
  }
  auto engine = NativeScriptEngine();
  if (!engine) return engine.error();
  const godot_gdnative_core_api_struct* core = engine->core;

  // The engine copies the record; everything made here is destroyed after.
  std::vector<godot_signal_argument> engine_args(args.size());
  for (size_t i = 0; i < args.size(); i++) {
    godot_signal_argument& a = engine_args[i];
    a.name = util::StringAsGodotString(core, args[i].name);
    a.type = args[i].type;
    a.hint = args[i].hint;
    a.hint_string = util::StringAsGodotString(core, args[i].hint_string);
    a.usage = args[i].usage;
    a.default_value = CopyOrNil(core, args[i].default_value);
  }
  std::vector<godot_variant> engine_defaults(defaults.size());
  for (size_t i = 0; i < defaults.size(); i++) go_godot_variant_new_copy(core, &engine_defaults[i], &defaults[i]);

  godot_signal signal;
  signal.name = util::StringAsGodotString(core, name);
  signal.num_args = static_cast<int>(engine_args.size());
  // An empty vector's data() may be any pointer, so null is passed explicitly. The record borrows
  // both vectors, which must not be resized before the engine call.
  signal.args = engine_args.empty() ? nullptr : engine_args.data();
  signal.num_default_args = static_cast<int>(engine_defaults.size());
  signal.default_args = engine_defaults.empty() ? nullptr : engine_defaults.data();

  const std::string class_z(class_name);
  go_godot_nativescript_register_signal(engine->api, engine->handle, class_z.c_str(), &signal);

  // For two arguments and one default this releases five strings (the signal's name and two per
  // argument) and three variants (one per argument and the copied default).
  go_godot_string_destroy(core, &signal.name);
  for (godot_signal_argument& a : engine_args) {
    go_godot_string_destroy(core, &a.name);
    go_godot_string_destroy(core, &a.hint_string);
    go_godot_variant_destroy(core, &a.default_value);
  }
  for (godot_variant& v : engine_defaults) go_godot_variant_destroy(core, &v);
  return {};
}

}  // namespace quillon::runtime::nativescript
