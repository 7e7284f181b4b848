/*
 * Turns text into 64-bit integers and doubles and turns doubles back into text, following Go's
 * strconv rules on top of std::from_chars and std::to_chars. Parsing checks the syntax by hand
 * first, because Go accepts base prefixes and underscores that from_chars does not. Formatting
 * splits the double into sign, exponent and mantissa: b and x are written straight from those
 * bits, while the decimal forms go through a digit string with a decimal point position, which the
 * e, f and g writers lay out. No state is kept between calls.
 */
#include "strconv/number.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace strconv {
namespace {

constexpr char kLowerHex[] = "0123456789abcdef";

// Sets bit 0x20, which turns A-Z into a-z and leaves digits alone. Other characters can change too
// ('_' becomes 0x7F), so the result is only good for comparing with letters.
char Lower(char c) { return static_cast<char>(c | ('x' - 'X')); }

// Accepts an underscore only between digits, or between a base prefix and a digit: "0x_1f" and
// "1_000" pass, while "_1", "1__0", "1_" and "1_.5" fail. It checks underscore placement alone;
// the callers check the rest of the syntax.
bool UnderscoreOK(std::string_view s) {
  // `saw` is the class of the last character: '^' start, '0' digit or base
  // prefix, '_' underscore, '!' anything else.
  char saw = '^';
  size_t i = 0;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  bool hex = false;
  if (s.size() >= 2 && s[0] == '0' && (Lower(s[1]) == 'b' || Lower(s[1]) == 'o' || Lower(s[1]) == 'x')) {
    i = 2;
    // The prefix counts as a digit, which is what lets an underscore follow it directly.
    saw = '0';
    hex = Lower(s[1]) == 'x';
  }
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if ((c >= '0' && c <= '9') || (hex && Lower(c) >= 'a' && Lower(c) <= 'f')) {
      saw = '0';
      continue;
    }
    if (c == '_') {
      if (saw != '0') return false;
      saw = '_';
      continue;
    }
    if (saw == '_') return false;
    saw = '!';
  }
  return saw != '_';
}

// Folds only `s`, so `prefix` must be given in lower case. The result is the length of the match,
// not a yes or no: "info" against "infinity" gives 3.
size_t CommonPrefixLenIgnoreCase(std::string_view s, std::string_view prefix) {
  size_t n = std::min(s.size(), prefix.size());
  for (size_t i = 0; i < n; ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 'a' - 'A');
    if (c != prefix[i]) return i;
  }
  return n;
}

// The syntax of a float literal, checked the way Go's readFloat does, and
// the pieces needed to convert it with std::from_chars.
struct FloatSyntax {
  // Set as the last step of ReadFloat, so each early return there reports a syntax error.
  bool ok = false;
  bool neg = false;
  bool hex = false;
  size_t consumed = 0;
  std::string clean;     // without sign, base prefix and underscores
  long magnitude = 0;    // exponent of the leading digit, to tell overflow from underflow
};

// Reads the longest float at the start of `s` and reports its length in `consumed`; the caller
// must compare that with the size to refuse trailing text. `nd` counts significant digits and `dp`
// is the position of the point relative to the first of them.
FloatSyntax ReadFloat(std::string_view s) {
  FloatSyntax out;
  size_t i = 0;
  bool underscores = false;
  if (i >= s.size()) return out;
  if (s[i] == '+') {
    ++i;
  } else if (s[i] == '-') {
    out.neg = true;
    ++i;
  }
  int base = 10;
  char exp_char = 'e';
  // Needs a character after the "0x". A bare "0x" is read as the decimal 0 with an 'x' left over,
  // which ParseFloat then refuses.
  if (i + 2 < s.size() && s[i] == '0' && Lower(s[i + 1]) == 'x') {
    base = 16;
    i += 2;
    exp_char = 'p';
    out.hex = true;
  }
  bool saw_dot = false, saw_digits = false;
  long nd = 0, dp = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '_') {
      underscores = true;
      continue;
    }
    if (c == '.') {
      if (saw_dot) break;
      saw_dot = true;
      dp = nd;
      out.clean.push_back('.');
      continue;
    }
    if ((c >= '0' && c <= '9') || (base == 16 && Lower(c) >= 'a' && Lower(c) <= 'f')) {
      saw_digits = true;
      out.clean.push_back(c);
      if (c == '0' && nd == 0) {
        // This only has a lasting effect after the point, since `dp` is overwritten at the point
        // or at the end of the digits. For "0.001" the point sets dp to 0 and two zeros lower it
        // to -2, matching 0.1 × 10^-2.
        --dp;  // leading zeros do not count
        continue;
      }
      ++nd;
      continue;
    }
    break;
  }
  if (!saw_digits) return out;
  if (!saw_dot) dp = nd;
  // A hexadecimal digit is worth four binary places, and the 'p' exponent counts powers of two.
  if (base == 16) dp *= 4;
  long e = 0;
  if (i < s.size() && Lower(s[i]) == exp_char) {
    ++i;
    if (i >= s.size()) return out;
    int esign = 1;
    out.clean.push_back(exp_char);
    if (s[i] == '+') {
      ++i;
    } else if (s[i] == '-') {
      ++i;
      esign = -1;
      out.clean.push_back('-');
    }
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return out;
    for (; i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '_'); ++i) {
      if (s[i] == '_') {
        underscores = true;
        continue;
      }
      // Stops growing once e reaches 10000, so a very long exponent cannot overflow: "1e123456"
      // leaves e at 12345. The full digits still go to `clean` for from_chars.
      if (e < 10000) e = e * 10 + (s[i] - '0');
      out.clean.push_back(s[i]);
    }
    e *= esign;
  } else if (base == 16) {
    return out;  // a hexadecimal float must have an exponent
  }
  // Passes the text with its sign and base prefix, since UnderscoreOK needs the prefix to
  // recognise hexadecimal digits.
  if (underscores && !UnderscoreOK(s.substr(0, i))) return out;
  out.magnitude = dp + e;
  out.consumed = i;
  out.ok = true;
  return out;
}

// Decimal digits of a non-negative finite value: `d` without trailing zeros
// (empty for zero) and the decimal point position `dp`, so that the value is
// 0.d × 10^dp.
struct Digits {
  std::string d;
  int dp = 0;
};

// Parses std::to_chars' scientific output "d[.ddd]e±XX".
Digits FromScientific(std::string_view text) {
  Digits digits;
  const size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (text[i] != '.') digits.d.push_back(text[i]);
  }
  int exponent = 0;
  // std::from_chars takes a minus sign but no plus sign, so a '+' is stepped over.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
  while (!digits.d.empty() && digits.d.back() == '0') digits.d.pop_back();
  digits.dp = digits.d.empty() ? 0 : exponent + 1;
  return digits;
}

Digits ShortestDigits(double abs) {
  if (abs == 0) return {};
  char buf[64];
  // Without a precision argument, to_chars writes the fewest digits that read back as the same
  // double.
  auto r = std::to_chars(buf, buf + sizeof buf, abs, std::chars_format::scientific);
  return FromScientific(std::string_view(buf, r.ptr - buf));
}

// `n` significant digits, correctly rounded. A double's exact decimal value
// has at most 767 significant digits, so any more are zeros, which the
// digits drop anyway: they are not made, and %.9999999g costs no more
// than %.800g.
Digits FixedDigits(double abs, int n) {
  if (abs == 0) return {};
  n = std::min(n, 800);
  std::string buf(static_cast<size_t>(n) + 32, '\0');
  // Scientific form puts one digit before the point, so n significant digits need a precision of n
  // - 1. The extra 32 bytes of the buffer hold the point and the exponent.
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), abs, std::chars_format::scientific, n - 1);
  return FromScientific(std::string_view(buf.data(), r.ptr - buf.data()));
}

// Writes the sign in both cases and pads with zeros to `min_digits`: 5 becomes "+05" and -120
// becomes "-120".
void AppendExponent(std::string* out, int exp, int min_digits) {
  out->push_back(exp < 0 ? '-' : '+');
  if (exp < 0) exp = -exp;
  char buf[8];
  auto r = std::to_chars(buf, buf + sizeof buf, exp);
  for (int n = static_cast<int>(r.ptr - buf); n < min_digits; ++n) out->push_back('0');
  out->append(buf, r.ptr);
}

// %e: -d.dddde±dd
void FmtE(std::string* out, bool neg, const Digits& d, int prec, char fmt) {
  if (neg) out->push_back('-');
  const int nd = static_cast<int>(d.d.size());
  out->push_back(nd != 0 ? d.d[0] : '0');
  if (prec > 0) {
    out->push_back('.');
    int i = 1;
    // Copies the digits there are and fills up with zeros. With d = "15", dp = 4 and prec = 3, "5"
    // is copied and "00" added, giving 1.500e+03.
    const int m = std::min(nd, prec + 1);
    if (i < m) {
      out->append(d.d, i, m - i);
      i = m;
    }
    for (; i <= prec; ++i) out->push_back('0');
  }
  out->push_back(fmt);
  AppendExponent(out, nd == 0 ? 0 : d.dp - 1, 2);
}

// %f: -ddddddd.ddddd
void FmtF(std::string* out, bool neg, const Digits& d, int prec) {
  if (neg) out->push_back('-');
  const int nd = static_cast<int>(d.d.size());
  if (d.dp > 0) {
    int m = std::min(nd, d.dp);
    out->append(d.d, 0, m);
    for (; m < d.dp; ++m) out->push_back('0');
  } else {
    out->push_back('0');
  }
  if (prec > 0) {
    out->push_back('.');
    for (int i = 0; i < prec; ++i) {
      // `j` falls outside the digits when the value has zeros right after the point or fewer
      // digits than asked for. For 0.05, d is "5" and dp is -1, so j runs -1, 0 and writes "05".
      const int j = d.dp + i;
      out->push_back(j >= 0 && j < nd ? d.d[j] : '0');
    }
  }
}

// Expects `prec` to be settled already: AppendFloat replaces a negative one before it calls.
// Rounding is done by then as well, so this only chooses the layout.
void FormatDigits(std::string* out, bool shortest, bool neg, const Digits& d, int prec, char fmt) {
  const int nd = static_cast<int>(d.d.size());
  switch (fmt) {
    case 'e':
    case 'E':
      FmtE(out, neg, d, prec, fmt);
      return;
    case 'f':
      FmtF(out, neg, d, prec);
      return;
    case 'g':
    case 'G': {
      int eprec = prec;
      // Trailing zeros were dropped from the digits, so a precision beyond them must not widen the
      // range in which %f is used, unless the integer part itself needs more places than there are
      // digits.
      if (eprec > nd && nd >= d.dp) eprec = nd;
      // %e is used when the exponent is below -4 or at least the
      // precision; the shortest form decides as if the precision were 6.
      if (shortest) eprec = 6;
      // Shortest 100000 has dp 6, so exp is 5 and it stays "100000"; 1000000 has exp 6 and becomes
      // "1e+06".
      const int exp = d.dp - 1;
      if (exp < -4 || exp >= eprec) {
        if (prec > nd) prec = nd;
        // Maps 'g' to 'e' and 'G' to 'E'. The precision drops by one because %g counts significant
        // digits and FmtE counts those after the point.
        FmtE(out, neg, d, prec - 1, static_cast<char>(fmt + 'e' - 'g'));
        return;
      }
      // Limits the precision to the real digits, so no trailing zeros appear: 1.5 with precision
      // 10 has nd 2 and dp 1, which leaves one decimal.
      if (prec > d.dp) prec = nd;
      FmtF(out, neg, d, std::max(prec - d.dp, 0));
      return;
    }
    default:
      out->push_back('%');
      out->push_back(fmt);
  }
}

// %b: -ddddp±ddd, the exact binary value.
void FmtB(std::string* out, bool neg, uint64_t mant, int exp) {
  if (neg) out->push_back('-');
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, mant);
  out->append(buf, r.ptr);
  out->push_back('p');
  // The mantissa is printed as an integer, so its 52 fraction bits move into the exponent: 1.0
  // comes out as 4503599627370496p-52.
  exp -= 52;
  if (exp >= 0) out->push_back('+');
  r = std::to_chars(buf, buf + sizeof buf, exp);
  out->append(buf, r.ptr);
}

// %x: -0x1.yyyyp±dd, hexadecimal mantissa and binary exponent.
void FmtX(std::string* out, int prec, char fmt, bool neg, uint64_t mant, int exp) {
  // AppendFloat hands zero over with the exponent of a denormal, which would otherwise be printed.
  if (mant == 0) exp = 0;
  // Normalise so that the leading one sits at bit 60.
  mant <<= 60 - 52;
  while (mant != 0 && (mant & (uint64_t{1} << 60)) == 0) {
    mant <<= 1;
    --exp;
  }
  // The 60 bits below the leading one make 15 hexadecimal digits, so from 15 on there is nothing
  // to round.
  if (prec >= 0 && prec < 15) {
    const unsigned shift = static_cast<unsigned>(prec * 4);
    const uint64_t extra = (mant << shift) & ((uint64_t{1} << 60) - 1);
    mant >>= 60 - shift;
    // Rounds half to even. `extra` holds the dropped bits and 1 << 59 is exactly half; or-ing in
    // the last kept bit tips a tie upwards only when that bit is odd.
    if ((extra | (mant & 1)) > (uint64_t{1} << 59)) ++mant;
    mant <<= 60 - shift;
    // Rounding can carry past the leading one. 1.96875 is 0x1.f8p+00; with prec 1 the kept 1f is
    // odd and the tie rounds it to 20, which is shifted back to give 0x1.0p+01.
    if (mant & (uint64_t{1} << 61)) {
      mant >>= 1;
      ++exp;
    }
  }
  const char* hex = fmt == 'X' ? "0123456789ABCDEF" : kLowerHex;
  if (neg) out->push_back('-');
  out->push_back('0');
  out->push_back(fmt);
  out->push_back(static_cast<char>('0' + ((mant >> 60) & 1)));
  mant <<= 4;
  if (prec < 0 && mant != 0) {
    out->push_back('.');
    while (mant != 0) {
      out->push_back(hex[(mant >> 60) & 15]);
      mant <<= 4;
    }
  } else if (prec > 0) {
    out->push_back('.');
    for (int i = 0; i < prec; ++i) {
      out->push_back(hex[(mant >> 60) & 15]);
      mant <<= 4;
    }
  }
  out->push_back(fmt == 'X' ? 'P' : 'p');
  AppendExponent(out, exp, 2);
}

}  // namespace

Parsed<uint64_t> ParseUint(std::string_view s, int base) {
  Parsed<uint64_t> out;
  if (s.empty()) return {0, NumError::kSyntax};
  const bool base0 = base == 0;
  // Keeps the text with its prefix for the underscore check after the loop.
  const std::string_view s0 = s;
  if (base == 0) {
    base = 10;
    if (s[0] == '0') {
      if (s.size() >= 3 && Lower(s[1]) == 'b') {
        base = 2;
        s.remove_prefix(2);
      } else if (s.size() >= 3 && Lower(s[1]) == 'o') {
        base = 8;
        s.remove_prefix(2);
      } else if (s.size() >= 3 && Lower(s[1]) == 'x') {
        base = 16;
        s.remove_prefix(2);
      } else {
        // A leading 0 alone means octal. "0" leaves an empty rest and gives 0, "017" gives 15, and
        // "08" fails on the digit 8.
        base = 8;
        s.remove_prefix(1);
      }
    }
  } else if (base < 2 || base > 36) {
    return {0, NumError::kSyntax};
  }
  const uint64_t max = std::numeric_limits<uint64_t>::max();
  // The smallest n for which n * base no longer fits in 64 bits; for base 10 it is
  // 1844674407370955162.
  const uint64_t cutoff = max / static_cast<uint64_t>(base) + 1;
  bool underscores = false;
  uint64_t n = 0;
  for (char c : s) {
    int d;
    if (c == '_' && base0) {
      underscores = true;
      continue;
    } else if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (Lower(c) >= 'a' && Lower(c) <= 'z') {
      d = Lower(c) - 'a' + 10;
    } else {
      return {0, NumError::kSyntax};
    }
    if (d >= base) return {0, NumError::kSyntax};
    // Returns at the first digit that overflows, so characters after it are not looked at: twenty
    // nines followed by 'x' give kRange, not kSyntax.
    if (n >= cutoff) return {max, NumError::kRange};
    n *= static_cast<uint64_t>(base);
    const uint64_t n1 = n + static_cast<uint64_t>(d);
    // The product fits but adding the digit may wrap: 18446744073709551616 reaches this point as
    // 0, which is less than n.
    if (n1 < n) return {max, NumError::kRange};
    n = n1;
  }
  if (underscores && !UnderscoreOK(s0)) return {0, NumError::kSyntax};
  out.value = n;
  return out;
}

// Strips one sign and leaves the rest to ParseUint, which takes no sign, so "+-5" is a syntax
// error.
Parsed<int64_t> ParseInt(std::string_view s, int base) {
  if (s.empty()) return {0, NumError::kSyntax};
  bool neg = false;
  if (s[0] == '+') {
    s.remove_prefix(1);
  } else if (s[0] == '-') {
    neg = true;
    s.remove_prefix(1);
  }
  const Parsed<uint64_t> un = ParseUint(s, base);
  if (un.error == NumError::kSyntax) return {0, NumError::kSyntax};
  const uint64_t cutoff = uint64_t{1} << 63;
  // An overflow in ParseUint comes back as the largest uint64_t, so it is clamped here or on the
  // next line according to the sign.
  if (!neg && un.value >= cutoff) return {static_cast<int64_t>(cutoff - 1), NumError::kRange};
  if (neg && un.value > cutoff) return {std::numeric_limits<int64_t>::min(), NumError::kRange};
  if (un.error == NumError::kRange) return {0, NumError::kRange};
  // Negates as unsigned, because 2^63 has no positive int64_t; "-9223372036854775808" thus gives
  // the minimum without signed overflow.
  const int64_t n = neg ? static_cast<int64_t>(0 - un.value) : static_cast<int64_t>(un.value);
  return {n, NumError::kNone};
}

Parsed<double> ParseFloat(std::string_view s) {
  // Infinity and NaN spelled out.
  if (!s.empty()) {
    std::string_view rest = s;
    double sign = 1;
    if (rest[0] == '+' || rest[0] == '-') {
      if (rest[0] == '-') sign = -1;
      rest.remove_prefix(1);
    }
    if (!rest.empty() && (rest[0] == 'i' || rest[0] == 'I')) {
      size_t n = CommonPrefixLenIgnoreCase(rest, "infinity");
      // A partial match such as "infin" counts as "inf" with text left over, which the lines below
      // refuse.
      if (n > 3 && n < 8) n = 3;
      if ((n == 3 || n == 8) && n == rest.size()) return {sign * std::numeric_limits<double>::infinity()};
      if (n == 3 || n == 8) return {0, NumError::kSyntax};
    }
    // Equal sizes mean that no sign was removed, so "+nan" is not taken here and fails in
    // ReadFloat.
    if (rest.size() == s.size() && !s.empty() && (s[0] == 'n' || s[0] == 'N')) {
      if (CommonPrefixLenIgnoreCase(s, "nan") == 3) {
        if (s.size() == 3) return {std::numeric_limits<double>::quiet_NaN()};
        return {0, NumError::kSyntax};
      }
    }
  }
  const FloatSyntax syntax = ReadFloat(s);
  if (!syntax.ok || syntax.consumed != s.size()) return {0, NumError::kSyntax};
  double value = 0;
  const char* first = syntax.clean.data();
  const char* last = first + syntax.clean.size();
  const auto r = std::from_chars(first, last, value,
                                 syntax.hex ? std::chars_format::hex : std::chars_format::general);
  Parsed<double> out;
  if (r.ec == std::errc::result_out_of_range) {
    // from_chars gives the same error for both directions and leaves `value` alone, so the
    // exponent of the leading digit decides: "1e400" has magnitude 401 and "1e-400" has -399.
    if (syntax.magnitude > 0) {
      value = std::numeric_limits<double>::infinity();
      out.error = NumError::kRange;
    } else {
      value = 0;  // underflow rounds to zero without error
    }
  } else if (r.ec != std::errc() || r.ptr != last) {
    return {0, NumError::kSyntax};
  }
  // Applied last so that "-0" keeps its sign and an overflow can become -Inf.
  out.value = syntax.neg ? -value : value;
  return out;
}

void AppendFloat(std::string* out, double f, char fmt, int prec) {
  const uint64_t bits = std::bit_cast<uint64_t>(f);
  // Taken from the bit and not from a comparison with zero, so that -0 is written with its sign.
  const bool neg = (bits >> 63) != 0;
  int exp = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t mant = bits & ((uint64_t{1} << 52) - 1);
  if (exp == 0x7FF) {
    *out += mant != 0 ? "NaN" : neg ? "-Inf" : "+Inf";
    return;
  }
  if (exp == 0) {
    // Denormals share the exponent of the smallest normal numbers but have no implicit leading
    // one, which the other branch adds.
    ++exp;  // denormal
  } else {
    mant |= uint64_t{1} << 52;
  }
  exp -= 1023;
  if (fmt == 'b') return FmtB(out, neg, mant, exp);
  if (fmt == 'x' || fmt == 'X') return FmtX(out, prec, fmt, neg, mant, exp);

  const double abs = std::fabs(f);
  const bool shortest = prec < 0;
  Digits digits;
  if (shortest) {
    digits = ShortestDigits(abs);
    // Picks the precision that shows just the digits found. For 0.05, nd is 1 and dp is -1, so 'f'
    // gets 2 decimals, while 'e' gets 0 and 'g' gets 1.
    const int nd = static_cast<int>(digits.d.size());
    switch (fmt) {
      case 'e': case 'E': prec = std::max(nd - 1, 0); break;
      case 'f': prec = std::max(nd - digits.dp, 0); break;
      case 'g': case 'G': prec = nd; break;
      default: break;
    }
  } else if (fmt == 'f') {
    // Rounding at a fixed number of decimals is exactly what to_chars does.
    std::string buf(static_cast<size_t>(prec) + 330, '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), abs, std::chars_format::fixed, prec);
    if (neg) out->push_back('-');
    out->append(buf.data(), r.ptr);
    return;
  } else {
    int n = 1;
    if (fmt == 'e' || fmt == 'E') {
      // One digit stands before the point in %e.
      n = prec + 1;
    } else if (fmt == 'g' || fmt == 'G') {
      // Zero significant digits cannot be written, so %g treats a precision of 0 as 1.
      if (prec == 0) prec = 1;
      n = prec;
    }
    digits = FixedDigits(abs, n);
  }
  FormatDigits(out, shortest, neg, digits, prec, fmt);
}

std::string FormatFloat(double f, char fmt, int prec) {
  std::string out;
  AppendFloat(&out, f, fmt, prec);
  return out;
}

}  // namespace strconv
