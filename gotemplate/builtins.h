#ifndef QUILLON_GOTEMPLATE_BUILTINS_H_
#define QUILLON_GOTEMPLATE_BUILTINS_H_

#include <span>
#include <string>
#include <string_view>

#include "gotemplate/value.h"

// Go's predefined template functions. Each declares its parameters as Go
// does, so that the executor checks arity and evaluates arguments the same
// way; the implementations return Go's error texts.
namespace gotemplate {

// How a parameter receives its argument, after the Go parameter types the
// executor distinguishes.
enum class ArgType : uint8_t {
  kUntyped,       // no type: the value as it is (a chain's receiver)
  kReflectValue,  // reflect.Value: any value, invalid included, untouched
  kAny,           // interface{}: any value; invalid becomes nil
  kBool,
  kInt,
  kFloat,
  kString,
};

std::string_view ArgTypeName(ArgType type);

struct Builtin {
  std::string_view name;
  ArgType fixed[2];    // the leading parameters, `num_fixed` of them
  int num_fixed;
  bool variadic;       // a last ...parameter of type `rest`
  ArgType rest;
  CallResult (*call)(std::span<const Value> args);

  int num_in() const { return num_fixed + (variadic ? 1 : 0); }
  ArgType param(int i) const { return i < num_fixed ? fixed[i] : rest; }
};

// The builtin `name`, or null. "and" and "or" are found here but the
// executor evaluates them itself, to stop at the deciding argument. The
// executor calls "call" with one argument before those it declares: the
// callee's name as the template spells it (a string), for its errors.
const Builtin* FindBuiltin(std::string_view name);
bool IsBuiltinFunction(std::string_view name);

// Go's truth: false for invalid, nil, zero numbers, false, empty
// strings, lists and maps.
bool IsTrue(const Value& value);

// Go's HTMLEscapeString, JSEscapeString and url.QueryEscape.
std::string HTMLEscape(std::string_view s);
std::string JSEscape(std::string_view s);
std::string QueryEscape(std::string_view s);

}  // namespace gotemplate

#endif  // QUILLON_GOTEMPLATE_BUILTINS_H_
