/*
 * Turns template source into node trees by recursive descent over the lexer's items. Each
 * {{define}} and {{block}} body gets a parser object of its own, yet all of them pull from one
 * lexer, so control may pass between parsers only while neither holds a pushed-back token. Nodes
 * go into the caller's arena and finished trees into the caller's map. The two depth counters are
 * shared as well, because nested parsers recurse on one call chain. A failure at any depth throws,
 * and the entry function turns the exception into a status.
 */
#include "gotemplate/parser.h"

#include <cmath>
#include <utility>
#include <vector>

#include "base/deep_recursion.h"
#include "gotemplate/lexer.h"
#include "strconv/number.h"
#include "strconv/quote.h"

namespace gotemplate {
namespace {

// Carries a finished parse error message out of the recursive descent.
struct ParseError {
  // Complete with the "template: NAME:LINE: " prefix, so Parse returns it unchanged.
  std::string message;
};

// What every tree of one parse shares.
struct ParseContext {
  const ParseOptions* options;
  base::Arena* arena;
  Lexer* lexer;
  TreeMap* trees;
  std::string_view text;
  std::string parse_name;
  // Parentheses open at this moment. Added to control_depth it gives the recursion depth passed to
  // base::RunNested. A throw leaves both counters raised, which does not matter because the
  // context ends with the parse.
  int paren_depth = 0;
  int control_depth = 0;
};

bool ContainsAny(std::string_view s, std::string_view chars) {
  return s.find_first_of(chars) != std::string_view::npos;
}

// Go's float64(int64(f)) == f and float64(uint64(f)) == f on amd64, where
// out-of-range conversions never compare equal.
bool FloatIsInt64(double f) { return f >= -9223372036854775808.0 && f < 9223372036854775808.0 && std::trunc(f) == f; }
bool FloatIsUint64(double f) { return f >= 0 && f < 18446744073709551616.0 && std::trunc(f) == f; }

// Parses one tree: the top level, a {{define}} or a {{block}}. Like Go's
// parse.Tree, each has its own lookahead and variables but shares the lexer.
class TreeParser {
 public:
  // The parse name stays the one given to Parse even inside a definition, so errors name the
  // source text. The variable list starts with "$" alone, so a block body cannot see variables of
  // the text around it.
  TreeParser(ParseContext* ctx, std::string name) : ctx_(ctx) {
    tree_ = ctx->arena->New<Tree>();
    tree_->name = std::move(name);
    tree_->parse_name = ctx->parse_name;
    tree_->text = ctx->text;
    vars_.push_back("$");
  }

  // The top level, which may hold {{define}}s; runs to EOF.
  void ParseTop() {
    tree_->root = NewList(Peek().pos);
    while (Peek().type != ItemType::kEOF) {
      if (Peek().type == ItemType::kLeftDelim) {
        const Item delim = NextToken();
        // The define keyword is accepted at the top level only. Inside a list it reaches the
        // default case of Action and Pipeline rejects it as unexpected.
        if (NextNonSpace().type == ItemType::kDefine) {
          TreeParser definition(ctx_, "definition");  // named once the name is read
          definition.ParseDefinition();
          continue;
        }
        // The token after the delimiter is still in slot 0, so this restores both in order for
        // TextOrAction. Spaces between them are lost, which Action would have skipped anyway.
        Backup2(delim);
      }
      Node* n = TextOrAction();
      if (n->type == NodeType::kEnd || n->type == NodeType::kElse) Errorf("unexpected " + NodeString(n));
      tree_->root->nodes.push_back(n);
    }
    // Runs after the definitions were added, so a {{define}} with the template's own name survives
    // an empty top level and clashes with a non-empty one.
    Add();
  }

 private:
  // --- Tokens -------------------------------------------------------------

  Item NextToken() {
    // Pushed-back tokens form a stack: token_[peek_count_ - 1] comes next and slot 0 last. A new
    // item goes to slot 0, which therefore holds the latest one this parser has lexed.
    if (peek_count_ > 0) {
      --peek_count_;
    } else {
      token_[0] = ctx_->lexer->NextItem();
    }
    return token_[peek_count_];
  }
  // Undoes one NextToken, whose token is still in its slot.
  void Backup() { ++peek_count_; }
  // Makes t1 the next token, followed by whatever slot 0 holds; the caller must have read or
  // peeked that one directly after t1.
  void Backup2(const Item& t1) {
    token_[1] = t1;
    peek_count_ = 2;
  }
  // For "$x foo", t2 is $x, t1 is the space and slot 0 already holds foo; they come out again in
  // that order.
  void Backup3(const Item& t2, const Item& t1) {  // reverse order: pushing back
    token_[1] = t1;
    token_[2] = t2;
    peek_count_ = 3;
  }
  Item Peek() {
    if (peek_count_ > 0) return token_[peek_count_ - 1];
    peek_count_ = 1;
    token_[0] = ctx_->lexer->NextItem();
    return token_[0];
  }
  Item NextNonSpace() {
    Item token;
    do {
      token = NextToken();
    } while (token.type == ItemType::kSpace);
    return token;
  }
  // The spaces before the token are consumed for good, and only the token is put back. Where a
  // space carries meaning, look with Peek first, as Pipeline does after a variable.
  Item PeekNonSpace() {
    const Item token = NextNonSpace();
    Backup();
    return token;
  }

  // --- Errors -------------------------------------------------------------

  [[noreturn]] void Errorf(const std::string& message) {
    throw ParseError{"template: " + ctx_->parse_name + ":" + std::to_string(token_[0].line) + ": " + message};
  }

  Item Expect(ItemType expected, const char* context) {
    const Item token = NextNonSpace();
    if (token.type != expected) Unexpected(token, context);
    return token;
  }

  Item ExpectOneOf(ItemType expected1, ItemType expected2, const char* context) {
    const Item token = NextNonSpace();
    if (token.type != expected1 && token.type != expected2) Unexpected(token, context);
    return token;
  }

  [[noreturn]] void Unexpected(const Item& token, std::string_view context) {
    // An error item carries the lexer's own message, which is reported in place of "unexpected
    // ...".
    if (token.type == ItemType::kError) {
      std::string extra;
      if (action_line_ != 0 && action_line_ != token.line) {
        extra = " in action started at " + ctx_->parse_name + ":" + std::to_string(action_line_);
        // Avoids saying "action" twice: "unclosed action" plus " in action started at t:1" becomes
        // "unclosed action started at t:1".
        if (token.text.ends_with(" action")) extra = extra.substr(std::string_view(" in action").size());
      }
      Errorf(std::string(token.text) + extra);
    }
    Errorf("unexpected " + DescribeItem(token) + " in " + std::string(context));
  }

  // --- Node construction --------------------------------------------------

  template <typename T>
  T* New(NodeType type, size_t pos) {
    T* node = ctx_->arena->New<T>();
    node->type = type;
    node->pos = pos;
    node->tree = tree_;
    return node;
  }

  ListNode* NewList(size_t pos) { return New<ListNode>(NodeType::kList, pos); }

  VariableNode* NewVariable(size_t pos, std::string_view name) {
    auto* v = New<VariableNode>(NodeType::kVariable, pos);
    v->ident.push_back(name);
    return v;
  }

  // Fills in each kind of number that the literal can stand for: 1 is int, uint and float, 2.5 is
  // float only, and -7 is int and float. It throws when no kind fits.
  NumberNode* NewNumber(size_t pos, std::string_view text, ItemType type) {
    auto* n = New<NumberNode>(NodeType::kNumber, pos);
    n->text = text;
    if (type == ItemType::kCharConstant) {
      const std::optional<strconv::UnquotedChar> c = strconv::UnquoteChar(text.substr(1), text[0]);
      if (!c) Errorf("invalid syntax");
      // After the one character just the closing quote may remain. For 'ab' the rest is "b'",
      // which is malformed.
      if (text.substr(1 + c->consumed) != "'") Errorf("malformed character constant: " + std::string(text));
      n->int64 = c->value;
      n->is_int = true;
      n->uint64 = c->value;
      n->is_uint = true;
      n->float64 = c->value;  // odd but those are the rules
      n->is_float = true;
      return n;
    }
    if (type == ItemType::kComplex) {
      n->complex128 = ParseComplexLiteral(text);
      n->is_complex = true;
      SimplifyComplex(n);
      return n;
    }
    // A pure imaginary such as 1i has real part 0. If the part before the i is no float, the
    // attempts below get the whole text.
    if (!text.empty() && text.back() == 'i') {
      const strconv::Parsed<double> f = strconv::ParseFloat(text.substr(0, text.size() - 1));
      if (f.ok()) {
        n->is_complex = true;
        n->complex128 = std::complex<double>(0, f.value);
        SimplifyComplex(n);
        return n;
      }
    }
    // Base 0 lets the prefix choose the base, so 0x10 is 16, and it permits underscores as in
    // 1_000.
    const strconv::Parsed<uint64_t> u = strconv::ParseUint(text, 0);
    if (u.ok()) {
      n->is_uint = true;
      n->uint64 = u.value;
    }
    const strconv::Parsed<int64_t> i = strconv::ParseInt(text, 0);
    if (i.ok()) {
      n->is_int = true;
      n->int64 = i.value;
      if (i.value == 0) {
        n->is_uint = true;  // in case of -0
        n->uint64 = u.value;
      }
    }
    // The signed value is preferred as the source of the float; the unsigned one serves for
    // integers above the int64 maximum.
    if (n->is_int) {
      n->is_float = true;
      n->float64 = static_cast<double>(n->int64);
    } else if (n->is_uint) {
      n->is_float = true;
      n->float64 = static_cast<double>(n->uint64);
    } else {
      // Reached when neither integer parse took the text. 1e3 parses as the float 1000 and, being
      // whole, becomes int and uint as well; 0x1p4 likewise gives 16.
      const strconv::Parsed<double> f = strconv::ParseFloat(text);
      if (f.ok()) {
        // A float without a dot or exponent is an integer too big for int64.
        if (!ContainsAny(text, ".eEpP")) Errorf("integer overflow: " + strconv::Quote(text));
        n->is_float = true;
        n->float64 = f.value;
        if (!n->is_int && FloatIsInt64(f.value)) {
          n->is_int = true;
          n->int64 = static_cast<int64_t>(f.value);
        }
        if (!n->is_uint && FloatIsUint64(f.value)) {
          n->is_uint = true;
          n->uint64 = static_cast<uint64_t>(f.value);
        }
      }
    }
    if (!n->is_int && !n->is_uint && !n->is_float) Errorf("illegal number syntax: " + strconv::Quote(text));
    return n;
  }

  // A literal like "1+2i", which the lexer made sure has that shape; split
  // at the sign that starts the imaginary part.
  std::complex<double> ParseComplexLiteral(std::string_view text) {
    size_t split = std::string_view::npos;
    // Starting at 1 passes over a leading sign, and a sign after an exponent letter belongs to the
    // exponent. In "1e+2-3i" the split lands on the minus, giving "1e+2" and, without the i, "-3".
    for (size_t i = 1; i < text.size(); ++i) {
      const char c = text[i];
      const char before = text[i - 1];
      if ((c == '+' || c == '-') && before != 'e' && before != 'E' && before != 'p' && before != 'P') split = i;
    }
    if (split == std::string_view::npos) Errorf("expected integer");
    const strconv::Parsed<double> re = strconv::ParseFloat(text.substr(0, split));
    const strconv::Parsed<double> im = strconv::ParseFloat(text.substr(split, text.size() - split - 1));
    if (!re.ok() || !im.ok()) Errorf("expected integer");
    return {re.value, im.value};
  }

  // A complex constant with imaginary part 0 can also be used as a real one: 3+0i becomes float,
  // int and uint 3. With any other imaginary part, as in 1+2i, it stays complex only.
  static void SimplifyComplex(NumberNode* n) {
    n->is_float = n->complex128.imag() == 0;
    if (n->is_float) {
      n->float64 = n->complex128.real();
      n->is_int = FloatIsInt64(n->float64);
      if (n->is_int) n->int64 = static_cast<int64_t>(n->float64);
      n->is_uint = FloatIsUint64(n->float64);
      if (n->is_uint) n->uint64 = static_cast<uint64_t>(n->float64);
    }
  }

  // --- Trees --------------------------------------------------------------

  // Installs the tree in the set, unless an earlier non-empty tree has
  // the name; two non-empty trees of one name are an error.
  void Add() {
    // The map belongs to the caller, so trees from earlier parses into the same map count as
    // earlier definitions. A replaced tree loses its map entry but stays in the arena.
    auto it = ctx_->trees->find(tree_->name);
    if (it == ctx_->trees->end() || IsEmptyTree(it->second->root)) {
      (*ctx_->trees)[tree_->name] = tree_;
      return;
    }
    if (!IsEmptyTree(tree_->root)) {
      Errorf("template: multiple definition of template " + strconv::Quote(tree_->name));
    }
  }

  // {{define "name"}} ... {{end}}, the define keyword already read.
  void ParseDefinition() {
    static constexpr const char* kContext = "define clause";
    const Item name = ExpectOneOf(ItemType::kString, ItemType::kRawString, kContext);
    const std::optional<std::string> unquoted = strconv::Unquote(name.text);
    if (!unquoted) Errorf("invalid syntax");
    // Replaces the placeholder name before Add uses it as the key.
    tree_->name = *unquoted;
    Expect(ItemType::kRightDelim, kContext);
    auto [list, end] = ItemList();
    tree_->root = list;
    // An {{else}} also ends an item list, but a definition has no branch for it.
    if (end->type != NodeType::kEnd) Errorf("unexpected " + NodeString(end) + " in " + kContext);
    Add();
  }

  // textOrAction* up to an {{end}} or {{else}}, which is returned apart.
  std::pair<ListNode*, Node*> ItemList() {
    ListNode* list = NewList(PeekNonSpace().pos);
    while (PeekNonSpace().type != ItemType::kEOF) {
      Node* n = TextOrAction();
      if (n->type == NodeType::kEnd || n->type == NodeType::kElse) return {list, n};
      list->nodes.push_back(n);
    }
    Errorf("unexpected EOF");
  }

  Node* TextOrAction() {
    const Item token = NextNonSpace();
    switch (token.type) {
      case ItemType::kText: {
        auto* text = New<TextNode>(NodeType::kText, token.pos);
        text->text = token.text;
        return text;
      }
      case ItemType::kLeftDelim: {
        // Remembered so that Unexpected can say where an unfinished action began. The body of a
        // control structure is parsed within Action too, so inner actions overwrite the value and
        // clear it.
        action_line_ = token.line;
        Node* n = Action();
        action_line_ = 0;
        return n;
      }
      case ItemType::kComment: {
        auto* comment = New<CommentNode>(NodeType::kComment, token.pos);
        comment->text = token.text;
        return comment;
      }
      default:
        Unexpected(token, "input");
    }
  }

  // A control keyword, or a pipeline; the left delimiter is past.
  Node* Action() {
    const Item token = NextNonSpace();
    switch (token.type) {
      case ItemType::kBlock: return BlockControl();
      case ItemType::kBreak: return BreakControl<BreakNode>(token, NodeType::kBreak, "{{break}}");
      case ItemType::kContinue: return BreakControl<ContinueNode>(token, NodeType::kContinue, "{{continue}}");
      case ItemType::kElse: return ElseControl();
      case ItemType::kEnd: return New<EndNode>(NodeType::kEnd, Expect(ItemType::kRightDelim, "end").pos);
      case ItemType::kIf: return Control(NodeType::kIf);
      case ItemType::kRange: return Control(NodeType::kRange);
      case ItemType::kTemplate: return TemplateControl();
      case ItemType::kWith: return Control(NodeType::kWith);
      default: break;
    }
    // No keyword, so the token is the start of a pipeline and goes back.
    Backup();
    const Item first = Peek();
    auto* action = New<ActionNode>(NodeType::kAction, first.pos);
    action->line = first.line;
    // The variables it declares live until the enclosing {{end}}.
    action->pipe = Pipeline("command", ItemType::kRightDelim);
    return action;
  }

  template <typename T>
  Node* BreakControl(const Item& keyword, NodeType type, const char* context) {
    const Item token = NextNonSpace();
    if (token.type != ItemType::kRightDelim) Unexpected(token, context);
    // A range counts only while its main list is being parsed, so a break in its {{else}} list
    // fails here as well.
    if (range_depth_ == 0) Errorf(std::string(context) + " outside {{range}}");
    T* node = New<T>(type, keyword.pos);
    node->line = keyword.line;
    return node;
  }

  // declarations? command ('|' command)*
  PipeNode* Pipeline(std::string_view context, ItemType end) {
    const Item first = PeekNonSpace();
    auto* pipe = New<PipeNode>(NodeType::kPipe, first.pos);
    pipe->line = first.line;
    // One round per leading variable. For "$i, $e := ." the first round takes $i and the comma,
    // the second takes $e and the := and ends the loop.
    for (bool more_decls = true; more_decls;) {
      more_decls = false;
      const Item v = PeekNonSpace();
      if (v.type != ItemType::kVariable) break;
      NextToken();
      // Spaces are tokens, so "$x foo" needs three tokens of lookahead to
      // tell an argument from a declaration; keep the one after $x.
      const Item after_variable = Peek();
      const Item next = PeekNonSpace();
      if (next.type == ItemType::kAssign || next.type == ItemType::kDeclare) {
        pipe->is_assign = next.type == ItemType::kAssign;
        NextNonSpace();
        pipe->decl.push_back(NewVariable(v.pos, v.text));
        // The name is known from here on, before the value has been read, so the value may already
        // refer to it. Both = and := add it.
        vars_.push_back(v.text);
      } else if (next.type == ItemType::kChar && next.text == ",") {
        NextNonSpace();
        pipe->decl.push_back(NewVariable(v.pos, v.text));
        vars_.push_back(v.text);
        if (context == "range" && pipe->decl.size() < 2) {
          // A closing delimiter is let through so that the loop ends and CheckPipeline reports the
          // missing value; something like 3 is rejected below.
          const ItemType t = PeekNonSpace().type;
          if (t == ItemType::kVariable || t == ItemType::kRightDelim || t == ItemType::kRightParen) {
            more_decls = true;  // the second variable of a range
            continue;
          }
          Errorf("range can only initialize variables");
        }
        Errorf("too many declarations in " + std::string(context));
      } else if (after_variable.type == ItemType::kSpace) {
        // The variable was an argument after all. The space goes back too, since Command needs it
        // to separate operands.
        Backup3(v, after_variable);
      } else {
        Backup2(v);
      }
    }
    for (;;) {
      const Item token = NextNonSpace();
      if (token.type == end) {
        CheckPipeline(pipe, context);
        return pipe;
      }
      switch (token.type) {
        case ItemType::kBool: case ItemType::kCharConstant: case ItemType::kComplex: case ItemType::kDot:
        case ItemType::kField: case ItemType::kIdentifier: case ItemType::kNumber: case ItemType::kNil:
        case ItemType::kRawString: case ItemType::kString: case ItemType::kVariable: case ItemType::kLeftParen:
          // Command reads its first operand itself, so the token must be pending again.
          Backup();
          pipe->cmds.push_back(Command());
          break;
        default:
          Unexpected(token, context);
      }
    }
  }

  void CheckPipeline(const PipeNode* pipe, std::string_view context) {
    if (pipe->cmds.empty()) Errorf("missing value for " + std::string(context));
    // Only the first command may start with a non-executable operand.
    for (size_t i = 1; i < pipe->cmds.size(); ++i) {
      // Command rejects an empty argument list, so args[0] exists. Stages are numbered from 1 in
      // the message: index 1 is reported as stage 2.
      switch (pipe->cmds[i]->args[0]->type) {
        case NodeType::kBool: case NodeType::kDot: case NodeType::kNil: case NodeType::kNumber:
        case NodeType::kString:
          Errorf("non executable command in pipeline stage " + std::to_string(i + 1));
        default:
          break;
      }
    }
  }

  // {{if|range|with pipeline}} list [{{else}} list] {{end}}, with
  // "{{else if …}}" after if and "{{else with …}}" after with standing for
  // an else branch holding one more if or with.
  Node* Control(NodeType type) {
    if (ctx_->control_depth >= ctx_->options->max_control_depth) Errorf("max nesting depth exceeded");
    ++ctx_->control_depth;
    Node* node = nullptr;
    // Parsing a body recurses through ItemList back to Control, so the current depth is handed
    // over at each level.
    base::RunNested(ctx_->control_depth + ctx_->paren_depth, [&] { node = ControlBody(type); });
    --ctx_->control_depth;
    return node;
  }

  Node* ControlBody(NodeType type) {
    const char* context = type == NodeType::kIf ? "if" : type == NodeType::kRange ? "range" : "with";
    // Everything declared from here on, in the pipeline or either list, is dropped again at the
    // end. The else list still sees the variables of the pipeline and of the first list.
    const size_t vars_mark = vars_.size();
    auto* branch = New<BranchNode>(type, 0);
    branch->pipe = Pipeline(context, ItemType::kRightDelim);
    if (type == NodeType::kRange) ++range_depth_;
    auto [list, next] = ItemList();
    if (type == NodeType::kRange) --range_depth_;
    branch->list = list;
    if (next->type == NodeType::kElse) {
      const ItemType chained = type == NodeType::kIf ? ItemType::kIf : ItemType::kWith;
      // ElseControl left the keyword as the very next token, so Peek finds it. A keyword that does
      // not match, such as "else with" after an if, stays pending and makes ItemList fail.
      if (type != NodeType::kRange && Peek().type == chained) {
        NextToken();  // the "if" or "with"; only one {{end}} closes the chain
        branch->else_list = NewList(next->pos);
        // The inner call reads the shared {{end}}, so none is expected here. Each link of a chain
        // is one more level against the nesting limit.
        branch->else_list->nodes.push_back(Control(type));
      } else {
        auto [else_list, else_end] = ItemList();
        branch->else_list = else_list;
        if (else_end->type != NodeType::kEnd) Errorf("expected end; found " + NodeString(else_end));
      }
    }
    // The branch was created before its pipeline was read, so its position and line are filled in
    // from there.
    branch->pos = branch->pipe->pos;
    branch->line = branch->pipe->line;
    vars_.resize(vars_mark);
    return branch;
  }

  Node* ElseControl() {
    const Item peek = PeekNonSpace();
    // "{{else if" and "{{else with" leave the keyword for the branch.
    if (peek.type == ItemType::kIf || peek.type == ItemType::kWith) {
      auto* e = New<ElseNode>(NodeType::kElse, peek.pos);
      e->line = peek.line;
      return e;
    }
    const Item token = Expect(ItemType::kRightDelim, "else");
    auto* e = New<ElseNode>(NodeType::kElse, token.pos);
    e->line = token.line;
    return e;
  }

  // {{block "name" pipeline}} list {{end}}: defines the template and
  // executes it in place.
  Node* BlockControl() {
    static constexpr const char* kContext = "block clause";
    const Item token = NextNonSpace();
    const std::string name = TemplateName(token, kContext);
    PipeNode* pipe = Pipeline(kContext, ItemType::kRightDelim);
    // Blocks nest like control structures and count towards their limit.
    if (ctx_->control_depth >= ctx_->options->max_control_depth) Errorf("max nesting depth exceeded");
    ++ctx_->control_depth;
    // Pipeline has consumed the right delimiter, so nothing is pushed back here and the new
    // parser's first item is the start of the body.
    TreeParser block(ctx_, name);
    base::RunNested(ctx_->control_depth + ctx_->paren_depth, [&] {
      auto [list, end] = block.ItemList();
      block.tree_->root = list;
      // Raised by the outer parser, so the line reported is that of the block clause.
      if (end->type != NodeType::kEnd) Errorf("unexpected " + NodeString(end) + " in " + kContext);
    });
    --ctx_->control_depth;
    block.Add();
    return NewTemplate(token, name, pipe);
  }

  // {{template "name" [pipeline]}}
  Node* TemplateControl() {
    static constexpr const char* kContext = "template clause";
    const Item token = NextNonSpace();
    const std::string name = TemplateName(token, kContext);
    PipeNode* pipe = nullptr;
    // Without an argument the delimiter is consumed here and the pipeline stays null.
    if (NextNonSpace().type != ItemType::kRightDelim) {
      Backup();
      pipe = Pipeline(kContext, ItemType::kRightDelim);
    }
    return NewTemplate(token, name, pipe);
  }

  Node* NewTemplate(const Item& token, const std::string& name, PipeNode* pipe) {
    auto* t = New<TemplateNode>(NodeType::kTemplate, token.pos);
    t->line = token.line;
    // The unquoted name is a temporary string, so the node needs a copy that lives in the arena.
    t->name = ctx_->arena->Copy(name);
    t->pipe = pipe;
    return t;
  }

  std::string TemplateName(const Item& token, const char* context) {
    if (token.type != ItemType::kString && token.type != ItemType::kRawString) Unexpected(token, context);
    std::optional<std::string> name = strconv::Unquote(token.text);
    if (!name) Errorf("invalid syntax");
    return *name;
  }

  // operand (space operand)*, up to a pipe symbol or a right delimiter;
  // consumes the pipe symbol, leaves the delimiter.
  CommandNode* Command() {
    auto* cmd = New<CommandNode>(NodeType::kCommand, PeekNonSpace().pos);
    for (;;) {
      PeekNonSpace();  // skip leading spaces
      // After a trailing space, as in "{{3 }}", there is no operand left; the token read next then
      // decides how the command ends.
      if (Node* operand = Operand()) cmd->args.push_back(operand);
      const Item token = NextToken();
      if (token.type == ItemType::kSpace) continue;
      if (token.type == ItemType::kRightDelim || token.type == ItemType::kRightParen) {
        // Either closing token ends the command; Pipeline compares it with the one it is waiting
        // for, which is how "{{3)}}" is caught.
        Backup();
      } else if (token.type != ItemType::kPipe) {
        Unexpected(token, "operand");
      }
      break;
    }
    if (cmd->args.empty()) Errorf("empty command");
    return cmd;
  }

  // term .Field*; null when the next token starts no operand.
  Node* Operand() {
    Node* node = Term();
    if (node == nullptr) return nullptr;
    // Peek does not skip spaces, so ".X.Y" is one operand while ".X .Y" is two.
    if (Peek().type != ItemType::kField) return node;
    auto* chain = New<ChainNode>(NodeType::kChain, Peek().pos);
    chain->node = node;
    while (Peek().type == ItemType::kField) chain->field.push_back(NextToken().text.substr(1));
    // Fields on a field or a variable extend it; literals take none.
    switch (node->type) {
      // The merged node takes the position of the first added field: in "a{{.A.B}}" it is 5, where
      // .B starts, and not 3.
      case NodeType::kField: {
        auto* field = New<FieldNode>(NodeType::kField, chain->pos);
        field->ident = static_cast<FieldNode*>(node)->ident;
        field->ident.insert(field->ident.end(), chain->field.begin(), chain->field.end());
        return field;
      }
      case NodeType::kVariable: {
        auto* variable = New<VariableNode>(NodeType::kVariable, chain->pos);
        variable->ident = static_cast<VariableNode*>(node)->ident;
        variable->ident.insert(variable->ident.end(), chain->field.begin(), chain->field.end());
        return variable;
      }
      case NodeType::kBool: case NodeType::kString: case NodeType::kNumber: case NodeType::kNil:
      case NodeType::kDot:
        Errorf("unexpected . after term " + strconv::Quote(NodeString(node)));
      // A parenthesised pipeline or a function name keeps the chain, because its value must be
      // known before the fields can be looked up.
      default:
        return chain;
    }
  }

  // A literal, a function name, dot, a field, a variable or a
  // parenthesised pipeline; null when the next token is none of these.
  Node* Term() {
    const Item token = NextNonSpace();
    switch (token.type) {
      case ItemType::kIdentifier: {
        // With no has_function set, every identifier is rejected.
        if (!ctx_->options->has_function || !ctx_->options->has_function(token.text)) {
          Errorf("function " + strconv::Quote(token.text) + " not defined");
        }
        auto* ident = New<IdentifierNode>(NodeType::kIdentifier, token.pos);
        ident->ident = token.text;
        return ident;
      }
      case ItemType::kDot:
        return New<DotNode>(NodeType::kDot, token.pos);
      case ItemType::kNil:
        return New<NilNode>(NodeType::kNil, token.pos);
      case ItemType::kVariable:
        return UseVar(token.pos, token.text);
      case ItemType::kField: {
        auto* field = New<FieldNode>(NodeType::kField, token.pos);
        field->ident.push_back(token.text.substr(1));
        return field;
      }
      case ItemType::kBool: {
        auto* b = New<BoolNode>(NodeType::kBool, token.pos);
        b->value = token.text == "true";
        return b;
      }
      case ItemType::kCharConstant:
      case ItemType::kComplex:
      case ItemType::kNumber:
        return NewNumber(token.pos, token.text, token.type);
      case ItemType::kLeftParen: {
        // Parentheses have a limit of their own, separate from the one for control structures.
        if (ctx_->paren_depth >= ctx_->options->max_paren_depth) Errorf("max expression depth exceeded");
        ++ctx_->paren_depth;
        PipeNode* pipe = nullptr;
        base::RunNested(ctx_->control_depth + ctx_->paren_depth,
                        [&] { pipe = Pipeline("parenthesized pipeline", ItemType::kRightParen); });
        --ctx_->paren_depth;
        return pipe;
      }
      case ItemType::kString:
      case ItemType::kRawString: {
        std::optional<std::string> text = strconv::Unquote(token.text);
        if (!text) Errorf("invalid syntax");
        auto* s = New<StringNode>(NodeType::kString, token.pos);
        // Keeps the literal as written beside the unquoted text, which is a temporary and has to
        // be copied.
        s->quoted = token.text;
        s->text = ctx_->arena->Copy(*text);
        return s;
      }
      default:
        // Left for Command, which either accepts it as the end of the command or reports it.
        Backup();
        return nullptr;
    }
  }

  // Only existence matters here, so repeated names in the list are harmless and the search order
  // is irrelevant.
  Node* UseVar(size_t pos, std::string_view name) {
    for (std::string_view v : vars_) {
      if (v == name) return NewVariable(pos, name);
    }
    Errorf("undefined variable " + strconv::Quote(name));
  }

  ParseContext* ctx_;
  Tree* tree_;
  Item token_[3];          // three-token lookahead
  int peek_count_ = 0;
  std::vector<std::string_view> vars_;  // variables defined at this point
  int action_line_ = 0;    // line of the left delimiter of the current action
  // Ranges open in this tree. Each parser starts at 0, so a block inside a range cannot break out
  // of that range.
  int range_depth_ = 0;
};

}  // namespace

base::Status Parse(std::string_view name, std::string_view text, const ParseOptions& options,
                   base::Arena* arena, TreeMap* trees) {
  Lexer lexer(text);
  ParseContext ctx{&options, arena, &lexer, trees, text, std::string(name)};
  // The lexer and the context are declared outside the try block and outlive each parser that
  // points to them. Trees added before a failure stay in the map.
  try {
    TreeParser top(&ctx, std::string(name));
    top.ParseTop();
  } catch (const ParseError& e) {
    return base::Error(e.message);
  } catch (const base::StackExhausted&) {
    return base::Error("template: " + std::string(name) + ": out of stack");
  }
  return base::Status::Ok();
}

}  // namespace gotemplate
