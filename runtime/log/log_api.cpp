/*
 * Forwards the three C functions to default_logger, each inside NoThrow, since an exception must
 * not pass into C callers. LogAt's first argument makes the choice: false for a warning, true for
 * an error. The caller's line number goes along as given.
 */
#include "runtime/log/log_api.h"

#include "runtime/log/logger.h"
#include "runtime/util/no_throw.h"
#include "runtime/util/text.h"

using quillon::runtime::log::default_logger;
using quillon::runtime::util::NoThrow;
using quillon::runtime::util::UnsafeView;

extern "C" {

void quillon_log_println(const char* text) {
  NoThrow("quillon_log_println", [&] { default_logger.Println(UnsafeView(text)); });
}

void quillon_log_warning(const char* text, const char* function, const char* file, int32_t line) {
  NoThrow("quillon_log_warning",
          [&] { default_logger.LogAt(false, UnsafeView(text), UnsafeView(function), UnsafeView(file), line); });
}

void quillon_log_error(const char* text, const char* function, const char* file, int32_t line) {
  NoThrow("quillon_log_error",
          [&] { default_logger.LogAt(true, UnsafeView(text), UnsafeView(function), UnsafeView(file), line); });
}

}  // extern "C"
