// Formatting the values of one logging call into one text.
//
// Each value prints in its default textual form:
//   texts (std::string, std::string_view, const char*, char arrays, char)
//                       their bytes; a char array up to its first zero
//   bool                true / false
//   integers, enums     decimal
//   float, double       the shortest text that reads back as the same
//                       value; exponent form ("1e+06", "1.5e-05") when the
//                       decimal exponent is below -4 or at least 6; +Inf,
//                       -Inf, NaN
//   pointers            0x and lower-case hex digits; <nil> for null
//   a type with a String() member   what String() returns
//
// Header-only, so that code compiled outside the library (the C++ layer of
// nativescript) formats the same way.
#ifndef QUILLON_RUNTIME_LOG_FORMAT_H_
#define QUILLON_RUNTIME_LOG_FORMAT_H_

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace quillon::runtime::log {

namespace format_internal {

template <class T>
inline constexpr bool kIsCharArray = std::is_array_v<T> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>;

template <class T>
inline constexpr bool kIsText = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
                                std::is_same_v<T, const char*> || std::is_same_v<T, char*> ||
                                std::is_same_v<T, char> || kIsCharArray<T>;

template <class T>
concept Stringer = requires(const T& value) {
  { value.String() } -> std::convertible_to<std::string_view>;
};

inline void AppendInteger(std::string& out, auto value) {
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

template <class F>
void AppendFloat(std::string& out, F value) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value > 0 ? "+Inf" : "-Inf";
    return;
  }
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string_view scientific(buffer, end - buffer);
  const size_t e = scientific.find('e');
  int exponent = 0;
  std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1), scientific.data() + scientific.size(),
                  exponent);
  if (exponent < -4 || exponent >= 6) {
    out += scientific;
    return;
  }
  auto [fixed_end, fixed_ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  out.append(buffer, fixed_end);
}

inline void AppendPointer(std::string& out, const void* pointer) {
  if (pointer == nullptr) {
    out += "<nil>";
    return;
  }
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, reinterpret_cast<uintptr_t>(pointer), 16);
  out += "0x";
  out.append(buffer, end);
}

template <class T>
void Append(std::string& out, const void* erased) {
  const T& value = *static_cast<const T*>(erased);
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, char>) {
    out += value;
  } else if constexpr (std::is_integral_v<T>) {
    AppendInteger(out, value);
  } else if constexpr (std::is_enum_v<T>) {
    AppendInteger(out, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    AppendFloat(out, value);
  } else if constexpr (kIsCharArray<T>) {
    out.append(value, strnlen(value, std::extent_v<T>));
  } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    if (value == nullptr) {
      out += "<nil>";
    } else {
      out += value;
    }
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
    out += value;
  } else if constexpr (std::is_null_pointer_v<T>) {
    out += "<nil>";
  } else if constexpr (std::is_pointer_v<T>) {
    AppendPointer(out, static_cast<const void*>(value));
  } else if constexpr (Stringer<T>) {
    out += std::string_view(value.String());
  } else {
    static_assert(sizeof(T) == 0, "no default textual form for this type");
  }
}

}  // namespace format_internal

// One value of a logging call: a reference to it and how it prints. Valid
// while the value is, which for a call's arguments is the whole call.
class FormatArg {
 public:
  template <class T>
  FormatArg(const T& value)  // NOLINT: converting on purpose
      : value_(&value), append_(&format_internal::Append<T>), is_text_(format_internal::kIsText<T>) {}

  bool is_text() const { return is_text_; }
  void AppendTo(std::string& out) const { append_(out, value_); }

 private:
  const void* value_;
  void (*append_)(std::string&, const void*);
  bool is_text_;
};

// The first value of a logging call together with the position of the call,
// which a default argument captures where the call is written. Logging
// operations take their first value as a Located so that they learn their
// caller's function, file and line without a macro.
struct Located {
  template <class T>
  Located(const T& value, std::source_location where = std::source_location::current())  // NOLINT
      : value(value), caller(where) {}

  FormatArg value;
  std::source_location caller;
};

// The values in their default textual form, with a blank between two
// neighbours when neither of them is a text.
inline std::string FormatValueList(std::span<const FormatArg> values) {
  std::string out;
  for (size_t i = 0; i < values.size(); i++) {
    if (i > 0 && !values[i - 1].is_text() && !values[i].is_text()) out += ' ';
    values[i].AppendTo(out);
  }
  return out;
}

// The values in their default textual form, joined by single blanks.
inline std::string FormatOperandList(std::span<const FormatArg> values) {
  std::string out;
  for (size_t i = 0; i < values.size(); i++) {
    if (i > 0) out += ' ';
    values[i].AppendTo(out);
  }
  return out;
}

// The same for the values of a call, the first of them already erased.
template <class... Rest>
std::string FormatValues(const FormatArg& first, const Rest&... rest) {
  const FormatArg values[] = {first, FormatArg(rest)...};
  return FormatValueList(values);
}

template <class... Rest>
std::string FormatOperands(const FormatArg& first, const Rest&... rest) {
  const FormatArg values[] = {first, FormatArg(rest)...};
  return FormatOperandList(values);
}

}  // namespace quillon::runtime::log

#endif  // QUILLON_RUNTIME_LOG_FORMAT_H_
