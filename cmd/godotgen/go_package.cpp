/*
 * Turns the parsed engine API into the model of a Go package that a code template reads: classes,
 * enumerations, constants, signals, methods and the C and Go pieces of the call helpers. The
 * accessors near the top hand that model out through method tables and lists of pointers, while
 * Builder further down fills it. Builder first settles names, since they all compete in one
 * package scope, and then builds in passes over the classes: types, enum values and constants,
 * signals, and methods last. The passes share the name maps and the scope, so changing their order
 * changes which of two clashing names gets its first choice. Call helpers pile up while methods
 * are built and move into the package at the end.
 */
#include "cmd/godotgen/go_package.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "cmd/godotgen/engine_types.h"
#include "cmd/godotgen/naming.h"

namespace godotgen {

using gotemplate::Bind;

// The table is a function-local static, built on the first call and returned by reference from
// then on, so every object of the type shares it. The tables below work the same way. The strings
// are looked up apart from the C++ names, so renaming a member function leaves the name in its
// table as it was.
const gotemplate::MethodTable& GoConst::TemplateMethods() {
  static const gotemplate::MethodTable t = {Bind("Name", &GoConst::Name), Bind("EngineName", &GoConst::EngineName),
                                            Bind("Value", &GoConst::Value)};
  return t;
}

const gotemplate::MethodTable& GoEnum::TemplateMethods() {
  static const gotemplate::MethodTable t = {Bind("Name", &GoEnum::Name), Bind("EngineName", &GoEnum::EngineName),
                                            Bind("Values", &GoEnum::Values)};
  return t;
}

const gotemplate::MethodTable& GoParam::TemplateMethods() {
  static const gotemplate::MethodTable t = {Bind("Name", &GoParam::Name), Bind("Type", &GoParam::Type)};
  return t;
}

const gotemplate::MethodTable& GoMethod::TemplateMethods() {
  static const gotemplate::MethodTable t = {
      Bind("Name", &GoMethod::Name),           Bind("EngineName", &GoMethod::EngineName),
      Bind("Params", &GoMethod::Params),       Bind("ParamList", &GoMethod::ParamList),
      Bind("Result", &GoMethod::Result),       Bind("BindVar", &GoMethod::BindVar),
      Bind("Call", &GoMethod::Call),           Bind("Notes", &GoMethod::Notes),
      Bind("KeptAlive", &GoMethod::KeptAlive)};
  return t;
}

const gotemplate::MethodTable& GoClass::TemplateMethods() {
  static const gotemplate::MethodTable t = {
      Bind("Name", &GoClass::Name),
      Bind("EngineName", &GoClass::EngineName),
      Bind("Base", &GoClass::Base),
      Bind("EngineBase", &GoClass::EngineBase),
      Bind("Interface", &GoClass::Interface),
      Bind("AsMethod", &GoClass::AsMethod),
      Bind("FileName", &GoClass::FileName),
      Bind("IsReference", &GoClass::IsReference),
      Bind("Constructor", &GoClass::Constructor),
      Bind("Singleton", &GoClass::Singleton),
      Bind("SingletonName", &GoClass::SingletonName),
      Bind("SingletonVar", &GoClass::SingletonVar),
      Bind("EditorOnly", &GoClass::EditorOnly),
      Bind("HandWrittenType", &GoClass::HandWrittenType),
      Bind("UsesGdnative", &GoClass::UsesGdnative),
      Bind("Enums", &GoClass::Enums),
      Bind("Constants", &GoClass::Constants),
      Bind("Signals", &GoClass::Signals),
      Bind("Methods", &GoClass::Methods),
      Bind("Binds", &GoClass::Binds)};
  return t;
}

const gotemplate::MethodTable& ShapeArg::TemplateMethods() {
  static const gotemplate::MethodTable t = {
      Bind("Name", &ShapeArg::Name),       Bind("GoType", &ShapeArg::GoType),   Bind("ToC", &ShapeArg::ToC),
      Bind("CParams", &ShapeArg::CParams), Bind("CSlot", &ShapeArg::CSlot),     Bind("CBefore", &ShapeArg::CBefore),
      Bind("CAfter", &ShapeArg::CAfter),   Bind("IsObject", &ShapeArg::IsObject)};
  return t;
}

const gotemplate::MethodTable& GoShape::TemplateMethods() {
  static const gotemplate::MethodTable t = {
      Bind("Name", &GoShape::Name),         Bind("CName", &GoShape::CName),       Bind("Args", &GoShape::Args),
      Bind("GoResult", &GoShape::GoResult), Bind("GoReturn", &GoShape::GoReturn), Bind("CResult", &GoShape::CResult),
      Bind("CSlotType", &GoShape::CSlotType), Bind("CReturn", &GoShape::CReturn)};
  return t;
}

const gotemplate::MethodTable& GoClassFile::TemplateMethods() {
  static const gotemplate::MethodTable t = {Bind("Classes", &GoClassFile::Classes),
                                            Bind("UsesGdnative", &GoClassFile::UsesGdnative)};
  return t;
}

// One class that uses the package is enough, and a file without classes answers false. Go refuses
// both a missing import and an unused one, so the answer has to be exact in both directions.
bool GoClassFile::UsesGdnative() const {
  for (const GoClass* c : classes_) {
    if (c->UsesGdnative()) return true;
  }
  return false;
}

const gotemplate::MethodTable& GoPackage::TemplateMethods() {
  static const gotemplate::MethodTable t = {
      Bind("Source", &GoPackage::Source), Bind("Classes", &GoPackage::Classes), Bind("Shapes", &GoPackage::Shapes),
      Bind("GlobalEnums", &GoPackage::GlobalEnums), Bind("GlobalConstants", &GoPackage::GlobalConstants),
      Bind("ShapesUseGdnative", &GoPackage::ShapesUseGdnative)};
  return t;
}

namespace {

// The pointers keep the order of the items and point into the vector itself, so they last only
// until it grows, moves its elements or goes away. Take them once the model is finished.
template <typename T>
std::vector<const T*> Pointers(const std::vector<T>& items) {
  std::vector<const T*> out;
  out.reserve(items.size());
  for (const T& item : items) out.push_back(&item);
  return out;
}

// Overload resolution prefers this more specialised form for vectors of unique_ptr, so the caller
// gets the objects and not pointers to their owners. These objects stay where they are when the
// vector grows; ownership remains with the vector.
template <typename T>
std::vector<const T*> Pointers(const std::vector<std::unique_ptr<T>>& items) {
  std::vector<const T*> out;
  out.reserve(items.size());
  for (const auto& item : items) out.push_back(item.get());
  return out;
}

}  // namespace

// Each accessor from here on makes a new vector of borrowed pointers on every call; the object it
// is called on still owns what they point to.
std::vector<const GoConst*> GoEnum::Values() const { return Pointers(values_); }
std::vector<const GoParam*> GoMethod::Params() const { return Pointers(params_); }
std::vector<const GoEnum*> GoClass::Enums() const { return Pointers(enums_); }
std::vector<const GoConst*> GoClass::Constants() const { return Pointers(constants_); }
std::vector<const GoConst*> GoClass::Signals() const { return Pointers(signals_); }
std::vector<const GoMethod*> GoClass::Methods() const { return Pointers(methods_); }
std::vector<const ShapeArg*> GoShape::Args() const { return Pointers(args_); }
std::vector<const GoClass*> GoPackage::Classes() const { return Pointers(classes_); }
std::vector<const GoShape*> GoPackage::Shapes() const { return Pointers(shapes_); }
std::vector<const GoEnum*> GoPackage::GlobalEnums() const { return Pointers(global_enums_); }
std::vector<const GoConst*> GoPackage::GlobalConstants() const { return Pointers(global_constants_); }

// Searches the Go text of the helpers for the package's name. The return expression is searched
// and not the result type, because a packed result converts through gdnative.Variant in that
// expression; object arguments have the type objRef and so don't count.
bool GoPackage::ShapesUseGdnative() const {
  for (const auto& shape : shapes_) {
    if (shape->go_return_.find("gdnative.") != std::string::npos) return true;
    for (const ShapeArg& a : shape->args_) {
      if (a.go_type_.find("gdnative.") != std::string::npos) return true;
    }
  }
  return false;
}

std::vector<const GoMethod*> GoClass::Binds() const {
  std::vector<const GoMethod*> out;
  for (const GoMethod& m : methods_) {
    if (!m.bind_var_.empty()) out.push_back(&m);
  }
  return out;
}

// Joins name and type pairs as a Go signature wants them, for example "track int64, mode
// TimerProcessMode". No parameters give an empty string.
std::string GoMethod::ParamList() const {
  std::string out;
  for (const GoParam& p : params_) {
    if (!out.empty()) out += ", ";
    out += p.name_ + " " + p.type_;
  }
  return out;
}

namespace {

// Every `$` is replaced and there is no escape for a literal one. "const char *a$, int a$n" with
// "2" becomes "const char *a2, int a2n", so a suffix such as n can follow the number directly.
std::string Replace(std::string_view pattern, std::string_view with) {
  std::string out;
  for (char c : pattern) {
    if (c == '$') {
      out += with;
    } else {
      out += c;
    }
  }
  return out;
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// A Go string literal of an engine name, which is plain ASCII.
std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The name a class goes by in Go before clashes: its engine name without
// leading underscores (`_OS` -> `OS`).
std::string PlainName(std::string_view engine_name) {
  // A name made of underscores alone is kept whole, since stripping it would leave no name at all.
  size_t start = engine_name.find_first_not_of('_');
  return std::string(start == std::string_view::npos ? engine_name : engine_name.substr(start));
}

// Methods whose arguments the engine reads otherwise than through
// ptrcall's pointers (a script reference held by value); Object.Call
// reaches them.
bool LeftToDynamicCalls(std::string_view class_name, std::string_view method) {
  // The test is on the class that declares the method, so a method of the same name declared by
  // another class is still generated.
  return class_name == "Object" && (method == "get_script" || method == "set_script");
}

// How one argument or result travels, as the dump names its type.
struct TypeUse {
  // Null until Resolve has found the type; a TypeUse from a successful Resolve has it set, and the
  // code below dereferences it without a check.
  const EngineType* travel = nullptr;
  std::string go_type;            // in the Go signature
  const ApiClass* object = nullptr;  // for objects
  std::string object_go;          // the class's Go type
  std::string object_interface;   // the class's interface
};

// Holds the state of one build. It keeps references to the API and the hand-written names, and
// pointers to the API's classes, so both must outlive it. Build may run once per Builder: names
// stay taken afterwards, and moving the helpers out leaves null entries in shapes_ that ShapeFor
// would dereference.
class Builder {
 public:
  Builder(const std::vector<ApiClass>& api, const HandWritten& hand_written)
      : api_(api), hand_written_(hand_written) {}

  base::Result<std::unique_ptr<GoPackage>> Build(std::string source);

 private:
  struct ClassNames {
    // `plain` is the stem for names derived from the class (members, constructor, bind variables),
    // while `type` is what the package scope granted and may differ from it after a clash. Code
    // that refers to the Go type must use `type`.
    std::string plain, type, interface;
    bool hand_written = false;
  };

  void NameClasses();
  void NameEnums();
  // Fills in the class's own names and its base; enums, constants, signals and methods are added
  // by later passes of Build.
  base::Status BuildClass(const ApiClass& c, GoClass* out);
  base::Result<TypeUse> Resolve(const std::string& type) const;
  // `enums` names the enumeration an integer argument takes, by index.
  base::Status BuildMethod(const ApiClass& c, const ApiMethod& m, const std::map<size_t, std::string>& enums,
                           NameScope& methods, GoClass* out);
  std::string ShapeFor(const TypeUse& result, const std::vector<TypeUse>& args);
  std::string EnumName(const std::string& reference) const;
  void NoteMemberNames();
  std::string TakeMember(const std::string& plain, const std::string& member);
  // By method name, then argument index: the enumeration ("enum.Node::PauseMode").
  using EnumArgs = std::map<std::string, std::map<size_t, std::string>>;
  EnumArgs EnumArguments(const ApiClass& c) const;

  const std::vector<ApiClass>& api_;
  const HandWritten& hand_written_;
  // Build creates package->classes_ in this same order and later pairs the two lists by index, so
  // neither may be reordered or filtered on its own.
  std::vector<const ApiClass*> classes_;  // in Go-name order, GlobalConstants left out
  const ApiClass* globals_ = nullptr;
  // Holds GlobalConstants too, unlike classes_ and names_, which is why Resolve has to rule it out
  // before it looks in names_.
  std::map<std::string, const ApiClass*> by_name_;
  std::map<std::string, ClassNames> names_;
  std::map<std::string, std::string> enums_;  // "enum.Node::PauseMode" -> "NodePauseMode"
  // The part of enums_ that Build writes out as types of their own at package level.
  std::map<std::string, std::string> global_enums_;  // reference -> name, for enums of no class
  // The single scope for package-level Go names. Whoever takes a name first has the first claim to
  // it, so the order of the Take calls is part of the output.
  NameScope package_;
  // Keyed by the codes of the result and the arguments. The ordered map also fixes the order in
  // which the helpers are written, so the same dump gives the same output.
  std::map<std::string, std::unique_ptr<GoShape>> shapes_;
  // How many names of the package would be each name once every class
  // member has dropped its repeated prefix: a short name wanted twice is
  // not taken.
  std::map<std::string, int, std::less<>> wanted_;
};

// A class member's Go name (an enum type, an enum value, a constant) is the
// class's name and then the member's; when the member's own name begins
// with the class's name, letters compared regardless of case, followed by a
// capital letter, that beginning is dropped instead of written twice:
// Timer + TimerProcessMode = TimerProcessMode, UPNP + UpnpResultSuccess =
// UPNPResultSuccess. `Short` gives that name, or "" when the member repeats
// nothing.
std::string Short(const std::string& plain, const std::string& member) {
  // A member no longer than the class name has nothing left after the prefix, and this check also
  // keeps the indexing below in range.
  if (member.size() <= plain.size()) return "";
  for (size_t i = 0; i < plain.size(); ++i) {
    // The casts matter: std::tolower is undefined for a negative char other than EOF.
    if (std::tolower(static_cast<unsigned char>(plain[i])) != std::tolower(static_cast<unsigned char>(member[i]))) {
      return "";
    }
  }
  // The capital marks a word boundary: with the class Timer, TimerProcessMode repeats the name,
  // but a member Timersync does not, because its next letter is a small s.
  const char next = member[plain.size()];
  return next >= 'A' && next <= 'Z' ? plain + member.substr(plain.size()) : "";
}

// The values of a class's constants that are not also enum values.
bool IsEnumValue(const ApiClass& c, const std::string& name) {
  // Matching is by engine name alone, over all enums of the class. It mirrors the enum_values
  // check in Build, so a constant counted here is one that Build will write.
  for (const ApiEnum& e : c.enums) {
    for (const auto& value : e.values) {
      if (value.first == name) return true;
    }
  }
  return false;
}

// Fills the class maps and takes the type names in three rounds: singletons, then types, then
// interfaces. On a clash the earlier round has the first claim. The pointers stored here point
// into api_.
void Builder::NameClasses() {
  for (const ApiClass& c : api_) {
    by_name_[c.name] = &c;
    if (c.name == "GlobalConstants") {
      globals_ = &c;
      continue;
    }
    classes_.push_back(&c);
  }
  std::sort(classes_.begin(), classes_.end(), [](const ApiClass* a, const ApiClass* b) {
    // The full name breaks ties between classes such as `_OS` and `OS`, whose plain names are
    // equal. std::sort is not stable, so without it their order, and with it their Go names, would
    // not be fixed.
    return std::pair(PlainName(a->name), a->name) < std::pair(PlainName(b->name), b->name);
  });
  for (const ApiClass* c : classes_) {
    // Taken ahead of the types so that a class with the same name as its singleton is the one to
    // give way. BuildClass later writes this plain name without asking the scope again.
    if (c->singleton) package_.Take(PlainName(c->singleton_name));
  }
  for (const ApiClass* c : classes_) names_[c->name].plain = PlainName(c->name);
  for (const ApiClass* c : classes_) {
    ClassNames& names = names_[c->name];
    const auto& hand = hand_written_.package_names;
    names.hand_written = std::find(hand.begin(), hand.end(), names.plain) != hand.end();
    // The name of a hand-written type is already reserved in the scope by Build. Taking it would
    // treat the class as clashing with its own Go type, so it is used directly.
    names.type = names.hand_written ? names.plain : package_.Take(names.plain);
  }
  // A separate loop, after all types: given classes Foo and FooClass, the type FooClass gets its
  // name before the interface of Foo asks for the same one.
  for (const ApiClass* c : classes_) names_[c->name].interface = package_.Take(names_[c->name].plain + "Class");
}

// The Go name of an enumeration of no class, before clashes:
// `enum.Variant::Type` -> VariantType, `enum.Error` -> Error.
std::string LooseEnumName(const std::string& type) {
  // Drops the five characters of "enum.", which callers have checked for. The rest is either a
  // bare name or an owner and a name joined by "::".
  std::string words = type.substr(5);
  size_t sep = words.find("::");
  if (sep == std::string::npos) return CamelCase(words);
  return CamelCase(PlainName(words.substr(0, sep))) + CamelCase(words.substr(sep + 2));
}

// Class enumerations by their class, then the enumerations the dump names
// without a class of that name (`enum.Error`, `enum.Variant::Type`).
void Builder::NameEnums() {
  // TakeMember consults wanted_, so NoteMemberNames must have run before this. The keys have the
  // same form as the type names in the dump, which lets EnumName look a type up directly.
  for (const ApiClass* c : classes_) {
    for (const ApiEnum& e : c->enums) {
      enums_["enum." + c->name + "::" + e.name] = TakeMember(names_[c->name].plain, CamelCase(e.name));
    }
  }
  // The set removes repeats, so each reference takes one name however many methods use it, and its
  // sorted order makes the outcome of clashes repeatable.
  std::set<std::string> loose;
  auto note = [&](const std::string& type) {
    // rfind with position 0 matches at the start only, so this is a prefix test. Class
    // enumerations are in enums_ already and are passed over.
    if (type.rfind("enum.", 0) == 0 && enums_.find(type) == enums_.end()) loose.insert(type);
  };
  for (const ApiClass* c : classes_) {
    for (const ApiMethod& m : c->methods) {
      note(m.return_type);
      for (const ApiArgument& a : m.arguments) note(a.type);
    }
  }
  for (const std::string& type : loose) global_enums_[type] = enums_[type] = package_.Take(LooseEnumName(type));
}

// Counts the names that compete with the short names of class members:
// every member's name as it would be written, and the names taken after the
// members' (the enumerations of no class, constructors, global constants,
// signal names), which take their own names whatever the members do.
void Builder::NoteMemberNames() {
  // Each member is counted under the one name it would like best. For Timer, the enum value
  // TimerProcessIdle and the constant ProcessIdle both come out as TimerProcessIdle, so that name
  // counts 2 and the enum value is written as TimerTimerProcessIdle.
  auto want = [&](const std::string& plain, const std::string& member) {
    std::string shorter = Short(plain, member);
    ++wanted_[shorter.empty() ? plain + member : shorter];
  };
  for (const ApiClass* c : classes_) {
    const std::string& plain = names_.at(c->name).plain;
    for (const ApiEnum& e : c->enums) {
      want(plain, CamelCase(e.name));
      for (const auto& value : e.values) want(plain, CamelCase(value.first));
    }
    for (const auto& constant : c->constants) {
      // Counting a constant that repeats an enum value would make the value compete with itself
      // and lose its short name.
      if (!IsEnumValue(*c, constant.first)) want(plain, CamelCase(constant.first));
    }
    // This condition and the spelling of the names here and in the signal line must match what
    // BuildClass and Build take later; otherwise a short name could be given away that a
    // constructor or signal still needs.
    if (c->instanciable && !c->singleton) ++wanted_["New" + plain];
    for (const ApiSignal& signal : c->signals) ++wanted_[plain + "Signal" + CamelCase(signal.name)];
  }
  if (globals_ != nullptr) {
    for (const auto& constant : globals_->constants) ++wanted_[CamelCase(constant.first)];
  }
  // The class enumerations are collected afresh because enums_ is still empty: NameEnums fills it,
  // and it needs these counts first.
  std::set<std::string> class_enums, loose;
  for (const ApiClass* c : classes_) {
    for (const ApiEnum& e : c->enums) class_enums.insert("enum." + c->name + "::" + e.name);
  }
  auto note = [&](const std::string& type) {
    if (type.rfind("enum.", 0) == 0 && class_enums.count(type) == 0) loose.insert(type);
  };
  for (const ApiClass* c : classes_) {
    for (const ApiMethod& m : c->methods) {
      note(m.return_type);
      for (const ApiArgument& a : m.arguments) note(a.type);
    }
  }
  for (const std::string& type : loose) ++wanted_[LooseEnumName(type)];
}

// Takes the Go name of a class member: the short name when the member
// repeats the class's name and nothing else in the package wants or has
// that name, the class's name and the member's otherwise.
std::string Builder::TakeMember(const std::string& plain, const std::string& member) {
  std::string shorter = Short(plain, member);
  if (!shorter.empty() && !package_.Has(shorter)) {
    auto it = wanted_.find(shorter);
    // A count of 1 is the member's own entry from NoteMemberNames, so nobody else wants the name.
    // The Has check above covers names already in the scope, such as types and hand-written
    // functions.
    if (it != wanted_.end() && it->second == 1) return package_.Take(shorter);
  }
  return package_.Take(plain + member);
}

// The integer arguments of a class's methods that the dump ties to an
// enumeration: the value argument of a setter whose getter returns the
// enumeration, and an argument named as an enumeration of the class or of a
// base class (format for Image::Format), the nearest class first. A setter
// and its getter pair up as a property of the class names them, or by
// name: set_x and get_x or is_x, the getter taking the setter's arguments
// but the last.
Builder::EnumArgs Builder::EnumArguments(const ApiClass& c) const {
  // Covers the methods this class declares, not inherited ones, so a setter pairs with a getter of
  // the same class.
  std::map<std::string, const ApiMethod*> methods;
  for (const ApiMethod& m : c.methods) methods[m.name] = &m;
  auto find = [&](const std::string& name) -> const ApiMethod* {
    auto it = methods.find(name);
    return it == methods.end() ? nullptr : it->second;
  };
  // Accepts a pair when the getter returns a known enumeration and the setter takes the getter's
  // arguments plus a final int. For example set_track_mode(track, mode) fits is_track_mode(track),
  // and argument 1 gets the enumeration. Acceptance also guarantees that the setter has a last
  // argument, which the index computations below rely on.
  auto pairs = [&](const ApiMethod* setter, const ApiMethod* getter) {
    if (setter == nullptr || getter == nullptr || getter->return_type.rfind("enum.", 0) != 0) return false;
    if (EnumName(getter->return_type).empty()) return false;
    if (setter->arguments.size() != getter->arguments.size() + 1 || setter->arguments.back().type != "int") {
      return false;
    }
    for (size_t i = 0; i < getter->arguments.size(); ++i) {
      if (setter->arguments[i].type != getter->arguments[i].type) return false;
    }
    return true;
  };
  EnumArgs out;
  for (const ApiProperty& p : c.properties) {
    const ApiMethod* setter = find(p.setter);
    const ApiMethod* getter = find(p.getter);
    // A property with an index passes it as the first argument, so its accessors serve several
    // properties and say nothing certain about one. Such a pair can still match by name below.
    if (p.index == -1 && pairs(setter, getter)) out[setter->name][setter->arguments.size() - 1] = getter->return_type;
  }
  for (const ApiMethod& m : c.methods) {
    // Setters already settled by a property are skipped, so the property's pairing wins over the
    // one by name.
    if (m.name.rfind("set_", 0) != 0 || out.count(m.name) != 0) continue;
    // get_ is tried first and the first fitting getter ends the search; a get_ method that does
    // not fit still leaves is_ to be tried.
    for (const char* prefix : {"get_", "is_"}) {
      const ApiMethod* getter = find(prefix + m.name.substr(4));
      if (pairs(&m, getter)) {
        out[m.name][m.arguments.size() - 1] = getter->return_type;
        break;
      }
    }
  }
  std::map<std::string, std::string> named;  // "Format" -> "enum.Image::Format", the nearest class's
  for (const ApiClass* k = &c; k != nullptr;) {
    // emplace keeps the entry that is already there. As the walk goes from the class to its bases,
    // an enumeration of the class hides one of the same name further up.
    for (const ApiEnum& e : k->enums) named.emplace(CamelCase(e.name), "enum." + k->name + "::" + e.name);
    auto base = by_name_.find(k->base_class);
    // The walk ends at a base name that is not in the map, as with the root class, which has none.
    k = base == by_name_.end() ? nullptr : base->second;
  }
  for (const ApiMethod& m : c.methods) {
    for (size_t i = 0; i < m.arguments.size(); ++i) {
      if (m.arguments[i].type != "int") continue;
      auto e = named.find(CamelCase(m.arguments[i].name));
      // emplace again, so an enumeration found through a getter is not overwritten. As an example,
      // Timer's argument pause_mode becomes PauseMode, is found among the enums of the base Node,
      // and gives the Go type NodePauseMode.
      if (e != named.end() && !EnumName(e->second).empty()) out[m.name].emplace(i, e->second);
    }
  }
  return out;
}

// Returns an empty string for a reference that NameEnums did not record; callers use that as the
// test for an unknown enumeration.
std::string Builder::EnumName(const std::string& reference) const {
  auto it = enums_.find(reference);
  return it == enums_.end() ? "" : it->second;
}

// Tries built-in types, then enumerations, then classes. It reads the maps filled by NameClasses
// and NameEnums, so it gives complete answers only after both.
base::Result<TypeUse> Builder::Resolve(const std::string& type) const {
  TypeUse use;
  if (const EngineType* builtin = FindEngineType(type)) {
    use.travel = builtin;
    use.go_type = std::string(builtin->go_type);
    return use;
  }
  if (type.rfind("enum.", 0) == 0) {
    use.travel = &EnumTravel();
    use.go_type = EnumName(type);
    return use;
  }
  auto it = by_name_.find(type);
  // GlobalConstants is a holder of constants in the dump and has no entry in names_, so as a type
  // it counts as unknown.
  if (it != by_name_.end() && it->second != globals_) {
    use.travel = &ObjectTravel();
    use.object = it->second;
    use.object_go = names_.at(type).type;
    use.object_interface = names_.at(type).interface;
    // The pointer form is meant for results. BuildMethod uses the interface for parameters.
    use.go_type = "*" + use.object_go;
    return use;
  }
  return base::Error("unknown type \"" + type + "\"");
}

// The call helper for a signature, made on first use. Enumerations travel
// as integers, and all objects alike.
std::string Builder::ShapeFor(const TypeUse& result, const std::vector<TypeUse>& args) {
  // Signatures that travel alike share one helper. A Vector2 result with one Vector2 argument has
  // the key "Vector2_Vector2", the Go name ptrcallVector2OfVector2 and the C name
  // quillon_ptrcall_Vector2_Vector2.
  const EngineType& r = *result.travel;
  std::string key = std::string(r.code);
  std::vector<const EngineType*> travels;
  for (const TypeUse& a : args) {
    // An enumeration argument uses the helper for int. A result keeps its own travel, because it
    // is read back differently.
    const EngineType* t = a.travel->kind == TravelKind::kEnum ? FindEngineType("int") : a.travel;
    travels.push_back(t);
    key += "_" + std::string(t->code);
  }
  auto found = shapes_.find(key);
  if (found != shapes_.end()) return found->second->name_;

  auto shape = std::make_unique<GoShape>();
  shape->name_ = "ptrcall" + std::string(r.code);
  if (!travels.empty()) shape->name_ += "Of";
  for (const EngineType* t : travels) shape->name_ += std::string(t->code);
  shape->c_name_ = "quillon_ptrcall_" + key;
  for (size_t i = 0; i < travels.size(); ++i) {
    const EngineType& t = *travels[i];
    const std::string n = std::to_string(i);
    // One argument in pieces: its Go declaration, the Go expression that passes it, its C
    // parameters, the C statements around the call, and the pointer the engine reads. Replace puts
    // the index into the names so that the arguments of one helper cannot collide.
    ShapeArg a;
    a.name_ = "a" + n;
    a.go_type_ = std::string(t.go_type);
    const std::string c_type(t.c_type);
    switch (t.kind) {
      case TravelKind::kScalar:
        a.to_c_ = "C." + std::string(c_type == "bool" ? "bool" : c_type) + "(a" + n + ")";
        a.c_params_ = c_type + " a" + n;
        // The engine gets pointers to argument values, so the slot of a plain value is the address
        // of the C parameter.
        a.c_slot_ = "&a" + n;
        break;
      case TravelKind::kText: {
        // The text crosses as two C arguments, bytes and length, so this one expression fills both
        // parameters declared on the next line. A NodePath needs the conversion to string first.
        a.to_c_ = Replace(t.engine == "String" ? "chars(a$), C.int(len(a$))" : "chars(string(a$)), C.int(len(a$))", n);
        a.c_params_ = Replace("const char *a$, int a$n", n);
        const char* make = t.engine == "String" ? "quillon_string" : "quillon_node_path";
        a.c_before_.push_back(Replace(c_type + " s$ = " + make + "(api, a$, a$n);", n));
        a.c_slot_ = "&s" + n;
        // The engine value is made inside the helper for this call, so the helper has to destroy
        // it afterwards; the statement pairs with the one in c_before_.
        a.c_after_.push_back(Replace("go_godot_" + std::string(t.c_destroy) + "(api, &s$);", n));
        break;
      }
      case TravelKind::kObject:
        // Replaces the class-specific type with a common reference, which is what lets methods on
        // different classes share a helper.
        a.go_type_ = "objRef";
        a.to_c_ = Replace("C.uintptr_t(uintptr(a$.p)), C.int64_t(a$.id)", n);
        a.c_params_ = Replace("uintptr_t a$, int64_t a$id", n);
        // No address-of here: the parameter already holds the object's address, and that is what
        // the engine expects in the slot.
        a.c_slot_ = "(const void *)a" + n;
        a.is_object_ = true;
        break;
      case TravelKind::kBytes:
        // Reinterprets the Go value's memory as the C type, so the two types must agree in size
        // and layout.
        a.to_c_ = "*(*C." + c_type + ")(unsafe.Pointer(&a" + n + "))";
        a.c_params_ = c_type + " a" + n;
        a.c_slot_ = "&a" + n;
        break;
      case TravelKind::kPacked:
        a.to_c_ = "variantC(" + std::string(t.go_new_variant) + "(a" + n + "))";
        a.c_params_ = "godot_variant a" + n;
        // The value crosses as a variant, and the C side takes the real container out of it before
        // the call.
        a.c_before_.push_back(
            Replace(c_type + " h$ = go_godot_variant_" + std::string(t.c_from_variant) + "(api, &a$);", n));
        a.c_slot_ = "&h" + n;
        // Both the container and the variant that carried it belong to the helper, so both are
        // destroyed after the call.
        a.c_after_.push_back(Replace("go_godot_" + std::string(t.c_destroy) + "(api, &h$);", n));
        a.c_after_.push_back(Replace("go_godot_variant_destroy(api, &a$);", n));
        break;
      // Enumeration arguments were turned into int above, so they don't arrive here.
      case TravelKind::kVoid:
      case TravelKind::kEnum:
        break;
    }
    shape->args_.push_back(std::move(a));
  }
  const std::string c_type(r.c_type);
  switch (r.kind) {
    case TravelKind::kVoid:
      // The slot type and the return pieces stay empty, as there is no value to bring back.
      shape->c_result_ = "void";
      break;
    case TravelKind::kScalar:
      shape->c_result_ = shape->c_slot_type_ = c_type;
      shape->c_return_ = {"return r;"};
      shape->go_result_ = std::string(r.go_type);
      shape->go_return_ = shape->go_result_ + "(r)";
      break;
    case TravelKind::kEnum:
      // The engine writes an enumeration as a C int: the slot's low half.
      shape->c_result_ = shape->c_slot_type_ = "int64_t";
      // The inner cast drops the upper half of the slot and the outer one extends the sign: a low
      // half of 0xFFFFFFFF comes back as -1 and not as 4294967295.
      shape->c_return_ = {"return (int64_t)(int32_t)r;"};
      shape->go_result_ = "int64";
      shape->go_return_ = "int64(r)";
      break;
    case TravelKind::kText:
      shape->c_slot_type_ = c_type;
      // Both text types return to Go as a godot_string, even though the slot has the engine's own
      // type.
      shape->c_result_ = "godot_string";
      if (r.engine == "String") {
        shape->c_return_ = {"return r;"};
        shape->go_result_ = "string";
        shape->go_return_ = "goString(r)";
      } else {
        // The path is converted to a string and then destroyed in C, so that only the string
        // crosses. The destroy has to come after the conversion, which still reads the path.
        shape->c_return_ = {"godot_string s = go_godot_node_path_as_string(api, &r);",
                            "go_godot_node_path_destroy(api, &r);", "return s;"};
        shape->go_result_ = "gdnative.NodePath";
        shape->go_return_ = "gdnative.NodePath(goString(r))";
      }
      break;
    case TravelKind::kObject:
      // The helper returns a bare pointer for objects of all classes; BuildMethod wraps it in the
      // Go type of the particular method.
      shape->c_result_ = shape->c_slot_type_ = "void *";
      shape->c_return_ = {"return r;"};
      shape->go_result_ = "unsafe.Pointer";
      shape->go_return_ = "r";
      break;
    case TravelKind::kBytes:
      shape->c_result_ = shape->c_slot_type_ = c_type;
      shape->c_return_ = {"return r;"};
      shape->go_result_ = std::string(r.go_type);
      shape->go_return_ = "*(*" + shape->go_result_ + ")(unsafe.Pointer(&r))";
      break;
    case TravelKind::kPacked:
      shape->c_slot_type_ = c_type;
      shape->c_result_ = "godot_variant";
      // The container is put into a variant and the helper's own value is destroyed before the
      // return, so what crosses to Go is the variant alone.
      shape->c_return_ = {"godot_variant v;", "go_godot_variant_" + std::string(r.c_to_variant) + "(api, &v, &r);",
                          "go_godot_" + std::string(r.c_destroy) + "(api, &r);", "return v;"};
      shape->go_result_ = std::string(r.go_type);
      shape->go_return_ = "fromVariant(r, (*gdnative.Variant)." + std::string(r.go_as) + ")";
      break;
  }
  // Copied out first, because the shape pointer is null after the move.
  std::string name = shape->name_;
  shapes_[key] = std::move(shape);
  return name;
}

// The Go expression that makes a variant of a fixed argument of a method
// with varargs.
base::Result<std::string> VariantOf(const TypeUse& use, const std::string& name) {
  // Used for methods with varargs, where the fixed arguments travel as variants too and no typed
  // helper exists. A type without a variant form ends in the error at the bottom.
  switch (use.travel->kind) {
    case TravelKind::kScalar:
      if (use.travel->engine == "bool") return std::string("gdnative.NewVariantBool(gdnative.Bool(" + name + "))");
      return std::string(use.travel->go_new_variant) + "(" + name + ")";
    case TravelKind::kEnum:
      return "gdnative.NewVariantInt(int64(" + name + "))";
    case TravelKind::kText:
      if (use.travel->engine == "String") return "gdnative.NewVariantString(gdnative.String(" + name + "))";
      return "gdnative.NewVariantNodePath(" + name + ")";
    case TravelKind::kObject:
      return "variantOfObject(" + name + ")";
    case TravelKind::kBytes:
      // A Variant is passed as a copy and not as the caller's own value; the note BuildMethod adds
      // calls just the arguments after the fixed ones borrowed.
      if (use.travel->engine == "Variant") return name + ".Copy()";
      return std::string(use.travel->go_new_variant) + "(" + name + ")";
    case TravelKind::kPacked:
      return std::string(use.travel->go_new_variant) + "(" + name + ")";
    case TravelKind::kVoid:
      break;
  }
  return base::Error("no variant form");
}

base::Status Builder::BuildMethod(const ApiClass& c, const ApiMethod& m, const std::map<size_t, std::string>& enums,
                                  NameScope& methods, GoClass* out) {
  // Prefixes each error with the class and method, for example "Node.f: result: ...", so that a
  // bad type can be found in the dump.
  const std::string where = c.name + "." + m.name + ": ";
  base::Result<TypeUse> result = Resolve(m.return_type);
  if (!result.ok()) return base::Error::Wrap(where + "result: ", result.error());
  std::vector<TypeUse> args;
  for (size_t i = 0; i < m.arguments.size(); ++i) {
    const ApiArgument& a = m.arguments[i];
    auto e = enums.find(i);
    // An enumeration found by EnumArguments takes the place of the dump's "int". This changes the
    // Go signature, while the call itself still travels as an integer.
    base::Result<TypeUse> use = Resolve(e == enums.end() ? a.type : e->second);
    if (!use.ok()) return base::Error::Wrap(where + "argument " + a.name + ": ", use.error());
    args.push_back(*use);
  }

  GoMethod method;
  method.engine_name_ = m.name;
  method.name_ = methods.Take(CamelCase(m.name));
  // Built from the method's final name and not the engine's, so it follows any change made by a
  // clash within the class. The variable lives at package level and therefore goes through
  // package_.
  method.bind_var_ = package_.Take("mb" + names_.at(c.name).plain + method.name_);
  // Methods with varargs don't use a typed helper, so none is created for them.
  std::string shape = m.has_varargs ? "" : ShapeFor(*result, args);
  // Names that a parameter may not have: the receiver o, and identifiers such as the bind variable
  // and the helper, which a parameter of the same name would shadow in the method body.
  NameScope params{"o", "r", "gdnative", "unsafe"};
  for (std::string_view reserved : {method.bind_var_, shape}) params.Reserve(reserved);
  std::string call_args;
  std::vector<std::string> variants;
  // Objects reach C as bare addresses, which the Go garbage collector does not count as uses. The
  // receiver and each object argument are listed so that they can be held until the call is over.
  method.kept_alive_.push_back("o");
  for (size_t i = 0; i < args.size(); ++i) {
    std::string want = LowerCamelCase(m.arguments[i].name);
    // A parameter called type becomes type_. An empty name becomes "_", which Go does not let code
    // read, so the next line turns it into arg0, arg1 and so on by position.
    if (want.empty() || IsGoKeyword(want) || IsGoPredeclared(want)) want += "_";
    if (want == "_") want = "arg" + std::to_string(i);
    GoParam p;
    p.name_ = params.Take(want);
    const TypeUse& a = args[i];
    // A parameter takes the class's interface, so a value of a derived class can be passed as
    // well; a pointer to the struct would admit the exact type alone.
    p.type_ = a.travel->kind == TravelKind::kObject ? a.object_interface : a.go_type;
    if (a.travel->kind == TravelKind::kObject) method.kept_alive_.push_back(p.name_);
    if (m.has_varargs) {
      base::Result<std::string> v = VariantOf(a, p.name_);
      if (!v.ok()) return base::Error::Wrap(where + "argument " + m.arguments[i].name + ": ", v.error());
      variants.push_back(*v);
    } else {
      // Every argument brings its own leading comma, since the bind variable and the object
      // pointer come before it in the call.
      call_args += ", ";
      switch (a.travel->kind) {
        case TravelKind::kObject: call_args += "ptrOf(" + p.name_ + ")"; break;
        // Go does not convert a named integer type implicitly, and the helper takes a plain int64.
        case TravelKind::kEnum: call_args += "int64(" + p.name_ + ")"; break;
        default: call_args += p.name_; break;
      }
    }
    if (a.travel->go_type.rfind("gdnative.", 0) == 0) out->uses_gdnative_ = true;
    method.params_.push_back(std::move(p));
  }

  const TypeUse& r = *result;
  method.result_ = r.go_type;
  if (r.go_type.rfind("gdnative.", 0) == 0) out->uses_gdnative_ = true;
  std::string call;
  if (m.has_varargs) {
    // The signature itself mentions gdnative.Variant, so the import is needed whatever the other
    // types are.
    out->uses_gdnative_ = true;
    GoParam rest;
    // Taken after the fixed parameters, so that a fixed one called args has the first claim to the
    // name.
    rest.name_ = params.Take("args");
    rest.type_ = "...gdnative.Variant";
    // Without fixed arguments the call gets a nil slice; otherwise the variants are listed in a
    // slice literal in the order of the signature.
    std::string fixed = "nil";
    if (!variants.empty()) {
      fixed = "[]gdnative.Variant{";
      for (size_t i = 0; i < variants.size(); ++i) fixed += (i ? ", " : "") + variants[i];
      fixed += "}";
    }
    call = "(&" + method.bind_var_ + ", o.ptr(), " + fixed + ", " + rest.name_ + ")";
    method.params_.push_back(std::move(rest));
    // Only no result and a Variant result are supported after varargs. Any other type is an error
    // and stops the generation.
    switch (r.travel->kind) {
      case TravelKind::kVoid: call = "callVarargsVoid" + call; break;
      case TravelKind::kBytes:
        if (r.travel->engine == "Variant") {
          call = "callVarargs" + call;
          break;
        }
        [[fallthrough]];
      default:
        return base::Error(where + "a result of type " + m.return_type + " after varargs has no Go form");
    }
  } else {
    call = shape + "(&" + method.bind_var_ + ", o.ptr()" + call_args + ")";
    switch (r.travel->kind) {
      // Converts the helper's int64 into the enumeration's Go type.
      case TravelKind::kEnum: call = r.go_type + "(" + call + ")"; break;
      case TravelKind::kObject:
        // The wrapper depends on the class declared in the dump: reference-counted classes get
        // wrapReference and the others wrapObject, each instantiated with the class's Go type.
        call = std::string(r.object->is_reference ? "wrapReference" : "wrapObject") + "[" + r.object_go + "](" +
               call + ")";
        break;
      default: break;
    }
  }
  method.call_ = call;
  if (m.has_varargs) {
    method.notes_.push_back("The arguments after the fixed ones are borrowed; the result belongs to the caller.");
  } else if (r.travel->kind == TravelKind::kBytes && r.travel->engine == "Variant") {
    method.notes_.push_back("The result belongs to the caller, who destroys it.");
  }
  for (const ApiProperty& p : c.properties) {
    // The accessors of an indexed property take the index as an argument and may serve several
    // properties, so no single property is named in the notes.
    if (p.index != -1) continue;
    if (p.getter == m.name) method.notes_.push_back("It reads the property " + p.name + ".");
    if (p.setter == m.name) method.notes_.push_back("It sets the property " + p.name + ".");
  }
  out->methods_.push_back(std::move(method));
  return base::Status::Ok();
}

base::Status Builder::BuildClass(const ApiClass& c, GoClass* out) {
  const ClassNames& names = names_.at(c.name);
  out->engine_name_ = c.name;
  out->name_ = names.type;
  out->interface_ = names.interface;
  out->as_method_ = "As" + names.plain;
  // Classes are grouped into files by the first letter of their plain name: Timer goes to
  // classes_t.gen.go, and `_OS` to classes_o.gen.go.
  out->file_name_ = "classes_" + Lower(names.plain).substr(0, 1) + ".gen.go";
  out->is_reference_ = c.is_reference;
  out->hand_written_type_ = names.hand_written;
  out->editor_only_ = c.api_type == "tools";
  if (!c.base_class.empty()) {
    auto base = names_.find(c.base_class);
    // names_ holds the classes that have a Go type, so a base missing from it could not be
    // embedded. All classes are named before this runs, which is why a base may come later in the
    // order than its derived class.
    if (base == names_.end()) return base::Error(c.name + ": unknown base class \"" + c.base_class + "\"");
    out->base_ = base->second.type;
    out->engine_base_ = c.base_class;
  }
  // Singletons get no constructor. Keep this condition the same as the one in NoteMemberNames.
  if (c.instanciable && !c.singleton) out->constructor_ = package_.Take("New" + names.plain);
  if (c.singleton) {
    // Not taken from the scope here, because NameClasses has already claimed it.
    out->singleton_ = PlainName(c.singleton_name);
    out->singleton_name_ = c.singleton_name;
    out->singleton_var_ = package_.Take("singleton" + names.plain);
  }
  return base::Status::Ok();
}

base::Result<std::unique_ptr<GoPackage>> Builder::Build(std::string source) {
  // Hand-written names go in before anything is generated, so generated names have to avoid them
  // and not the reverse.
  for (const std::string& name : hand_written_.package_names) package_.Reserve(name);
  // These three calls depend on each other in this order: the counts need the class names, and the
  // enum names need the counts.
  NameClasses();
  NoteMemberNames();
  NameEnums();

  auto package = std::make_unique<GoPackage>();
  package->source_ = std::move(source);
  // All classes are created before any member, so the constructors and singleton variables taken
  // here come ahead of constants, signals and bind variables.
  for (const ApiClass* c : classes_) {
    auto out = std::make_unique<GoClass>();
    base::Status s = BuildClass(*c, out.get());
    if (!s.ok()) return s.error();
    package->classes_.push_back(std::move(out));
  }
  // Constants after every type, in class order.
  if (globals_ != nullptr) {
    for (const auto& [name, value] : globals_->constants) {
      package->global_constants_.emplace_back(package_.Take(CamelCase(name)), name, std::to_string(value));
    }
  }
  for (size_t i = 0; i < classes_.size(); ++i) {
    const ApiClass& c = *classes_[i];
    GoClass& out = *package->classes_[i];
    const std::string& plain = names_.at(c.name).plain;
    std::set<std::string> enum_values;
    for (const ApiEnum& e : c.enums) {
      GoEnum ge;
      ge.engine_name_ = c.name + "::" + e.name;
      // The name was settled in NameEnums; taking it again would clash with itself.
      ge.name_ = enums_.at("enum." + ge.engine_name_);
      for (const auto& [name, value] : e.values) {
        enum_values.insert(name);
        ge.values_.emplace_back(TakeMember(plain, CamelCase(name)), name, std::to_string(value));
      }
      out.enums_.push_back(std::move(ge));
    }
    for (const auto& [name, value] : c.constants) {
      // Some constants also appear as enum values and were written just above; a second
      // declaration would not compile in Go.
      if (enum_values.count(name) != 0) continue;
      out.constants_.emplace_back(TakeMember(plain, CamelCase(name)), name, std::to_string(value));
    }
  }
  for (size_t i = 0; i < classes_.size(); ++i) {
    const ApiClass& c = *classes_[i];
    GoClass& out = *package->classes_[i];
    for (const ApiSignal& s : c.signals) {
      // The constant's value is the engine name as a Go string literal, unlike the other
      // constants, which hold numbers.
      out.signals_.emplace_back(package_.Take(names_.at(c.name).plain + "Signal" + CamelCase(s.name)), s.name,
                                Quote(s.name));
    }
  }
  for (size_t i = 0; i < classes_.size(); ++i) {
    const ApiClass& c = *classes_[i];
    GoClass& out = *package->classes_[i];
    // The names go vet holds to the signatures of standard interfaces
    // (io.Seeker, io.ByteReader, ...) are taken, as keywords are.
    NameScope methods{out.as_method_,  "Format",      "GobDecode",  "GobEncode", "MarshalJSON", "MarshalXML",
                      "Peek",          "ReadByte",    "ReadFrom",   "ReadRune",  "Scan",        "Seek",
                      "UnmarshalJSON", "UnmarshalXML", "UnreadByte", "UnreadRune", "WriteByte",  "WriteTo"};
    // The base is embedded under its type name, and Go rejects a struct that has a field and a
    // method of the same name.
    if (!out.base_.empty()) methods.Reserve(out.base_);
    const bool object = c.base_class.empty();
    // The root class has a list of its own; other classes are looked up by Go type name, not by
    // engine name.
    const std::vector<std::string>* by_hand = &hand_written_.object_methods;
    if (!object) {
      // Static, so that by_hand can point to it after this block ends.
      static const std::vector<std::string> none;
      auto found = hand_written_.class_methods.find(out.name_);
      by_hand = found == hand_written_.class_methods.end() ? &none : &found->second;
    }
    for (const std::string& name : *by_hand) methods.Reserve(name);
    const EnumArgs enum_arguments = EnumArguments(c);
    for (const ApiMethod& m : c.methods) {
      if (m.is_virtual || m.name.empty() || m.name[0] == '_' || LeftToDynamicCalls(c.name, m.name)) continue;
      // Compares the name the method would have before clashes. A match means the method is
      // written by hand already, so it is left out and not generated under a changed name.
      if (std::find(by_hand->begin(), by_hand->end(), CamelCase(m.name)) != by_hand->end()) {
        continue;
      }
      // BuildMethod takes the map by reference, so methods without enumeration arguments share
      // this empty one.
      static const std::map<size_t, std::string> none;
      auto enums = enum_arguments.find(m.name);
      base::Status s = BuildMethod(c, m, enums == enum_arguments.end() ? none : enums->second, methods, &out);
      if (!s.ok()) return s.error();
    }
  }
  // The dump names these enumerations only as types of arguments and results, so they get a type
  // but no values.
  for (const auto& [reference, name] : global_enums_) {
    GoEnum e;
    e.name_ = name;
    e.engine_name_ = reference.substr(5);
    package->global_enums_.push_back(std::move(e));
  }
  // Has to come after the last BuildMethod, since each method can still add a helper. The map's
  // key order becomes the order in the package.
  for (auto& [key, shape] : shapes_) package->shapes_.push_back(std::move(shape));
  return package;
}

}  // namespace

base::Result<std::unique_ptr<GoPackage>> BuildPackage(const std::vector<ApiClass>& api, std::string source,
                                                      const HandWritten& hand_written) {
  // A new Builder for each call, as its names and helpers cannot be used for a second build.
  Builder builder(api, hand_written);
  return builder.Build(std::move(source));
}

}  // namespace godotgen
