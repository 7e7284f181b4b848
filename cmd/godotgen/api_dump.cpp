/*
 * Turns the JSON text of an engine API dump into ApiClass records. ParseApiDump parses the text
 * and hands each element of the top-level list to ReadClass, which wraps every record it meets in
 * a Reader and copies the fields out in a fixed order. All Readers of one parse share a single
 * fault string owned by ParseApiDump: while it is empty the reading goes on, and once it is set
 * every further field reads as empty. That is why the reading functions have no error returns, and
 * why the caller must look at the string before it uses a record.
 */
#include "cmd/godotgen/api_dump.h"

#include <nlohmann/json.hpp>

namespace godotgen {
namespace {

using Json = nlohmann::ordered_json;

// Reading one object of the dump: each accessor records the first fault,
// with `where` naming the object, and returns a neutral value after it, so
// a record is read straight through and checked once at the end.
class Reader {
 public:
  // Keeps a reference to the object and a pointer to the fault string, so both must outlive the
  // Reader. An element that is not an object faults here, before any field is asked for.
  Reader(const Json& object, std::string where, std::string* fault)
      : object_(object), where_(std::move(where)), fault_(fault) {
    if (!object_.is_object()) Fail("is not an object");
  }

  std::string String(const char* key) { return Field<std::string>(key, &Json::is_string, "a string"); }
  bool Bool(const char* key) { return Field<bool>(key, &Json::is_boolean, "a boolean"); }
  int64_t Int(const char* key) { return Field<int64_t>(key, &Json::is_number_integer, "an integer"); }
  const Json& Array(const char* key) { return Member(key, &Json::is_array, "an array"); }
  const Json& Object(const char* key) { return Member(key, &Json::is_object, "an object"); }

  const std::string& where() const { return where_; }
  bool failed() const { return !fault_->empty(); }
  // The first fault wins; a later one is often just a consequence of it and would hide the real
  // place.
  void Fail(const std::string& what) {
    if (fault_->empty()) *fault_ = where_ + ": " + what;
  }

 private:
  // Returns a reference, so the fallback is a static null and not a temporary. Iterating over a
  // null Json visits nothing, so loops over Array and Object need no check of their own after a
  // fault.
  const Json& Member(const char* key, bool (Json::*is)() const noexcept, const char* kind) {
    static const Json kNull;
    if (failed() || !object_.is_object()) return kNull;
    auto it = object_.find(key);
    if (it == object_.end()) {
      Fail(std::string("missing field \"") + key + "\"");
      return kNull;
    }
    if (!((*it).*is)()) {
      Fail(std::string("\"") + key + "\" is not " + kind);
      return kNull;
    }
    return *it;
  }

  template <typename T>
  T Field(const char* key, bool (Json::*is)() const noexcept, const char* kind) {
    // None of the kinds asked for accepts null, so a null here means that a fault is recorded. It
    // must not reach get, which throws on a null value; the caller gets "", false or 0 instead.
    const Json& value = Member(key, is, kind);
    return value.is_null() ? T{} : value.get<T>();
  }

  const Json& object_;
  std::string where_;
  std::string* fault_;
};

// Builds the label that begins a fault message, with indexes counted from 0. Outer "class 0 (A)",
// kind "method", index 0 and an object named "f" give "class 0 (A): method 0 (f)".
std::string Where(const std::string& outer, const char* kind, size_t index, const Json& object) {
  std::string where = outer.empty() ? "" : outer + ": ";
  where += std::string(kind) + " " + std::to_string(index);
  // The name is looked up without a Reader because the label is made before the record's Reader
  // exists, and a missing name must not count as a fault at this point.
  if (object.is_object()) {
    auto name = object.find("name");
    if (name != object.end() && name->is_string()) where += " (" + name->get<std::string>() + ")";
  }
  return where;
}

std::vector<ApiArgument> ReadArguments(Reader& owner, std::string* fault) {
  std::vector<ApiArgument> arguments;
  size_t i = 0;
  for (const Json& a : owner.Array("arguments")) {
    Reader r(a, Where(owner.where(), "argument", i++, a), fault);
    // Braces evaluate their elements from left to right, so a fault in the name is reported before
    // one in the type.
    arguments.push_back({r.String("name"), r.String("type")});
  }
  return arguments;
}

std::vector<std::pair<std::string, int64_t>> ReadNamedInts(Reader& owner, const char* key, std::string* fault) {
  std::vector<std::pair<std::string, int64_t>> values;
  // The ordered Json type keeps the members as the file lists them, and the pairs come out in that
  // order.
  for (const auto& [name, value] : owner.Object(key).items()) {
    if (!value.is_number_integer()) {
      owner.Fail(std::string("\"") + key + "\": \"" + name + "\" is not an integer");
      break;
    }
    values.emplace_back(name, value.get<int64_t>());
  }
  return values;
}

// The order of the reads decides which fault is reported when a class has several: {"name": "A"}
// lacks nearly everything, but the message names base_class, the second field read.
ApiClass ReadClass(const Json& c, size_t index, std::string* fault) {
  Reader r(c, Where("", "class", index, c), fault);
  ApiClass out;
  out.name = r.String("name");
  out.base_class = r.String("base_class");
  out.api_type = r.String("api_type");
  out.singleton = r.Bool("singleton");
  out.singleton_name = r.String("singleton_name");
  out.instanciable = r.Bool("instanciable");
  out.is_reference = r.Bool("is_reference");
  out.constants = ReadNamedInts(r, "constants", fault);
  size_t i = 0;
  for (const Json& p : r.Array("properties")) {
    Reader pr(p, Where(r.where(), "property", i++, p), fault);
    // The values are matched to ApiProperty by position, so the two must change together.
    out.properties.push_back({pr.String("name"), pr.String("type"), pr.String("getter"), pr.String("setter"),
                              pr.Int("index")});
  }
  i = 0;
  for (const Json& s : r.Array("signals")) {
    Reader sr(s, Where(r.where(), "signal", i++, s), fault);
    out.signals.push_back({sr.String("name"), ReadArguments(sr, fault)});
  }
  i = 0;
  for (const Json& m : r.Array("methods")) {
    Reader mr(m, Where(r.where(), "method", i++, m), fault);
    ApiMethod method;
    method.name = mr.String("name");
    method.return_type = mr.String("return_type");
    method.is_virtual = mr.Bool("is_virtual");
    method.has_varargs = mr.Bool("has_varargs");
    method.is_const = mr.Bool("is_const");
    method.arguments = ReadArguments(mr, fault);
    out.methods.push_back(std::move(method));
  }
  i = 0;
  for (const Json& e : r.Array("enums")) {
    Reader er(e, Where(r.where(), "enum", i++, e), fault);
    out.enums.push_back({er.String("name"), ReadNamedInts(er, "values", fault)});
  }
  return out;
}

}  // namespace

base::Result<std::vector<ApiClass>> ParseApiDump(std::string_view json) {
  Json root;
  try {
    root = Json::parse(json);
  } catch (const Json::parse_error& e) {
    // The library's message begins with a bracketed tag; what follows the first "] " is kept, and
    // a message without one is kept whole.
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 2: ..."
    if (auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
    return base::Error("api dump: " + what);
  }
  // An empty list passes and gives an empty vector.
  if (!root.is_array()) return base::Error("api dump: expected a list of classes");
  std::string fault;
  std::vector<ApiClass> classes;
  classes.reserve(root.size());
  for (size_t i = 0; i < root.size(); ++i) {
    classes.push_back(ReadClass(root[i], i, &fault));
    // Checked after every class, so that a record filled partly with empty values is never
    // returned.
    if (!fault.empty()) return base::Error("api dump: " + fault);
  }
  return classes;
}

}  // namespace godotgen
