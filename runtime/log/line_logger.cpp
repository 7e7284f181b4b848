/*
 * Builds each log line as one string and hands it over in a single write. Output reads the clock,
 * then under the mutex puts prefix, message and line feed together and passes them to the writer,
 * or to standard error when there is none. The setters take the same mutex, so no setting changes
 * in the middle of a line.
 */
#include "runtime/log/line_logger.h"

#include <cstdio>

#include "runtime/util/std_streams.h"

namespace quillon::runtime::log {
namespace {

std::string_view BaseName(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

QUILLON_LOGGER_CONSTINIT LineLogger standard_logger;

void LineLogger::SetOutput(Writer* out) {
  std::lock_guard lock(mu_);
  out_ = out;
}

void LineLogger::SetFlags(unsigned flags) {
  std::lock_guard lock(mu_);
  flags_ = flags;
}

unsigned LineLogger::flags() const {
  std::lock_guard lock(mu_);
  return flags_;
}

std::string LineLogger::Prefix(unsigned flags, const std::tm& when, std::source_location caller) {
  char buffer[64];
  std::string prefix;
  if (flags & kDate) {
    // std::tm counts years from 1900 and months from 0, so 109 and 0 give 2009/01.
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d ", when.tm_year + 1900, when.tm_mon + 1, when.tm_mday);
    prefix += buffer;
  }
  if (flags & kTime) {
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d ", when.tm_hour, when.tm_min, when.tm_sec);
    prefix += buffer;
  }
  if (flags & kShortFile) {
    prefix += BaseName(caller.file_name());
    prefix += ':';
    prefix += std::to_string(caller.line());
    prefix += ": ";
  }
  return prefix;
}

void LineLogger::Output(std::source_location caller, std::string_view message) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // Held through the write, so a writer that logs to this same logger would lock the non-recursive
  // mutex twice.
  std::lock_guard lock(mu_);
  std::string line = Prefix(flags_, local, caller);
  line += message;
  // The empty test guards back(): with no flags and an empty message there is no last character.
  if (line.empty() || line.back() != '\n') line += '\n';
  if (out_ != nullptr) {
    out_->Write(line);
  } else {
    util::WriteToStandardError(line);
  }
}

}  // namespace quillon::runtime::log
