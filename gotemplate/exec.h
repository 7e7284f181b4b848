#ifndef QUILLON_GOTEMPLATE_EXEC_H_
#define QUILLON_GOTEMPLATE_EXEC_H_

#include <string>

#include "base/error.h"
#include "gotemplate/parser.h"
#include "gotemplate/template.h"
#include "gotemplate/value.h"

// The executor: walks a tree as Go's text/template state does, evaluating
// pipelines, calling builtins and object operations and printing values.
namespace gotemplate {

// Exactly one of `string_out` and `writer` is set.
struct ExecOutput {
  std::string* string_out = nullptr;
  Writer* writer = nullptr;
};

// Executes `tree`, one of `trees`, with `data` as dot and $.
base::Status ExecuteTree(const TreeMap& trees, const Tree& tree, const Value& data, ExecOutput out,
                         const ExecOptions& options);

}  // namespace gotemplate

#endif  // QUILLON_GOTEMPLATE_EXEC_H_
