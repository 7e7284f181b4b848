#ifndef QUILLON_GOTEMPLATE_NODE_H_
#define QUILLON_GOTEMPLATE_NODE_H_

#include <complex>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The parse tree of a template, node for node as Go's text/template/parse
// builds it. Nodes live in the arena of the template set that parsed them;
// names and texts are views into its source or its arena.
namespace gotemplate {

struct Tree;

enum class NodeType {
  kText,        // plain text
  kAction,      // a non-control action such as a field evaluation
  kBool,        // a boolean constant
  kChain,       // a sequence of field accesses on a term
  kCommand,     // an element of a pipeline
  kDot,         // the cursor, dot
  kElse,        // an else action; not added to the tree
  kEnd,         // an end action; not added to the tree
  kField,       // a field or method name
  kIdentifier,  // an identifier; always a function name
  kIf,
  kList,        // a list of nodes
  kNil,         // an untyped nil constant
  kNumber,      // a numerical constant
  kPipe,        // a pipeline of commands
  kRange,
  kString,      // a string constant
  kTemplate,    // a template invocation action
  kVariable,    // a $ variable
  kWith,
  kComment,
  kBreak,
  kContinue,
};

struct Node {
  NodeType type;
  size_t pos;  // byte offset of the node's start in the template source
  const Tree* tree;
};

struct ListNode : Node {
  std::vector<Node*> nodes;
};

struct TextNode : Node {
  std::string_view text;
};

struct CommentNode : Node {
  std::string_view text;
};

struct VariableNode;
struct CommandNode;

struct PipeNode : Node {
  int line = 0;
  bool is_assign = false;  // the variables are assigned, not declared
  std::vector<VariableNode*> decl;
  std::vector<CommandNode*> cmds;
};

struct ActionNode : Node {
  int line = 0;
  PipeNode* pipe = nullptr;
};

struct CommandNode : Node {
  std::vector<Node*> args;  // an identifier, field, constant, pipe, ...
};

struct IdentifierNode : Node {
  std::string_view ident;
};

struct VariableNode : Node {
  std::vector<std::string_view> ident;  // the variable name, then fields
};

struct DotNode : Node {};
struct NilNode : Node {};

struct FieldNode : Node {
  std::vector<std::string_view> ident;  // names without their dots
};

struct ChainNode : Node {
  Node* node = nullptr;                 // the term the fields apply to
  std::vector<std::string_view> field;  // names without their dots
};

struct BoolNode : Node {
  bool value = false;
};

struct NumberNode : Node {
  bool is_int = false;      // has an int64 value
  bool is_uint = false;     // has a uint64 value
  bool is_float = false;    // has a float64 value
  bool is_complex = false;  // is complex
  int64_t int64 = 0;
  uint64_t uint64 = 0;
  double float64 = 0;
  std::complex<double> complex128;
  std::string_view text;  // as written
};

struct StringNode : Node {
  std::string_view quoted;  // as written, with quotes
  std::string_view text;    // after unquoting
};

struct EndNode : Node {};

struct ElseNode : Node {
  int line = 0;
};

// if, range and with.
struct BranchNode : Node {
  int line = 0;
  PipeNode* pipe = nullptr;
  ListNode* list = nullptr;       // run when the value is non-empty
  ListNode* else_list = nullptr;  // run when it is empty; may be null
};

struct TemplateNode : Node {
  int line = 0;
  std::string_view name;    // unquoted
  PipeNode* pipe = nullptr; // may be null
};

struct BreakNode : Node {
  int line = 0;
};

struct ContinueNode : Node {
  int line = 0;
};

// One parsed template: the top-level text or a {{define}}d part of it.
struct Tree {
  std::string name;        // the template's name
  std::string parse_name;  // name of the top-level template, for messages
  ListNode* root = nullptr;
  std::string_view text;   // the whole source the tree was parsed from
};

// The node in source form, as Go's Node.String prints it; execution errors
// quote it. Text nodes print their raw text.
std::string NodeString(const Node* node);
void AppendNodeString(std::string* out, const Node* node);

// A structural dump with node kinds and byte positions, for tests, e.g.
// (list@0 (text@0 "a") (action@4 (pipe@4 (command@4 (field@4 A)))))
std::string DumpNode(const Node* node);

// Go's IsEmptyTree: nothing but space and comments.
bool IsEmptyTree(const Node* node);

}  // namespace gotemplate

#endif  // QUILLON_GOTEMPLATE_NODE_H_
