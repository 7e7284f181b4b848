/*
 * Parses arbitrary bytes as a template and, if that works, executes it over a small fixed graph of
 * objects, lists, maps, scalars, nil and a function. The graph is built once and shared by all
 * inputs, so executing a template must leave it unchanged.
 */
#include "fuzz/gotemplate/fuzz_template.h"

#include <map>
#include <string>
#include <vector>

#include "gotemplate/bind.h"
#include "gotemplate/template.h"

namespace {

using gotemplate::Value;

// Its methods cover differing signatures: strings, integers, floats, flags, a call that always
// fails, lists, maps and a raw Value. Pointers to other nodes are not owned.
class Node : public gotemplate::BoundObject<Node> {
 public:
  static constexpr std::string_view kTypeName = "*fuzz.Node";
  static const gotemplate::MethodTable& TemplateMethods() {
    static const gotemplate::MethodTable table = {
        gotemplate::Bind("Name", &Node::Name),       gotemplate::Bind("Join", &Node::Join),
        gotemplate::Bind("Add", &Node::Add),         gotemplate::Bind("Half", &Node::Half),
        gotemplate::Bind("Fail", &Node::Fail),       gotemplate::Bind("Kids", &Node::Kids),
        gotemplate::Bind("ByName", &Node::ByName),   gotemplate::Bind("Echo", &Node::Echo),
        gotemplate::Bind("Parent", &Node::Parent),   gotemplate::Bind("On", &Node::On),
        gotemplate::Bind("String", &Node::String),
    };
    return table;
  }
  Node(std::string name, const Node* parent) : name_(std::move(name)), parent_(parent) {}

  std::string Name() const { return name_; }
  std::string Join(std::string_view a, std::string_view b) const { return std::string(a) + name_ + std::string(b); }
  // Adds as unsigned so that overflow wraps instead of being undefined: the largest int64_t plus 1
  // gives the smallest.
  int64_t Add(int64_t a, int64_t b) const { return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b)); }
  double Half(double f) const { return f / 2; }
  base::Result<std::string> Fail(std::string_view why) const { return base::Error(std::string(why)); }
  std::vector<const Node*> Kids() const { return kids; }
  std::map<std::string, const Node*> ByName() const {
    std::map<std::string, const Node*> m;
    for (const Node* k : kids) m[k->name_] = k;
    return m;
  }
  Value Echo(const Value& v) const { return v; }
  const Node* Parent() const { return parent_; }
  bool On(bool b) const { return !b; }
  std::string String() const { return "Node(" + name_ + ")"; }

  std::vector<const Node*> kids;

 private:
  std::string name_;
  const Node* parent_;
};

// Must stay where it is built: the children point at `root` and `value` borrows it, so a copy
// would still refer to the original.
struct FuzzData {
  Node root{"root", nullptr};
  Node a{"a", &root};
  Node b{"b", &root};
  Value value;

  FuzzData() {
    root.kids = {&a, &b};
    // `b` now hangs under both `root` and `a` while its parent remains `root`, so the graph has
    // shared nodes, and Kids followed by Parent leads round in a circle.
    a.kids = {&b};
    std::map<std::string, Value> m = {
        {"Root", Value::Borrowed(&root)},
        {"List", Value::List({Value::Int(1), Value::String("two"), Value::Nil(), Value::Float(2.5),
                              Value::List({Value::Bool(true)})})},
        {"Map", Value::Map(std::map<std::string, Value>{{"k", Value::String("v")}, {"n", Value::Nil()}})},
        {"Str", Value::String("héllo")},
        {"Int", Value::Int(-7)},
        {"Nil", Value::Nil()},
        {"Add", gotemplate::MakeFunction([](int64_t x, int64_t y) { return x ^ y; })},
    };
    value = Value::Map(m);
  }
};

}  // namespace

void FuzzTemplate(const uint8_t* data, size_t size) {
  // Made on the first input and deliberately kept for the life of the process.
  static const FuzzData* fuzz_data = new FuzzData;
  auto parsed = gotemplate::Template::Parse("fuzz", std::string(reinterpret_cast<const char*>(data), size));
  if (!parsed.ok()) return;
  gotemplate::ExecOptions options;
  // Templates can invoke themselves and nest ranges, so depth, steps and output are all capped to
  // keep each input short; 1 << 20 is 1048576.
  options.max_depth = 200;
  options.max_steps = 20000;
  options.max_output = 1 << 20;
  std::string out;
  (void)(*parsed)->Execute(&out, fuzz_data->value, options);
}
