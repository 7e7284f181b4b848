/* The forwarders: one C function for every function pointer of the core API
 * table and of the six extension tables, 772 in all, for a binding that
 * links libquillon.a and cannot call a function pointer itself (see
 * export.h).
 *
 * go_godot_X(api, params...) calls the table's godot_X(params...) with the
 * parameters unchanged and returns its result unchanged, records returned by
 * value included. api is the table that holds godot_X: the core table for
 * the core functions, the extension's own table for an extension function.
 * Nothing is checked: api must be a valid table of that family.
 *
 * The declarations are generated from the description files under
 * runtime/engine/api/, for example:
 *
 *   godot_int go_godot_string_findn(const godot_gdnative_core_api_struct *api,
 *                                   const godot_string *p_self, godot_string p_what);
 *   godot_real go_godot_arvr_get_worldscale(const godot_gdnative_ext_arvr_api_struct *api);
 *
 * Plain C, so that C code (and cgo) can include it. */
#ifndef QUILLON_RUNTIME_ENGINE_FORWARDERS_H_
#define QUILLON_RUNTIME_ENGINE_FORWARDERS_H_

#include <quillon/engine/export.h>
#include <quillon/engine/godot_api.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QUILLON_API_FN(ret, name, ...) \
  QUILLON_LINK_ONLY ret go_godot_##name(const QUILLON_API_TABLE *api, QUILLON_API_PARAMS(__VA_ARGS__));
#define QUILLON_API_FN0(ret, name) QUILLON_LINK_ONLY ret go_godot_##name(const QUILLON_API_TABLE *api);
#include <quillon/engine/api/tables.def>
#undef QUILLON_API_FN
#undef QUILLON_API_FN0

#ifdef __cplusplus
}
#endif

#endif /* QUILLON_RUNTIME_ENGINE_FORWARDERS_H_ */
