/* The interface headers compiled as C, as cgo compiles them. The layout
 * facts reported here are compared with the C++ view in
 * c_layout_test.cpp. */
#include "c_layout.h"

#include <stddef.h>

#include "runtime/engine/alloc_helpers.h"
#include "runtime/engine/extensions.h"
#include "runtime/engine/forwarders.h"

size_t quillon_c_layout(int which) {
  switch (which) {
    case QUILLON_C_SIGNAL_ARGUMENT_SIZE:
      return sizeof(godot_signal_argument);
    case QUILLON_C_PROPERTY_ATTRIBUTES_SIZE:
      return sizeof(godot_property_attributes);
    case QUILLON_C_CORE_TABLE_SIZE:
      return sizeof(godot_gdnative_core_api_struct);
    case QUILLON_C_PRINT_OFFSET:
      return offsetof(godot_gdnative_core_api_struct, godot_print);
    case QUILLON_C_INIT_OPTIONS_API_OFFSET:
      return offsetof(godot_gdnative_init_options, api_struct);
    case QUILLON_C_NATIVESCRIPT_TABLE_SIZE:
      return sizeof(godot_gdnative_ext_nativescript_api_struct);
  }
  return 0;
}
