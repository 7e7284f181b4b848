// The engine logger: plain lines, warnings and errors on the engine's
// console, and the byte-stream writer behind the standard line logger.
//
//   default_logger.Println("loaded", 3, "classes");        // a plain line
//   default_logger.Warning("health is low:", health);      // with this function, file and line
//   default_logger.Error("no such node", path);
//
// Each operation first runs CheckInit: before godot_gdnative_init that is a
// fatal error that ends the process. Between godot_gdnative_terminate and a
// new godot_gdnative_init the core table is gone; the operations then write
// to standard error instead of calling the engine.
#ifndef QUILLON_RUNTIME_LOG_LOGGER_H_
#define QUILLON_RUNTIME_LOG_LOGGER_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <source_location>
#include <string_view>

#include "runtime/entry/holders.h"
#include "runtime/log/format.h"
#include "runtime/log/writer.h"

namespace quillon::runtime::log {

class Logger : public Writer {
 public:
  constexpr explicit Logger(intptr_t stack_num) : StackNum(stack_num) {}

  // Which position a warning or error reports: 2 the code that called
  // Warning or Error, 1 the Warning or Error operation itself, 0 the log
  // step inside it. Positions are captured where the code is written (a
  // std::source_location), so these three are the ones that exist; for any
  // other value the logger writes "Unable to get caller!" and a line feed to
  // standard output and drops the message.
  intptr_t StackNum;

  // Prints the values, formatted as FormatValues does (a blank between two
  // neighbours only when neither is a text), as one line on the console.
  template <class... Values>
  void Println(const Values&... values) {
    CheckInit();
    const std::array<FormatArg, sizeof...(Values)> args = {FormatArg(values)...};
    PrintText(FormatValueList(args));
  }

  // Prints the values as a warning or an error with the function, source
  // file and line that StackNum selects.
  template <class... Rest>
  void Warning(Located first, const Rest&... rest) {
    CheckInit();
    log(false, FormatValues(first.value, rest...), first.caller, std::source_location::current());
  }
  void Warning(std::source_location caller = std::source_location::current()) {
    CheckInit();
    log(false, "", caller, std::source_location::current());
  }
  template <class... Rest>
  void Error(Located first, const Rest&... rest) {
    CheckInit();
    log(true, FormatValues(first.value, rest...), first.caller, std::source_location::current());
  }
  void Error(std::source_location caller = std::source_location::current()) {
    CheckInit();
    log(true, "", caller, std::source_location::current());
  }

  // Takes the bytes as text, drops every line feed at its end and prints the
  // rest as one line. Returns the number of bytes given; never an error.
  base::Result<size_t> Write(std::string_view bytes) override;

  // A warning (error false) or error whose position the caller names itself,
  // for code that captured it on its side (the C interface). Runs CheckInit.
  void LogAt(bool error, std::string_view text, std::string_view function, std::string_view file, int32_t line);

 private:
  void PrintText(std::string_view text);
  // The log step: picks the position by StackNum and prints.
  void log(bool error, std::string_view text, std::source_location caller, std::source_location operation);
};

// The library's engine logger, with StackNum 2: warnings and errors name
// the code that called Warning or Error.
extern constinit Logger default_logger;

}  // namespace quillon::runtime::log

#endif  // QUILLON_RUNTIME_LOG_LOGGER_H_
