// The differential test's data: JSON decoded as go/main.go decodes it, and
// the test types it defines, bound to the engine.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/deep_recursion.h"
#include "gotemplate/bind.h"
#include "gotemplate/format.h"
#include "strconv/number.h"
#include "tests/gotemplate/cases.h"
#include "unicode/utf8.h"

namespace gotemplate_diff {
namespace {

using gotemplate::Value;

// Go's interface main.Named, which Person implements.
class Named : public gotemplate::Object {
 public:
  static constexpr gotemplate::InterfaceType kInterface{"main.Named", false};
};

// The fields are filled by MakeObject and only read afterwards. Pointers to other Persons do not
// own them: the shared pointers in Data::objects keep them alive, so a Person must not be used
// after its Data is gone.
class Person : public gotemplate::BoundObject<Person, Named> {
 public:
  static constexpr std::string_view kTypeName = "*main.Person";
  // The strings are the names that templates call, and one table serves all Persons. A new method
  // needs an entry here as well as the member function; Forget is the one entry with no member
  // function behind it.
  static const gotemplate::MethodTable& TemplateMethods() {
    static const gotemplate::MethodTable table = {
        gotemplate::Bind("Name", &Person::Name),
        gotemplate::Bind("Age", &Person::Age),
        gotemplate::Bind("Score", &Person::Score),
        gotemplate::Bind("IsAdult", &Person::IsAdult),
        gotemplate::Bind("Greet", &Person::Greet),
        gotemplate::Bind("Friends", &Person::Friends),
        gotemplate::Bind("Things", &Person::Things),
        gotemplate::Bind("ByName", &Person::ByName),
        gotemplate::Bind("Fail", &Person::Fail),
        gotemplate::Bind("FailWith", &Person::FailWith),
        gotemplate::Bind("Add", &Person::Add),
        gotemplate::Bind("Scale", &Person::Scale),
        gotemplate::Bind("Flag", &Person::Flag),
        gotemplate::Bind("Echo", &Person::Echo),
        gotemplate::Bind("Describe", &Person::Describe),
        gotemplate::Bind("Self", &Person::Self),
        gotemplate::Bind("Nothing", &Person::Nothing),
        gotemplate::BindNoResults("Forget", 1),
        gotemplate::Bind("Members", &Person::Members),
        gotemplate::Bind("String", &Person::String),
    };
    return table;
  }

  std::string Name() const { return name; }
  int64_t Age() const { return age; }
  double Score() const { return score; }
  bool IsAdult() const { return age >= 18; }
  // For a Person named Ann, "Hi" and "!" give "Hi, Ann!".
  std::string Greet(std::string_view greeting, std::string_view punct) const {
    return std::string(greeting) + ", " + name + std::string(punct);
  }
  std::vector<const Person*> Friends() const { return friends; }
  std::vector<Value> Things() const { return things; }
  std::map<std::string, const Person*> ByName() const { return by_name; }
  base::Result<std::string> Fail() const { return base::Error("Fail failed for " + name); }
  // One method covers both outcomes of a fallible call: an empty message succeeds with "fine", any
  // other comes back as the error text.
  base::Result<std::string> FailWith(std::string_view message) const {
    if (message.empty()) return std::string("fine");
    return base::Error(std::string(message));
  }
  int64_t Add(int64_t a, int64_t b) const { return a + b; }
  double Scale(double f) const { return f * 2; }
  std::string Flag(bool b) const { return b ? "flag:true" : "flag:false"; }
  Value Echo(const Value& v) const { return v; }
  std::string Describe(const Value& v) const { return Describe2(v); }
  const Person* Self() const { return this; }
  Value Nothing() const { return Value::Nil(); }
  // The iterator pair selects the vector's range constructor, which converts each const Person* to
  // its base const Named*.
  std::vector<const Named*> Members() const { return {friends.begin(), friends.end()}; }
  std::string String() const { return "Person(" + name + ")"; }

  // Static so that the "describe" function of MakeTestFunction, which has no Person at hand,
  // formats exactly as the Describe method does. The value is passed twice because %T and %v each
  // use up one argument.
  static std::string Describe2(const Value& v) {
    std::string out;
    const Value args[] = {v, v};
    gotemplate::format::Sprintf(&out, "%T:%v", args);
    return out;
  }

  std::string name;
  int64_t age = 0;
  double score = 0;
  std::vector<const Person*> friends;
  std::vector<Value> things;
  std::map<std::string, const Person*> by_name;
};

class Counter : public gotemplate::BoundObject<Counter> {
 public:
  static constexpr std::string_view kTypeName = "*main.Counter";
  static const gotemplate::MethodTable& TemplateMethods() {
    static const gotemplate::MethodTable table = {
        gotemplate::Bind("Next", &Counter::Next),   gotemplate::Bind("Count", &Counter::Count),
        gotemplate::Bind("Yes", &Counter::Yes),     gotemplate::Bind("No", &Counter::No),
        gotemplate::Bind("String", &Counter::String),
    };
    return table;
  }
  // Increments before it returns, so the first call on a new Counter gives 1.
  int64_t Next() const { return ++n_; }
  int64_t Count() const { return n_; }
  // Yes and No count their calls so that a case can tell through Count, which adds nothing, how
  // many operands were evaluated: if evaluation stops after one call of Yes, Count gives 1.
  bool Yes() const {
    ++n_;
    return true;
  }
  bool No() const {
    ++n_;
    return false;
  }
  std::string String() const { return "Counter(" + std::to_string(n_) + ")"; }

 private:
  mutable int64_t n_ = 0;  // operations count their calls, as the Go methods do
};

Value MakeTestFunction(const std::string& name) {
  if (name == "add") return gotemplate::MakeFunction([](int64_t a, int64_t b) { return a + b; });
  if (name == "concat") {
    return gotemplate::MakeFunction([](std::string a, std::string b) { return a + b; });
  }
  if (name == "fail") {
    return gotemplate::MakeFunction([]() -> base::Result<std::string> { return base::Error("fail called"); });
  }
  if (name == "describe") return gotemplate::MakeFunction([](Value v) { return Person::Describe2(v); });
  if (name == "half") return gotemplate::MakeFunction([](double f) { return f / 2; });
  if (name == "yes") return gotemplate::MakeFunction([]() { return true; });
  // An unknown name gives a default Value and no error, unlike an unknown object type in
  // MakeObject.
  return Value();
}

// A JSON reader producing what Go's decoder with UseNumber gives, after
// go/main.go's conversion.
class JsonReader {
 public:
  // Keeps a reference to the text and a pointer to data, so both must outlive the reader.
  // MakeObject adds the objects it creates to data.
  JsonReader(const std::string& text, Data* data) : text_(text), data_(data) {}

  base::Result<Value> ReadTop() {
    SkipSpace();
    base::Result<Value> v = ReadValue(0);
    if (!v.ok()) return v;
    SkipSpace();
    // The whole text must be one value: "1 2" reads the 1 and then fails here.
    if (pos_ != text_.size()) return base::Error("trailing text after JSON value");
    // Top-level null is no data at all.
    if (v->kind() == gotemplate::Kind::kNil) return Value();
    return v;
  }

 private:
  // The top value has depth 0, so a value at depth 1000 is still read and one at 1001 is refused.
  static constexpr int kMaxDepth = 1000;

  void SkipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) ++pos_;
  }

  bool Consume(std::string_view word) {
    // compare cuts the range at the end of the text, so a word longer than what remains just fails
    // to match. pos_ moves only on a match, which lets callers try one word after another.
    if (text_.compare(pos_, word.size(), word) != 0) return false;
    pos_ += word.size();
    return true;
  }

  // Array elements and object members come back through here rather than calling ReadValueHere
  // directly, so that the depth limit and RunNested apply at each level. The result starts as a
  // placeholder that the lambda overwrites.
  base::Result<Value> ReadValue(int depth) {
    if (depth > kMaxDepth) return base::Error("JSON nested too deeply");
    base::Result<Value> result = Value();
    base::RunNested(depth, [&] { result = ReadValueHere(depth); });  // deep data is part of the corpus
    return result;
  }

  base::Result<Value> ReadValueHere(int depth) {
    SkipSpace();
    if (pos_ >= text_.size()) return base::Error("unexpected end of JSON");
    const char c = text_[pos_];
    if (c == '{') return ReadObject(depth);
    if (c == '[') return ReadArray(depth);
    if (c == '"') {
      base::Result<std::string> s = ReadString();
      if (!s.ok()) return s.error();
      return Value::String(std::move(*s));
    }
    if (Consume("true")) return Value::Bool(true);
    if (Consume("false")) return Value::Bool(false);
    if (Consume("null")) return Value::Nil();
    // Anything not recognised above ends up here too: for "x" no number characters are found and
    // ReadNumber reports bad JSON at offset 0.
    return ReadNumber();
  }

  base::Result<Value> ReadNumber() {
    // Collects the longest run of characters that a number can contain and leaves it to the
    // parsers to judge the form.
    const size_t start = pos_;
    while (pos_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[pos_]) != std::string_view::npos) ++pos_;
    const std::string_view number(text_.data() + start, pos_ - start);
    if (number.empty()) return base::Error("bad JSON at offset " + std::to_string(start));
    // Integers are tried first because ParseFloat would take them as well, and a template would
    // then see 12 as a float. "12" gives Int 12, while "1.5" and "1e3" fail here and become Float
    // 1.5 and 1000.
    const auto i = strconv::ParseInt(number, 10);
    if (i.ok()) return Value::Int(i.value);
    const auto f = strconv::ParseFloat(number);
    if (!f.ok()) return base::Error("bad JSON number " + std::string(number));
    return Value::Float(f.value);
  }

  // Called with pos_ on the opening quote. Used for both string values and object keys.
  base::Result<std::string> ReadString() {
    ++pos_;  // the quote
    std::string out;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      const char c = text_[pos_];
      if (c == '\\') {
        if (pos_ + 1 >= text_.size()) break;
        const char e = text_[pos_ + 1];
        pos_ += 2;
        switch (e) {
          case '"': out += '"'; break;
          case '\\': out += '\\'; break;
          case '/': out += '/'; break;
          case 'b': out += '\b'; break;
          case 'f': out += '\f'; break;
          case 'n': out += '\n'; break;
          case 'r': out += '\r'; break;
          case 't': out += '\t'; break;
          case 'u': {
            char32_t r = ReadHex4();
            // A character beyond U+FFFF is written as two escapes, a high and a low surrogate. For
            // D83D and DE00 the sum is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate that
            // stands alone becomes U+FFFD.
            if (r >= 0xD800 && r < 0xDC00 && Consume("\\u")) {
              const char32_t low = ReadHex4();
              r = (low >= 0xDC00 && low < 0xE000) ? 0x10000 + ((r - 0xD800) << 10) + (low - 0xDC00) : 0xFFFD;
            } else if (r >= 0xD800 && r < 0xE000) {
              r = 0xFFFD;
            }
            unicode::AppendRune(&out, r);
            break;
          }
          default: return base::Error("bad JSON escape");
        }
        continue;
      }
      // Invalid UTF-8 becomes U+FFFD, as Go's decoder does.
      const unicode::Decoded d = unicode::DecodeRune(std::string_view(text_).substr(pos_));
      // The width tells a bad byte from a real U+FFFD in the text, which is three bytes long and
      // is copied unchanged. Only the one bad byte is skipped, so decoding resumes at the next.
      if (d.rune == unicode::kRuneError && d.width == 1) {
        out += "\uFFFD";
      } else {
        out.append(text_, pos_, d.width);
      }
      pos_ += d.width;
    }
    if (pos_ >= text_.size()) return base::Error("unterminated JSON string");
    ++pos_;
    return out;
  }

  // Leaves pos_ after the digits and stops early at the end of the text. Setting bit 0x20 turns
  // A-F into a-f, so both cases work: "00E9" gives 14 * 16 + 9 = 233.
  char32_t ReadHex4() {
    char32_t r = 0;
    for (int i = 0; i < 4 && pos_ < text_.size(); ++i, ++pos_) {
      const char h = text_[pos_];
      r = r * 16 + static_cast<char32_t>(h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10);
    }
    return r;
  }

  base::Result<Value> ReadArray(int depth) {
    ++pos_;
    std::vector<Value> items;
    SkipSpace();
    // The empty array is handled before the loop because the loop demands a value after each
    // comma: "[1,]" fails with bad JSON at offset 3, where the bracket stands.
    if (Consume("]")) return Value::List(std::move(items));
    for (;;) {
      base::Result<Value> v = ReadValue(depth + 1);
      if (!v.ok()) return v;
      items.push_back(std::move(*v));
      SkipSpace();
      if (Consume("]")) return Value::List(std::move(items));
      if (!Consume(",")) return base::Error("expected , in JSON array");
    }
  }

  base::Result<Value> ReadObject(int depth) {
    ++pos_;
    std::vector<std::pair<std::string, Value>> entries;
    SkipSpace();
    if (!Consume("}")) {
      for (;;) {
        // As in arrays, a comma must be followed by another member, so {"a":1,} fails for want of
        // a key.
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != '"') return base::Error("expected JSON key");
        base::Result<std::string> key = ReadString();
        if (!key.ok()) return key.error();
        SkipSpace();
        if (!Consume(":")) return base::Error("expected : in JSON object");
        base::Result<Value> v = ReadValue(depth + 1);
        if (!v.ok()) return v;
        entries.emplace_back(std::move(*key), std::move(*v));
        SkipSpace();
        if (Consume("}")) break;
        if (!Consume(",")) return base::Error("expected , in JSON object");
      }
    }
    // Markers are looked for only once the whole object has been read, so "$obj" may stand after
    // the fields it applies to, and nested objects already exist when the outer one is built. The
    // first marker in text order decides; with "$func" the other members are ignored.
    for (const auto& [key, v] : entries) {
      if (key == "$func") return MakeTestFunction(std::string(v.AsString()));
      if (key == "$obj") return MakeObject(std::string(v.AsString()), entries);
    }
    return Value::Map(std::move(entries));
  }

  base::Result<Value> MakeObject(const std::string& kind,
                                 const std::vector<std::pair<std::string, Value>>& fields) {
    if (kind == "Counter") {
      auto counter = std::make_shared<Counter>();
      // Value::Borrowed does not keep the object alive, so without this entry the Counter would be
      // destroyed when the local shared pointer goes out of scope. The same holds for the Person
      // below.
      data_->objects.push_back(counter);
      return Value::Borrowed(counter.get());
    }
    if (kind != "Person") return base::Error("unknown object type " + kind);
    auto person = std::make_shared<Person>();
    for (const auto& [key, v] : fields) {
      if (key == "name") {
        person->name = v.AsString();
      } else if (key == "age") {
        person->age = v.AsInt();
      } else if (key == "score") {
        // ReadNumber makes an Int of a score written as 3, and a Float of 3.5; both must end up as
        // a double.
        person->score = v.kind() == gotemplate::Kind::kInt ? static_cast<double>(v.AsInt()) : v.AsFloat();
      } else if (key == "friends") {
        // Each element must be a {"$obj": "Person"} object: the static_cast does not check the
        // type. The values of byName are bound by the same rule.
        for (size_t i = 0; i < v.Len(); ++i) person->friends.push_back(static_cast<const Person*>(v.At(i).AsObject()));
      } else if (key == "things") {
        for (size_t i = 0; i < v.Len(); ++i) person->things.push_back(v.At(i).kind() == gotemplate::Kind::kNil ? v.At(i) : v.At(i).Concrete());
      } else if (key == "byName") {
        for (size_t i = 0; i < v.MapSize(); ++i) {
          person->by_name[std::string(v.KeyAt(i))] = static_cast<const Person*>(v.ValueAt(i).AsObject());
        }
      } else if (key != "$obj") {
        // A misspelt field in the test data stops the case instead of leaving a default value
        // unnoticed.
        return base::Error("unknown Person field " + key);
      }
    }
    data_->objects.push_back(person);
    return Value::Borrowed(person.get());
  }

  const std::string& text_;
  Data* data_;
  size_t pos_ = 0;
};

}  // namespace

// Empty text means no data and gives a default Data, which differs from a JSON error. Otherwise
// the returned Data owns the objects made during reading, and they keep their addresses when it is
// moved, so borrowed values inside data.value stay valid as long as the holder does.
base::Result<Data> DecodeData(const std::string& json) {
  Data data;
  if (json.empty()) return data;
  base::Result<Value> value = JsonReader(json, &data).ReadTop();
  if (!value.ok()) return value.error();
  data.value = std::move(*value);
  return data;
}

}  // namespace gotemplate_diff
