/* Layout facts of the interface as a C compiler sees it (c_layout.c). */
#ifndef QUILLON_RUNTIME_ENGINE_C_LAYOUT_H_
#define QUILLON_RUNTIME_ENGINE_C_LAYOUT_H_

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
  QUILLON_C_SIGNAL_ARGUMENT_SIZE,
  QUILLON_C_PROPERTY_ATTRIBUTES_SIZE,
  QUILLON_C_CORE_TABLE_SIZE,
  QUILLON_C_PRINT_OFFSET,
  QUILLON_C_INIT_OPTIONS_API_OFFSET,
  QUILLON_C_NATIVESCRIPT_TABLE_SIZE,
};

size_t quillon_c_layout(int which);

#ifdef __cplusplus
}
#endif

#endif /* QUILLON_RUNTIME_ENGINE_C_LAYOUT_H_ */
