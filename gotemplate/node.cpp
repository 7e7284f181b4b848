/*
 * Writes a parsed template tree as text in two forms, and tells whether a tree holds anything
 * besides comments and white space. Printer gives back template source, while Dumper gives a
 * bracketed form that shows node kinds, positions and number values. Both switch on the node type,
 * cast to the matching struct and append to a string owned by the caller. Children are mostly
 * visited through Print or Dump, which pass a depth counter to base::Nested, so new cases should
 * recurse through those and not call the switch directly.
 */
#include "gotemplate/node.h"

#include "base/deep_recursion.h"
#include "strconv/number.h"
#include "strconv/quote.h"
#include "unicode/utf8.h"

namespace gotemplate {
namespace {

// Go's unicode.IsSpace.
bool IsUnicodeSpace(char32_t r) {
  switch (r) {
    case '\t': case '\n': case '\v': case '\f': case '\r': case ' ': case 0x85: case 0xA0:
    case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      // Both ends of the range count, so 0x200A is a space and 0x200B is not.
      return r >= 0x2000 && r <= 0x200A;
  }
}

// Whether bytes.TrimSpace would leave nothing of `s`.
bool AllSpace(std::string_view s) {
  // Takes one rune off the front per pass and stops at the first that is not a space. Empty text
  // never enters the loop and counts as all space.
  while (!s.empty()) {
    const unicode::Decoded d = unicode::DecodeRune(s);
    // An error rune of width 1 marks a malformed byte, as opposed to an error rune properly
    // encoded in the input. Such a byte is content, not space.
    if (d.rune == unicode::kRuneError && d.width == 1) return false;
    if (!IsUnicodeSpace(d.rune)) return false;
    s.remove_prefix(d.width);
  }
  return true;
}

// With `leading` the separator goes before every part, so {"X", "Y"} gives ".X.Y"; without it the
// first part stands bare, so {"$v", "X"} gives "$v.X". No parts means no output in either mode.
void Join(std::string* out, const std::vector<std::string_view>& parts, char sep, bool leading) {
  for (size_t i = 0; i < parts.size(); ++i) {
    if (leading || i > 0) out->push_back(sep);
    out->append(parts[i]);
  }
}

class Printer {
 public:
  explicit Printer(std::string* out) : out_(out) {}

  // The node must not be null, since PrintNode reads its type at once; callers test optional
  // children first.
  void Print(const Node* node) {
    base::Nested(depth_, [&] { PrintNode(node); });
  }

 private:
  // Writes the pipeline without any brackets, since only the caller knows whether it stands inside
  // {{ }} or as an operand that needs parentheses. Two variables and two commands come out as "$i,
  // $v := .X | f".
  void PrintPipe(const PipeNode* pipe) {
    if (!pipe->decl.empty()) {
      for (size_t i = 0; i < pipe->decl.size(); ++i) {
        if (i > 0) *out_ += ", ";
        Print(pipe->decl[i]);
      }
      *out_ += pipe->is_assign ? " = " : " := ";
    }
    for (size_t i = 0; i < pipe->cmds.size(); ++i) {
      if (i > 0) *out_ += " | ";
      Print(pipe->cmds[i]);
    }
  }

  void PrintNode(const Node* node) {
    switch (node->type) {
      case NodeType::kList:
        // Nothing is put between the nodes, because text nodes carry their own white space and an
        // added separator would change the template.
        for (const Node* n : static_cast<const ListNode*>(node)->nodes) Print(n);
        return;
      case NodeType::kText:
        *out_ += static_cast<const TextNode*>(node)->text;
        return;
      // Only the braces are added, so the text must bring its own comment marks for the result to
      // read as a comment.
      case NodeType::kComment:
        *out_ += "{{";
        *out_ += static_cast<const CommentNode*>(node)->text;
        *out_ += "}}";
        return;
      case NodeType::kPipe:
        PrintPipe(static_cast<const PipeNode*>(node));
        return;
      case NodeType::kAction:
        *out_ += "{{";
        PrintPipe(static_cast<const ActionNode*>(node)->pipe);
        *out_ += "}}";
        return;
      case NodeType::kCommand: {
        const auto* cmd = static_cast<const CommandNode*>(node);
        for (size_t i = 0; i < cmd->args.size(); ++i) {
          if (i > 0) out_->push_back(' ');
          // A pipeline used as an argument needs its parentheses back. Without them "printf (.X |
          // f) 3" would become "printf .X | f 3", which passes 3 to f.
          if (cmd->args[i]->type == NodeType::kPipe) {
            out_->push_back('(');
            Print(cmd->args[i]);
            out_->push_back(')');
          } else {
            Print(cmd->args[i]);
          }
        }
        return;
      }
      case NodeType::kIdentifier:
        *out_ += static_cast<const IdentifierNode*>(node)->ident;
        return;
      case NodeType::kVariable:
        // The first name carries its own '$', so it takes no dot, unlike the names of a field.
        Join(out_, static_cast<const VariableNode*>(node)->ident, '.', false);
        return;
      case NodeType::kDot:
        *out_ += ".";
        return;
      case NodeType::kNil:
        *out_ += "nil";
        return;
      case NodeType::kField:
        Join(out_, static_cast<const FieldNode*>(node)->ident, '.', true);
        return;
      case NodeType::kChain: {
        const auto* chain = static_cast<const ChainNode*>(node);
        // The parentheses keep the fields bound to the whole pipeline: "(.X | f).Y" without them
        // would read as .Y applied to f.
        if (chain->node->type == NodeType::kPipe) {
          out_->push_back('(');
          Print(chain->node);
          out_->push_back(')');
        } else {
          Print(chain->node);
        }
        Join(out_, chain->field, '.', true);
        return;
      }
      case NodeType::kBool:
        *out_ += static_cast<const BoolNode*>(node)->value ? "true" : "false";
        return;
      case NodeType::kNumber:
        *out_ += static_cast<const NumberNode*>(node)->text;
        return;
      case NodeType::kString:
        *out_ += static_cast<const StringNode*>(node)->quoted;
        return;
      case NodeType::kEnd:
        *out_ += "{{end}}";
        return;
      case NodeType::kElse:
        *out_ += "{{else}}";
        return;
      case NodeType::kIf:
      case NodeType::kRange:
      case NodeType::kWith: {
        // The {{else}} and {{end}} are written here, from the branch itself, and not from kElse or
        // kEnd nodes.
        const auto* branch = static_cast<const BranchNode*>(node);
        *out_ += node->type == NodeType::kIf ? "{{if " : node->type == NodeType::kRange ? "{{range " : "{{with ";
        PrintPipe(branch->pipe);
        *out_ += "}}";
        Print(branch->list);
        // Null means there is no else part, while a list that is present but empty still prints
        // {{else}}. A list holding just an if prints as {{else}}{{if ...}}...{{end}}{{end}}, with
        // one end for each branch.
        if (branch->else_list != nullptr) {
          *out_ += "{{else}}";
          Print(branch->else_list);
        }
        *out_ += "{{end}}";
        return;
      }
      case NodeType::kTemplate: {
        const auto* tmpl = static_cast<const TemplateNode*>(node);
        *out_ += "{{template ";
        strconv::AppendQuote(out_, tmpl->name);
        // The pipeline is optional, and the space goes with it: {{template "a"}} against
        // {{template "a" .X}}.
        if (tmpl->pipe != nullptr) {
          out_->push_back(' ');
          PrintPipe(tmpl->pipe);
        }
        *out_ += "}}";
        return;
      }
      case NodeType::kBreak:
        *out_ += "{{break}}";
        return;
      case NodeType::kContinue:
        *out_ += "{{continue}}";
        return;
    }
  }

  // Borrowed from the caller, and only appended to, so text already in it stays.
  std::string* out_;
  int depth_ = 0;
};

// Writes each node as (kind@pos ...), with its contents after the position. A field at offset 2
// with the single name X becomes (field@2 X).
class Dumper {
 public:
  explicit Dumper(std::string* out) : out_(out) {}

  void Dump(const Node* node) {
    // A missing child shows as a bare nil, which differs from a kNil node, written as (nil@7) when
    // its position is 7.
    if (node == nullptr) {
      *out_ += "nil";
      return;
    }
    base::Nested(depth_, [&] { DumpNode(node); });
  }

 private:
  // Leaves the bracket open. The end of DumpNode closes it, so each case there must leave by
  // break; a return would lose the closing bracket.
  void Open(const char* kind, const Node* node) {
    *out_ += "(";
    *out_ += kind;
    *out_ += "@";
    *out_ += std::to_string(node->pos);
  }

  // The names are set apart by spaces and not dots, so the split into parts stays visible: {"$v",
  // "X"} gives " $v X".
  void Names(const std::vector<std::string_view>& names) {
    for (std::string_view name : names) {
      out_->push_back(' ');
      *out_ += name;
    }
  }

  void Children(const std::vector<Node*>& nodes) {
    for (const Node* n : nodes) {
      out_->push_back(' ');
      Dump(n);
    }
  }

  void DumpNode(const Node* node) {
    switch (node->type) {
      case NodeType::kList:
        Open("list", node);
        Children(static_cast<const ListNode*>(node)->nodes);
        break;
      case NodeType::kText:
        Open("text", node);
        out_->push_back(' ');
        strconv::AppendQuote(out_, static_cast<const TextNode*>(node)->text);
        break;
      case NodeType::kComment:
        Open("comment", node);
        out_->push_back(' ');
        strconv::AppendQuote(out_, static_cast<const CommentNode*>(node)->text);
        break;
      case NodeType::kPipe: {
        const auto* pipe = static_cast<const PipeNode*>(node);
        Open("pipe", node);
        // The word assign or declare appears only when there are variables; is_assign is not shown
        // for a pipeline without them.
        if (!pipe->decl.empty()) {
          *out_ += pipe->is_assign ? " assign" : " declare";
          for (const Node* v : pipe->decl) {
            out_->push_back(' ');
            Dump(v);
          }
        }
        for (const Node* c : pipe->cmds) {
          out_->push_back(' ');
          Dump(c);
        }
        break;
      }
      case NodeType::kAction:
        Open("action", node);
        out_->push_back(' ');
        // Going through Dump gives the pipeline its own brackets and position, where Printer folds
        // it into the action.
        Dump(static_cast<const ActionNode*>(node)->pipe);
        break;
      case NodeType::kCommand:
        Open("command", node);
        Children(static_cast<const CommandNode*>(node)->args);
        break;
      case NodeType::kIdentifier:
        Open("identifier", node);
        out_->push_back(' ');
        *out_ += static_cast<const IdentifierNode*>(node)->ident;
        break;
      case NodeType::kVariable:
        Open("variable", node);
        Names(static_cast<const VariableNode*>(node)->ident);
        break;
      case NodeType::kDot:
        Open("dot", node);
        break;
      case NodeType::kNil:
        Open("nil", node);
        break;
      case NodeType::kField:
        Open("field", node);
        Names(static_cast<const FieldNode*>(node)->ident);
        break;
      case NodeType::kChain: {
        const auto* chain = static_cast<const ChainNode*>(node);
        Open("chain", node);
        out_->push_back(' ');
        Dump(chain->node);
        Names(chain->field);
        break;
      }
      case NodeType::kBool:
        Open("bool", node);
        *out_ += static_cast<const BoolNode*>(node)->value ? " true" : " false";
        break;
      case NodeType::kNumber: {
        const auto* n = static_cast<const NumberNode*>(node);
        Open("number", node);
        *out_ += " ";
        *out_ += n->text;
        // The flags are tested one by one because a number can have several forms at once. With
        // is_int and is_uint both set, the text 3 gives "3 int=3 uint=3".
        if (n->is_int) *out_ += " int=" + std::to_string(n->int64);
        if (n->is_uint) *out_ += " uint=" + std::to_string(n->uint64);
        if (n->is_float) *out_ += " float=" + strconv::FormatFloat(n->float64, 'g', -1);
        if (n->is_complex) {
          *out_ += " complex=(" + strconv::FormatFloat(n->complex128.real(), 'g', -1) + "," +
                   strconv::FormatFloat(n->complex128.imag(), 'g', -1) + ")";
        }
        break;
      }
      case NodeType::kString:
        Open("string", node);
        out_->push_back(' ');
        // Quotes the node's `text` afresh, whereas Printer writes out the stored `quoted` form, so
        // the two outputs may spell the same string differently.
        strconv::AppendQuote(out_, static_cast<const StringNode*>(node)->text);
        break;
      case NodeType::kEnd:
        Open("end", node);
        break;
      case NodeType::kElse:
        Open("else", node);
        break;
      case NodeType::kIf:
      case NodeType::kRange:
      case NodeType::kWith: {
        const auto* branch = static_cast<const BranchNode*>(node);
        Open(node->type == NodeType::kIf ? "if" : node->type == NodeType::kRange ? "range" : "with", node);
        out_->push_back(' ');
        Dump(branch->pipe);
        out_->push_back(' ');
        Dump(branch->list);
        // A branch without an else part ends after its list, so a missing else list is left out
        // and not shown as nil.
        if (branch->else_list != nullptr) {
          out_->push_back(' ');
          Dump(branch->else_list);
        }
        break;
      }
      case NodeType::kTemplate: {
        const auto* tmpl = static_cast<const TemplateNode*>(node);
        Open("template", node);
        out_->push_back(' ');
        strconv::AppendQuote(out_, tmpl->name);
        // Testing here keeps Dump from writing nil for a template call that has no argument.
        if (tmpl->pipe != nullptr) {
          out_->push_back(' ');
          Dump(tmpl->pipe);
        }
        break;
      }
      case NodeType::kBreak:
        Open("break", node);
        break;
      case NodeType::kContinue:
        Open("continue", node);
        break;
    }
    *out_ += ")";
  }

  std::string* out_;
  int depth_ = 0;
};

}  // namespace

// Each call makes a new Printer, so the depth count starts at zero.
void AppendNodeString(std::string* out, const Node* node) { Printer(out).Print(node); }

std::string NodeString(const Node* node) {
  std::string out;
  AppendNodeString(&out, node);
  return out;
}

// Unlike NodeString, this accepts null and returns "nil".
std::string DumpNode(const Node* node) {
  std::string out;
  Dumper(&out).Dump(node);
  return out;
}

// Null, comments and blank text are empty, and a list is empty when all its nodes are, so a list
// without nodes is too. Recursion goes through lists only.
bool IsEmptyTree(const Node* node) {
  if (node == nullptr) return true;
  switch (node->type) {
    case NodeType::kComment:
      return true;
    case NodeType::kList:
      for (const Node* n : static_cast<const ListNode*>(node)->nodes) {
        if (!IsEmptyTree(n)) return false;
      }
      return true;
    case NodeType::kText:
      return AllSpace(static_cast<const TextNode*>(node)->text);
    // Every other kind counts as content, even an action that would print nothing, such as {{$x :=
    // 1}}, or a branch whose lists are empty.
    default:
      return false;
  }
}

}  // namespace gotemplate
