/*
 * Sends text, warnings and errors to the engine console, or to standard error while
 * gdnative_holder.api is null. log and LogAt differ in where the position comes from, a
 * source_location picked by StackNum or the values the caller passes, and both end in Emit. Write
 * lets the logger serve as a byte sink by turning the bytes into one Println.
 */
#include "runtime/log/logger.h"

#include <string>

#include "runtime/engine/forwarders.h"
#include "runtime/util/godot_string.h"
#include "runtime/util/std_streams.h"

namespace quillon::runtime::log {
namespace {

// The console output without the engine: its core table is gone after
// godot_gdnative_terminate, and nothing may call through a null table.
void PrintWithoutEngine(bool error, std::string_view text, std::string_view function, std::string_view file,
                        int32_t line) {
  std::string out = error ? "ERROR: " : "WARNING: ";
  out += function;
  out += ": ";
  out += text;
  out += "\n   At: ";
  out += file;
  out += ':';
  out += std::to_string(line);
  out += '\n';
  util::WriteToStandardError(out);
}

void Emit(bool error, std::string_view text, std::string_view function, std::string_view file, int32_t line) {
  const godot_gdnative_core_api_struct* api = gdnative_holder.api;
  if (api == nullptr) {
    PrintWithoutEngine(error, text, function, file, line);
    return;
  }
  // Zero-terminated copies for the engine, released when the call returns.
  const std::string description(text), function_name(function), file_path(file);
  if (error) {
    go_godot_print_error(api, description.c_str(), function_name.c_str(), file_path.c_str(), line);
  } else {
    go_godot_print_warning(api, description.c_str(), function_name.c_str(), file_path.c_str(), line);
  }
}

}  // namespace

constinit Logger default_logger{2};

void Logger::PrintText(std::string_view text) {
  const godot_gdnative_core_api_struct* api = gdnative_holder.api;
  if (api == nullptr) {
    util::WriteToStandardError(std::string(text) + "\n");
    return;
  }
  // The engine string is made here and must be destroyed here, after the print, or each call would
  // leak it.
  godot_string message = util::StringAsGodotString(api, text);
  go_godot_print(api, &message);
  go_godot_string_destroy(api, &message);
}

// StackNum picks the reported position: 0 names this function, 1 takes operation, 2 takes caller.
// With any other value the message is dropped and only a notice goes to standard output.
void Logger::log(bool error, std::string_view text, std::source_location caller, std::source_location operation) {
  std::source_location where;
  switch (StackNum) {
    case 0:
      where = std::source_location::current();
      break;
    case 1:
      where = operation;
      break;
    case 2:
      where = caller;
      break;
    default:
      util::WriteToStandardOutput("Unable to get caller!\n");
      return;
  }
  std::string_view function = where.function_name();
  // A source_location can have an empty function name, for instance when it was captured outside a
  // function body.
  if (function.empty()) function = "unknown";
  Emit(error, text, function, where.file_name(), static_cast<int32_t>(where.line()));
}

void Logger::LogAt(bool error, std::string_view text, std::string_view function, std::string_view file,
                   int32_t line) {
  CheckInit();
  Emit(error, text, function.empty() ? "unknown" : function, file, line);
}

// Drops all trailing line feeds but returns the full input size, so "a\n\n" is printed as "a" and
// gives 3; a smaller count would look like a partial write.
base::Result<size_t> Logger::Write(std::string_view bytes) {
  CheckInit();
  std::string_view text = bytes;
  while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  Println(text);
  return bytes.size();
}

}  // namespace quillon::runtime::log
