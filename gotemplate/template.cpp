/*
 * Loads template source, has it parsed into a map of named trees, and runs one of those trees
 * against a data value. ParseFile reads the whole file and hands its content to Parse, which
 * creates the object first and fills its tree map in place. Each execution then finds a tree by
 * name and gives it to ExecuteTree together with the full map. Failures come back as returned
 * errors.
 */
#include "gotemplate/template.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/filepath.h"
#include "base/errno_text.h"
#include "gotemplate/builtins.h"
#include "gotemplate/exec.h"
#include "strconv/quote.h"

namespace gotemplate {
namespace {

// os.ReadFile, with Go's *PathError texts.
base::Result<std::string> ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return base::Error("open " + path + ": " + base::ErrnoText(errno));
  std::string content;
  char buf[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved before close, which may overwrite errno.
      const int err = errno;
      ::close(fd);
      return base::Error("read " + path + ": " + base::ErrnoText(err));
    }
    if (n == 0) break;
    content.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return content;
}

}  // namespace

base::Result<std::unique_ptr<Template>> Template::Parse(std::string name, std::string text) {
  std::unique_ptr<Template> t(new Template(std::move(name), std::move(text)));
  ParseOptions options;
  options.has_function = IsBuiltinFunction;
  // Uses the members, since both parameters were moved from above and the trees need text that
  // lives as long as they do.
  const base::Status status = gotemplate::Parse(t->name_, t->text_, options, &t->arena_, &t->trees_);
  if (!status.ok()) return status.error();
  return t;
}

base::Result<std::unique_ptr<Template>> Template::ParseFile(const std::string& path) {
  base::Result<std::string> content = ReadWholeFile(path);
  if (!content.ok()) return content.error();
  return Parse(base::filepath::Base(path), std::move(*content));
}

const Tree* Template::Lookup(std::string_view name) const {
  auto it = trees_.find(name);
  return it == trees_.end() ? nullptr : it->second;
}

base::Status Template::Execute(std::string* out, const Value& data, const ExecOptions& options) const {
  const Tree* tree = Lookup(name_);
  if (tree == nullptr) {
    return base::Error("template: " + name_ + ": " + strconv::Quote(name_) + " is an incomplete or empty template");
  }
  // One of the two ExecOutput members is set: the string here, the Writer in ExecuteTemplate.
  return ExecuteTree(trees_, *tree, data, ExecOutput{out, nullptr}, options);
}

base::Status Template::Execute(Writer& out, const Value& data, const ExecOptions& options) const {
  return ExecuteTemplate(out, name_, data, options);
}

base::Status Template::ExecuteTemplate(Writer& out, std::string_view name, const Value& data,
                                       const ExecOptions& options) const {
  const Tree* tree = Lookup(name);
  if (tree == nullptr) {
    // The template's own name gets the same message as the string form of Execute; other names are
    // reported as not associated.
    if (name == name_) {
      return base::Error("template: " + name_ + ": " + strconv::Quote(name_) + " is an incomplete or empty template");
    }
    return base::Error("template: no template " + strconv::Quote(name) + " associated with template " +
                       strconv::Quote(name_));
  }
  return ExecuteTree(trees_, *tree, data, ExecOutput{nullptr, &out}, options);
}

}  // namespace gotemplate
