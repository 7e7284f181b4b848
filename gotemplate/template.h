#ifndef QUILLON_GOTEMPLATE_TEMPLATE_H_
#define QUILLON_GOTEMPLATE_TEMPLATE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/arena.h"
#include "base/error.h"
#include "gotemplate/parser.h"
#include "gotemplate/value.h"

// A parsed template set and its execution: Go's text/template with the
// built-in functions only.
//
//   auto t = gotemplate::Template::ParseFile("/path/page.tmpl");
//   if (!t.ok()) return t.error();          // e.g. "open /path/page.tmpl: no such file or directory"
//   std::string out;
//   base::Status s = (*t)->Execute(&out, gotemplate::Value::Borrowed(&data));
//
// Errors read as Go's: "template: NAME:LINE: message" when parsing, and
// "template: NAME:LINE:COL: executing \"NAME\" at <NODE>: message" when
// executing. A template is immutable once parsed; executions may run in
// parallel.
namespace gotemplate {

// Where output goes. A write error stops the execution and is returned as
// it stands.
class Writer {
 public:
  virtual ~Writer() = default;
  virtual base::Status Write(std::string_view text) = 0;
};

struct ExecOptions {
  // Nesting of {{template}} calls, as Go's maxExecDepth.
  int max_depth = 100000;
  // Limits for untrusted templates; 0 means none. Exceeding one is an
  // execution error.
  uint64_t max_steps = 0;    // actions and commands evaluated
  size_t max_output = 0;     // bytes written
};

class Template {
 public:
  // Parses `text` as the template `name`, with its {{define}}s.
  static base::Result<std::unique_ptr<Template>> Parse(std::string name, std::string text);
  // Reads and parses a file as Go's template.ParseFiles does: the template
  // is named after the file's base name, and an unreadable file gives
  // "open PATH: REASON" or "read PATH: REASON".
  static base::Result<std::unique_ptr<Template>> ParseFile(const std::string& path);

  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  const std::string& name() const { return name_; }

  // Runs the template with `data` as dot and $, appending to `out`. On an
  // execution error `out` holds what was written before it.
  base::Status Execute(std::string* out, const Value& data, const ExecOptions& options = {}) const;
  base::Status Execute(Writer& out, const Value& data, const ExecOptions& options = {}) const;
  // Runs the associated template `name` instead, as Go's ExecuteTemplate.
  base::Status ExecuteTemplate(Writer& out, std::string_view name, const Value& data,
                               const ExecOptions& options = {}) const;

  // The tree of the associated template `name`, or null.
  const Tree* Lookup(std::string_view name) const;
  const TreeMap& trees() const { return trees_; }

 private:
  Template(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

  std::string name_;
  std::string text_;  // the source the trees point into; never moves
  base::Arena arena_;
  TreeMap trees_;
};

}  // namespace gotemplate

#endif  // QUILLON_GOTEMPLATE_TEMPLATE_H_
