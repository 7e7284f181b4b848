/* The engine's API tables, as this library declares them: the common table
 * header, the core table and the six extension tables, and the records the
 * engine passes to a library's entry points.
 *
 * The function pointers of each table come from its description file under
 * runtime/engine/api/, so the struct, the forwarders and the test fake cannot
 * disagree on order or count. The static assertions at the end pin each
 * table's length.
 *
 * Plain C, so that C code (and cgo) can include it. */
#ifndef QUILLON_RUNTIME_ENGINE_GODOT_API_H_
#define QUILLON_RUNTIME_ENGINE_GODOT_API_H_

#include <quillon/engine/api_macros.h>
#include <quillon/engine/godot_types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The type word of a table's header: which family the table belongs to. */
enum {
  GDNATIVE_CORE = 0,
  GDNATIVE_EXT_NATIVESCRIPT = 1,
  GDNATIVE_EXT_PLUGINSCRIPT = 2,
  GDNATIVE_EXT_ANDROID = 3,
  GDNATIVE_EXT_ARVR = 4,
  GDNATIVE_EXT_VIDEODECODER = 5,
  GDNATIVE_EXT_NET = 6,
};

typedef struct godot_gdnative_api_version {
  unsigned int major;
  unsigned int minor;
} godot_gdnative_api_version;

/* The header every table begins with. next points to a later version of the
 * same family (core 1.1 after core 1.0, ...), or is null. */
typedef struct godot_gdnative_api_struct {
  unsigned int type;
  godot_gdnative_api_version version;
  const struct godot_gdnative_api_struct *next;
} godot_gdnative_api_struct;

#define QUILLON_API_HEADER                   \
  unsigned int type;                         \
  godot_gdnative_api_version version;        \
  const godot_gdnative_api_struct *next;

/* One function pointer member per description entry. */
#define QUILLON_API_FN(ret, name, ...) ret (*godot_##name)(QUILLON_API_PARAMS(__VA_ARGS__));
#define QUILLON_API_FN0(ret, name) ret (*godot_##name)(void);

typedef struct godot_gdnative_core_api_struct {
  QUILLON_API_HEADER
  unsigned int num_extensions;
  const godot_gdnative_api_struct **extensions;
#include <quillon/engine/api/core.def>
} godot_gdnative_core_api_struct;

typedef struct godot_gdnative_ext_nativescript_api_struct {
  QUILLON_API_HEADER
#include <quillon/engine/api/nativescript.def>
} godot_gdnative_ext_nativescript_api_struct;

typedef struct godot_gdnative_ext_android_api_struct {
  QUILLON_API_HEADER
#include <quillon/engine/api/android.def>
} godot_gdnative_ext_android_api_struct;

typedef struct godot_gdnative_ext_arvr_api_struct {
  QUILLON_API_HEADER
#include <quillon/engine/api/arvr.def>
} godot_gdnative_ext_arvr_api_struct;

typedef struct godot_gdnative_ext_net_api_struct {
  QUILLON_API_HEADER
#include <quillon/engine/api/net.def>
} godot_gdnative_ext_net_api_struct;

typedef struct godot_gdnative_ext_pluginscript_api_struct {
  QUILLON_API_HEADER
#include <quillon/engine/api/pluginscript.def>
} godot_gdnative_ext_pluginscript_api_struct;

typedef struct godot_gdnative_ext_videodecoder_api_struct {
  QUILLON_API_HEADER
#include <quillon/engine/api/videodecoder.def>
} godot_gdnative_ext_videodecoder_api_struct;

#undef QUILLON_API_FN
#undef QUILLON_API_FN0
#undef QUILLON_API_HEADER

/* What godot_gdnative_init receives. This library reads only api_struct. */
typedef struct godot_gdnative_init_options {
  godot_bool in_editor;
  uint64_t core_api_hash;
  uint64_t editor_api_hash;
  uint64_t no_api_hash;
  void (*report_version_mismatch)(const godot_object *library, const char *what, godot_gdnative_api_version want,
                                  godot_gdnative_api_version have);
  void (*report_loading_error)(const godot_object *library, const char *what);
  godot_object *gd_native_library;
  const godot_gdnative_core_api_struct *api_struct;
  const godot_string *active_library_path;
} godot_gdnative_init_options;

/* What godot_gdnative_terminate receives. */
typedef struct godot_gdnative_terminate_options {
  godot_bool in_editor;
} godot_gdnative_terminate_options;

/* The number of function pointers in each table, counted from its
 * description file: QUILLON_API_COUNT_core and so on. */
#define QUILLON_API_FN(ret, name, ...) +1
#define QUILLON_API_FN0(ret, name) +1
#define QUILLON_API_TABLE_BEGIN() QUILLON_API_CAT(QUILLON_API_COUNT_, QUILLON_API_TABLE_NAME) = 0
#define QUILLON_API_TABLE_END() ,
enum {
#include <quillon/engine/api/tables.def>
};
#undef QUILLON_API_FN
#undef QUILLON_API_FN0
#undef QUILLON_API_TABLE_BEGIN
#undef QUILLON_API_TABLE_END

#define QUILLON_API_HEADER_SIZE 24
QUILLON_STATIC_ASSERT(sizeof(godot_gdnative_api_struct) == QUILLON_API_HEADER_SIZE, "table header");
QUILLON_STATIC_ASSERT(offsetof(godot_gdnative_core_api_struct, godot_color_new_rgba) == 40,
                      "core functions follow num_extensions and extensions");
QUILLON_STATIC_ASSERT(QUILLON_API_COUNT_core == 744, "core table length");
QUILLON_STATIC_ASSERT(sizeof(godot_gdnative_core_api_struct) == 40 + 744 * sizeof(void *), "core table size");
QUILLON_STATIC_ASSERT(offsetof(godot_gdnative_core_api_struct, godot_print) == 40 + 743 * sizeof(void *),
                      "godot_print is the last core function");
#define QUILLON_ASSERT_EXT_TABLE(name, count)                                                                    \
  QUILLON_STATIC_ASSERT(QUILLON_API_COUNT_##name == (count), #name " table length");                          \
  QUILLON_STATIC_ASSERT(sizeof(godot_gdnative_ext_##name##_api_struct) ==                                     \
                            QUILLON_API_HEADER_SIZE + (count) * sizeof(void *),                                 \
                        #name " table size");
QUILLON_ASSERT_EXT_TABLE(nativescript, 6)
QUILLON_ASSERT_EXT_TABLE(android, 4)
QUILLON_ASSERT_EXT_TABLE(arvr, 11)
QUILLON_ASSERT_EXT_TABLE(net, 3)
QUILLON_ASSERT_EXT_TABLE(pluginscript, 1)
QUILLON_ASSERT_EXT_TABLE(videodecoder, 3)
#undef QUILLON_ASSERT_EXT_TABLE
QUILLON_STATIC_ASSERT(offsetof(godot_gdnative_init_options, api_struct) == 56, "init options layout");

#ifdef __cplusplus
}
#endif

#endif /* QUILLON_RUNTIME_ENGINE_GODOT_API_H_ */
