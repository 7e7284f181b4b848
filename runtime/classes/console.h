// The engine logger for C++ classes: a plain line, a warning and an error on
// the engine console, the latter two with the function, file and line of the
// code that logs them. The values format as the library's Logger formats
// them (runtime/log/format.h):
//
//   quillon::Println("spawned", count, "enemies");
//   quillon::Warning("health is low:", health);  // reports this function, file and line
//
// Header-only over libquillon's C interface (runtime/log/log_api.h). Like
// the library's logger, calling these before the engine has initialised the
// library ends the process.
#ifndef QUILLON_RUNTIME_CLASSES_CONSOLE_H_
#define QUILLON_RUNTIME_CLASSES_CONSOLE_H_

#include <array>
#include <cstdint>
#include <source_location>
#include <string>

#include <quillon/log/format.h>
#include <quillon/log/log_api.h>

namespace quillon {

template <class... Values>
void Println(const Values&... values) {
  const std::array<quillon::runtime::log::FormatArg, sizeof...(Values)> args = {quillon::runtime::log::FormatArg(values)...};
  quillon_log_println(quillon::runtime::log::FormatValueList(args).c_str());
}

template <class... Rest>
void Warning(quillon::runtime::log::Located first, const Rest&... rest) {
  const std::string text = quillon::runtime::log::FormatValues(first.value, rest...);
  quillon_log_warning(text.c_str(), first.caller.function_name(), first.caller.file_name(),
                      static_cast<int32_t>(first.caller.line()));
}

template <class... Rest>
void Error(quillon::runtime::log::Located first, const Rest&... rest) {
  const std::string text = quillon::runtime::log::FormatValues(first.value, rest...);
  quillon_log_error(text.c_str(), first.caller.function_name(), first.caller.file_name(),
                    static_cast<int32_t>(first.caller.line()));
}

}  // namespace quillon

#endif  // QUILLON_RUNTIME_CLASSES_CONSOLE_H_
