/*
 * Walks a parsed template tree and writes its output, evaluating pipelines against a current
 * value, dot. ExecuteTree builds an Output and a State; State::Run pushes $ and calls Walk, which
 * recurses through lists and branches and hands expressions to EvalPipeline and the evaluators
 * below it. Variables sit on one stack, vars_, which is cut back to a saved size when a scope
 * ends. Errors, failed writes and stack exhaustion travel as exceptions and become a Status in
 * ExecuteTree. Evaluators call At before work that can fail, because Errorf reports the position
 * of the latest node set.
 */
#include "gotemplate/exec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <vector>

#include "base/deep_recursion.h"
#include "gotemplate/builtins.h"
#include "gotemplate/format.h"
#include "strconv/quote.h"

namespace gotemplate {
namespace {

// Carries a finished execution error out of the walk, as Go's panic with
// an ExecError does.
struct ExecError {
  // Complete text, position prefix included; ExecuteTree puts it into the returned Status.
  std::string message;
};

// A failed write, returned to the caller unchanged.
struct WriteFailure {
  // Has a type of its own so that the inner handlers in ExecuteTree let it pass and no further
  // flush is tried.
  base::Status status;
};

// What a walk reports upwards: normal completion, {{break}} or {{continue}}.
enum class Flow { kNormal, kBreak, kContinue };

// Buffers output for a Writer; writes straight into a string.
class Output {
 public:
  // A max_output of 0 means no limit; otherwise it counts bytes.
  Output(ExecOutput out, size_t max_output) : out_(out), max_output_(max_output) {}

  // Returns false when the output limit is reached.
  bool Write(std::string_view text) {
    // The length is added before the check, so a piece that would cross the limit is dropped
    // whole: with max_output 10 and 8 bytes written, a 3-byte text makes 11 and none of it is
    // stored.
    written_ += text.size();
    if (max_output_ != 0 && written_ > max_output_) return false;
    // A string target bypasses the buffer, which then stays empty and turns Flush into a no-op.
    if (out_.string_out != nullptr) {
      out_.string_out->append(text);
      return true;
    }
    buffer_.append(text);
    // The buffer can exceed kFlushSize by part of the last text, since a text is appended whole
    // before the size is tested.
    if (buffer_.size() >= kFlushSize) Flush();
    return true;
  }

  // Must also run once at the end, or a last piece shorter than kFlushSize stays in the buffer;
  // there is no destructor that would send it.
  void Flush() {
    if (out_.writer == nullptr || buffer_.empty()) return;
    base::Status status = out_.writer->Write(buffer_);
    // Cleared before the throw, so a later Flush does not send a failed chunk a second time.
    buffer_.clear();
    if (!status.ok()) throw WriteFailure{std::move(status)};
  }

 private:
  static constexpr size_t kFlushSize = 32 * 1024;
  ExecOutput out_;
  size_t max_output_;
  size_t written_ = 0;
  std::string buffer_;
};

// What is being called: a builtin or an object's operation.
struct Callee {
  // Either builtin is set, or method and self are. The accessors choose their branch by testing
  // builtin, so an operation's Callee must leave it null.
  const Builtin* builtin = nullptr;
  const Method* method = nullptr;
  const Object* self = nullptr;

  int NumIn() const { return builtin != nullptr ? builtin->num_in() : static_cast<int>(method->params.size()); }
  // An object's operation has a fixed parameter count. For a variadic builtin the last parameter,
  // NumIn() - 1, gives the type of the extra arguments.
  bool Variadic() const { return builtin != nullptr && builtin->variadic; }
  // The index must be below NumIn(); the argument count checks in EvalCall run first to see to
  // that.
  ArgType Param(int i) const {
    if (builtin != nullptr) return builtin->param(i);
    switch (method->params[static_cast<size_t>(i)]) {
      case ParamKind::kBool: return ArgType::kBool;
      case ParamKind::kInt: return ArgType::kInt;
      case ParamKind::kFloat: return ArgType::kFloat;
      case ParamKind::kString: return ArgType::kString;
      case ParamKind::kAny: return ArgType::kAny;
    }
    return ArgType::kAny;
  }
};

// Tells 0x1e5, an integer whose e is a digit, from 0x1p4, a hexadecimal float. IdealConstant
// searches for an e or a point and could otherwise take the first for a float.
bool IsHexInt(std::string_view s) {
  return s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X') && s.find_first_of("pP") == std::string_view::npos;
}

// One entry of State::vars_. The name is a view, so the text behind it must outlive the entry.
struct Variable {
  std::string_view name;
  Value value;
};

// The state of one execution. Dot is passed along as an argument, while variables, the current
// template and the counters are members. After a throw the stack and depth are left as they were,
// so an instance serves for a single Run.
class State {
 public:
  State(const TreeMap& trees, const Tree& tree, Output* out, const ExecOptions& options)
      : trees_(trees), tmpl_(&tree), out_(out), options_(options) {}

  // The $ goes in at index 0, which is where base_ starts, so the ordinary variable search finds
  // it.
  void Run(const Value& data) {
    vars_.push_back({"$", data});
    Walk(data, tmpl_->root);
  }

 private:
  // --- Errors ---------------------------------------------------------------

  void At(const Node* node) { node_ = node; }

  // Throws and so never returns to its caller; switch cases that end in a call to it need no
  // break.
  [[noreturn]] void Errorf(const std::string& message) {
    std::string text = "template: ";
    // Step and Write clear node_ to get this form, which names the template but no position.
    if (node_ == nullptr) {
      text += tmpl_->name + ": " + message;
    } else {
      // The node's line and 0-based byte column in its tree's source.
      const std::string_view before = node_->tree->text.substr(0, node_->pos);
      // For the source "a\n{{x}}" and pos 4, the last newline is at 1, so the column is 4 - 1 - 1
      // = 2 and the line is 1 + 1 = 2. Without a newline before it, pos itself is the column.
      const size_t newline = before.rfind('\n');
      const size_t column = newline == std::string_view::npos ? node_->pos : node_->pos - newline - 1;
      const auto line = 1 + std::count(before.begin(), before.end(), '\n');
      text += node_->tree->parse_name + ":" + std::to_string(line) + ":" + std::to_string(column) + ": executing ";
      strconv::AppendQuote(&text, tmpl_->name);
      text += " at <";
      AppendNodeString(&text, node_);
      text += ">: " + message;
    }
    throw ExecError{std::move(text)};
  }

  // Charged once for each node walked and once for each command evaluated, so long loops and long
  // pipelines both use up the budget.
  void Step() {
    // Zero switches the limit off, and the short circuit then leaves steps_ uncounted. With
    // max_steps 5 the fifth step passes and the sixth throws.
    if (options_.max_steps != 0 && ++steps_ > options_.max_steps) {
      node_ = nullptr;
      Errorf("execution step limit exceeded");
    }
  }

  void Write(std::string_view text) {
    if (!out_->Write(text)) {
      node_ = nullptr;
      Errorf("output limit exceeded");
    }
  }

  // --- Variables ------------------------------------------------------------

  void SetVar(std::string_view name, const Value& value) {
    // Searches from the innermost variable outwards, so a shadowing variable is found first, and
    // stops at base_, so a called template cannot reach its caller's variables. The post-decrement
    // compares before lowering, which keeps the body from seeing a wrapped index when base_ is 0.
    for (size_t i = vars_.size(); i-- > base_;) {
      if (vars_[i].name == name) {
        vars_[i].value = value;
        return;
      }
    }
    Errorf("undefined variable: " + std::string(name));
  }

  const Value& VarValue(std::string_view name) {
    // Same search order as SetVar. The returned reference points into vars_, and a later push can
    // leave it dangling, so callers copy the value before they evaluate anything else.
    for (size_t i = vars_.size(); i-- > base_;) {
      if (vars_[i].name == name) return vars_[i].value;
    }
    Errorf("undefined variable: " + std::string(name));
  }

  // --- Walking --------------------------------------------------------------

  Flow Walk(const Value& dot, const Node* node) {
    // Recursion goes through this wrapper and not straight to WalkHere, so that base::Nested sees
    // it. ExecuteTree turns a StackExhausted from there into an error.
    return base::Nested(nesting_, [&] { return WalkHere(dot, node); });
  }

  Flow WalkHere(const Value& dot, const Node* node) {
    At(node);
    Step();
    switch (node->type) {
      case NodeType::kAction: {
        // Variables declared here live until the enclosing {{end}}; an
        // action that declares prints nothing.
        const auto* action = static_cast<const ActionNode*>(node);
        const Value val = EvalPipeline(dot, action->pipe);
        if (action->pipe->decl.empty()) PrintValue(node, val);
        return Flow::kNormal;
      }
      case NodeType::kBreak:
        // Nothing is unwound here: lists, if and with pass the Flow up until a WalkRange acts on
        // it or WalkTemplate drops it.
        return Flow::kBreak;
      case NodeType::kContinue:
        return Flow::kContinue;
      case NodeType::kComment:
        return Flow::kNormal;
      case NodeType::kIf:
      case NodeType::kWith:
        return WalkIfOrWith(dot, static_cast<const BranchNode*>(node));
      case NodeType::kList:
        // A list does not pop the variables its nodes declare. The enclosing if, with, range or
        // template call does, because its scope also covers the variables of its own pipeline.
        for (const Node* n : static_cast<const ListNode*>(node)->nodes) {
          const Flow flow = Walk(dot, n);
          if (flow != Flow::kNormal) return flow;
        }
        return Flow::kNormal;
      case NodeType::kRange:
        return WalkRange(dot, static_cast<const BranchNode*>(node));
      case NodeType::kTemplate:
        WalkTemplate(dot, static_cast<const TemplateNode*>(node));
        return Flow::kNormal;
      case NodeType::kText:
        Write(static_cast<const TextNode*>(node)->text);
        return Flow::kNormal;
      default:
        Errorf("unknown node: " + NodeString(node));
    }
  }

  Flow WalkIfOrWith(const Value& dot, const BranchNode* node) {
    // Taken before the pipeline runs, so the variable of {{if $x := ...}} and whatever the
    // branches declare vanish together at the end. The else branch can still see $x.
    const size_t mark = vars_.size();
    const Value val = EvalPipeline(dot, node->pipe);
    Flow flow = Flow::kNormal;
    if (IsTrue(val)) {
      // A with makes the value the new dot, while an if leaves dot alone. The else branch keeps
      // the old dot in both cases.
      flow = Walk(node->type == NodeType::kWith ? val : dot, node->list);
    } else if (node->else_list != nullptr) {
      flow = Walk(dot, node->else_list);
    }
    vars_.resize(mark);
    return flow;
  }

  Flow WalkRange(const Value& dot, const BranchNode* r) {
    At(r);
    // Two marks are kept: outer_mark lies before the variables of the range pipeline and mark
    // after them. Each round cuts back to mark, which removes the body's variables but keeps $i
    // and $e; the end of the range cuts back to outer_mark.
    const size_t outer_mark = vars_.size();
    Value val = EvalPipeline(dot, r->pipe);
    // Unwraps an interface value so that the switch below sees the kind held inside. A nil is left
    // alone and ends in the default case as an error.
    if (val.kind() != Kind::kNil) val = val.Concrete();
    const size_t mark = vars_.size();  // before the body's variables
    const size_t decls = r->pipe->decl.size();
    bool ran = false;
    // Runs one round and returns false on a break. A continue needs no case of its own: the body's
    // Walk has already stopped, and the next round is what it asks for.
    auto iteration = [&](const Value& index, const Value& elem) -> bool {
      if (r->pipe->is_assign) {
        // {{range $i, $e = ...}} and {{range $e = ...}} assign variables of
        // the enclosing scope: the index to the first of two, the element
        // to the last.
        if (decls > 1) SetVar(r->pipe->decl[0]->ident[0], index);
        if (decls > 0) SetVar(r->pipe->decl[decls - 1]->ident[0], elem);
      } else {
        // The element goes to the last declared variable, the index to the one before.
        if (decls > 0) vars_[vars_.size() - 1].value = elem;
        // Counting back from the end works because EvalPipeline pushed these variables last and a
        // finished round leaves vars_ cut to mark. For $i, $e they sit at size - 2 and size - 1.
        if (decls > 1) vars_[vars_.size() - 2].value = index;
      }
      const Flow flow = Walk(elem, r->list);
      vars_.resize(mark);
      return flow != Flow::kBreak;
    };
    switch (val.kind()) {
      case Kind::kList:
        for (size_t i = 0; i < val.Len(); ++i) {
          // Set before the body runs, so a body that breaks in its first round still counts as run
          // and the else list is skipped.
          ran = true;
          if (!iteration(Value::Int(static_cast<int64_t>(i)), val.At(i))) break;
        }
        break;
      case Kind::kMap:
        for (size_t i = 0; i < val.MapSize(); ++i) {
          // The key takes the place of the index, so both accessors must refer to the same entry
          // for a given i.
          ran = true;
          if (!iteration(val.KeyValueAt(i), val.ValueAt(i))) break;
        }
        break;
      case Kind::kInvalid:
        break;  // like an empty map
      default: {
        // Objects are pointers; Go reports the struct they point to.
        std::string text;
        if (val.kind() == Kind::kObject) {
          text = "{}";
        } else {
          format::Print(&text, val);
        }
        Errorf("range can't iterate over " + text);
      }
    }
    Flow flow = Flow::kNormal;
    // The else list runs when there was no round at all: an empty list or map, or an invalid
    // value.
    if (!ran && r->else_list != nullptr) {
      // A {{break}} here belongs to an enclosing range, but Go's range stops
      // it at this one; a {{continue}} goes on to the enclosing one.
      flow = Walk(dot, r->else_list);
      if (flow == Flow::kBreak) flow = Flow::kNormal;
    }
    vars_.resize(outer_mark);
    return flow;
  }

  void WalkTemplate(const Value& dot, const TemplateNode* t) {
    At(t);
    // Templates are looked up by name at run time, so one may call itself; the depth check below
    // bounds that recursion.
    auto it = trees_.find(t->name);
    if (it == trees_.end()) Errorf("template " + strconv::Quote(t->name) + " not defined");
    // With max_depth 2, calls made at depth 0 and 1 go through and one made at depth 2 fails. The
    // check precedes the pipeline, so a refused call evaluates nothing.
    if (depth_ == options_.max_depth) {
      Errorf("exceeded maximum template depth (" + std::to_string(options_.max_depth) + ")");
    }
    // Variables the pipeline declares persist here.
    const Value new_dot = EvalPipeline(dot, t->pipe);
    // No dynamic scoping: the template sees only its own $.
    const Tree* saved_tmpl = tmpl_;
    const size_t saved_base = base_;
    // Read after the pipeline has run: its declarations lie below this size and survive the call,
    // while what the callee pushes is removed.
    const size_t saved_size = vars_.size();
    ++depth_;
    tmpl_ = it->second;
    // Moving base_ to the top of the stack hides the caller's variables from SetVar and VarValue.
    // The $ pushed next is the first variable the callee can see.
    base_ = vars_.size();
    vars_.push_back({"$", new_dot});
    // The returned Flow is dropped, so a break or continue cannot reach a range in the calling
    // template. A throw skips the restoring lines below, which does not matter because the State
    // is then discarded.
    Walk(new_dot, tmpl_->root);
    vars_.resize(saved_size);
    base_ = saved_base;
    tmpl_ = saved_tmpl;
    --depth_;
  }

  // --- Evaluation -----------------------------------------------------------

  // The value of the pipeline; its declared variables are pushed, or
  // assigned, and stay until the caller pops them.
  Value EvalPipeline(const Value& dot, const PipeNode* pipe) {
    // A {{template "x"}} without a pipeline gets an invalid value here, and that becomes the
    // callee's dot.
    if (pipe == nullptr) return Value();
    return base::Nested(nesting_, [&] { return EvalPipelineHere(dot, pipe); });
  }

  Value EvalPipelineHere(const Value& dot, const PipeNode* pipe) {
    At(pipe);
    Value value;
    // Null tells the first command that nothing was piped in. A piped invalid value is a non-null
    // pointer to an invalid Value, so the two cases stay distinct.
    const Value* final = nullptr;  // the previous command's value, passed last
    for (const CommandNode* cmd : pipe->cmds) {
      // From the second command on, final points at value itself. EvalCommand returns by value, so
      // it has finished reading the old value before the assignment replaces it.
      value = EvalCommand(dot, cmd, final);
      // A value in interface{} is unwrapped to what it holds.
      if (value.interface_type() != nullptr && value.interface_type()->empty) value = value.Concrete();
      final = &value;
    }
    // Declarations follow the commands, so the right side of {{$x := $x}} still reads the earlier
    // $x. With two range variables both receive the whole value here, and WalkRange replaces it in
    // each round.
    for (const VariableNode* variable : pipe->decl) {
      if (pipe->is_assign) {
        SetVar(variable->ident[0], value);
      } else {
        vars_.push_back({variable->ident[0], value});
      }
    }
    return value;
  }

  // The callee of a "call", as its errors name it: the first argument as
  // written, else the value piped in as Go's reflect.Value prints it.
  static std::string CalleeName(std::span<Node* const> arg_nodes, const Value* final) {
    if (!arg_nodes.empty()) return NodeString(arg_nodes[0]);
    if (final == nullptr || !final->IsValid()) return "<invalid Value>";
    if (final->kind() == Kind::kString) return std::string(final->AsString());
    return "<" + final->TypeName() + " Value>";
  }

  void NotAFunction(const std::vector<Node*>& args, const Value* final) {
    // args[0] is the command's own first word, so a size above 1 means that arguments follow it. A
    // piped value counts as an argument too, which is why the 2 in 1 | 2 is refused.
    if (args.size() > 1 || final != nullptr) {
      Errorf("can't give argument to non-function " + NodeString(args[0]));
    }
  }

  Value EvalCommand(const Value& dot, const CommandNode* cmd, const Value* final) {
    Step();
    // The first word decides how the command is evaluated, so args must not be empty. The first
    // switch takes words that need further evaluation, the second plain constants, for which an
    // argument is an error.
    const Node* first = cmd->args[0];
    switch (first->type) {
      case NodeType::kField:
        return EvalFieldNode(dot, static_cast<const FieldNode*>(first), &cmd->args, final);
      case NodeType::kChain:
        return EvalChainNode(dot, static_cast<const ChainNode*>(first), &cmd->args, final);
      case NodeType::kIdentifier:
        return EvalFunction(dot, static_cast<const IdentifierNode*>(first), cmd, &cmd->args, final);
      case NodeType::kPipe:
        // Parenthesised: all arguments are inside.
        NotAFunction(cmd->args, final);
        return EvalPipeline(dot, static_cast<const PipeNode*>(first));
      case NodeType::kVariable:
        return EvalVariableNode(dot, static_cast<const VariableNode*>(first), &cmd->args, final);
      default:
        break;
    }
    At(first);
    NotAFunction(cmd->args, final);
    switch (first->type) {
      case NodeType::kBool:
        return Value::Bool(static_cast<const BoolNode*>(first)->value);
      case NodeType::kDot:
        return dot;
      case NodeType::kNil:
        Errorf("nil is not a command");
      case NodeType::kNumber:
        return IdealConstant(static_cast<const NumberNode*>(first));
      case NodeType::kString:
        return Value::StaticString(static_cast<const StringNode*>(first)->text);
      default:
        Errorf("can't evaluate command " + strconv::Quote(NodeString(first)));
    }
  }

  // A number where no type is expected: its syntax decides.
  Value IdealConstant(const NumberNode* constant) {
    At(constant);
    if (constant->is_complex) return Value::Complex(constant->complex128);
    // The spelling decides: 1e3 contains an e and becomes a Float although it is whole, while 1000
    // goes on to is_int. A character constant such as 'e' contains an e as well and is excluded by
    // its quote.
    if (constant->is_float && !IsHexInt(constant->text) && constant->text[0] != '\'' &&
        constant->text.find_first_of(".eEpP") != std::string_view::npos) {
      return Value::Float(constant->float64);
    }
    if (constant->is_int) return Value::Int(constant->int64);
    // The number fits an unsigned 64-bit integer but not a signed one, for example
    // 9223372036854775808.
    if (constant->is_uint) Errorf(std::string(constant->text) + " overflows int");
    return Value();
  }

  Value EvalFieldNode(const Value& dot, const FieldNode* field, const std::vector<Node*>* args, const Value* final) {
    At(field);
    // Dot is passed twice: first as the value arguments are evaluated against, then as the
    // receiver where the chain starts.
    return EvalFieldChain(dot, dot, field, field->ident, args, final);
  }

  Value EvalChainNode(const Value& dot, const ChainNode* chain, const std::vector<Node*>* args, const Value* final) {
    At(chain);
    // Without this test EvalArg would fail instead, with a message about assigning nil.
    if (chain->node->type == NodeType::kNil) Errorf("indirection through explicit nil in " + NodeString(chain));
    // (pipe).Field1.Field2: the pipeline first, then the fields.
    const Value pipe = EvalArg(dot, ArgType::kUntyped, chain->node);
    return EvalFieldChain(dot, pipe, chain, chain->field, args, final);
  }

  Value EvalVariableNode(const Value& dot, const VariableNode* variable, const std::vector<Node*>* args,
                         const Value* final) {
    At(variable);
    // Copied rather than bound by reference, because evaluating arguments can push to vars_ and
    // move its elements.
    const Value value = VarValue(variable->ident[0]);
    if (variable->ident.size() == 1) {
      // EvalArg passes no args at all, and then there is nothing to reject.
      if (args != nullptr) NotAFunction(*args, final);
      return value;
    }
    return EvalFieldChain(dot, value, variable, std::span(variable->ident).subspan(1), args, final);
  }

  // .X.Y.Z, where only the last name receives the arguments.
  Value EvalFieldChain(const Value& dot, Value receiver, const Node* node, std::span<const std::string_view> ident,
                       const std::vector<Node*>* args, const Value* final) {
    const size_t n = ident.size();
    // For .X.Y.Z, n is 3: X and Y are resolved here, each result becoming the next receiver, and Z
    // below gets args and final. The chain must not be empty, or n - 1 would wrap.
    for (size_t i = 0; i + 1 < n; ++i) receiver = EvalField(dot, ident[i], node, nullptr, nullptr, receiver);
    return EvalField(dot, ident[n - 1], node, args, final, receiver);
  }

  Value EvalFunction(const Value& dot, const IdentifierNode* node, const Node* cmd, const std::vector<Node*>* args,
                     const Value* final) {
    At(node);
    const Builtin* builtin = FindBuiltin(node->ident);
    if (builtin == nullptr) Errorf(strconv::Quote(node->ident) + " is not a defined function");
    // The whole command is passed as the node, so an error from the call itself quotes the command
    // and not just the name.
    return EvalCall(dot, Callee{builtin}, cmd, node->ident, args, final);
  }

  // .Name on `receiver`: an operation of an object, or a key of a map.
  Value EvalField(const Value& dot, std::string_view field_name, const Node* node, const std::vector<Node*>* args,
                  const Value* final, const Value& receiver) {
    // The result is again invalid, so a chain such as .a.b.c stays quiet once a is missing.
    if (!receiver.IsValid()) return Value();  // missing keys print <no value>
    if (receiver.kind() == Kind::kNil) {
      Errorf("nil pointer evaluating " + receiver.StaticTypeName() + "." + std::string(field_name));
    }
    if (receiver.kind() == Kind::kObject) {
      const Object* object = receiver.AsObject();
      // An object without such an operation falls through to the last error, since there are no
      // plain fields to look up.
      if (const Method* method = object->FindMethod(field_name)) {
        return EvalCall(dot, Callee{nullptr, method, object}, node, field_name, args, final);
      }
    }
    // args counts the name itself, so just a size above 1 means real arguments.
    const bool has_args = (args != nullptr && args->size() > 1) || final != nullptr;
    if (receiver.kind() == Kind::kMap) {
      if (has_args) Errorf(std::string(field_name) + " is not a method but has arguments");
      return receiver.Lookup(field_name);
    }
    Errorf("can't evaluate field " + std::string(field_name) + " in type " + receiver.StaticTypeName());
  }

  // Calls a builtin or an operation. `args`, when present, starts with the
  // name itself, as a command's words do.
  Value EvalCall(const Value& dot, const Callee& fun, const Node* node, std::string_view name,
                 const std::vector<Node*>* args, const Value* final) {
    std::span<Node* const> arg_nodes;
    // Drops the name, so args must hold at least one entry when it is not null.
    if (args != nullptr) arg_nodes = std::span<Node* const>(*args).subspan(1);
    const int num_args = static_cast<int>(arg_nodes.size());
    const int num_in = num_args + (final != nullptr ? 1 : 0);
    int num_fixed = num_args;
    if (fun.Variadic()) {
      // For a variadic builtin with NumIn() 2, one argument is required and the second parameter
      // covers the rest, which may be none. A piped value counts towards the minimum through
      // num_in.
      num_fixed = fun.NumIn() - 1;
      if (num_in < num_fixed) {
        Errorf("wrong number of args for " + std::string(name) + ": want at least " + std::to_string(fun.NumIn() - 1) +
               " got " + std::to_string(num_args));
      }
    } else if (num_in != fun.NumIn()) {
      Errorf("wrong number of args for " + std::string(name) + ": want " + std::to_string(fun.NumIn()) + " got " +
             std::to_string(num_in));
    }
    if (fun.method != nullptr && fun.method->no_results) {
      Errorf("function " + std::string(name) + " has 0 return values; should be 1 or 2");
    }

    // "and" and "or" stop at the first argument that decides.
    if (fun.builtin != nullptr && (name == "and" || name == "or")) {
      const bool is_or = name == "or";
      Value v;
      for (const Node* arg : arg_nodes) {
        v = EvalArg(dot, ArgType::kReflectValue, arg);
        // One test serves both: or stops at a true value, and stops at a false one. Later
        // arguments are not evaluated. If none decides, the last is returned, so or 0 "a" gives
        // "a"; a piped value counts as the last.
        if (IsTrue(v) == is_or) return v;
      }
      if (final != nullptr) v = ValidateType(*final, ArgType::kReflectValue);
      return v;
    }

    // Most calls take a few arguments; those need no allocation.
    std::array<Value, 4> few;
    std::vector<Value> many;
    std::span<Value> argv;
    // The vector is sized once before argv views it, since a later resize would leave the span
    // dangling.
    if (num_in <= static_cast<int>(few.size())) {
      argv = std::span<Value>(few.data(), static_cast<size_t>(num_in));
    } else {
      many.resize(static_cast<size_t>(num_in));
      argv = many;
    }
    int i = 0;
    // Evaluates from left to right. i carries on into the next loop and ends equal to num_args,
    // which is the slot of a piped value.
    for (; i < num_fixed && i < num_args; ++i) argv[i] = EvalArg(dot, fun.Param(i), arg_nodes[i]);
    if (fun.Variadic()) {
      const ArgType rest = fun.Param(fun.NumIn() - 1);
      for (; i < num_args; ++i) argv[i] = EvalArg(dot, rest, arg_nodes[i]);
    }
    if (final != nullptr) {
      // A piped value comes last and normally has the last parameter's type. For a variadic
      // builtin with NumIn() 3, one written argument and a pipe, num_in - 1 = 1 is below num_fixed
      // = 2, so the value fills fixed parameter 1.
      ArgType t = fun.Param(fun.NumIn() - 1);
      if (fun.Variadic() && num_in - 1 < num_fixed) t = fun.Param(num_in - 1);  // a fixed parameter
      argv[i] = ValidateType(*final, t);
    }

    CallResult result = Value();
    if (fun.builtin != nullptr && name == "call") {
      std::vector<Value> named;
      named.reserve(argv.size() + 1);
      // The name goes in front of the real arguments, so this builtin sees them shifted by one.
      named.push_back(Value::String(CalleeName(arg_nodes, final)));
      named.insert(named.end(), argv.begin(), argv.end());
      result = fun.builtin->call(named);
    } else if (fun.builtin != nullptr) {
      result = fun.builtin->call(argv);
    } else {
      // An interface{} parameter receives the value itself.
      for (size_t j = 0; j < argv.size(); ++j) {
        if (fun.method->params[j] == ParamKind::kAny && argv[j].kind() != Kind::kNil) argv[j] = argv[j].Concrete();
      }
      // Turns exceptions derived from std::exception into a call error. ExecError and WriteFailure
      // do not derive from it and would pass through to ExecuteTree.
      try {
        result = fun.method->call(*fun.self, argv);
      } catch (const std::exception& e) {
        result = base::Error(e.what());  // as Go recovers a panicking method
      }
    }
    if (!result.ok()) {
      // Evaluating the arguments moved the current node, so it is set back for the error to point
      // at the call.
      At(node);
      Errorf("error calling " + std::string(name) + ": " + result.error().message());
    }
    return std::move(*result);
  }

  // Checks that `value` can be passed as `type`, unwrapping an interface
  // where that helps; an invalid value becomes the type's nil.
  Value ValidateType(const Value& value, ArgType type) {
    if (!value.IsValid()) {
      switch (type) {
        case ArgType::kUntyped:
        case ArgType::kReflectValue:
          return Value();
        case ArgType::kAny:
          return Value::Nil();
        default:
          Errorf("invalid value; expected " + std::string(ArgTypeName(type)));
      }
    }
    // These types take anything, so the value keeps its interface wrapping.
    if (type == ArgType::kUntyped || type == ArgType::kReflectValue || type == ArgType::kAny) return value;
    Value v = value;
    if (v.interface_type() != nullptr && v.kind() != Kind::kNil) v = v.Concrete();
    // Kinds must match exactly and nothing is converted: an int for a float parameter is an error.
    // A nil still in its interface skips the switch and reaches the error too.
    if (v.interface_type() == nullptr) {
      switch (type) {
        case ArgType::kBool:
          if (v.kind() == Kind::kBool) return v;
          break;
        case ArgType::kInt:
          if (v.kind() == Kind::kInt) return v;
          break;
        case ArgType::kFloat:
          if (v.kind() == Kind::kFloat) return v;
          break;
        case ArgType::kString:
          if (v.kind() == Kind::kString) return v;
          break;
        default:
          break;
      }
    }
    Errorf("wrong type for value; expected " + std::string(ArgTypeName(type)) + "; got " + v.StaticTypeName());
  }

  // Works in two stages. Nodes that need evaluation are computed and the result is checked by
  // ValidateType; literals are matched against the wanted type directly, which lets a number with
  // both is_int and is_float set serve either kind of parameter.
  Value EvalArg(const Value& dot, ArgType type, const Node* n) {
    At(n);
    switch (n->type) {
      case NodeType::kDot:
        return ValidateType(dot, type);
      case NodeType::kNil:
        if (type == ArgType::kAny) return Value::Nil();
        if (type == ArgType::kReflectValue) return Value();
        Errorf("cannot assign nil to " + std::string(ArgTypeName(type)));
      case NodeType::kField: {
        // EvalCall strips the first entry as the name, so a list holding just this node means no
        // arguments.
        const std::vector<Node*> self{const_cast<Node*>(n)};
        return ValidateType(EvalFieldNode(dot, static_cast<const FieldNode*>(n), &self, nullptr), type);
      }
      case NodeType::kVariable:
        return ValidateType(EvalVariableNode(dot, static_cast<const VariableNode*>(n), nullptr, nullptr), type);
      case NodeType::kPipe:
        return ValidateType(EvalPipeline(dot, static_cast<const PipeNode*>(n)), type);
      case NodeType::kIdentifier:
        // A bare function name used as an argument is called without arguments, and its result is
        // passed.
        return ValidateType(
            EvalFunction(dot, static_cast<const IdentifierNode*>(n), n, nullptr, nullptr), type);
      case NodeType::kChain:
        return ValidateType(EvalChainNode(dot, static_cast<const ChainNode*>(n), nullptr, nullptr), type);
      default:
        break;
    }
    switch (type) {
      case ArgType::kBool:
        if (n->type == NodeType::kBool) return Value::Bool(static_cast<const BoolNode*>(n)->value);
        Errorf("expected bool; found " + NodeString(n));
      case ArgType::kFloat:
        if (n->type == NodeType::kNumber && static_cast<const NumberNode*>(n)->is_float) {
          return Value::Float(static_cast<const NumberNode*>(n)->float64);
        }
        Errorf("expected float; found " + NodeString(n));
      case ArgType::kInt:
        // The flag decides here, not the spelling as in IdealConstant.
        if (n->type == NodeType::kNumber && static_cast<const NumberNode*>(n)->is_int) {
          return Value::Int(static_cast<const NumberNode*>(n)->int64);
        }
        Errorf("expected integer; found " + NodeString(n));
      case ArgType::kString:
        if (n->type == NodeType::kString) return Value::StaticString(static_cast<const StringNode*>(n)->text);
        Errorf("expected string; found " + NodeString(n));
      case ArgType::kAny:
      case ArgType::kReflectValue:
        return EvalEmptyInterface(n);
      case ArgType::kUntyped:
        // EvalChainNode asks for this type; a literal in front of a field chain ends in the error
        // below.
        break;
    }
    Errorf("can't handle " + NodeString(n) + " for arg of type " + std::string(ArgTypeName(type)));
  }

  // A literal passed where any type will do.
  Value EvalEmptyInterface(const Node* n) {
    At(n);
    switch (n->type) {
      case NodeType::kBool:
        return Value::Bool(static_cast<const BoolNode*>(n)->value);
      case NodeType::kNumber:
        return IdealConstant(static_cast<const NumberNode*>(n));
      case NodeType::kString:
        return Value::StaticString(static_cast<const StringNode*>(n)->text);
      default:
        Errorf("can't handle assignment of " + NodeString(n) + " to empty interface argument");
    }
  }

  // --- Printing -------------------------------------------------------------

  void PrintValue(const Node* n, const Value& v) {
    At(n);
    switch (v.kind()) {
      case Kind::kInvalid:
        Write("<no value>");
        return;
      case Kind::kString:
        Write(v.AsString());
        return;
      case Kind::kInt: {
        // The lowest 64-bit integer takes 20 characters with its sign, so to_chars cannot run out
        // of room.
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, v.AsInt());
        Write(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
        return;
      }
      case Kind::kBool:
        Write(v.AsBool() ? "true" : "false");
        return;
      case Kind::kFunc:
        Errorf("can't print " + NodeString(n) + " of type " + v.StaticTypeName());
      default: {
        std::string text;
        format::Print(&text, v);
        Write(text);
      }
    }
  }

  // The trees, options and Output belong to the caller and must outlive the State.
  const TreeMap& trees_;
  const Tree* tmpl_;  // the template being executed
  Output* out_;
  const ExecOptions& options_;
  const Node* node_ = nullptr;  // the current node, for errors
  std::vector<Variable> vars_;  // variables in scope, innermost last
  size_t base_ = 0;             // where the current template's variables start
  int depth_ = 0;               // nesting of {{template}} calls
  uint64_t steps_ = 0;
  int nesting_ = 0;             // recursion of walks and pipelines, for base::Nested
};

}  // namespace

base::Status ExecuteTree(const TreeMap& trees, const Tree& tree, const Value& data, ExecOutput out,
                         const ExecOptions& options) {
  // Declared outside both try blocks so that the handlers can still flush it.
  Output output(out, options.max_output);
  try {
    // Two levels are needed because Flush can throw WriteFailure from inside an inner handler.
    // Handlers of the same try do not catch that, but the outer one does.
    try {
      State state(trees, tree, &output, options);
      state.Run(data);
    } catch (const ExecError& e) {
      output.Flush();  // what was written before the error stays written
      return base::Error(e.message);
    } catch (const base::StackExhausted&) {
      output.Flush();
      return base::Error("template: " + tree.name + ": out of stack");
    }
    output.Flush();
  } catch (const WriteFailure& failure) {
    // If the flush after an execution error fails, this status is returned in place of that error.
    return failure.status;
  }
  return base::Status::Ok();
}

}  // namespace gotemplate
