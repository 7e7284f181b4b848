/*
 * Formats template values by the rules of Go's fmt and appends the text to the caller's string.
 * Each public function makes a Printer for one run. DoPrintf reads a directive into flags, width,
 * precision and verb, PrintArg picks a formatter by the operand's kind, and PrintValue descends
 * into lists and maps. The formatters share f_, wid_ and prec_, so these must be set before a call
 * and restored after a temporary change. A bad directive does not stop the run but leaves a %!
 * marker in the text.
 */
#include "gotemplate/format.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/deep_recursion.h"
#include "strconv/number.h"
#include "strconv/quote.h"
#include "unicode/unicode.h"
#include "unicode/utf8.h"

namespace gotemplate::format {
namespace {

// Index 16 holds the letter of the 0x prefix, so the prefix gets the same case as the digits.
constexpr const char* kLowerDigits = "0123456789abcdefx";
constexpr const char* kUpperDigits = "0123456789ABCDEFX";

// The flags of one directive, reset at each %. For the verb v, plus and sharp move to plus_v and
// sharp_v, so that numbers inside a list or map do not pick up a sign or prefix from them.
struct Flags {
  bool wid_present = false;
  bool prec_present = false;
  bool minus = false;
  bool plus = false;
  bool sharp = false;
  bool space = false;
  bool zero = false;
  bool plus_v = false;   // %+v
  bool sharp_v = false;  // %#v
};

bool TooLarge(int x) { return x > 1000000 || x < -1000000; }

// Parses a decimal number in s[start:end).
struct Num {
  // ok says whether a number was read. Without a digit next stays at start; for an empty range or
  // a number that is too long it is end.
  int value = 0;
  bool ok = false;
  size_t next;
};
Num ParseNum(std::string_view s, size_t start, size_t end) {
  Num n{0, false, start};
  if (start >= end) {
    n.next = end;
    return n;
  }
  for (; n.next < end && s[n.next] >= '0' && s[n.next] <= '9'; ++n.next) {
    // Tested before the next digit is added, so value is at most 1000000 here and the result at
    // most 10000009, which fits an int.
    if (TooLarge(n.value)) return {0, false, end};  // a crazy long number
    n.value = n.value * 10 + (s[n.next] - '0');
    n.ok = true;
  }
  return n;
}

// The struct type behind an object pointer type: "*main.T" -> "main.T".
std::string_view PointeeName(std::string_view type) {
  if (!type.empty() && type[0] == '*') type.remove_prefix(1);
  return type;
}

// Go's pp and fmt together: one formatting run into `buf`.
class Printer {
 public:
  // Text is added after whatever buf already holds, and buf must outlive the Printer.
  explicit Printer(std::string* buf) : buf_(buf) {}

  void DoPrint(std::span<const Value> args) {
    bool prev_string = false;
    for (size_t i = 0; i < args.size(); ++i) {
      const Value arg = args[i].Concrete();
      // The operands 1, 2, "a" and 3 give "1 2a3": a string on either side suppresses the space.
      const bool is_string = arg.kind() == Kind::kString;
      // Spaces go between operands when neither is a string.
      if (i > 0 && !is_string && !prev_string) buf_->push_back(' ');
      PrintArg(arg, 'v');
      prev_string = is_string;
    }
  }

  void DoPrintln(std::span<const Value> args) {
    for (size_t i = 0; i < args.size(); ++i) {
      // Unlike DoPrint, this puts a space between strings too.
      if (i > 0) buf_->push_back(' ');
      PrintArg(args[i].Concrete(), 'v');
    }
    buf_->push_back('\n');
  }

  void DoPrintf(std::string_view format, std::span<const Value> raw_args);

 private:
  // --- Padding and the basic formats (Go's fmt type) -----------------------

  void WritePadding(int n) {
    if (n <= 0) return;
    buf_->append(static_cast<size_t>(n), f_.zero ? '0' : ' ');
  }

  // Pads to the width with spaces or zeros, left or right.
  void Pad(std::string_view s) {
    if (!f_.wid_present || wid_ == 0) {
      buf_->append(s);
      return;
    }
    // The width counts runes, not bytes: é is two bytes but one rune, so a width of 3 adds two
    // fill characters.
    const int width = wid_ - static_cast<int>(unicode::RuneCount(s));
    if (!f_.minus) {
      WritePadding(width);
      buf_->append(s);
    } else {
      // DoPrintf clears the zero flag whenever it sets minus, so the fill on the right is spaces.
      buf_->append(s);
      WritePadding(width);
    }
  }

  void FmtBoolean(bool v) { Pad(v ? "true" : "false"); }

  // U+0078, or U+0078 'x' with the sharp flag.
  void FmtUnicode(uint64_t u) {
    int prec = 4;
    if (f_.prec_present && prec_ > 4) prec = prec_;
    std::string digits;
    // Runs at least once, so 0 yields one digit, which is then filled up to U+0000. 0x1F600 has
    // five digits already and gets no zeros.
    for (uint64_t v = u;; v >>= 4) {
      digits.insert(digits.begin(), kUpperDigits[v & 0xF]);
      if (v < 16) break;
    }
    std::string out = "U+";
    if (static_cast<int>(digits.size()) < prec) out.append(static_cast<size_t>(prec) - digits.size(), '0');
    out += digits;
    if (f_.sharp && u <= unicode::kMaxRune && unicode::IsPrint(static_cast<char32_t>(u))) {
      out += " '";
      unicode::AppendRune(&out, static_cast<char32_t>(u));
      out += "'";
    }
    const bool old_zero = f_.zero;
    // The text begins with U+, so it is padded with spaces even under the 0 flag.
    f_.zero = false;
    Pad(out);
    f_.zero = old_zero;
  }

  void FmtIntegerBase(uint64_t u, int base, bool is_signed, char32_t verb, const char* digits) {
    const bool negative = is_signed && static_cast<int64_t>(u) < 0;
    // Unsigned negation gives the magnitude without overflow, even for the smallest int64, whose
    // magnitude 2^63 does not fit the signed type.
    if (negative) u = 0 - u;
    int prec = 0;
    if (f_.prec_present) {
      prec = prec_;
      // %.0d of zero prints nothing but padding.
      if (prec == 0 && u == 0) {
        const bool old_zero = f_.zero;
        f_.zero = false;
        WritePadding(wid_);
        f_.zero = old_zero;
        return;
      }
    } else if (f_.zero && f_.wid_present) {
      // Zero padding becomes a precision so that the zeros land between sign and digits. For %06d
      // of -42 the precision is 6, less 1 for the sign; three zeros join the two digits and give
      // -00042.
      prec = wid_;
      if (negative || f_.plus || f_.space) --prec;  // room for the sign
    }
    // Digits are produced backwards; the sign, the base prefix and the
    // zeros up to the precision go before them in one piece each (a
    // precision may ask for a million zeros).
    std::string num;
    // Each loop leaves the leading digit in u for the push_back after the switch, so zero still
    // gives one digit. base must be one of these four.
    switch (base) {
      case 10:
        for (; u >= 10; u /= 10) num.push_back(static_cast<char>('0' + u % 10));
        break;
      case 16:
        for (; u >= 16; u >>= 4) num.push_back(digits[u & 0xF]);
        break;
      case 8:
        for (; u >= 8; u >>= 3) num.push_back(static_cast<char>('0' + (u & 7)));
        break;
      case 2:
        for (; u >= 2; u >>= 1) num.push_back(static_cast<char>('0' + (u & 1)));
        break;
    }
    num.push_back(digits[u]);
    const size_t zeros = prec > static_cast<int>(num.size()) ? static_cast<size_t>(prec) - num.size() : 0;
    std::string out;
    if (negative) {
      out.push_back('-');
    } else if (f_.plus) {
      out.push_back('+');
    } else if (f_.space) {
      out.push_back(' ');
    }
    if (verb == 'O') out += "0o";
    if (f_.sharp) {
      switch (base) {
        case 2:
          out += "0b";
          break;
        case 8:
          // num is reversed, so back() is the leading digit. A 0 is added only if the number would
          // not start with one: 8 gives 010, while 0 stays 0.
          if (zeros == 0 && num.back() != '0') out.push_back('0');
          break;
        case 16:
          out.push_back('0');
          out.push_back(digits[16]);
          break;
      }
    }
    out.reserve(out.size() + zeros + num.size());
    out.append(zeros, '0');
    out.append(num.rbegin(), num.rend());
    // The zero flag has been handled by the precision; pad with spaces.
    const bool old_zero = f_.zero;
    f_.zero = false;
    Pad(out);
    f_.zero = old_zero;
  }

  std::string_view TruncateString(std::string_view s) const {
    if (f_.prec_present) {
      // The precision counts runes, so the cut never splits one: %.2s of "héy" keeps "hé", which
      // is three bytes.
      int n = prec_;
      for (size_t i = 0; i < s.size();) {
        if (--n < 0) return s.substr(0, i);
        // The minimum of 1 keeps the loop moving even if a decode reports no width.
        i += std::max<size_t>(1, unicode::DecodeRune(s.substr(i)).width);
      }
    }
    return s;
  }

  void FmtS(std::string_view s) { Pad(TruncateString(s)); }

  // Hexadecimal bytes of a string, %x or % x or %#x.
  void FmtSx(std::string_view s, const char* digits) {
    int length = static_cast<int>(s.size());
    // The precision counts source bytes here, not runes as in TruncateString.
    if (f_.prec_present && prec_ < length) length = prec_;
    // The width of the finished text is worked out first so that padding can go before it. Two
    // bytes take 4 characters with %x, 6 with %#x, 5 with % x, and 9 with % #x, where each byte
    // has its own prefix.
    int width = 2 * length;
    if (width > 0) {
      if (f_.space) {
        if (f_.sharp) width *= 2;
        width += length - 1;
      } else if (f_.sharp) {
        width += 2;
      }
    } else {
      // With no bytes to show only the padding is written, without a 0x prefix.
      if (f_.wid_present) WritePadding(wid_);
      return;
    }
    if (f_.wid_present && wid_ > width && !f_.minus) WritePadding(wid_ - width);
    if (f_.sharp) {
      buf_->push_back('0');
      buf_->push_back(digits[16]);
    }
    for (int i = 0; i < length; ++i) {
      if (f_.space && i > 0) {
        buf_->push_back(' ');
        if (f_.sharp) {
          buf_->push_back('0');
          buf_->push_back(digits[16]);
        }
      }
      // Through a signed char, a byte from 0x80 up would turn negative and the shift would give a
      // negative index.
      const auto c = static_cast<unsigned char>(s[i]);
      buf_->push_back(digits[c >> 4]);
      buf_->push_back(digits[c & 0xF]);
    }
    if (f_.wid_present && wid_ > width && f_.minus) WritePadding(wid_ - width);
  }

  void FmtQ(std::string_view s) {
    // Cut before quoting, so the precision counts runes of the source and not the quotes or
    // escapes added to them.
    s = TruncateString(s);
    if (f_.sharp && strconv::CanBackquote(s)) {
      std::string raw = "`";
      raw += s;
      raw += "`";
      Pad(raw);
      return;
    }
    std::string quoted;
    strconv::AppendQuote(&quoted, s, /*ascii_only=*/f_.plus);
    Pad(quoted);
  }

  void FmtC(uint64_t c) {
    // Tested before the cast, which would drop the high bits. A negative int arrives as a huge
    // unsigned number and so becomes kRuneError too.
    const char32_t r = c > unicode::kMaxRune ? unicode::kRuneError : static_cast<char32_t>(c);
    std::string s;
    unicode::AppendRune(&s, r);
    Pad(s);
  }

  void FmtQc(uint64_t c) {
    const char32_t r = c > unicode::kMaxRune ? unicode::kRuneError : static_cast<char32_t>(c);
    std::string s;
    strconv::AppendQuoteRune(&s, r, /*ascii_only=*/f_.plus);
    Pad(s);
  }

  // A float with the verb's format, sign and flags; prec < 0 is shortest.
  void FmtFloatNum(double v, char verb, int prec) {
    if (f_.prec_present) prec = prec_;
    // The steps below count on a sign in num[0] and the number's first character in num[1]. 1.5
    // gives "+1.5"; -1.5 gives "+-1.5", which then loses its first character.
    std::string num = "+";
    strconv::AppendFloat(&num, v, verb, prec);
    // num starts with a sign: the one AppendFloat wrote, or the '+' above.
    if (num[1] == '-' || num[1] == '+') {
      num.erase(0, 1);
    }
    // The space replaces a plus that would otherwise be hidden. As num[0] is then no longer '+',
    // the test near the end writes it out.
    if (f_.space && num[0] == '+' && !f_.plus) num[0] = ' ';
    // Infinities and NaN are not padded with zeros.
    if (num[1] == 'I' || num[1] == 'N') {
      const bool old_zero = f_.zero;
      f_.zero = false;
      // NaN keeps the sign position only if a flag asked for it, while a positive infinity is
      // always written with its plus or space.
      if (num[1] == 'N' && !f_.space && !f_.plus) num.erase(0, 1);
      Pad(num);
      f_.zero = old_zero;
      return;
    }
    // The sharp flag keeps the decimal point and trailing zeros.
    if (f_.sharp && verb != 'b') {
      int digits = 0;
      if (verb == 'v' || verb == 'g' || verb == 'G' || verb == 'x') {
        // The number of significant digits to fill up to. %#g of 1.5 starts at 6, the loop counts
        // off two, and four zeros are added, giving 1.50000. For the other verbs digits starts at
        // 0, so only a missing point is added.
        digits = prec;
        if (digits == -1) digits = 6;  // %e is used if the exponent is at least the precision
      }
      std::string tail;
      bool has_point = false, saw_nonzero = false;
      for (size_t i = 1; i < num.size(); ++i) {
        const char c = num[i];
        if (c == '.') {
          has_point = true;
        } else if (c == 'p' || c == 'P') {
          tail = num.substr(i);
          num.resize(i);
          break;
        } else if ((c == 'e' || c == 'E') && verb != 'x' && verb != 'X') {
          // The exponent is set aside so that the point and zeros go in front of it: 1e+20 becomes
          // 1.00000e+20 under %#g. In the hexadecimal verbs an e is a digit, and only p starts the
          // exponent.
          tail = num.substr(i);
          num.resize(i);
          break;
        } else {
          if (c != '0') saw_nonzero = true;
          if (saw_nonzero) --digits;  // count significant digits
        }
      }
      if (!has_point) {
        // Zero has no nonzero digit for the loop to count. Taking one off here makes %#g print
        // 0.00000, with six digits in all.
        if (num.size() == 2 && num[1] == '0') --digits;  // the leading zero counts
        num.push_back('.');
      }
      for (; digits > 0; --digits) num.push_back('0');
      num += tail;
    }
    if (f_.plus || num[0] != '+') {
      // Zero padding goes after the sign.
      if (f_.zero && f_.wid_present && wid_ > static_cast<int>(num.size())) {
        // For %08.2f of -3.14159 num is "-3.14", five characters, so three zeros go in after the
        // sign: -0003.14.
        buf_->push_back(num[0]);
        WritePadding(wid_ - static_cast<int>(num.size()));
        buf_->append(num, 1);
        return;
      }
      Pad(num);
      return;
    }
    // The zero flag still works in Pad, so %08.2f of 3.14 gives 00003.14.
    Pad(std::string_view(num).substr(1));  // no sign wanted
  }

  // --- Formatting by kind and verb (Go's pp type) ---------------------------

  void FmtBool(bool v, char32_t verb) {
    if (verb == 't' || verb == 'v') {
      FmtBoolean(v);
    } else {
      BadVerb(verb);
    }
  }

  void Fmt0x64(uint64_t v, bool leading0x) {
    // Saved because the caller may be in the middle of a list whose later elements still need the
    // directive's own flag.
    const bool sharp = f_.sharp;
    f_.sharp = leading0x;
    FmtIntegerBase(v, 16, false, 'v', kLowerDigits);
    f_.sharp = sharp;
  }

  void FmtInteger(uint64_t v, bool is_signed, char32_t verb) {
    switch (verb) {
      case 'v':
        // Under %#v an unsigned value is shown in hexadecimal: a kUint8 of 10 prints 0xa, an int
        // of 10 prints 10.
        if (f_.sharp_v && !is_signed) {
          Fmt0x64(v, true);
        } else {
          FmtIntegerBase(v, 10, is_signed, verb, kLowerDigits);
        }
        return;
      case 'd': FmtIntegerBase(v, 10, is_signed, verb, kLowerDigits); return;
      case 'b': FmtIntegerBase(v, 2, is_signed, verb, kLowerDigits); return;
      case 'o':
      case 'O': FmtIntegerBase(v, 8, is_signed, verb, kLowerDigits); return;
      case 'x': FmtIntegerBase(v, 16, is_signed, verb, kLowerDigits); return;
      case 'X': FmtIntegerBase(v, 16, is_signed, verb, kUpperDigits); return;
      case 'c': FmtC(v); return;
      case 'q': FmtQc(v); return;
      case 'U': FmtUnicode(v); return;
      default: BadVerb(verb);
    }
  }

  void FmtFloat(double v, char32_t verb) {
    switch (verb) {
      // The general verbs default to the shortest text that reads back as the same number, the
      // others to six decimals: 0.1 prints 0.1 with %v and 0.100000 with %f.
      case 'v': FmtFloatNum(v, 'g', -1); return;
      case 'b': case 'g': case 'G': case 'x': case 'X': FmtFloatNum(v, static_cast<char>(verb), -1); return;
      case 'f': case 'e': case 'E': FmtFloatNum(v, static_cast<char>(verb), 6); return;
      case 'F': FmtFloatNum(v, 'f', 6); return;
      default: BadVerb(verb);
    }
  }

  void FmtComplex(std::complex<double> v, char32_t verb) {
    switch (verb) {
      case 'v': case 'b': case 'g': case 'G': case 'x': case 'X': case 'f': case 'F': case 'e': case 'E': {
        const bool old_plus = f_.plus;
        // Width and precision apply to the real and imaginary parts separately; the parentheses
        // and the i lie outside the padding.
        buf_->push_back('(');
        FmtFloat(v.real(), verb);
        f_.plus = true;  // the imaginary part always has its sign
        FmtFloat(v.imag(), verb);
        *buf_ += "i)";
        f_.plus = old_plus;
        return;
      }
      default:
        BadVerb(verb);
    }
  }

  void FmtString(std::string_view v, char32_t verb) {
    switch (verb) {
      case 'v':
        if (f_.sharp_v) {
          FmtQ(v);
        } else {
          FmtS(v);
        }
        return;
      case 's': FmtS(v); return;
      case 'x': FmtSx(v, kLowerDigits); return;
      case 'X': FmtSx(v, kUpperDigits); return;
      case 'q': FmtQ(v); return;
      default: BadVerb(verb);
    }
  }

  // Lists, maps, objects and functions as addresses.
  void FmtPointer(const Value& v, char32_t verb) {
    uint64_t u;
    switch (v.kind()) {
      case Kind::kList: case Kind::kMap: case Kind::kObject: case Kind::kFunc:
        u = reinterpret_cast<uintptr_t>(v.Identity());
        break;
      default:
        // A value of another kind, such as an int, has no address to show and gets the bad verb
        // form.
        BadVerb(verb);
        return;
    }
    switch (verb) {
      case 'v':
        if (f_.sharp_v) {
          buf_->push_back('(');
          *buf_ += v.TypeName();
          *buf_ += ")(";
          if (u == 0) {
            *buf_ += "nil";
          } else {
            Fmt0x64(u, true);
          }
          buf_->push_back(')');
        } else if (u == 0) {
          Pad("<nil>");
        } else {
          Fmt0x64(u, !f_.sharp);
        }
        return;
      // The flag works in reverse for addresses: the 0x prefix is there by default and %#p removes
      // it.
      case 'p': Fmt0x64(u, !f_.sharp); return;
      case 'b': case 'o': case 'd': case 'x': case 'X': FmtInteger(u, false, verb); return;
      default: BadVerb(verb);
    }
  }

  // %!verb(type=value), or %!verb(<nil>).
  void BadVerb(char32_t verb) {
    erroring_ = true;
    *buf_ += "%!";
    unicode::AppendRune(buf_, verb);
    buf_->push_back('(');
    // PrintArg sets arg_ and clears value_, while PrintValueHere does the opposite. So the type
    // named is that of the whole operand, or of the element being visited inside a list or map.
    if (arg_.IsValid()) {
      *buf_ += arg_.TypeName();
      buf_->push_back('=');
      PrintArg(arg_, 'v');
    } else if (value_.IsValid()) {
      *buf_ += value_.StaticTypeName();
      buf_->push_back('=');
      PrintValue(value_, 'v', 0);
    } else {
      *buf_ += "<nil>";
    }
    buf_->push_back(')');
    erroring_ = false;
  }

  // Go calls String on a Stringer for these verbs; objects are the only
  // values here with methods.
  bool HandleMethods(const Value& arg, char32_t verb) {
    if (erroring_) return false;
    if (verb == 'w') {  // only fmt.Errorf knows %w
      BadVerb(verb);
      return true;
    }
    // %#v asks for the value's structure and not its text, so String is not called for it.
    if (f_.sharp_v || arg.kind() != Kind::kObject) return false;
    if (verb != 'v' && verb != 's' && verb != 'x' && verb != 'X' && verb != 'q') return false;
    const Method* method = arg.AsObject()->FindMethod("String");
    // An operation that merely has the name String is not enough; without is_stringer the object
    // prints as if it had none.
    if (method == nullptr || !method->is_stringer) return false;
    const CallResult text = method->call(*arg.AsObject(), {});
    if (!text.ok() || text->kind() != Kind::kString) {
      // Go reports a panicking String method in place of the value.
      const Flags old = f_;
      f_ = Flags{};
      *buf_ += "%!";
      unicode::AppendRune(buf_, verb);
      *buf_ += "(PANIC=String method: ";
      *buf_ += text.ok() ? "bad result" : text.error().message();
      buf_->push_back(')');
      f_ = old;
      return true;
    }
    // The returned text is formatted under the directive's own verb, so width, precision, %q and
    // %x apply to it.
    FmtString(text->AsString(), verb);
    return true;
  }

  // One operand; `arg` is concrete, or invalid for a nil argument.
  void PrintArg(const Value& arg, char32_t verb) {
    arg_ = arg;
    value_ = Value();
    if (!arg.IsValid()) {
      if (verb == 'T' || verb == 'v') {
        Pad("<nil>");
      } else {
        // With arg_ and value_ both invalid, %d of nil gives %!d(<nil>).
        BadVerb(verb);
      }
      return;
    }
    // %T and %p are handled before the kind is looked at, so neither calls an object's String
    // method.
    if (verb == 'T') {
      FmtS(arg.TypeName());
      return;
    }
    if (verb == 'p') {
      FmtPointer(arg, 'p');
      return;
    }
    switch (arg.kind()) {
      case Kind::kBool: FmtBool(arg.AsBool(), verb); return;
      case Kind::kFloat: FmtFloat(arg.AsFloat(), verb); return;
      case Kind::kComplex: FmtComplex(arg.AsComplex(), verb); return;
      case Kind::kInt: FmtInteger(static_cast<uint64_t>(arg.AsInt()), true, verb); return;
      case Kind::kUint8: FmtInteger(static_cast<uint64_t>(arg.AsInt()), false, verb); return;
      case Kind::kString: FmtString(arg.AsString(), verb); return;
      default:
        // Depth 0 tells PrintValueHere that the methods were already tried here, so they are not
        // tried a second time.
        if (!HandleMethods(arg, verb)) PrintValue(arg, verb, 0);
    }
  }

  void PrintValue(const Value& value, char32_t verb, int depth) {
    base::RunNested(depth, [&] { PrintValueHere(value, verb, depth); });
  }

  void PrintValueHere(const Value& value, char32_t verb, int depth) {
    // Elements get their String method called too.
    if (depth > 0 && value.IsValid() && HandleMethods(value.Concrete(), verb)) return;
    arg_ = Value();
    value_ = value;
    if (value.interface_type() != nullptr) {
      if (value.kind() == Kind::kNil) {
        if (f_.sharp_v) {
          *buf_ += value.StaticTypeName();
          *buf_ += "(nil)";
        } else {
          *buf_ += "<nil>";
        }
      } else {
        // The wrapper adds nothing to the text; the value inside is printed as if it stood here
        // alone.
        PrintValue(value.Concrete(), verb, depth + 1);
      }
      return;
    }
    switch (value.kind()) {
      case Kind::kNil:
        // A nil pointer: fmt prints <nil>, as does a Stringer's panic on it.
        Pad("<nil>");
        return;
      case Kind::kInvalid:
        if (depth == 0) {
          *buf_ += "<invalid reflect.Value>";
        } else if (verb == 'v') {
          *buf_ += "<nil>";
        } else {
          BadVerb(verb);
        }
        return;
      case Kind::kBool: FmtBool(value.AsBool(), verb); return;
      case Kind::kInt: FmtInteger(static_cast<uint64_t>(value.AsInt()), true, verb); return;
      case Kind::kUint8: FmtInteger(static_cast<uint64_t>(value.AsInt()), false, verb); return;
      case Kind::kFloat: FmtFloat(value.AsFloat(), verb); return;
      case Kind::kComplex: FmtComplex(value.AsComplex(), verb); return;
      case Kind::kString: FmtString(value.AsString(), verb); return;
      case Kind::kMap: {
        if (f_.sharp_v) {
          *buf_ += value.TypeName();
          buf_->push_back('{');
        } else {
          *buf_ += "map[";
        }
        // A map of a to 1 and b to 2 prints as map[a:1 b:2] with %v. With %#v the type's name
        // comes first, followed by {"a":1, "b":2}.
        for (size_t i = 0; i < value.MapSize(); ++i) {
          if (i > 0) *buf_ += f_.sharp_v ? ", " : " ";
          // Keys pass through PrintValue just as values do, so the verb applies to both: %q quotes
          // the keys, and %d gives each of them the bad verb form.
          PrintValue(Value::StaticString(value.KeyAt(i)), verb, depth + 1);
          buf_->push_back(':');
          PrintValue(value.ValueAt(i), verb, depth + 1);
        }
        buf_->push_back(f_.sharp_v ? '}' : ']');
        return;
      }
      case Kind::kList: {
        if (f_.sharp_v) {
          *buf_ += value.TypeName();
          buf_->push_back('{');
        } else {
          buf_->push_back('[');
        }
        for (size_t i = 0; i < value.Len(); ++i) {
          if (i > 0) *buf_ += f_.sharp_v ? ", " : " ";
          PrintValue(value.At(i), verb, depth + 1);
        }
        buf_->push_back(f_.sharp_v ? '}' : ']');
        return;
      }
      case Kind::kObject:
        // A pointer to a struct whose fields are not visible.
        buf_->push_back('&');
        // For the type name "*main.T" the result is &main.T{}.
        if (f_.sharp_v) *buf_ += PointeeName(value.TypeName());
        *buf_ += "{}";
        return;
      case Kind::kFunc:
        FmtPointer(value, verb);
        return;
    }
  }

  // Go's intFromArg: an int argument for a * width or precision.
  bool IntFromArg(std::span<const Value> args, size_t* arg_num, int* num) {
    bool is_int = false;
    *num = 0;
    if (*arg_num < args.size()) {
      const Value& a = args[*arg_num];
      if (a.kind() == Kind::kInt || a.kind() == Kind::kUint8) {
        const int64_t n = a.AsInt();
        // Checked before the cast, so 2^32 + 5 is refused and not cut down to 5.
        if (n >= INT32_MIN && n <= INT32_MAX) {
          *num = static_cast<int>(n);
          is_int = true;
        }
      }
      // The argument is used up even if it is no int, so the verb gets the next one: %*d with "x"
      // and 5 gives %!(BADWIDTH)5.
      ++*arg_num;
      if (TooLarge(*num)) {
        *num = 0;
        is_int = false;
      }
    }
    return is_int;
  }

  // An argument index [n] at format[i]; updates the argument number and
  // the position, and says whether there was one.
  bool ArgNumber(std::string_view format, size_t* i, size_t num_args, size_t* arg_num) {
    if (*i >= format.size() || format[*i] != '[') return false;
    reordered_ = true;
    // parseArgNumber: "[n]" with n one-based.
    const std::string_view rest = format.substr(*i);
    // Stays 1, skipping just the bracket, when fewer than three characters are left or no closing
    // bracket follows.
    size_t width = 1;
    bool ok = false;
    int index = 0;
    if (rest.size() >= 3) {
      for (size_t j = 1; j < rest.size(); ++j) {
        if (rest[j] == ']') {
          const Num n = ParseNum(rest, 1, j);
          if (!n.ok || n.next != j) {
            width = j + 1;
          } else {
            // [3] selects index 2. [0] parses but gives -1, which the range test below turns down.
            index = n.value - 1;
            width = j + 1;
            ok = true;
          }
          break;
        }
      }
    }
    if (ok && index >= 0 && static_cast<size_t>(index) < num_args) {
      *arg_num = static_cast<size_t>(index);
      *i += width;
      return true;
    }
    // A well-formed index that is out of range still returns true, so DoPrintf knows that one was
    // there. The cleared good_arg_num_ makes it write the BADINDEX marker.
    good_arg_num_ = false;
    *i += width;
    return ok;
  }

  std::string* buf_;
  Flags f_;
  int wid_ = 0;
  int prec_ = 0;
  Value arg_;    // the operand being printed, as PrintArg got it
  Value value_;  // or the element PrintValue is at
  bool erroring_ = false;  // printing a %!verb(...) form; no String calls
  bool reordered_ = false;
  bool good_arg_num_ = true;
};

void Printer::DoPrintf(std::string_view format, std::span<const Value> raw_args) {
  std::vector<Value> args;
  args.reserve(raw_args.size());
  // Interfaces are removed once for the whole run, as PrintArg expects concrete operands and
  // IntFromArg tests the kind directly.
  for (const Value& a : raw_args) args.push_back(a.Concrete());
  const size_t end = format.size();
  size_t arg_num = 0;
  bool after_index = false;  // the previous item was an index like [3]
  reordered_ = false;
  for (size_t i = 0; i < end;) {
    // Reset for each directive, unlike reordered_: a single index anywhere in the format turns off
    // the EXTRA report at the end.
    good_arg_num_ = true;
    const size_t last = i;
    while (i < end && format[i] != '%') ++i;
    if (i > last) buf_->append(format.substr(last, i - last));
    if (i >= end) break;
    ++i;  // the %
    f_ = Flags{};
    wid_ = prec_ = 0;
    // Flags, and a fast path for simple verbs.
    bool simple_done = false;
    for (; i < end; ++i) {
      const char c = format[i];
      if (c == '#') {
        f_.sharp = true;
      } else if (c == '0') {
        f_.zero = !f_.minus;  // zero padding only to the left
      } else if (c == '+') {
        f_.plus = true;
      } else if (c == '-') {
        f_.minus = true;
        f_.zero = false;
      } else if (c == ' ') {
        f_.space = true;
      } else {
        // A lowercase verb right after the flags has no width, precision or index, so it can be
        // printed at once. With no argument left it takes the long way, which writes the MISSING
        // marker.
        if (c >= 'a' && c <= 'z' && arg_num < args.size()) {
          if (c == 'v') {
            f_.sharp_v = f_.sharp;
            f_.sharp = false;
            f_.plus_v = f_.plus;
            f_.plus = false;
          }
          PrintArg(args[arg_num], static_cast<unsigned char>(c));
          ++arg_num;
          ++i;
          simple_done = true;
        }
        break;
      }
    }
    if (simple_done) continue;

    // Width: an argument index, then * or a number.
    after_index = ArgNumber(format, &i, args.size(), &arg_num);
    // An index just read picks the argument for this star: %[2]*[1]d takes the width from the
    // second argument and the value from the first.
    if (i < end && format[i] == '*') {
      ++i;
      f_.wid_present = IntFromArg(args, &arg_num, &wid_);
      if (!f_.wid_present) *buf_ += "%!(BADWIDTH)";
      // A negative width from an argument means left alignment: -5 acts like the minus flag with
      // width 5. IntFromArg limits the number to a million either way, so negating it cannot
      // overflow.
      if (wid_ < 0) {
        wid_ = -wid_;
        f_.minus = true;
        f_.zero = false;
      }
      after_index = false;
    } else {
      const Num n = ParseNum(format, i, end);
      wid_ = n.value;
      f_.wid_present = n.ok;
      i = n.next;
      // An index must stand directly before a star or the verb, not before a literal width.
      if (after_index && f_.wid_present) good_arg_num_ = false;  // "%[3]2d"
    }

    // Precision.
    if (i + 1 < end && format[i] == '.') {
      ++i;
      if (after_index) good_arg_num_ = false;  // "%[3].2d"
      after_index = ArgNumber(format, &i, args.size(), &arg_num);
      if (i < end && format[i] == '*') {
        ++i;
        f_.prec_present = IntFromArg(args, &arg_num, &prec_);
        // Unlike a negative width, a negative precision has no meaning of its own and is marked as
        // bad.
        if (prec_ < 0) {
          prec_ = 0;
          f_.prec_present = false;
        }
        if (!f_.prec_present) *buf_ += "%!(BADPREC)";
        after_index = false;
      } else {
        const Num n = ParseNum(format, i, end);
        prec_ = n.value;
        f_.prec_present = n.ok;
        i = n.next;
        if (!f_.prec_present) {
          // A point without digits means precision zero: %.f of 2.7 prints 3.
          prec_ = 0;
          f_.prec_present = true;
        }
      }
    }

    // Skipped when an index was just read and not used by a star; that index already selects the
    // verb's operand.
    if (!after_index) after_index = ArgNumber(format, &i, args.size(), &arg_num);

    if (i >= end) {
      *buf_ += "%!(NOVERB)";
      break;
    }
    char32_t verb = static_cast<unsigned char>(format[i]);
    size_t size = 1;
    // A verb may be any rune, so a multi-byte one is decoded whole and appears intact in the error
    // markers.
    if (verb >= unicode::kRuneSelf) {
      const unicode::Decoded d = unicode::DecodeRune(format.substr(i));
      verb = d.rune;
      size = d.width;
    }
    i += size;

    if (verb == '%') {  // takes no operand and ignores width and precision
      buf_->push_back('%');
    } else if (!good_arg_num_) {
      *buf_ += "%!";
      unicode::AppendRune(buf_, verb);
      *buf_ += "(BADINDEX)";
    } else if (arg_num >= args.size()) {
      *buf_ += "%!";
      unicode::AppendRune(buf_, verb);
      *buf_ += "(MISSING)";
    } else {
      if (verb == 'v') {
        f_.sharp_v = f_.sharp;
        f_.sharp = false;
        f_.plus_v = f_.plus;
        f_.plus = false;
      }
      PrintArg(args[arg_num], verb);
      ++arg_num;
    }
  }

  // Arguments left over, unless indexes moved around.
  if (!reordered_ && arg_num < args.size()) {
    // Clears what the last directive set, so the leftovers print plainly: "%d" with 1 and 2 gives
    // 1%!(EXTRA int=2).
    f_ = Flags{};
    *buf_ += "%!(EXTRA ";
    for (size_t i = arg_num; i < args.size(); ++i) {
      if (i > arg_num) *buf_ += ", ";
      if (!args[i].IsValid()) {
        *buf_ += "<nil>";
      } else {
        *buf_ += args[i].TypeName();
        buf_->push_back('=');
        PrintArg(args[i], 'v');
      }
    }
    buf_->push_back(')');
  }
}

}  // namespace

// Every call starts with a fresh Printer, so no flags or widths carry over from an earlier one.
void Sprint(std::string* out, std::span<const Value> args) { Printer(out).DoPrint(args); }

void Sprintln(std::string* out, std::span<const Value> args) { Printer(out).DoPrintln(args); }

void Sprintf(std::string* out, std::string_view format, std::span<const Value> args) {
  Printer(out).DoPrintf(format, args);
}

// Treats the single value as a span of length one, so it prints exactly as Sprint would print it.
void Print(std::string* out, const Value& value) { Printer(out).DoPrint(std::span<const Value>(&value, 1)); }

}  // namespace gotemplate::format
