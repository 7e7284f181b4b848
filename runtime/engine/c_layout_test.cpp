// The interface headers mean the same layout to C (cgo's compiler) as to
// C++: same record sizes, same table length and slot offsets.
#include "runtime/engine/c_layout.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "runtime/engine/godot_api.h"

namespace {

TEST(CLayoutTest, CAndCxxAgree) {
  struct Case {
    int which;
    size_t cxx;
  };
  for (Case c : {Case{QUILLON_C_SIGNAL_ARGUMENT_SIZE, sizeof(godot_signal_argument)},
                 Case{QUILLON_C_PROPERTY_ATTRIBUTES_SIZE, sizeof(godot_property_attributes)},
                 Case{QUILLON_C_CORE_TABLE_SIZE, sizeof(godot_gdnative_core_api_struct)},
                 Case{QUILLON_C_PRINT_OFFSET, offsetof(godot_gdnative_core_api_struct, godot_print)},
                 Case{QUILLON_C_INIT_OPTIONS_API_OFFSET, offsetof(godot_gdnative_init_options, api_struct)},
                 Case{QUILLON_C_NATIVESCRIPT_TABLE_SIZE, sizeof(godot_gdnative_ext_nativescript_api_struct)}}) {
    EXPECT_EQ(quillon_c_layout(c.which), c.cxx) << c.which;
  }
}

}  // namespace
