// Emitting a signal of an engine object from C++: the engine's
// Object.emit_signal, called through a method bind with the signal's name
// and the arguments converted to variants (variant_conversion.h).
//
//   quillon::EmitSignal(owner_, "hit", damage);
//
// Header-only over libquillon's C interface. Returns the engine's call error
// (GODOT_CALL_ERROR_CALL_OK when the call went through), or
// GODOT_CALL_ERROR_CALL_ERROR_INSTANCE_IS_NULL when there is no engine or no
// object.
#ifndef QUILLON_RUNTIME_CLASSES_EMIT_SIGNAL_H_
#define QUILLON_RUNTIME_CLASSES_EMIT_SIGNAL_H_

#include <array>

#include <quillon/engine/godot_api.h>
#include <quillon/nativescript/object.h>
#include <quillon/classes/variant_conversion.h>

namespace quillon {

using Object = quillon::runtime::nativescript::Object;

template <class... Args>
godot_variant_call_error_error EmitSignal(Object object, const char* signal, const Args&... args) {
  const godot_gdnative_core_api_struct* api = quillon_core_api();
  if (api == nullptr || object.base == nullptr) return GODOT_CALL_ERROR_CALL_ERROR_INSTANCE_IS_NULL;
  // Method binds live as long as the engine; looking this one up once is enough.
  static godot_method_bind* const emit = api->godot_method_bind_get_method("Object", "emit_signal");
  std::array<godot_variant, 1 + sizeof...(Args)> values = {ToVariant(api, signal), ToVariant(api, args)...};
  std::array<const godot_variant*, 1 + sizeof...(Args)> pointers;
  for (size_t i = 0; i < values.size(); i++) pointers[i] = &values[i];
  godot_variant_call_error error{};
  godot_variant result =
      api->godot_method_bind_call(emit, object.base, pointers.data(), static_cast<int>(pointers.size()), &error);
  api->godot_variant_destroy(&result);
  for (godot_variant& v : values) api->godot_variant_destroy(&v);
  return error.error;
}

}  // namespace quillon

#endif  // QUILLON_RUNTIME_CLASSES_EMIT_SIGNAL_H_
