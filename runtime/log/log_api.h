/* The engine logger for code in other languages (and for the C++ layer of
 * nativescript): default_logger's plain line, and its warning and error with
 * the position the caller names, since only the caller knows where it is.
 *
 * Like default_logger, each of them is a fatal error before
 * godot_gdnative_init (the process ends) and writes to standard error
 * between godot_gdnative_terminate and a new godot_gdnative_init.
 * Texts are UTF-8; null is taken as the empty text.
 *
 * Plain C, so that C code (and cgo) can include it. */
#ifndef QUILLON_RUNTIME_LOG_LOG_API_H_
#define QUILLON_RUNTIME_LOG_LOG_API_H_

#include <stdint.h>

#include <quillon/engine/export.h>

#ifdef __cplusplus
extern "C" {
#endif

QUILLON_EXPORT void quillon_log_println(const char *text);
QUILLON_EXPORT void quillon_log_warning(const char *text, const char *function, const char *file, int32_t line);
QUILLON_EXPORT void quillon_log_error(const char *text, const char *function, const char *file, int32_t line);

#ifdef __cplusplus
}
#endif

#endif /* QUILLON_RUNTIME_LOG_LOG_API_H_ */
