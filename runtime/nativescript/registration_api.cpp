/*
 * Offers the registration calls to C. An entry point runs its work inside Guarded: C strings
 * become views, C callbacks are wrapped as function objects that carry the caller's `user`
 * pointer, and the matching C++ registration is called. Its status comes back as a bool, with the
 * reason for a refusal logged or written to standard error. No free function is passed on, so
 * `user` stays the caller's and must be valid for as long as callbacks may come.
 */
#include "runtime/nativescript/registration_api.h"

#include <exception>
#include <source_location>
#include <string>
#include <vector>

#include "runtime/entry/holders.h"
#include "runtime/log/logger.h"
#include "runtime/nativescript/registration.h"
#include "runtime/util/no_throw.h"
#include "runtime/util/std_streams.h"
#include "runtime/util/text.h"

namespace quillon::runtime::nativescript {
namespace {

using util::UnsafeView;

// Gives the status back as a bool. A refusal is reported under the operation's name, for example
// "quillon_register_method: method name is empty".
bool Reported(const char* operation, const base::Status& status) {
  if (status) return true;
  const std::string message = std::string(operation) + ": " + status.error().message();
  // A registration can be refused because nothing is loaded yet; the message then goes to standard
  // error instead of the logger.
  if (gdnative_holder.IsInitialized()) {
    log::default_logger.Error(log::Located(message, std::source_location::current()));
  } else {
    util::WriteToStandardError("quillon: " + message + "\n");
  }
  return false;
}

// Runs a registration. An exception (an allocation failure) is reported like
// a refused registration; nothing crosses into C.
template <class F>
bool Guarded(const char* operation, F register_it) noexcept {
  // Becomes true only after a successful status has been through Reported, so a throw on the way,
  // even while the message is being built, is not returned as success.
  bool ok = false;
  util::NoThrow(operation, [&] {
    base::Status status;
    // Caught here, not left to NoThrow, so that the text of the exception goes out through
    // Reported.
    try {
      status = register_it();
    } catch (const std::exception& e) {
      status = base::Error(e.what());
    }
    ok = Reported(operation, status);
  });
  return ok;
}

// The registered functions for C callbacks. Texts reach C as the
// zero-terminated bytes the views were made of (functions.h).
CreateFunc AdaptCreate(quillon_create_func f, void* user) {
  // A null C function becomes an empty function object, which the registration refuses by its own
  // check; wrapping the null would pass that check and fail at the first call.
  if (f == nullptr) return {};
  return [f, user](Object object, ZStringView method_data) {
    return util::UnsafeToString(f(user, object.base, method_data.data()));
  };
}

DestroyFunc AdaptDestroy(quillon_destroy_func f, void* user) {
  if (f == nullptr) return {};
  return [f, user](Object object, ZStringView method_data, ZStringView instance) {
    f(user, object.base, method_data.data(), instance.data());
  };
}

// A C function returns its result by value; a MethodFunc returns where the
// result is. The place is per thread, as calls may run on several at once,
// and it is read by the caller before this thread can call again. The
// callbacks call the C function directly (CMethod); these adaptations serve
// any other caller of the registries' functions.
godot_variant* ResultSlot() {
  // Methods and getters on one thread share this slot, so a result is valid until the next adapted
  // call there.
  static thread_local godot_variant slot;
  return &slot;
}

MethodFunc AdaptMethod(quillon_method_func f, void* user) {
  if (f == nullptr) return {};
  return [f, user](Object object, ZStringView method_data, ZStringView instance, intptr_t count,
                   VariantList args) {
    // `f` may itself lead to an adapted call on this thread, which writes the same slot. The outer
    // result is assigned after `f` returns and so replaces the inner one.
    godot_variant* slot = ResultSlot();
    *slot = f(user, object.base, method_data.data(), instance.data(), count,
              args.pointers());
    return Variant{slot};
  };
}

SetPropertyFunc AdaptSet(quillon_set_property_func f, void* user) {
  if (f == nullptr) return {};
  return [f, user](Object object, ZStringView method_data, ZStringView instance, Variant value) {
    f(user, object.base, method_data.data(), instance.data(), value.GetBase());
  };
}

GetPropertyFunc AdaptGet(quillon_get_property_func f, void* user) {
  if (f == nullptr) return {};
  return [f, user](Object object, ZStringView method_data, ZStringView instance) {
    godot_variant* slot = ResultSlot();
    *slot = f(user, object.base, method_data.data(), instance.data());
    return Variant{slot};
  };
}

}  // namespace
}  // namespace quillon::runtime::nativescript

using namespace quillon::runtime::nativescript;
using quillon::runtime::util::UnsafeView;

extern "C" {

bool quillon_register_class(const char* name, const char* base, quillon_create_func create,
                            quillon_destroy_func destroy, void* user) {
  return Guarded("quillon_register_class", [&] {
    return RegisterClass(UnsafeView(name), UnsafeView(base), AdaptCreate(create, user), AdaptDestroy(destroy, user));
  });
}

bool quillon_register_tool_class(const char* name, const char* base, quillon_create_func create,
                                 quillon_destroy_func destroy, void* user) {
  return Guarded("quillon_register_tool_class", [&] {
    return RegisterToolClass(UnsafeView(name), UnsafeView(base), AdaptCreate(create, user),
                             AdaptDestroy(destroy, user));
  });
}

bool quillon_register_method(const char* class_name, const char* method, godot_method_rpc_mode rpc_mode,
                             quillon_method_func func, void* user) {
  // A null `func` makes the adapted function empty, and the check on that one refuses the method
  // before the CMethod is stored.
  return Guarded("quillon_register_method", [&] {
    return RegisterMethod(UnsafeView(class_name), UnsafeView(method), rpc_mode, AdaptMethod(func, user), {},
                          CMethod{func, user});
  });
}

bool quillon_register_property(const char* class_name, const char* path,
                               const quillon_property_attributes* attributes, quillon_set_property_func set,
                               quillon_get_property_func get, void* user) {
  return Guarded("quillon_register_property", [&]() -> base::Status {
    if (attributes == nullptr) return base::Error("no property attributes");
    PropertyAttributes a;
    a.rset_type = attributes->rset_type;
    a.type = static_cast<godot_variant_type>(attributes->type);
    a.hint = attributes->hint;
    a.hint_string = UnsafeView(attributes->hint_string);
    a.usage = attributes->usage;
    // Only the pointer is taken, unlike the hint string, which is copied; the caller's variant
    // needs to live until this call returns.
    a.default_value = attributes->default_value;
    return RegisterProperty(UnsafeView(class_name), UnsafeView(path), a, AdaptSet(set, user), AdaptGet(get, user), {},
                            CGetProperty{get, user});
  });
}

bool quillon_register_signal(const char* class_name, const char* name, const quillon_signal_argument* args,
                             int32_t num_args, const godot_variant* default_args, int32_t num_default_args) {
  return Guarded("quillon_register_signal", [&]() -> base::Status {
    // Refused before the cast below: as a size_t, -1 would be the largest count there is.
    if (num_args < 0 || num_default_args < 0) return base::Error("negative argument count");
    // A null array is accepted with a count of zero and gives an empty list.
    if ((num_args > 0 && args == nullptr) || (num_default_args > 0 && default_args == nullptr)) {
      return base::Error("missing signal arguments");
    }
    std::vector<SignalArgument> list;
    for (int32_t i = 0; i < num_args; i++) {
      SignalArgument a;
      a.name = UnsafeView(args[i].name);
      a.type = static_cast<godot_variant_type>(args[i].type);
      a.hint = args[i].hint;
      a.hint_string = UnsafeView(args[i].hint_string);
      a.usage = args[i].usage;
      a.default_value = args[i].default_value;
      list.push_back(std::move(a));
    }
    return RegisterSignal(UnsafeView(class_name), UnsafeView(name), list,
                          std::span<const godot_variant>(default_args, static_cast<size_t>(num_default_args)));
  });
}

}  // extern "C"
