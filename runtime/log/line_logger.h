// A line logger: every call writes one whole line, made of a prefix (local
// date, local time, the short source position of the call, as its flags
// say), the call's values joined by single blanks, and a line feed.
//
//   2024/05/17 14:03:59 callbacks.cpp:57: Create function called for: Player
//
// Lines from concurrent threads never interleave: a mutex covers the
// formatting of the prefix and the write to the output.
//
// `standard_logger` is the process-wide one. It starts out writing to
// standard error with the date and time; godot_gdnative_init adds the short
// source position and sends its lines to the engine console (default_logger).
#ifndef QUILLON_RUNTIME_LOG_LINE_LOGGER_H_
#define QUILLON_RUNTIME_LOG_LINE_LOGGER_H_

#include <ctime>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>

#include "runtime/log/format.h"
#include "runtime/log/writer.h"

// The logger is initialised before any code runs where its mutex allows
// (glibc's is constexpr); MinGW's POSIX-threads mutex is not, and there it
// is initialised with the library's other globals.
#ifdef _WIN32
#define QUILLON_LOGGER_CONSTEXPR
#define QUILLON_LOGGER_CONSTINIT
#else
#define QUILLON_LOGGER_CONSTEXPR constexpr
#define QUILLON_LOGGER_CONSTINIT constinit
#endif

namespace quillon::runtime::log {

class LineLogger {
 public:
  // Prefix flags.
  enum : unsigned {
    kDate = 1u << 0,       // 2024/05/17, local time zone
    kTime = 1u << 1,       // 14:03:59, local time zone
    kShortFile = 1u << 2,  // the base name of the caller's source file and its line: "file.cpp:57: "
  };
  static constexpr unsigned kStandardFlags = kDate | kTime;

  QUILLON_LOGGER_CONSTEXPR LineLogger() = default;
  LineLogger(const LineLogger&) = delete;
  LineLogger& operator=(const LineLogger&) = delete;

  // Where lines go from now on; null means standard error. The writer must
  // outlive its use here.
  void SetOutput(Writer* out);
  void SetFlags(unsigned flags);
  unsigned flags() const;

  // Writes one line of the values, joined by single blanks, with the
  // position of the call.
  template <class... Rest>
  void Println(Located first, const Rest&... rest) {
    Output(first.caller, FormatOperands(first.value, rest...));
  }
  void Println(std::source_location caller = std::source_location::current()) { Output(caller, ""); }

  // Writes one line: the prefix for `caller`, `message`, and a line feed
  // unless the message already ends with one.
  void Output(std::source_location caller, std::string_view message);

  // The prefix of a line written at `caller` at local time `when`, for the
  // given flags. Exposed for tests.
  static std::string Prefix(unsigned flags, const std::tm& when, std::source_location caller);

 private:
  mutable std::mutex mu_;
  Writer* out_ = nullptr;
  unsigned flags_ = kStandardFlags;
};

// The process-wide standard line logger (see above).
extern QUILLON_LOGGER_CONSTINIT LineLogger standard_logger;

}  // namespace quillon::runtime::log

#endif  // QUILLON_RUNTIME_LOG_LINE_LOGGER_H_
