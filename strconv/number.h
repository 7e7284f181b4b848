#ifndef QUILLON_STRCONV_NUMBER_H_
#define QUILLON_STRCONV_NUMBER_H_

#include <cstdint>
#include <string>
#include <string_view>

// Numbers read from and written as text with the exact behaviour of Go's
// strconv package.
namespace strconv {

enum class NumError { kNone, kSyntax, kRange };

template <typename T>
struct Parsed {
  T value{};
  NumError error = NumError::kNone;
  bool ok() const { return error == NumError::kNone; }
};

// Go's ParseUint / ParseInt with bitSize 64. Base 0 infers the base from a
// 0b, 0o, 0x or 0 prefix and allows underscores between digits.
Parsed<uint64_t> ParseUint(std::string_view s, int base);
Parsed<int64_t> ParseInt(std::string_view s, int base);

// Go's ParseFloat with bitSize 64: decimal and hexadecimal forms,
// underscores, "inf"/"infinity"/"nan". Overflow gives ±Inf with kRange.
Parsed<double> ParseFloat(std::string_view s);

// Go's AppendFloat(dst, f, fmt, prec, 64) for fmt one of b e E f g G x X;
// prec < 0 asks for the fewest digits that read back exactly.
void AppendFloat(std::string* out, double f, char fmt, int prec);
std::string FormatFloat(double f, char fmt, int prec);

}  // namespace strconv

#endif  // QUILLON_STRCONV_NUMBER_H_
