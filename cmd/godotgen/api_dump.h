#ifndef QUILLON_CMD_GODOTGEN_API_DUMP_H_
#define QUILLON_CMD_GODOTGEN_API_DUMP_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"

// The engine's description of its class API, as
// `godot3-server --gdnative-generate-json-api FILE` writes it: plain records
// in the order of the file.
namespace godotgen {

struct ApiArgument {
  std::string name;
  std::string type;  // "int", "Vector2", "Node", "enum.Node::PauseMode", "Variant", ...
};

struct ApiMethod {
  std::string name;
  std::string return_type;  // "void" for none
  std::vector<ApiArgument> arguments;
  bool is_virtual = false;   // overridden by scripts; the engine binds nothing to call
  bool has_varargs = false;  // takes any number of Variant arguments after `arguments`
  bool is_const = false;
};

struct ApiSignal {
  std::string name;
  std::vector<ApiArgument> arguments;
};

struct ApiProperty {
  std::string name;
  std::string type;
  std::string getter;
  std::string setter;
  int64_t index = -1;  // the getter's and setter's first argument when not -1
};

struct ApiEnum {
  std::string name;
  std::vector<std::pair<std::string, int64_t>> values;
};

struct ApiClass {
  std::string name;
  std::string base_class;  // empty for Object and GlobalConstants
  std::string api_type;    // "core" or "tools"
  bool singleton = false;
  std::string singleton_name;
  bool instanciable = false;
  bool is_reference = false;
  std::vector<std::pair<std::string, int64_t>> constants;
  std::vector<ApiProperty> properties;
  std::vector<ApiSignal> signals;
  std::vector<ApiMethod> methods;
  std::vector<ApiEnum> enums;
};

// Reads a dump. Fails on text that is not JSON ("api dump: parse error at
// line 3, column 7: ...") and on a missing or mistyped field, naming where
// ("api dump: class 4 (Node2D): method 2 (get_position): "arguments" is
// not an array").
base::Result<std::vector<ApiClass>> ParseApiDump(std::string_view json);

}  // namespace godotgen

#endif  // QUILLON_CMD_GODOTGEN_API_DUMP_H_
