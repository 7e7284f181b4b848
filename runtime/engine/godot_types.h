/* The values, enumerations and records of the engine's GDNative C interface
 * (engine version 3.2), as this library declares them.
 *
 * Every value type is a struct holding an array of bytes of the engine's
 * size for it. The declaration decides how a value travels when it is passed
 * or returned by value: a struct of bytes goes in integer registers (up to 16
 * bytes) or in memory, whereas a struct of floats would go in vector
 * registers. The engine declares its values as byte arrays, so the same
 * declaration here is what makes results such as a 12-byte vector or a
 * 48-byte transform come back right. Byte arrays also have alignment 1, which
 * is why the records that embed them (a signal argument is 52 bytes) have no
 * padding around them.
 *
 * Plain C, so that C code (and cgo) can include it. */
#ifndef QUILLON_RUNTIME_ENGINE_GODOT_TYPES_H_
#define QUILLON_RUNTIME_ENGINE_GODOT_TYPES_H_

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <wchar.h>

#ifdef __cplusplus
#define QUILLON_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
extern "C" {
#else
#define QUILLON_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

/* Scalars. */
typedef float godot_real;
typedef int godot_int;
typedef bool godot_bool;
typedef wchar_t godot_char_type;

/* An engine object is only ever handled by pointer. */
typedef void godot_object;

/* Opaque values, passed and returned by value: bytes only. */
#define QUILLON_OPAQUE_VALUE(name, size) \
  typedef struct name {                  \
    uint8_t _opaque[size];               \
  } name;                                \
  QUILLON_STATIC_ASSERT(sizeof(name) == (size), #name " must be " #size " bytes");

QUILLON_OPAQUE_VALUE(godot_string, 8)
QUILLON_OPAQUE_VALUE(godot_char_string, 8)
QUILLON_OPAQUE_VALUE(godot_string_name, 8)
QUILLON_OPAQUE_VALUE(godot_node_path, 8)
QUILLON_OPAQUE_VALUE(godot_rid, 8)
QUILLON_OPAQUE_VALUE(godot_array, 8)
QUILLON_OPAQUE_VALUE(godot_dictionary, 8)
QUILLON_OPAQUE_VALUE(godot_pool_byte_array, 8)
QUILLON_OPAQUE_VALUE(godot_pool_int_array, 8)
QUILLON_OPAQUE_VALUE(godot_pool_real_array, 8)
QUILLON_OPAQUE_VALUE(godot_pool_string_array, 8)
QUILLON_OPAQUE_VALUE(godot_pool_vector2_array, 8)
QUILLON_OPAQUE_VALUE(godot_pool_vector3_array, 8)
QUILLON_OPAQUE_VALUE(godot_pool_color_array, 8)
QUILLON_OPAQUE_VALUE(godot_variant, 24)
QUILLON_OPAQUE_VALUE(godot_vector2, 8)
QUILLON_OPAQUE_VALUE(godot_vector3, 12)
QUILLON_OPAQUE_VALUE(godot_color, 16)
QUILLON_OPAQUE_VALUE(godot_quat, 16)
QUILLON_OPAQUE_VALUE(godot_rect2, 16)
QUILLON_OPAQUE_VALUE(godot_plane, 16)
QUILLON_OPAQUE_VALUE(godot_aabb, 24)
QUILLON_OPAQUE_VALUE(godot_transform2d, 24)
QUILLON_OPAQUE_VALUE(godot_basis, 36)
QUILLON_OPAQUE_VALUE(godot_transform, 48)

#undef QUILLON_OPAQUE_VALUE

/* Handles that the engine gives out and takes back, only ever by pointer. */
typedef struct godot_method_bind godot_method_bind;
typedef struct godot_pool_array_read_access godot_pool_array_read_access;
typedef struct godot_pool_array_write_access godot_pool_array_write_access;
typedef godot_pool_array_read_access godot_pool_byte_array_read_access;
typedef godot_pool_array_read_access godot_pool_int_array_read_access;
typedef godot_pool_array_read_access godot_pool_real_array_read_access;
typedef godot_pool_array_read_access godot_pool_string_array_read_access;
typedef godot_pool_array_read_access godot_pool_vector2_array_read_access;
typedef godot_pool_array_read_access godot_pool_vector3_array_read_access;
typedef godot_pool_array_read_access godot_pool_color_array_read_access;
typedef godot_pool_array_write_access godot_pool_byte_array_write_access;
typedef godot_pool_array_write_access godot_pool_int_array_write_access;
typedef godot_pool_array_write_access godot_pool_real_array_write_access;
typedef godot_pool_array_write_access godot_pool_string_array_write_access;
typedef godot_pool_array_write_access godot_pool_vector2_array_write_access;
typedef godot_pool_array_write_access godot_pool_vector3_array_write_access;
typedef godot_pool_array_write_access godot_pool_color_array_write_access;

/* Interfaces that extensions hand to the engine, only ever by pointer; this
 * library does not look inside them. */
typedef struct godot_arvr_interface_gdnative godot_arvr_interface_gdnative;
typedef struct godot_net_stream_peer godot_net_stream_peer;
typedef struct godot_net_packet_peer godot_net_packet_peer;
typedef struct godot_net_multiplayer_peer godot_net_multiplayer_peer;
typedef struct godot_pluginscript_language_desc godot_pluginscript_language_desc;
typedef struct godot_videodecoder_interface_gdnative godot_videodecoder_interface_gdnative;
/* The Java environment and object handles of the android extension. */
typedef struct godot_jni_env godot_jni_env;
typedef void *godot_jobject;

/* Enumerations. */
typedef enum godot_error {
  GODOT_OK,
  GODOT_FAILED,
  GODOT_ERR_UNAVAILABLE,
  GODOT_ERR_UNCONFIGURED,
  GODOT_ERR_UNAUTHORIZED,
  GODOT_ERR_PARAMETER_RANGE_ERROR,
  GODOT_ERR_OUT_OF_MEMORY,
  GODOT_ERR_FILE_NOT_FOUND,
  GODOT_ERR_FILE_BAD_DRIVE,
  GODOT_ERR_FILE_BAD_PATH,
  GODOT_ERR_FILE_NO_PERMISSION,
  GODOT_ERR_FILE_ALREADY_IN_USE,
  GODOT_ERR_FILE_CANT_OPEN,
  GODOT_ERR_FILE_CANT_WRITE,
  GODOT_ERR_FILE_CANT_READ,
  GODOT_ERR_FILE_UNRECOGNIZED,
  GODOT_ERR_FILE_CORRUPT,
  GODOT_ERR_FILE_MISSING_DEPENDENCIES,
  GODOT_ERR_FILE_EOF,
  GODOT_ERR_CANT_OPEN,
  GODOT_ERR_CANT_CREATE,
  GODOT_ERR_QUERY_FAILED,
  GODOT_ERR_ALREADY_IN_USE,
  GODOT_ERR_LOCKED,
  GODOT_ERR_TIMEOUT,
  GODOT_ERR_CANT_CONNECT,
  GODOT_ERR_CANT_RESOLVE,
  GODOT_ERR_CONNECTION_ERROR,
  GODOT_ERR_CANT_ACQUIRE_RESOURCE,
  GODOT_ERR_CANT_FORK,
  GODOT_ERR_INVALID_DATA,
  GODOT_ERR_INVALID_PARAMETER,
  GODOT_ERR_ALREADY_EXISTS,
  GODOT_ERR_DOES_NOT_EXIST,
  GODOT_ERR_DATABASE_CANT_READ,
  GODOT_ERR_DATABASE_CANT_WRITE,
  GODOT_ERR_COMPILATION_FAILED,
  GODOT_ERR_METHOD_NOT_FOUND,
  GODOT_ERR_LINK_FAILED,
  GODOT_ERR_SCRIPT_FAILED,
  GODOT_ERR_CYCLIC_LINK,
  GODOT_ERR_INVALID_DECLARATION,
  GODOT_ERR_DUPLICATE_SYMBOL,
  GODOT_ERR_PARSE_ERROR,
  GODOT_ERR_BUSY,
  GODOT_ERR_SKIP,
  GODOT_ERR_HELP,
  GODOT_ERR_BUG,
  GODOT_ERR_PRINTER_ON_FIRE, /* 48 */
} godot_error;

typedef enum godot_variant_type {
  GODOT_VARIANT_TYPE_NIL,
  GODOT_VARIANT_TYPE_BOOL,
  GODOT_VARIANT_TYPE_INT,
  GODOT_VARIANT_TYPE_REAL,
  GODOT_VARIANT_TYPE_STRING,
  GODOT_VARIANT_TYPE_VECTOR2,
  GODOT_VARIANT_TYPE_RECT2,
  GODOT_VARIANT_TYPE_VECTOR3,
  GODOT_VARIANT_TYPE_TRANSFORM2D,
  GODOT_VARIANT_TYPE_PLANE,
  GODOT_VARIANT_TYPE_QUAT,
  GODOT_VARIANT_TYPE_AABB,
  GODOT_VARIANT_TYPE_BASIS,
  GODOT_VARIANT_TYPE_TRANSFORM,
  GODOT_VARIANT_TYPE_COLOR,
  GODOT_VARIANT_TYPE_NODE_PATH,
  GODOT_VARIANT_TYPE_RID,
  GODOT_VARIANT_TYPE_OBJECT,
  GODOT_VARIANT_TYPE_DICTIONARY,
  GODOT_VARIANT_TYPE_ARRAY,
  GODOT_VARIANT_TYPE_POOL_BYTE_ARRAY,
  GODOT_VARIANT_TYPE_POOL_INT_ARRAY,
  GODOT_VARIANT_TYPE_POOL_REAL_ARRAY,
  GODOT_VARIANT_TYPE_POOL_STRING_ARRAY,
  GODOT_VARIANT_TYPE_POOL_VECTOR2_ARRAY,
  GODOT_VARIANT_TYPE_POOL_VECTOR3_ARRAY,
  GODOT_VARIANT_TYPE_POOL_COLOR_ARRAY, /* 26 */
} godot_variant_type;

typedef enum godot_variant_call_error_error {
  GODOT_CALL_ERROR_CALL_OK,
  GODOT_CALL_ERROR_CALL_ERROR_INVALID_METHOD,
  GODOT_CALL_ERROR_CALL_ERROR_INVALID_ARGUMENT,
  GODOT_CALL_ERROR_CALL_ERROR_TOO_MANY_ARGUMENTS,
  GODOT_CALL_ERROR_CALL_ERROR_TOO_FEW_ARGUMENTS,
  GODOT_CALL_ERROR_CALL_ERROR_INSTANCE_IS_NULL,
} godot_variant_call_error_error;

typedef enum godot_vector3_axis {
  GODOT_VECTOR3_AXIS_X,
  GODOT_VECTOR3_AXIS_Y,
  GODOT_VECTOR3_AXIS_Z,
} godot_vector3_axis;

typedef enum godot_method_rpc_mode {
  GODOT_METHOD_RPC_MODE_DISABLED,
  GODOT_METHOD_RPC_MODE_REMOTE,
  GODOT_METHOD_RPC_MODE_MASTER,
  GODOT_METHOD_RPC_MODE_PUPPET,
  GODOT_METHOD_RPC_MODE_SLAVE = GODOT_METHOD_RPC_MODE_PUPPET,
  GODOT_METHOD_RPC_MODE_REMOTESYNC,
  GODOT_METHOD_RPC_MODE_SYNC = GODOT_METHOD_RPC_MODE_REMOTESYNC,
  GODOT_METHOD_RPC_MODE_MASTERSYNC,
  GODOT_METHOD_RPC_MODE_PUPPETSYNC,
} godot_method_rpc_mode;

/* Property hints and usage flags travel as plain 32-bit integers; the
 * enumeration name tables give their values. */
typedef int godot_property_hint;
typedef int godot_property_usage_flags;

/* What a variant call reports: the error, and for a bad argument its
 * position and the type that was expected. */
typedef struct godot_variant_call_error {
  godot_variant_call_error_error error;
  int argument;
  godot_variant_type expected;
} godot_variant_call_error;

/* Function types that the core API takes or returns. */
typedef godot_object *(*godot_class_constructor)(void);
typedef godot_variant (*native_call_cb)(void *, godot_array *);

/* NativeScript registration records. The engine keeps each record's
 * method_data and hands it back to the record's callback; it calls free_func
 * with method_data when it drops the record. */
typedef struct godot_instance_create_func {
  void *(*create_func)(godot_object *instance, void *method_data);
  void *method_data;
  void (*free_func)(void *method_data);
} godot_instance_create_func;

typedef struct godot_instance_destroy_func {
  void (*destroy_func)(godot_object *instance, void *method_data, void *user_data);
  void *method_data;
  void (*free_func)(void *method_data);
} godot_instance_destroy_func;

typedef struct godot_instance_method {
  godot_variant (*method)(godot_object *instance, void *method_data, void *user_data, int num_args,
                          godot_variant **args);
  void *method_data;
  void (*free_func)(void *method_data);
} godot_instance_method;

typedef struct godot_property_set_func {
  void (*set_func)(godot_object *instance, void *method_data, void *user_data, godot_variant *value);
  void *method_data;
  void (*free_func)(void *method_data);
} godot_property_set_func;

typedef struct godot_property_get_func {
  godot_variant (*get_func)(godot_object *instance, void *method_data, void *user_data);
  void *method_data;
  void (*free_func)(void *method_data);
} godot_property_get_func;

typedef struct godot_method_attributes {
  godot_method_rpc_mode rpc_type;
} godot_method_attributes;

typedef struct godot_property_attributes {
  godot_method_rpc_mode rset_type;
  godot_int type; /* a godot_variant_type */
  godot_property_hint hint;
  godot_string hint_string;
  godot_property_usage_flags usage;
  godot_variant default_value;
} godot_property_attributes;

typedef struct godot_signal_argument {
  godot_string name;
  godot_int type; /* a godot_variant_type */
  godot_property_hint hint;
  godot_string hint_string;
  godot_property_usage_flags usage;
  godot_variant default_value;
} godot_signal_argument;

typedef struct godot_signal {
  godot_string name;
  int num_args;
  godot_signal_argument *args;
  int num_default_args;
  godot_variant *default_args;
} godot_signal;

QUILLON_STATIC_ASSERT(sizeof(godot_bool) == 1, "godot_bool is a C bool");
QUILLON_STATIC_ASSERT(sizeof(godot_int) == 4, "godot_int is 32 bits");
QUILLON_STATIC_ASSERT(sizeof(godot_real) == 4, "godot_real is a float");
#ifdef _WIN32
/* The engine's wide characters are those of the platform: UTF-16 units on
 * Windows. */
QUILLON_STATIC_ASSERT(sizeof(godot_char_type) == 2, "wide characters are 16-bit units on Windows");
#else
QUILLON_STATIC_ASSERT(sizeof(godot_char_type) == 4, "wide characters are 32-bit units");
#endif
QUILLON_STATIC_ASSERT(sizeof(void *) == 8, "the interface is laid out for 64-bit builds");
QUILLON_STATIC_ASSERT(sizeof(godot_error) == 4 && sizeof(godot_variant_type) == 4, "enumerations are ints");
QUILLON_STATIC_ASSERT(sizeof(godot_variant_call_error) == 12, "call error record");
QUILLON_STATIC_ASSERT(sizeof(godot_instance_create_func) == 24 && sizeof(godot_instance_destroy_func) == 24 &&
                          sizeof(godot_instance_method) == 24 && sizeof(godot_property_set_func) == 24 &&
                          sizeof(godot_property_get_func) == 24,
                      "callback records are three pointers");
QUILLON_STATIC_ASSERT(sizeof(godot_method_attributes) == 4, "method attributes record");
QUILLON_STATIC_ASSERT(sizeof(godot_property_attributes) == 48, "property attributes record");
QUILLON_STATIC_ASSERT(offsetof(godot_signal_argument, default_value) == 28, "no padding before the variant");
QUILLON_STATIC_ASSERT(sizeof(godot_signal_argument) == 52, "signal argument record");
QUILLON_STATIC_ASSERT(sizeof(godot_signal) == 40, "signal record");

#ifdef __cplusplus
}
#endif

#endif /* QUILLON_RUNTIME_ENGINE_GODOT_TYPES_H_ */
