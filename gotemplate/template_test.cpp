/*
 * Runs templates from source text to output and compares what they wrote, or the error message, as
 * strings. Exec wraps parsing and execution for cases where one string tells the whole result;
 * cases on files, writers, named templates and threads call Template directly. Item is the C++
 * object whose bound methods the templates call, and RecordingWriter is an output that can be made
 * to fail. Items are handed over by pointer through Value::Borrowed, so each is declared before
 * the value that refers to it and outlives the execution.
 */
#include "gotemplate/template.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "gotemplate/bind.h"

namespace gotemplate {
namespace {

// Most behaviour is compared with Go by the differential corpus under
// tests/gotemplate; these cases cover what Go cannot show (where it crashes
// or has no equivalent) and the parts of the API around execution.

class Item : public BoundObject<Item> {
 public:
  // This text, not the C++ class name, appears in messages such as "nil pointer evaluating
  // *shop.Item.Name", and %#v prints it as "&shop.Item{}".
  static constexpr std::string_view kTypeName = "*shop.Item";
  // The strings are the names templates use after a dot. Restock has no C++ method behind it; its
  // 1 is the argument count that the arity error reports as "want 1". A function-local static is
  // built once, even if several threads arrive together.
  static const MethodTable& TemplateMethods() {
    static const MethodTable table = {
        Bind("Name", &Item::Name),
        Bind("Price", &Item::Price),
        Bind("Missing", &Item::Missing),
        Bind("Throws", &Item::Throws),
        BindNoResults("Restock", 1),
    };
    return table;
  }
  Item(std::string name, int64_t price) : name_(std::move(name)), price_(price) {}
  std::string Name() const { return name_; }
  int64_t Price() const { return price_; }
  // A null pointer that keeps its type: it prints as <nil>, counts as false and equals nil, but
  // calling Name on it is an error that names the type.
  const Item* Missing() const { return nullptr; }
  // The exception must not escape Execute; its text comes back at the end of an "error calling
  // Throws" message.
  std::string Throws() const { throw std::runtime_error("out of stock"); }

 private:
  std::string name_;
  int64_t price_;
};

// Output written before a failure is kept in front of "|ERR ", so a case can check both how far
// execution got and why it stopped. Parse failures are marked "PARSE " instead.
std::string Exec(const std::string& text, const Value& data = Value(), const ExecOptions& options = {}) {
  auto t = Template::Parse("t", text);
  if (!t.ok()) return "PARSE " + t.error().message();
  std::string out;
  const base::Status status = (*t)->Execute(&out, data, options);
  if (!status.ok()) return out + "|ERR " + status.error().message();
  return out;
}

TEST(TemplateTest, CallOfAPipedFunctionNamesItsValue) {
  // Go 1.23 crashes on a callee that comes only through the pipe; here
  // the errors name the value as Go's reflect.Value prints it.
  const Value data = Value::Map(std::map<std::string, Value>{
      {"F", MakeFunction([](int64_t a, int64_t b) { return a + b; })}, {"S", Value::String("s")}});
  // Columns are byte offsets counted from 0: "call" starts at offset 7. The lambda's int64_t
  // parameters appear as Go's int in the signature.
  EXPECT_EQ(Exec("{{.F | call}}", data), "|ERR template: t:1:7: executing \"t\" at <call>: error calling call: "
                                          "wrong number of args for <func(int, int) int Value>: got 0 want 2");
  EXPECT_EQ(Exec("{{.S | call}}", data),
            "|ERR template: t:1:7: executing \"t\" at <call>: error calling call: non-function s of type string");
}

TEST(TemplateTest, ParseFileNamesTheTemplateAfterTheFile) {
  // mkstemp replaces the X characters in place, so this must be a writable array and not a pointer
  // to a literal.
  char path[] = "/tmp/gotemplate_test_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  const std::string text = "{{define \"part\"}}P{{end}}{{.X.Y}}";
  ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  close(fd);
  auto t = Template::ParseFile(path);
  ASSERT_TRUE(t.ok()) << t.error().message();
  // Drops the five characters of "/tmp/" to leave the base name.
  const std::string base = std::string(path).substr(5);
  EXPECT_EQ((*t)->name(), base);
  EXPECT_NE((*t)->Lookup("part"), nullptr);
  std::string out;
  const base::Status status = (*t)->Execute(&out, Value::Int(1));
  EXPECT_EQ(status.error().message(),
            "template: " + base + ":1:29: executing \"" + base + "\" at <.X.Y>: can't evaluate field X in type int");
  unlink(path);
  // The file was just removed, so the same path now exercises the open error.
  EXPECT_EQ(Template::ParseFile(path).error().message(), std::string("open ") + path + ": no such file or directory");
}

class RecordingWriter : public Writer {
 public:
  explicit RecordingWriter(size_t fail_after) : fail_after_(fail_after) {}
  base::Status Write(std::string_view text) override {
    // A chunk that would pass the limit is refused whole, so text_ never exceeds fail_after_. With
    // SIZE_MAX the writer accepts everything.
    if (text_.size() + text.size() > fail_after_) return base::Error("disk full");
    text_ += text;
    ++writes_;
    return base::Status::Ok();
  }
  std::string text_;
  int writes_ = 0;

 private:
  size_t fail_after_;
};

TEST(TemplateTest, WriterGetsOutputInChunksAndWriteErrorsUnchanged) {
  // Over 10000 elements the range writes 100000 bytes, and only then does the index call fail.
  // Fewer than 10 writes for that much output means chunks of more than 10000 bytes on average.
  auto t = Template::Parse("t", "{{range .}}0123456789{{end}}{{index . 20000}}");
  ASSERT_TRUE(t.ok());
  const Value data = Value::List(std::vector<Value>(10000, Value::Int(0)));
  RecordingWriter all(SIZE_MAX);
  const base::Status status = (*t)->Execute(all, data);
  EXPECT_EQ(all.text_.size(), 100000u) << "output before the error is delivered";
  EXPECT_LT(all.writes_, 10) << "buffered";
  EXPECT_EQ(status.error().message(),
            "template: t:1:30: executing \"t\" at <index . 20000>: error calling index: index out of range: 20000");

  // The limit is half of the full output, so a write must fail before everything is delivered. The
  // message arrives without the "template:" prefix that execution errors carry.
  RecordingWriter failing(50000);
  EXPECT_EQ((*t)->Execute(failing, data).error().message(), "disk full");
}

TEST(TemplateTest, ExecuteTemplateByName) {
  auto t = Template::Parse("main", "{{define \"a\"}}A{{.}}{{end}}main");
  ASSERT_TRUE(t.ok());
  RecordingWriter out(SIZE_MAX);
  ASSERT_TRUE((*t)->ExecuteTemplate(out, "a", Value::Int(1)).ok());
  EXPECT_EQ(out.text_, "A1");
  EXPECT_EQ((*t)->ExecuteTemplate(out, "b", Value()).error().message(),
            "template: no template \"b\" associated with template \"main\"");
}

TEST(TemplateTest, LimitsForUntrustedTemplates) {
  // The template r calls itself and prints nothing, so 1000 steps run out long before the default
  // depth limit of 100000.
  ExecOptions steps;
  steps.max_steps = 1000;
  EXPECT_EQ(Exec("{{define \"r\"}}{{template \"r\"}}{{template \"r\"}}{{end}}{{template \"r\"}}", Value(), steps),
            "|ERR template: r: execution step limit exceeded");
  ExecOptions output;
  // Three rounds write 9 bytes; a fourth would make 12, so it is dropped whole rather than cut at
  // 10.
  output.max_output = 10;
  EXPECT_EQ(Exec("{{range .}}abc{{end}}", Value::List(std::vector<Value>(5, Value::Int(0))), output),
            "abcabcabc|ERR template: t: output limit exceeded");
  ExecOptions depth;
  // The three permitted calls of r each write one x, and the fourth is refused.
  depth.max_depth = 3;
  EXPECT_EQ(Exec("{{define \"r\"}}x{{template \"r\"}}{{end}}{{template \"r\"}}", Value(), depth),
            "xxx|ERR template: t:1:26: executing \"r\" at <{{template \"r\"}}>: exceeded maximum template depth (3)");
}

TEST(TemplateTest, ObjectsWithoutStringPrintAsOpaqueStructs) {
  const Item item("pen", 3);
  const Value data = Value::Borrowed(&item);
  EXPECT_EQ(Exec("{{.}} {{printf \"%v %+v %#v %d\" . . . .}}", data), "&{} &{} &{} &shop.Item{} &{}");
  EXPECT_EQ(Exec("{{range .}}{{end}}", data), "|ERR template: t:1:8: executing \"t\" at <.>: range can't iterate over {}");
}

TEST(TemplateTest, OperationFailuresAndNilResults) {
  const Item item("pen", 3);
  const Value data = Value::Borrowed(&item);
  EXPECT_EQ(Exec("{{.Throws}}", data), "|ERR template: t:1:2: executing \"t\" at <.Throws>: error calling Throws: out of stock");
  EXPECT_EQ(Exec("{{.Missing}} {{if .Missing}}t{{else}}f{{end}} {{eq .Missing nil}}", data), "<nil> f true");
  EXPECT_EQ(Exec("{{.Missing.Name}}", data),
            "|ERR template: t:1:10: executing \"t\" at <.Missing.Name>: nil pointer evaluating *shop.Item.Name");
}

TEST(TemplateTest, OperationsWithoutResultsCannotBeCalled) {
  const Item item("pen", 3);
  const Value data = Value::Borrowed(&item);
  // The arity is checked first, as in Go.
  EXPECT_EQ(Exec("{{.Restock .}}", data),
            "|ERR template: t:1:2: executing \"t\" at <.Restock>: function Restock has 0 return values; should be 1 or 2");
  EXPECT_EQ(Exec("{{.Restock}}", data),
            "|ERR template: t:1:2: executing \"t\" at <.Restock>: wrong number of args for Restock: want 1 got 0");
}

TEST(TemplateTest, ParallelExecutionsShareTheTemplate) {
  std::vector<Item> items;
  for (int i = 0; i < 50; ++i) items.emplace_back("item" + std::to_string(i), i);
  std::vector<Value> list;
  // Pointers are taken only after the vector is complete, because growing it could move the items
  // and leave earlier pointers dangling.
  for (const Item& item : items) list.push_back(Value::Borrowed(&item));
  const Value data = Value::List(std::move(list));
  auto t = Template::Parse("t", "{{range $i, $e := .}}{{$i}}:{{$e.Name}}={{printf \"%03d\" $e.Price}};{{end}}");
  ASSERT_TRUE(t.ok());
  std::string expected;
  ASSERT_TRUE((*t)->Execute(&expected, data).ok());
  std::vector<std::thread> threads;
  // Sized up front so that each thread writes only its own string and no lock is needed.
  std::vector<std::string> outs(8);
  for (int i = 0; i < 8; ++i) {
    // The index is captured by value since the loop goes on changing it; the template, data and
    // outputs are shared by reference and live past the join.
    threads.emplace_back([&, i] {
      for (int n = 0; n < 20; ++n) {
        // Execute appends, so without this the rounds would pile up and the final comparison would
        // fail.
        outs[i].clear();
        (void)(*t)->Execute(&outs[i], data);
      }
    });
  }
  // Joining first makes the threads' writes visible here; what is compared is the output of each
  // thread's last round.
  for (std::thread& th : threads) th.join();
  for (const std::string& out : outs) EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace gotemplate
