/*
 * Gives defaultLogger a C interface: each function turns its pointers into views and makes one
 * logger call inside NoThrow.
 */
#include "runtime/log/log_api.h"

#include "runtime/log/logger.h"
#include "runtime/util/no_throw.h"
#include "runtime/util/text.h"

using gdnative::log::defaultLogger;
using gdnative::util::NoThrow;
using gdnative::util::unsafeView;

extern "C" {

void quillon_log_println(const char* text) {
  NoThrow("quillon_log_println", [&] { defaultLogger.Println(unsafeView(text)); });
}

// Goes through LogAt because Warning would capture a position in this file instead of the
// caller's. The first argument, false, selects a warning; quillon_log_error passes true.
void quillon_log_warning(const char* text, const char* function, const char* file, int32_t line) {
  NoThrow("quillon_log_warning",
          [&] { defaultLogger.LogAt(false, unsafeView(text), unsafeView(function), unsafeView(file), line); });
}

void quillon_log_error(const char* text, const char* function, const char* file, int32_t line) {
  NoThrow("quillon_log_error",
          [&] { defaultLogger.LogAt(true, unsafeView(text), unsafeView(function), unsafeView(file), line); });
}

}  // extern "C"
