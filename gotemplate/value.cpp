/*
 * Builds and reads the tagged values a template works on: the kind tells which union member is
 * live, and a type-erased shared pointer keeps strings, containers and owned objects alive.
 * Factories set these together, and container accessors cast the shared pointer back without a
 * check, so the caller must test the kind first. Lists and maps store non-nil elements without an
 * interface and apply the declared one on each read. Slices, substrings and map keys are views
 * sharing the same owner.
 */
#include "gotemplate/value.h"

#include <algorithm>

namespace gotemplate {

// One allocation serves a list and all slices of it; each Value carries its own offset, length and
// capacity into `items`.
struct Value::ListData {
  std::vector<Value> items;
  ElementType element;
  ~ListData();
};

struct Value::MapData {
  std::vector<std::pair<std::string, Value>> entries;  // sorted by key
  ElementType element;
  ~MapData();
};

namespace {

using Pending = std::vector<std::pair<Kind, std::shared_ptr<const void>>>;

// Moving the owner out leaves the Value's pointer null, so its own destruction later releases
// nothing. The kind must be tested because the pointer is type-erased: a string Value made by
// KeyValueAt owns a map.
void TakeNested(Kind kind, std::shared_ptr<const void>* owner, Pending* pending) {
  if ((kind == Kind::kList || kind == Kind::kMap) && *owner) pending->emplace_back(kind, std::move(*owner));
}

}  // namespace

// Containers nested thousands deep would be destroyed by as deep a
// recursion; instead each container hands its nested containers to a
// worklist and the last owner of each takes it apart in a loop.
Value::ListData::~ListData() {
  Pending pending;
  for (Value& v : items) TakeNested(v.kind_, &v.owner_, &pending);
  while (!pending.empty()) {
    auto [kind, owner] = std::move(pending.back());
    pending.pop_back();
    // Dropping `owner` here only lowers the count. Emptying a container that is still shared would
    // strip the elements its other holders read.
    if (owner.use_count() != 1) continue;  // someone else keeps it; they will destroy it
    if (kind == Kind::kList) {
      // The cast is legitimate because List and Map create the data as non-const objects. Once the
      // nested owners are taken, destroying `owner` at the end of this pass finds nothing to
      // descend into.
      auto* data = const_cast<ListData*>(static_cast<const ListData*>(owner.get()));
      for (Value& v : data->items) TakeNested(v.kind_, &v.owner_, &pending);
    } else {
      auto* data = const_cast<MapData*>(static_cast<const MapData*>(owner.get()));
      for (auto& [key, v] : data->entries) TakeNested(v.kind_, &v.owner_, &pending);
    }
  }
}

Value::MapData::~MapData() {
  // Reuse the list's worklist by moving the values into a list.
  auto list = std::make_unique<ListData>();
  // The values leave their owners in `list`, whose destructor then runs the loop above when it
  // goes out of scope.
  for (auto& [key, v] : entries) list->items.push_back(std::move(v));
}

Value Value::Nil() {
  Value v(Kind::kNil);
  v.interface_ = &kEmptyInterface;
  return v;
}

Value Value::TypedNil(std::string type_name) {
  auto name = std::make_shared<const std::string>(std::move(type_name));
  Value v(Kind::kNil);
  // A typed nil keeps its type name in the string slot, with no interface set; TypeName reads it
  // back through AsString.
  v.scalar_.s.data = name->data();
  v.scalar_.s.size = name->size();
  v.owner_ = std::move(name);
  return v;
}

Value Value::Bool(bool b) {
  Value v(Kind::kBool);
  v.scalar_.b = b;
  return v;
}

Value Value::Int(int64_t i) {
  Value v(Kind::kInt);
  v.scalar_.i = i;
  return v;
}

Value Value::Uint8(uint8_t b) {
  Value v(Kind::kUint8);
  // Widened into the integer member so that AsInt serves both integer kinds.
  v.scalar_.i = b;
  return v;
}

Value Value::Float(double f) {
  Value v(Kind::kFloat);
  v.scalar_.f = f;
  return v;
}

Value Value::Complex(std::complex<double> c) {
  Value v(Kind::kComplex);
  v.scalar_.c[0] = c.real();
  v.scalar_.c[1] = c.imag();
  return v;
}

Value Value::String(std::string s) {
  auto owned = std::make_shared<const std::string>(std::move(s));
  Value v(Kind::kString);
  // The pointer stays valid after the move below, since only the shared pointer moves and the
  // string object, with any characters stored inside it, stays where it is.
  v.scalar_.s.data = owned->data();
  v.scalar_.s.size = owned->size();
  v.owner_ = std::move(owned);
  return v;
}

Value Value::StaticString(std::string_view s) {
  Value v(Kind::kString);
  v.scalar_.s.data = s.data();
  v.scalar_.s.size = s.size();
  return v;
}

Value Value::List(std::vector<Value> items, ElementType element) {
  auto data = std::make_shared<ListData>();
  data->items = std::move(items);
  // At applies the element type's interface on reading, so the one an item arrived in is dropped.
  // A nil keeps its own, which is what marks it as a nil interface.
  for (Value& item : data->items) {
    if (item.kind_ != Kind::kNil) item.interface_ = nullptr;
  }
  data->element = std::move(element);
  Value v(Kind::kList);
  v.scalar_.list = {0, static_cast<uint32_t>(data->items.size()), static_cast<uint32_t>(data->items.size())};
  v.owner_ = std::move(data);
  return v;
}

Value Value::Map(std::vector<std::pair<std::string, Value>> entries, ElementType element) {
  auto data = std::make_shared<MapData>();
  // Stability keeps equal keys in input order, so the loop below can let the later one win: b=2,
  // a=1, b=3 sorts to a=1, b=2, b=3 and ends as a=1, b=3. Lookup's binary search relies on the
  // resulting order.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& entry : entries) {
    if (entry.second.kind_ != Kind::kNil) entry.second.interface_ = nullptr;
    if (!data->entries.empty() && data->entries.back().first == entry.first) {
      data->entries.back().second = std::move(entry.second);
    } else {
      data->entries.push_back(std::move(entry));
    }
  }
  data->element = std::move(element);
  Value v(Kind::kMap);
  v.owner_ = std::move(data);
  return v;
}

Value Value::Map(const std::map<std::string, Value>& entries, ElementType element) {
  return Map(std::vector<std::pair<std::string, Value>>(entries.begin(), entries.end()), std::move(element));
}

Value Value::Borrowed(const Object* object) {
  if (object == nullptr) return Nil();
  Value v(Kind::kObject);
  v.scalar_.object = object;
  return v;
}

Value Value::Owned(std::shared_ptr<const Object> object) {
  if (object == nullptr) return Nil();
  Value v = Borrowed(object.get());
  v.owner_ = std::move(object);
  return v;
}

Value Value::Func(std::shared_ptr<const Function> function) {
  if (function == nullptr) return Nil();
  Value v(Kind::kFunc);
  // Stored as an untyped pointer, which AsFunc casts back and Identity compares.
  v.scalar_.pointer = function.get();
  v.owner_ = std::move(function);
  return v;
}

Value Value::InInterface(const InterfaceType* iface) const {
  if (kind_ == Kind::kInvalid || (kind_ == Kind::kNil && iface == nullptr)) return *this;
  Value v = *this;
  v.interface_ = iface;
  return v;
}

Value Value::Concrete() const {
  // The order matters: a typed nil outside an interface returns here unchanged, while a nil held
  // in one becomes invalid below.
  if (interface_ == nullptr) return *this;
  if (kind_ == Kind::kNil) return Value();
  Value v = *this;
  v.interface_ = nullptr;
  return v;
}

std::string Value::TypeName() const {
  switch (kind_) {
    case Kind::kInvalid: return "<invalid>";
    case Kind::kNil: return std::string(interface_ != nullptr ? interface_->name : AsString());
    case Kind::kBool: return "bool";
    case Kind::kInt: return "int";
    case Kind::kUint8: return "uint8";
    case Kind::kFloat: return "float64";
    case Kind::kComplex: return "complex128";
    case Kind::kString: return "string";
    // Element names nest by prefix, so a list whose element type is "[]int" is named "[][]int";
    // ZeroElement peels the prefixes off again.
    case Kind::kList: return "[]" + element().name;
    case Kind::kMap: return "map[string]" + element().name;
    case Kind::kObject: return std::string(scalar_.object->type_name());
    case Kind::kFunc: return AsFunc().type_name();
  }
  return "?";
}

std::string Value::StaticTypeName() const {
  if (interface_ != nullptr) return std::string(interface_->name);
  return TypeName();
}

size_t Value::Len() const {
  switch (kind_) {
    case Kind::kString: return scalar_.s.size;
    case Kind::kList: return scalar_.list.len;
    case Kind::kMap: return static_cast<const MapData*>(owner_.get())->entries.size();
    default: return 0;
  }
}

size_t Value::Cap() const { return kind_ == Kind::kList ? scalar_.list.cap : Len(); }

// `i` counts from the start of this view and is not checked against its length; the caller must
// keep it below Len().
Value Value::At(size_t i) const {
  const auto* data = static_cast<const ListData*>(owner_.get());
  return data->items[scalar_.list.offset + i].InInterface(data->element.interface);
}

// Bounds are relative to this view and must satisfy low <= high <= max <= Cap(), as the unsigned
// subtractions would wrap otherwise. On a fresh list of four, Slice(1, 2, 3) gives offset 1,
// length 1, capacity 2.
Value Value::Slice(size_t low, size_t high, size_t max) const {
  Value v = *this;
  v.interface_ = nullptr;
  v.scalar_.list.offset = static_cast<uint32_t>(scalar_.list.offset + low);
  v.scalar_.list.len = static_cast<uint32_t>(high - low);
  v.scalar_.list.cap = static_cast<uint32_t>(max - low);
  return v;
}

// Anything that is not a list is read as a map, so other kinds must not get here.
const ElementType& Value::element() const {
  if (kind_ == Kind::kList) return static_cast<const ListData*>(owner_.get())->element;
  return static_cast<const MapData*>(owner_.get())->element;
}

std::string_view Value::KeyAt(size_t i) const { return static_cast<const MapData*>(owner_.get())->entries[i].first; }

Value Value::KeyValueAt(size_t i) const {
  Value v = StaticString(KeyAt(i));
  v.owner_ = owner_;
  return v;
}

// The copied owner keeps the characters alive. The range is not checked, so pos + n must stay
// within the string.
Value Value::Substr(size_t pos, size_t n) const {
  Value v = *this;
  v.interface_ = nullptr;
  v.scalar_.s.data += pos;
  v.scalar_.s.size = n;
  return v;
}

Value Value::ValueAt(size_t i) const {
  const auto* data = static_cast<const MapData*>(owner_.get());
  return data->entries[i].second.InInterface(data->element.interface);
}

Value Value::Lookup(std::string_view key) const {
  const auto* data = static_cast<const MapData*>(owner_.get());
  auto it = std::lower_bound(data->entries.begin(), data->entries.end(), key,
                             [](const auto& entry, std::string_view k) { return entry.first < k; });
  // The search stops at the first key not less than `key`, which may be a different one, so
  // equality is tested too.
  if (it == data->entries.end() || it->first != key) return Value();
  return it->second.InInterface(data->element.interface);
}

Value Value::ZeroElement() const {
  const ElementType& e = element();
  const std::string& name = e.name;
  // Tested before the names, so an interface element type always yields a nil in that interface,
  // whatever it is called.
  if (e.interface != nullptr) return Nil().InInterface(e.interface);
  if (name == "string") return StaticString("");
  if (name == "int") return Int(0);
  if (name == "bool") return Bool(false);
  if (name == "float64") return Float(0);
  if (name == "uint8") return Uint8(0);
  if (name.starts_with("[]")) return List({}, ElementType{name.substr(2), nullptr});
  if (name.starts_with("map[string]")) {
    // The prefix "map[string]" is 11 characters long, so "map[string]int" leaves "int" as the
    // element type.
    return Map(std::vector<std::pair<std::string, Value>>{}, ElementType{name.substr(11), nullptr});
  }
  return TypedNil(name);  // a pointer type
}

std::string_view ParamTypeName(ParamKind kind) {
  switch (kind) {
    case ParamKind::kBool: return "bool";
    case ParamKind::kInt: return "int";
    case ParamKind::kFloat: return "float64";
    case ParamKind::kString: return "string";
    case ParamKind::kAny: return "interface {}";
  }
  return "?";
}

MethodTable::MethodTable(std::initializer_list<Method> methods) : MethodTable(std::vector<Method>(methods)) {}

MethodTable::MethodTable(std::vector<Method> methods) : methods_(std::move(methods)) {
  // Find's binary search needs this order. Names should be unique: the sort is not stable, so
  // which of two equal names is found is unspecified.
  std::sort(methods_.begin(), methods_.end(), [](const Method& a, const Method& b) { return a.name < b.name; });
}

const Method* MethodTable::Find(std::string_view name) const {
  auto it = std::lower_bound(methods_.begin(), methods_.end(), name,
                             [](const Method& m, std::string_view n) { return m.name < n; });
  if (it == methods_.end() || it->name != name) return nullptr;
  // Points into the table's own storage, so it must not be used after the table is gone.
  return &*it;
}

}  // namespace gotemplate
