#ifndef QUILLON_GOTEMPLATE_VALUE_H_
#define QUILLON_GOTEMPLATE_VALUE_H_

#include <complex>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"

// The values a template works on, modelled on what Go's text/template sees
// through reflection: nil, booleans, integers, floats, strings, lists,
// string-keyed maps, objects that expose operations by name, and function
// values for the `call` builtin.
//
// Like a Go value, a Value may sit in an interface (an element of a list of
// interface{}, a map value, the result of an operation returning Value):
// then its static type is the interface's, which shows in messages such as
// "can't evaluate field X in type interface {}", and a pipeline unwraps it.
// Values are immutable and cheap to copy; containers share their contents.
namespace gotemplate {

class Object;
class Function;
struct Method;

// An interface type a value can be held in. Instances must outlive every
// Value that refers to them; static constants serve.
struct InterfaceType {
  std::string_view name;  // Go's spelling, e.g. "interface {}", "registry.Registrable"
  bool empty;             // declares no methods, like interface{}
};

inline constexpr InterfaceType kEmptyInterface{"interface {}", true};

// The element type of a list or the value type of a map: its Go name and,
// when the elements are interfaces, which interface holds them.
struct ElementType {
  std::string name = "interface {}";
  const InterfaceType* interface = &kEmptyInterface;  // null: concrete elements
};

enum class Kind : uint8_t {
  kInvalid,  // no value at all, as for a missing map key
  kNil,      // nil: a nil interface value, or a typed nil pointer when not in an interface
  kBool,
  kInt,      // Go's int
  kUint8,    // Go's byte, as `index` yields from a string
  kFloat,    // float64
  kComplex,  // complex128
  kString,
  kList,
  kMap,
  kObject,
  kFunc,
};

class Value {
 public:
  Value() = default;  // kInvalid

  // A nil interface{}.
  static Value Nil();
  // A nil pointer of the Go type `type_name`, e.g. "*main.T".
  static Value TypedNil(std::string type_name);
  static Value Bool(bool b);
  static Value Int(int64_t i);
  static Value Uint8(uint8_t b);
  static Value Float(double f);
  static Value Complex(std::complex<double> c);
  static Value String(std::string s);
  // A string the Value does not own; `s` must outlive every copy.
  static Value StaticString(std::string_view s);
  // Elements are stored without any interface they were held in.
  static Value List(std::vector<Value> items, ElementType element = {});
  // Keys are unique; a repeated key keeps its last value.
  static Value Map(std::vector<std::pair<std::string, Value>> entries, ElementType element = {});
  static Value Map(const std::map<std::string, Value>& entries, ElementType element = {});
  // An object the Value does not own; it must outlive every copy. A null
  // object (or function) gives Nil().
  static Value Borrowed(const Object* object);
  static Value Owned(std::shared_ptr<const Object> object);
  static Value Func(std::shared_ptr<const Function> function);

  Kind kind() const { return kind_; }
  bool IsValid() const { return kind_ != Kind::kInvalid; }

  // The interface the value is held in, or null for a concrete value.
  const InterfaceType* interface_type() const { return interface_; }
  // The same value held in `iface` (null: concrete). Invalid values stay
  // invalid, and nil exists only inside an interface.
  Value InInterface(const InterfaceType* iface) const;
  // Go's indirectInterface: the concrete value, or invalid for nil.
  Value Concrete() const;

  // Go's name of the dynamic type: "int", "[]interface {}", "*main.T", ...
  // A nil interface answers with the interface's name, a typed nil with
  // its pointer type.
  std::string TypeName() const;
  // The static type: the interface's name when held in one.
  std::string StaticTypeName() const;

  // Accessors; each is valid only for its kinds.
  bool AsBool() const { return scalar_.b; }
  int64_t AsInt() const { return scalar_.i; }  // kInt and kUint8
  double AsFloat() const { return scalar_.f; }
  std::complex<double> AsComplex() const { return {scalar_.c[0], scalar_.c[1]}; }
  std::string_view AsString() const { return {scalar_.s.data, scalar_.s.size}; }
  const Object* AsObject() const { return scalar_.object; }
  const Function& AsFunc() const { return *static_cast<const Function*>(scalar_.pointer); }

  // s[pos:pos+n] of a string, sharing its storage.
  Value Substr(size_t pos, size_t n) const;

  // Lists and maps.
  size_t Len() const;              // also for strings (bytes)
  size_t Cap() const;              // lists: room up to the end of the shared storage
  Value At(size_t i) const;        // list element, held as the element type says
  Value Slice(size_t low, size_t high, size_t max) const;  // list[low:high:max], no checks
  const ElementType& element() const;  // lists and maps
  // Map entries in ascending byte order of key.
  size_t MapSize() const { return Len(); }
  std::string_view KeyAt(size_t i) const;
  Value KeyValueAt(size_t i) const;  // the key as a string Value that keeps the map alive
  Value ValueAt(size_t i) const;
  // The value for `key`, or invalid when absent.
  Value Lookup(std::string_view key) const;

  // The zero value of a list's or map's element type, as Go's map index
  // yields for a missing key.
  Value ZeroElement() const;

  // Identity of the referenced object or function, for equality.
  const void* Identity() const { return scalar_.pointer; }

 private:
  struct ListData;
  struct MapData;
  friend struct ListData;
  friend struct MapData;

  explicit Value(Kind kind) : kind_(kind) {}

  Kind kind_ = Kind::kInvalid;
  const InterfaceType* interface_ = nullptr;
  union Scalar {
    bool b;
    int64_t i;
    double f;
    double c[2];
    struct {
      const char* data;
      size_t size;
    } s;
    struct {
      uint32_t offset, len, cap;
    } list;
    const Object* object;
    const void* pointer;
  } scalar_{};
  std::shared_ptr<const void> owner_;  // keeps strings, containers and owned objects alive
};

// The kinds of parameters an operation can declare, after Go's types.
enum class ParamKind : uint8_t {
  kBool,    // bool
  kInt,     // int
  kFloat,   // float64
  kString,  // string
  kAny,     // interface{}: any value, including nil
};

// Go's name of the parameter type.
std::string_view ParamTypeName(ParamKind kind);

// What an operation or function returns: a value, or an error that stops
// the execution ("error calling NAME: message").
using CallResult = base::Result<Value>;

// An operation of an object. The engine checks the number and kinds of the
// arguments against `params` before it calls, so `call` may assume them.
// Arguments may refer to the template's text or to the data and live only
// for the call; an operation that keeps one must copy it.
struct Method {
  std::string name;
  std::vector<ParamKind> params;
  // The Go method is String() string; printing the object uses it.
  bool is_stringer = false;
  std::function<CallResult(const Object& self, std::span<const Value> args)> call;
  // The Go method returns nothing, like a mutator: a template can name it,
  // but calling it is an error, as in Go. `call` is never used.
  bool no_results = false;
};

// An object with operations, as a template reaches a Go pointer to a struct
// through its methods. Its fields are not reachable.
class Object {
 public:
  virtual ~Object() = default;
  // Go's name for the type, e.g. "*registry.registryClass", for messages.
  virtual std::string_view type_name() const = 0;
  // The operation `name`, or null when the object has none. The returned
  // method must live as long as the object.
  virtual const Method* FindMethod(std::string_view name) const = 0;
};

// A set of methods looked up by name.
class MethodTable {
 public:
  MethodTable(std::initializer_list<Method> methods);
  explicit MethodTable(std::vector<Method> methods);
  const Method* Find(std::string_view name) const;

 private:
  std::vector<Method> methods_;  // sorted by name
};

// A function value, as a Go func in the data that `call` can invoke.
class Function {
 public:
  Function(std::string type_name, std::vector<ParamKind> params,
           std::function<CallResult(std::span<const Value> args)> call)
      : type_name_(std::move(type_name)), params_(std::move(params)), call_(std::move(call)) {}

  // Go's spelling, e.g. "func(int, int) int".
  const std::string& type_name() const { return type_name_; }
  const std::vector<ParamKind>& params() const { return params_; }
  CallResult Call(std::span<const Value> args) const { return call_(args); }

 private:
  std::string type_name_;
  std::vector<ParamKind> params_;
  std::function<CallResult(std::span<const Value> args)> call_;
};

}  // namespace gotemplate

#endif  // QUILLON_GOTEMPLATE_VALUE_H_
