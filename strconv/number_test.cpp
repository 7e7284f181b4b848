/*
 * Checks the number formatting and parsing functions against tables of inputs with expected texts,
 * values and error codes. The formatting table pairs special, tiny, huge and ordinary doubles with
 * format letters and precisions, and a second test covers precisions beyond the digits a double
 * holds. The integer table runs the same text through the signed and the unsigned parser, so their
 * differences stand side by side. The float parsing test prints its results with FormatFloat
 * before comparing them, so a change in formatting can make it fail too.
 */
#include "strconv/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace strconv {
namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Expected texts come from Go's strconv.
TEST(NumberTest, FormatFloatAsGo) {
  struct Case {
    double value;
    // The b form is a whole mantissa times a power of two: 0.1 gives 7205759403792794p-56, that is
    // 7205759403792794 / 2^56. The x form is scaled by a power of two as well but has a
    // hexadecimal mantissa: 2.5 is 0x1.4p+01, or 1.25 * 2.
    char fmt;
    // For e, f and x this counts digits after the point; for g it counts significant digits, with
    // 0 treated as 1. Exact ties go to the even digit: 2.5 with E and 0 gives 2E+00, and 1e+06,
    // which is 0x1.e848p+19, keeps e84 at three digits. A carry may reach the exponent: 0.1 is
    // about 1.6 * 2^-4, which rounds to 2 * 2^-4 and is written 0x1p-03.
    int prec;
    // With g the precision also decides between plain and exponent form: 1e+06 gives 1E+06 at -1
    // but 1000000 at 17, while 1e+21 keeps its exponent even at 17.
    const char* want;
  } cases[] = {
      {0, 'e', -1, "0e+00"},
      {0, 'e', 17, "0.00000000000000000e+00"},
      {0, 'E', 3, "0.000E+00"},
      {0, 'f', 0, "0"},
      {0, 'g', -1, "0"},
      {0, 'g', 17, "0"},
      {0, 'G', 3, "0"},
      {0, 'x', 0, "0x0p+00"},
      {0, 'b', -1, "0p-1074"},
      {-0.0, 'e', 3, "-0.000e+00"},
      {-0.0, 'E', 0, "-0E+00"},
      {-0.0, 'f', -1, "-0"},
      {-0.0, 'f', 17, "-0.00000000000000000"},
      {-0.0, 'g', 3, "-0"},
      {-0.0, 'G', 0, "-0"},
      {-0.0, 'x', -1, "-0x0p+00"},
      {-0.0, 'x', 17, "-0x0.00000000000000000p+00"},
      {1, 'e', 0, "1e+00"},
      {1, 'E', -1, "1E+00"},
      {1, 'E', 17, "1.00000000000000000E+00"},
      {1, 'f', 3, "1.000"},
      {1, 'g', 0, "1"},
      {1, 'G', -1, "1"},
      {1, 'G', 17, "1"},
      {1, 'x', 3, "0x1.000p+00"},
      {0.1, 'e', -1, "1e-01"},
      {0.1, 'e', 17, "1.00000000000000006e-01"},
      {0.1, 'E', 3, "1.000E-01"},
      {0.1, 'f', 0, "0"},
      {0.1, 'g', -1, "0.1"},
      {0.1, 'g', 17, "0.10000000000000001"},
      {0.1, 'G', 3, "0.1"},
      {0.1, 'x', 0, "0x1p-03"},
      {0.1, 'b', -1, "7205759403792794p-56"},
      {2.5, 'e', 3, "2.500e+00"},
      {2.5, 'E', 0, "2E+00"},
      {2.5, 'f', -1, "2.5"},
      {2.5, 'f', 17, "2.50000000000000000"},
      {2.5, 'g', 3, "2.5"},
      {2.5, 'G', 0, "2"},
      {2.5, 'x', -1, "0x1.4p+01"},
      {2.5, 'x', 17, "0x1.40000000000000000p+01"},
      {1e+06, 'e', 0, "1e+06"},
      {1e+06, 'E', -1, "1E+06"},
      {1e+06, 'E', 17, "1.00000000000000000E+06"},
      {1e+06, 'f', 3, "1000000.000"},
      {1e+06, 'g', 0, "1e+06"},
      {1e+06, 'G', -1, "1E+06"},
      {1e+06, 'G', 17, "1000000"},
      {1e+06, 'x', 3, "0x1.e84p+19"},
      {1e+21, 'e', -1, "1e+21"},
      {1e+21, 'e', 17, "1.00000000000000000e+21"},
      {1e+21, 'E', 3, "1.000E+21"},
      {1e+21, 'f', 0, "1000000000000000000000"},
      {1e+21, 'g', -1, "1e+21"},
      {1e+21, 'g', 17, "1e+21"},
      {1e+21, 'G', 3, "1E+21"},
      {1e+21, 'x', 0, "0x1p+70"},
      {1e+21, 'b', -1, "7629394531250000p+17"},
      {1e-05, 'e', 3, "1.000e-05"},
      {1e-05, 'E', 0, "1E-05"},
      {1e-05, 'f', -1, "0.00001"},
      {1e-05, 'f', 17, "0.00001000000000000"},
      {1e-05, 'g', 3, "1e-05"},
      {1e-05, 'G', 0, "1E-05"},
      {1e-05, 'x', -1, "0x1.4f8b588e368f1p-17"},
      {1e-05, 'x', 17, "0x1.4f8b588e368f10000p-17"},
      {0.3333333333333333, 'e', 0, "3e-01"},
      {0.3333333333333333, 'E', -1, "3.333333333333333E-01"},
      {0.3333333333333333, 'E', 17, "3.33333333333333315E-01"},
      {0.3333333333333333, 'f', 3, "0.333"},
      {0.3333333333333333, 'g', 0, "0.3"},
      {0.3333333333333333, 'G', -1, "0.3333333333333333"},
      {0.3333333333333333, 'G', 17, "0.33333333333333331"},
      {0.3333333333333333, 'x', 3, "0x1.555p-02"},
      {1e+100, 'e', -1, "1e+100"},
      {1e+100, 'e', 17, "1.00000000000000002e+100"},
      {1e+100, 'E', 3, "1.000E+100"},
      {1e+100, 'f', 0, "10000000000000000159028911097599180468360808563945281389781327557747838772170381060813469985856815104"},
      {1e+100, 'g', -1, "1e+100"},
      {1e+100, 'g', 17, "1e+100"},
      {1e+100, 'G', 3, "1E+100"},
      {1e+100, 'x', 0, "0x1p+332"},
      {1e+100, 'b', -1, "5147557589468029p+280"},
      {5e-324, 'e', 3, "4.941e-324"},
      {5e-324, 'E', 0, "5E-324"},
      {5e-324, 'f', -1, "0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000005"},
      {5e-324, 'f', 17, "0.00000000000000000"},
      {5e-324, 'g', 3, "4.94e-324"},
      {5e-324, 'G', 0, "5E-324"},
      {5e-324, 'x', -1, "0x1p-1074"},
      {5e-324, 'x', 17, "0x1.00000000000000000p-1074"},
      {1.7976931348623157e+308, 'e', 0, "2e+308"},
      {1.7976931348623157e+308, 'E', -1, "1.7976931348623157E+308"},
      {1.7976931348623157e+308, 'E', 17, "1.79769313486231571E+308"},
      {1.7976931348623157e+308, 'f', 3, "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368.000"},
      {1.7976931348623157e+308, 'g', 0, "2e+308"},
      {1.7976931348623157e+308, 'G', -1, "1.7976931348623157E+308"},
      {1.7976931348623157e+308, 'G', 17, "1.7976931348623157E+308"},
      {1.7976931348623157e+308, 'x', 3, "0x1.000p+1024"},
      {12345.6789, 'e', -1, "1.23456789e+04"},
      {12345.6789, 'e', 17, "1.23456789000000008e+04"},
      {12345.6789, 'E', 3, "1.235E+04"},
      {12345.6789, 'f', 0, "12346"},
      {12345.6789, 'g', -1, "12345.6789"},
      {12345.6789, 'g', 17, "12345.678900000001"},
      {12345.6789, 'G', 3, "1.23E+04"},
      {12345.6789, 'x', 0, "0x1p+14"},
      {12345.6789, 'b', -1, "6787108751669409p-39"},
      {kInf, 'e', 3, "+Inf"},
      {kInf, 'E', 0, "+Inf"},
      {kInf, 'f', -1, "+Inf"},
      {kInf, 'f', 17, "+Inf"},
      {kInf, 'g', 3, "+Inf"},
      {kInf, 'G', 0, "+Inf"},
      {kInf, 'x', -1, "+Inf"},
      {kInf, 'x', 17, "+Inf"},
      {kNaN, 'e', 0, "NaN"},
      {kNaN, 'E', -1, "NaN"},
      {kNaN, 'E', 17, "NaN"},
      {kNaN, 'f', 3, "NaN"},
      {kNaN, 'g', 0, "NaN"},
      {kNaN, 'G', -1, "NaN"},
      {kNaN, 'G', 17, "NaN"},
      {kNaN, 'x', 3, "NaN"},
  };
  for (const Case& c : cases) {
    // Comparing text tells -0.0 from 0, which are equal as doubles, and lets NaN match although it
    // is unequal to itself.
    EXPECT_EQ(FormatFloat(c.value, c.fmt, c.prec), c.want) << c.value << " " << c.fmt << " " << c.prec;
  }
}

// The g form drops trailing zeros, so its text stops growing once the exact value is written,
// while e pads with zeros to the full precision asked for. The two need different checks.
TEST(NumberTest, PrecisionPastTheExactValueOnlyAddsZeros) {
  // Every double is exact within 767 significant digits; Go makes no more
  // and neither do we (a fuzzer's %.8491706v once took seconds).
  EXPECT_EQ(FormatFloat(2.5, 'g', 10000000), "2.5");
  EXPECT_EQ(FormatFloat(5e-324, 'g', 1000), FormatFloat(5e-324, 'g', 767));
  // The smallest positive double, 2^-1074, has 751 significant digits; the point and the five
  // characters of e-324 make it 757.
  EXPECT_EQ(FormatFloat(5e-324, 'g', 767).size(), 757u);
  // The largest double is a whole number of 309 digits, so 800 digits already hold all of it.
  EXPECT_EQ(FormatFloat(1.7976931348623157e308, 'g', 5000), FormatFloat(1.7976931348623157e308, 'g', 800));
  const std::string e800 = FormatFloat(0.1, 'e', 800);
  // The exact value of 0.1 ends after 55 significant digits, so both texts continue in zeros.
  // Dropping the four characters of e-01, adding 2000 - 800 = 1200 zeros and putting the exponent
  // back turns the shorter text into the longer.
  EXPECT_EQ(FormatFloat(0.1, 'e', 2000), e800.substr(0, e800.size() - 4) + std::string(1200, '0') + "e-01");
}

TEST(NumberTest, ParseIntegersWithBaseZero) {
  struct Case {
    // A bare leading 0 means octal, so 017 is 1 * 8 + 7 = 15 and 089 fails. An underscore may
    // stand between digits or straight after a prefix, as in 0x_1F, but not first, last or
    // doubled.
    std::string_view in;
    // Results on failure are fixed as well: a syntax error leaves 0, and a value out of range is
    // clamped to the limit of the type. 9223372036854775808 is 2^63, one past the signed maximum,
    // so ParseInt gives 9223372036854775807 with kRange.
    int64_t i;
    NumError ierr;
    uint64_t u;
    // ParseUint refuses a sign of either kind, even in -0, which ParseInt reads as 0.
    NumError uerr;
  } cases[] = {
      {"0", 0, NumError::kNone, 0, NumError::kNone},
      {"-0", 0, NumError::kNone, 0, NumError::kSyntax},
      {"0X1f", 31, NumError::kNone, 31, NumError::kNone},
      {"0o17", 15, NumError::kNone, 15, NumError::kNone},
      {"017", 15, NumError::kNone, 15, NumError::kNone},
      {"0b101", 5, NumError::kNone, 5, NumError::kNone},
      {"1_000", 1000, NumError::kNone, 1000, NumError::kNone},
      {"0x_1F", 31, NumError::kNone, 31, NumError::kNone},
      {"_1", 0, NumError::kSyntax, 0, NumError::kSyntax},
      {"1_", 0, NumError::kSyntax, 0, NumError::kSyntax},
      {"1__2", 0, NumError::kSyntax, 0, NumError::kSyntax},
      {"089", 0, NumError::kSyntax, 0, NumError::kSyntax},
      {"9223372036854775808", 9223372036854775807, NumError::kRange, 9223372036854775808u, NumError::kNone},
      {"-9223372036854775808", std::numeric_limits<int64_t>::min(), NumError::kNone, 0, NumError::kSyntax},
      {"18446744073709551616", 9223372036854775807, NumError::kRange, 18446744073709551615u, NumError::kRange},
      {"", 0, NumError::kSyntax, 0, NumError::kSyntax},
      {"+5", 5, NumError::kNone, 0, NumError::kSyntax},
      {"0x", 0, NumError::kSyntax, 0, NumError::kSyntax},
  };
  for (const Case& c : cases) {
    const Parsed<int64_t> i = ParseInt(c.in, 0);
    const Parsed<uint64_t> u = ParseUint(c.in, 0);
    EXPECT_EQ(i.value, c.i) << c.in;
    EXPECT_EQ(i.error, c.ierr) << c.in;
    EXPECT_EQ(u.value, c.u) << c.in;
    EXPECT_EQ(u.error, c.uerr) << c.in;
  }
}

TEST(NumberTest, ParseFloat) {
  struct Case {
    // Unlike in the integer test, a leading 0 does not mean octal here, so 089 reads as 89. A
    // hexadecimal number needs its p exponent, which is why 0x1 fails and 0x1p4 gives 16.
    std::string_view in;
    // The two long inputs sit just past a rounding midpoint. 2.4703282292062328e-324 is slightly
    // over half the smallest double, so it rounds up to that double and not down to 0;
    // 1.7976931348623159e308 lies beyond the midpoint between the largest double and 2^1024, so it
    // overflows.
    const char* value;  // as %g would print it
    // Overflow is a range error, but a value too small to represent becomes 0 with kNone, as
    // 1e-400 does.
    NumError error;
  } cases[] = {
      {"1.5", "1.5", NumError::kNone},
      {".5", "0.5", NumError::kNone},
      {"5.", "5", NumError::kNone},
      {"1E-3", "0.001", NumError::kNone},
      {"0x1p4", "16", NumError::kNone},
      {"0x1.8p1", "3", NumError::kNone},
      {"0x.8p1", "1", NumError::kNone},
      {"0x1", "0", NumError::kSyntax},
      {"1_000.5", "1000.5", NumError::kNone},
      {"1_000._5", "0", NumError::kSyntax},
      {"1e400", "+Inf", NumError::kRange},
      {"-1e400", "-Inf", NumError::kRange},
      {"1e-400", "0", NumError::kNone},
      {"0x1p-2000", "0", NumError::kNone},
      {"0x1p2000", "+Inf", NumError::kRange},
      {"inf", "+Inf", NumError::kNone},
      {"-Infinity", "-Inf", NumError::kNone},
      {"nan", "NaN", NumError::kNone},
      {"+nan", "0", NumError::kSyntax},
      {"infx", "0", NumError::kSyntax},
      {"1e", "0", NumError::kSyntax},
      {"1e+", "0", NumError::kSyntax},
      {"089", "89", NumError::kNone},
      {"2.4703282292062328e-324", "5e-324", NumError::kNone},
      {"1.7976931348623159e308", "+Inf", NumError::kRange},
  };
  for (const Case& c : cases) {
    const Parsed<double> f = ParseFloat(c.in);
    EXPECT_EQ(FormatFloat(f.value, 'g', -1), c.value) << c.in;
    EXPECT_EQ(f.error, c.error) << c.in;
  }
}

}  // namespace
}  // namespace strconv
