/* Reading the core table's array of extension tables from code that cannot
 * index a C array of pointers itself (the Go side of the library).
 * Plain C, so that C code (and cgo) can include it. */
#ifndef QUILLON_RUNTIME_ENGINE_EXTENSIONS_H_
#define QUILLON_RUNTIME_ENGINE_EXTENSIONS_H_

#include <stdint.h>

#include <quillon/engine/export.h>
#include <quillon/engine/godot_api.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The element at position index of extensions (the core table's
 * extensions array). index is not checked: the caller keeps it below the
 * core table's num_extensions. */
QUILLON_LINK_ONLY const godot_gdnative_api_struct *cgo_get_ext(const godot_gdnative_api_struct **extensions,
                                                           int32_t index);

#ifdef __cplusplus
}
#endif

#endif /* QUILLON_RUNTIME_ENGINE_EXTENSIONS_H_ */
