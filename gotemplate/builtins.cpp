/*
 * Implements the predefined template functions and the table that maps their names to them. A
 * caller looks a name up with FindBuiltin, evaluates arguments to fit the row's parameters, then
 * calls the row's function with a span of Values. The functions index that span without checking
 * its size, so they depend on the argument minimum in their row. Most take the concrete value out
 * of any interface first, then switch on its kind, and failures come back as errors inside the
 * result. The ordering functions are all built from Lt and Eq, and the escapers work on text that
 * EvalArgs has joined.
 */
#include "gotemplate/builtins.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "gotemplate/format.h"
#include "unicode/unicode.h"
#include "unicode/utf8.h"

namespace gotemplate {
namespace {

base::Error Err(std::string message) { return base::Error(std::move(message)); }

// The type Go names after indirect() has followed a pointer: objects are
// pointers to structs, so "*main.T" becomes "main.T".
std::string IndirectTypeName(const Value& v) {
  // The empty check comes before name[0], since a type name may be missing. Kinds other than
  // objects keep their name unchanged.
  std::string name = v.TypeName();
  if (v.kind() == Kind::kObject && !name.empty() && name[0] == '*') name.erase(0, 1);
  return name;
}

// Go's basic kinds for comparisons; kInvalidKind for the rest.
enum class BasicKind { kInvalidKind, kBool, kComplex, kInt, kFloat, kString, kUint };

// Groups value kinds so that Eq and Lt can pick a comparison. An int and a uint8 land in different
// groups, so mixed integers take their own branch there. Nil, invalid, list, map, object and
// function values all become kInvalidKind, which Eq examines further and Lt rejects.
BasicKind BasicKindOf(const Value& v) {
  switch (v.kind()) {
    case Kind::kBool: return BasicKind::kBool;
    case Kind::kInt: return BasicKind::kInt;
    case Kind::kUint8: return BasicKind::kUint;
    case Kind::kFloat: return BasicKind::kFloat;
    case Kind::kComplex: return BasicKind::kComplex;
    case Kind::kString: return BasicKind::kString;
    default: return BasicKind::kInvalidKind;
  }
}

// reflect.Kind equality, for canCompare: a typed nil is a pointer.
int ReflectKind(const Value& v) {
  // Mapping nil to the object kind lets Eq compare a nil pointer with an object and answer false,
  // where differing kinds would be an error.
  return static_cast<int>(v.kind() == Kind::kNil ? Kind::kObject : v.kind());
}

// Covers both forms of nil, the invalid value and the kNil kind, so Eq can treat them as equal to
// each other.
bool IsNil(const Value& v) { return !v.IsValid() || v.kind() == Kind::kNil; }

// The span points into the initializer list, which lives until the end of the caller's full
// expression. It must not be kept beyond this call.
std::string Sprintf(std::string_view format, std::initializer_list<Value> args) {
  std::string out;
  format::Sprintf(&out, format, std::span<const Value>(args.begin(), args.size()));
  return out;
}

// Compares the first argument with each later one and answers true at the first match. Arguments
// after a match are not looked at: eq 1 1 "a" is true, while eq 1 "a" 1 fails on the string before
// reaching the last 1.
base::Result<bool> Eq(std::span<const Value> args) {
  const Value arg1 = args[0].Concrete();
  if (args.size() < 2) return Err("missing argument for comparison");
  const BasicKind k1 = BasicKindOf(arg1);
  for (size_t i = 1; i < args.size(); ++i) {
    const Value arg = args[i].Concrete();
    const BasicKind k2 = BasicKindOf(arg);
    bool truth = false;
    if (k1 != k2) {
      // Integers compare regardless of signedness.
      if (k1 == BasicKind::kInt && k2 == BasicKind::kUint) {
        // The sign test states that a negative int equals no unsigned value. For 65 and a uint8 of
        // 65 both tests hold and the answer is true.
        truth = arg1.AsInt() >= 0 && arg1.AsInt() == arg.AsInt();
      } else if (k1 == BasicKind::kUint && k2 == BasicKind::kInt) {
        truth = arg.AsInt() >= 0 && arg1.AsInt() == arg.AsInt();
      } else if (arg1.IsValid() && arg.IsValid()) {
        // An error needs both sides to be valid. If one is invalid, as when an int meets an
        // untyped nil, truth stays false and the loop goes on to the next argument.
        return Err("incompatible types for comparison");
      }
    } else {
      switch (k1) {
        case BasicKind::kBool: truth = arg1.AsBool() == arg.AsBool(); break;
        case BasicKind::kComplex: truth = arg1.AsComplex() == arg.AsComplex(); break;
        case BasicKind::kFloat: truth = arg1.AsFloat() == arg.AsFloat(); break;
        case BasicKind::kInt:
        case BasicKind::kUint: truth = arg1.AsInt() == arg.AsInt(); break;
        case BasicKind::kString: truth = arg1.AsString() == arg.AsString(); break;
        case BasicKind::kInvalidKind: {
          // Neither side has a basic kind here. Values of the same kind may be compared, and an
          // invalid value may be compared with anything, so that a test against nil gives an
          // answer and not an error.
          const bool can_compare = ReflectKind(arg1) == ReflectKind(arg) || !arg1.IsValid() || !arg.IsValid();
          if (!can_compare) {
            return Err(Sprintf("non-comparable types %s: %v, %s: %v",
                               {arg1, Value::String(arg1.TypeName()), Value::String(arg.TypeName()), arg}));
          }
          if (IsNil(arg1) || IsNil(arg)) {
            // Two nils are equal whatever their types, and a nil differs from any value that is
            // not nil.
            truth = IsNil(arg1) == IsNil(arg);
          } else if (arg.kind() == Kind::kList || arg.kind() == Kind::kMap || arg.kind() == Kind::kFunc) {
            // Testing arg alone is enough: both sides are valid and not nil by now, and the check
            // above has shown that their kinds match. Lists, maps and functions can therefore be
            // compared with nil but not with each other.
            return Err(Sprintf("non-comparable type %s: %v", {arg, Value::String(arg.TypeName())}));
          } else {
            truth = arg1.Identity() == arg.Identity();  // pointers
          }
          break;
        }
      }
    }
    if (truth) return true;
  }
  return false;
}

// Orders two values of the same basic kind, or two integers of either signedness. Both operands
// must have a basic kind, so nil, lists and objects fail before any comparison.
base::Result<bool> Lt(const Value& a, const Value& b) {
  const Value arg1 = a.Concrete();
  const BasicKind k1 = BasicKindOf(arg1);
  if (k1 == BasicKind::kInvalidKind) return Err("invalid type for comparison");
  const Value arg2 = b.Concrete();
  const BasicKind k2 = BasicKindOf(arg2);
  if (k2 == BasicKind::kInvalidKind) return Err("invalid type for comparison");
  if (k1 != k2) {
    // A negative int is below every unsigned value, and in the mirrored case below no unsigned
    // value is under a negative int. For example -1 is less than a uint8 of 0, and a uint8 of 5 is
    // not less than -1.
    if (k1 == BasicKind::kInt && k2 == BasicKind::kUint) return arg1.AsInt() < 0 || arg1.AsInt() < arg2.AsInt();
    if (k1 == BasicKind::kUint && k2 == BasicKind::kInt) return arg2.AsInt() >= 0 && arg1.AsInt() < arg2.AsInt();
    return Err("incompatible types for comparison");
  }
  switch (k1) {
    case BasicKind::kBool:
    // These kinds can be tested for equality but have no order, so le, gt and ge fail on them too,
    // since each asks Lt first.
    case BasicKind::kComplex: return Err("invalid type for comparison");
    case BasicKind::kFloat: return arg1.AsFloat() < arg2.AsFloat();
    case BasicKind::kInt:
    case BasicKind::kUint: return arg1.AsInt() < arg2.AsInt();
    case BasicKind::kString: return arg1.AsString() < arg2.AsString();
    default: return Err("invalid type for comparison");
  }
}

CallResult FromBool(const base::Result<bool>& r) {
  if (!r.ok()) return r.error();
  return Value::Bool(*r);
}

CallResult EqFn(std::span<const Value> args) { return FromBool(Eq(args)); }

CallResult NeFn(std::span<const Value> args) {
  const base::Result<bool> eq = Eq(args);
  if (!eq.ok()) return eq.error();
  return Value::Bool(!*eq);
}

CallResult LtFn(std::span<const Value> args) { return FromBool(Lt(args[0], args[1])); }

// An error or a true from Lt is already the final answer, and Eq runs only when Lt said false.
// With 2 and 2, Lt gives false and Eq gives true.
base::Result<bool> Le(std::span<const Value> args) {
  const base::Result<bool> lt = Lt(args[0], args[1]);
  if (!lt.ok() || *lt) return lt;
  return Eq(args);
}

CallResult LeFn(std::span<const Value> args) { return FromBool(Le(args)); }

// Greater is computed as not less-or-equal. The error has to be returned first, because negating a
// failed result would read a value that is not there.
CallResult GtFn(std::span<const Value> args) {
  const base::Result<bool> le = Le(args);
  if (!le.ok()) return le.error();
  return Value::Bool(!*le);
}

CallResult GeFn(std::span<const Value> args) {
  const base::Result<bool> lt = Lt(args[0], args[1]);
  if (!lt.ok()) return lt.error();
  return Value::Bool(!*lt);
}

CallResult NotFn(std::span<const Value> args) { return Value::Bool(!IsTrue(args[0])); }

// Fills the call slot in the rows for "and" and "or", so that each row holds a callable function.
CallResult UnreachableFn(std::span<const Value>) { return Err("unreachable"); }

CallResult LenFn(std::span<const Value> args) {
  const Value& item = args[0];
  // This test precedes the validity test so that a nil pointer gets its own message.
  if (item.kind() == Kind::kNil) return Err("len of nil pointer");
  if (!item.IsValid()) return Err("reflect: call of reflect.Value.Type on zero Value");
  switch (item.kind()) {
    case Kind::kString:
    case Kind::kList:
    case Kind::kMap: return Value::Int(static_cast<int64_t>(item.Len()));
    // The name is taken from the concrete value with a pointer's star removed, so an object of
    // type *main.T is reported as main.T.
    default: return Err("len of type " + IndirectTypeName(item.Concrete()));
  }
}

// Go's indexArg: an integer index in [0, cap].
base::Result<size_t> IndexArg(const Value& index, size_t cap) {
  int64_t x;
  // Expects an index already taken out of its interface: an int still held in one is refused with
  // its static type name. IndexFn unwraps its indexes before calling, while SliceFn passes them as
  // they came.
  if (index.interface_type() == nullptr && (index.kind() == Kind::kInt || index.kind() == Kind::kUint8)) {
    x = index.AsInt();
  } else if (!index.IsValid()) {
    return Err("cannot index slice/array with nil");
  } else {
    return Err("cannot index slice/array with type " + index.StaticTypeName());
  }
  // The sign is tested before the cast, since a negative number would turn into a huge unsigned
  // one. The bound is inclusive because a slice may end exactly at cap, so a caller that reads an
  // element must reject x == cap itself.
  if (x < 0 || static_cast<uint64_t>(x) > cap) return Err("index out of range: " + std::to_string(x));
  return static_cast<size_t>(x);
}

// Applies the indexes from left to right, each to the result of the one before, so index m "a" 0
// looks up "a" in m and then takes element 0 of what it found. With no indexes the item itself
// comes back.
CallResult IndexFn(std::span<const Value> args) {
  Value item = args[0].Concrete();
  if (!item.IsValid()) return Err("index of untyped nil");
  for (size_t i = 1; i < args.size(); ++i) {
    const Value index = args[i].Concrete();
    if (item.kind() == Kind::kNil) return Err("index of nil pointer");
    // An element taken from a list or map in the previous round may itself sit in an interface, so
    // it is unwrapped before its kind is examined.
    item = item.Concrete();
    switch (item.kind()) {
      case Kind::kList:
      case Kind::kString: {
        const base::Result<size_t> x = IndexArg(index, item.Len());
        if (!x.ok()) return x.error();
        // IndexArg lets an index equal to the length through, and there is no element there. For a
        // length of 3, index 3 stops here and index 4 has already failed in IndexArg.
        if (*x == item.Len()) {
          return Err(item.kind() == Kind::kList ? "reflect: slice index out of range" : "reflect: string index out of range");
        }
        // Indexing a string yields one byte as a uint8, not a character: index "abc" 1 gives 98. A
        // further index on that number ends in the default case.
        item = item.kind() == Kind::kList ? item.At(*x) : Value::Uint8(static_cast<uint8_t>(item.AsString()[*x]));
        break;
      }
      case Kind::kMap: {
        if (!index.IsValid()) return Err("value is nil; should be of type string");
        if (index.kind() != Kind::kString) return Err("value has type " + index.TypeName() + "; should be string");
        const Value found = item.Lookup(index.AsString());
        // A missing key is not an error: it gives the zero value of the map's element type, and
        // later indexes then apply to that.
        item = found.IsValid() ? found : item.ZeroElement();
        break;
      }
      default:
        return Err("can't index item of type " + IndirectTypeName(item));
    }
  }
  return item;
}

CallResult SliceFn(std::span<const Value> args) {
  const Value item = args[0].Concrete();
  if (!item.IsValid()) return Err("slice of untyped nil");
  const size_t n = args.size() - 1;
  if (n > 3) return Err("too many slice indexes: " + std::to_string(n));
  size_t cap;
  if (item.kind() == Kind::kString) {
    if (n == 3) return Err("cannot 3-index slice a string");
    cap = item.Len();
  } else if (item.kind() == Kind::kList) {
    // A list's indexes may go up to its capacity, beyond its length, while a string is bounded by
    // its length.
    cap = item.Cap();
  } else {
    return Err("can't slice item of type " + item.TypeName());
  }
  // The defaults stand for omitted indexes: start at 0, end at the length. The third slot is read
  // only when three indexes were given, so its 0 is never used as a capacity.
  std::array<size_t, 3> idx = {0, item.Len(), 0};
  for (size_t i = 0; i < n; ++i) {
    const base::Result<size_t> x = IndexArg(args[1 + i], cap);
    if (!x.ok()) return x.error();
    idx[i] = *x;
  }
  // Also catches a lone start past the length. For a list of length 3 and capacity 5, slice x 4
  // passes IndexArg but leaves 4 > 3 and fails, while slice x 1 4 is accepted and reaches past the
  // length.
  if (idx[0] > idx[1]) return Err("invalid slice index: " + std::to_string(idx[0]) + " > " + std::to_string(idx[1]));
  if (n < 3) {
    // Substr takes a start and a count, whereas Slice takes start, end and capacity limit as
    // positions.
    if (item.kind() == Kind::kString) return item.Substr(idx[0], idx[1] - idx[0]);
    return item.Slice(idx[0], idx[1], cap);
  }
  if (idx[1] > idx[2]) return Err("invalid slice index: " + std::to_string(idx[1]) + " > " + std::to_string(idx[2]));
  return item.Slice(idx[0], idx[1], idx[2]);
}

// Go's evalArgs: the arguments as fmt.Sprint prints them, except that a
// nil prints as "<no value>", as the executor prints it.
std::string EvalArgs(std::span<const Value> args) {
  // A single string is used as it is, without going through the formatter.
  if (args.size() == 1 && args[0].kind() == Kind::kString) return std::string(args[0].AsString());
  std::vector<Value> printable;
  printable.reserve(args.size());
  for (const Value& a : args) {
    if (a.kind() == Kind::kNil || !a.IsValid()) {
      printable.push_back(Value::StaticString("<no value>"));
    } else {
      printable.push_back(a);
    }
  }
  std::string out;
  format::Sprint(&out, printable);
  return out;
}

CallResult HtmlFn(std::span<const Value> args) { return Value::String(HTMLEscape(EvalArgs(args))); }
CallResult JsFn(std::span<const Value> args) { return Value::String(JSEscape(EvalArgs(args))); }
CallResult UrlQueryFn(std::span<const Value> args) { return Value::String(QueryEscape(EvalArgs(args))); }

CallResult PrintFn(std::span<const Value> args) {
  std::string out;
  format::Sprint(&out, args);
  return Value::String(std::move(out));
}

CallResult PrintlnFn(std::span<const Value> args) {
  std::string out;
  format::Sprintln(&out, args);
  return Value::String(std::move(out));
}

CallResult PrintfFn(std::span<const Value> args) {
  std::string out;
  // The table declares the first parameter as a string, so args[0] can be read as the format
  // without a check. The rest are its operands.
  format::Sprintf(&out, args[0].AsString(), args.subspan(1));
  return Value::String(std::move(out));
}

// Go's prepareArg for a function parameter.
base::Result<Value> PrepareArg(const Value& value, ParamKind param) {
  // An invalid value has no kind to match: it becomes a nil for a parameter of any type and an
  // error for the others.
  if (!value.IsValid()) {
    if (param == ParamKind::kAny) return Value::Nil();
    return Err("value is nil; should be of type " + std::string(ParamTypeName(param)));
  }
  switch (param) {
    case ParamKind::kAny: return value;
    case ParamKind::kBool:
      if (value.kind() == Kind::kBool) return value;
      break;
    case ParamKind::kInt:
      if (value.kind() == Kind::kInt) return value;
      // This is the one conversion made. An int given for a float parameter is an error, as is any
      // other mismatch. Functions made by MakeFunction read each argument by its declared kind, so
      // this check has to come before the call.
      if (value.kind() == Kind::kUint8) return Value::Int(value.AsInt());  // integers convert
      break;
    case ParamKind::kFloat:
      if (value.kind() == Kind::kFloat) return value;
      break;
    case ParamKind::kString:
      if (value.kind() == Kind::kString) return value;
      break;
  }
  return Err("value has type " + value.TypeName() + "; should be " + std::string(ParamTypeName(param)));
}

CallResult CallFn(std::span<const Value> args) {
  // The executor passes the callee's name first (see FindBuiltin).
  const std::string name(args[0].AsString());
  const Value fn = args[1].Concrete();
  if (!fn.IsValid()) return Err("call of nil");
  if (fn.kind() != Kind::kFunc) return Err("non-function " + name + " of type " + fn.TypeName());
  const Function& function = fn.AsFunc();
  const size_t num_in = function.params().size();
  // The name and the function take up two slots. For call .F 1 2 the span holds the name, .F, 1
  // and 2, so got is 2.
  const size_t got = args.size() - 2;
  if (got != num_in) {
    return Err("wrong number of args for " + name + ": got " + std::to_string(got) + " want " + std::to_string(num_in));
  }
  std::vector<Value> argv;
  argv.reserve(got);
  for (size_t i = 0; i < got; ++i) {
    base::Result<Value> arg = PrepareArg(args[2 + i].Concrete(), function.params()[i]);
    // The number in the message counts from 0 at the first argument after the function.
    if (!arg.ok()) return base::Error::Wrap("arg " + std::to_string(i) + ": ", arg.error());
    argv.push_back(std::move(*arg));
  }
  // The function receives views of argv's elements, so argv has to stay alive until the call
  // returns.
  return function.Call(argv);
}

// Short names for the table rows. In a variadic row num_fixed is the minimum argument count, which
// is why "eq" can be called with one argument and reports the missing one itself.
constexpr ArgType RV = ArgType::kReflectValue;
constexpr ArgType kAnyArg = ArgType::kAny;

// Sorted by name.
const Builtin kBuiltins[] = {
    {"and", {RV}, 1, true, RV, UnreachableFn},
    {"call", {RV}, 1, true, RV, CallFn},
    {"eq", {RV}, 1, true, RV, EqFn},
    {"ge", {RV, RV}, 2, false, RV, GeFn},
    {"gt", {RV, RV}, 2, false, RV, GtFn},
    {"html", {}, 0, true, kAnyArg, HtmlFn},
    {"index", {RV}, 1, true, RV, IndexFn},
    {"js", {}, 0, true, kAnyArg, JsFn},
    {"le", {RV, RV}, 2, false, RV, LeFn},
    {"len", {RV}, 1, false, RV, LenFn},
    {"lt", {RV, RV}, 2, false, RV, LtFn},
    {"ne", {RV, RV}, 2, false, RV, NeFn},
    {"not", {RV}, 1, false, RV, NotFn},
    {"or", {RV}, 1, true, RV, UnreachableFn},
    {"print", {}, 0, true, kAnyArg, PrintFn},
    {"printf", {ArgType::kString}, 1, true, kAnyArg, PrintfFn},
    {"println", {}, 0, true, kAnyArg, PrintlnFn},
    {"slice", {RV}, 1, true, RV, SliceFn},
    {"urlquery", {}, 0, true, kAnyArg, UrlQueryFn},
};

}  // namespace

std::string_view ArgTypeName(ArgType type) {
  switch (type) {
    case ArgType::kUntyped: return "<nil>";
    case ArgType::kReflectValue: return "reflect.Value";
    case ArgType::kAny: return "interface {}";
    case ArgType::kBool: return "bool";
    case ArgType::kInt: return "int";
    case ArgType::kFloat: return "float64";
    case ArgType::kString: return "string";
  }
  // Reached only for a number outside the enumerators; a new enumerator needs its own case above.
  return "?";
}

const Builtin* FindBuiltin(std::string_view name) {
  // Binary search works only while the table stays sorted by byte order, so a new row must go in
  // its place: "print", "printf", "println". The result points into a static array and stays valid
  // for the whole run.
  auto it = std::lower_bound(std::begin(kBuiltins), std::end(kBuiltins), name,
                             [](const Builtin& b, std::string_view n) { return b.name < n; });
  // lower_bound gives the first name not below the wanted one, which may be a different name or
  // the end, so the end is tested before the row is read.
  if (it == std::end(kBuiltins) || it->name != name) return nullptr;
  return it;
}

bool IsBuiltinFunction(std::string_view name) { return FindBuiltin(name) != nullptr; }

bool IsTrue(const Value& value) {
  // Truth is judged on the value inside an interface, so an interface holding 0 is false.
  const Value v = value.Concrete();
  switch (v.kind()) {
    case Kind::kInvalid:
    case Kind::kNil: return false;
    case Kind::kBool: return v.AsBool();
    case Kind::kInt:
    case Kind::kUint8: return v.AsInt() != 0;
    case Kind::kFloat: return v.AsFloat() != 0;
    case Kind::kComplex: return v.AsComplex() != std::complex<double>(0, 0);
    case Kind::kString:
    case Kind::kList:
    case Kind::kMap: return v.Len() > 0;
    case Kind::kObject:
    // A null object has the nil kind and was handled above, so an object here counts as true
    // whatever its contents.
    case Kind::kFunc: return true;
  }
  return false;
}

std::string HTMLEscape(std::string_view s) {
  // Text without special characters is copied in one go. The explicit length 6 keeps the zero byte
  // in the search set, which would otherwise end the literal.
  if (s.find_first_of(std::string_view("'\"&<>\0", 6)) == std::string_view::npos) return std::string(s);
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\0': out += "\uFFFD"; break;
      case '"': out += "&#34;"; break;
      case '\'': out += "&#39;"; break;
      // Each input character is escaped once, without recognising existing entities, so text that
      // already holds &lt; comes out as &amp;lt;.
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

std::string JSEscape(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    // The unsigned cast keeps bytes of 0x80 and up from turning negative, which would send them
    // into the ASCII branch and break the hex lookup.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < unicode::kRuneSelf) {
      switch (c) {
        case '\\': out += "\\\\"; break;
        case '\'': out += "\\'"; break;
        case '"': out += "\\\""; break;
        // These four characters are written as hex escapes, so none of them appears literally in
        // the output, where HTML around a script could give it meaning.
        case '<': out += "\\u003C"; break;
        case '>': out += "\\u003E"; break;
        case '&': out += "\\u0026"; break;
        case '=': out += "\\u003D"; break;
        default:
          if (c < ' ') {
            out += "\\u00";
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
          } else {
            out.push_back(static_cast<char>(c));
          }
      }
      ++i;
      continue;
    }
    const unicode::Decoded d = unicode::DecodeRune(s.substr(i));
    if (unicode::IsPrint(d.rune)) {
      out.append(s.substr(i, d.width));
    } else {
      char buf[16];
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(d.rune));
      out += buf;
    }
    // Moves past the whole encoded character. The loop ends only if the width is at least 1, which
    // decoding a non-empty rest gives.
    i += d.width;
  }
  return out;
}

std::string QueryEscape(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : s) {
    // Works byte by byte, so each byte of a multi-byte character gets its own escape: é, stored as
    // C3 A9, becomes %C3%A9. The unsigned type keeps c >> 4 within the hex table.
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out.push_back(ch);
    } else if (c == ' ') {
      // A space becomes a plus, and a literal plus falls through to %2B, so the two stay distinct.
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

}  // namespace gotemplate
