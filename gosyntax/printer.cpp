/*
 * Prints a Go syntax tree as source text with go/printer's spacing, joining statements with "; "
 * instead of breaking lines. PrintExpr and PrintStmt each use a fresh Printer, which recurses
 * through the tree and sends its tokens to Write. Two numbers steer the expression code: prec1
 * decides on parentheses, while depth, together with the BinaryShape of an operator chain, decides
 * which operators get blanks. Blanks are counted first and written with the next token, and the
 * last token is remembered so that neighbours do not run together.
 */
#include "gosyntax/printer.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/deep_recursion.h"
#include "gosyntax/walk.h"
#include "unicode/utf8.h"

namespace gosyntax {
namespace {

// Selects the brackets in Parameters: round for kFunc, square for the other two. Type declarations
// have their own mode because there a lone parameter can be mistaken for an array length.
enum class ParamMode { kFunc, kFuncTypeParams, kTypeTypeParams };

// Whether "name x" would read as an expression, as in [P *T].
bool CombinesWithName(const Expr* x) {
  // The name would join the leftmost operand, so the loop walks down the left side. A type element
  // on the right rules out an expression at once.
  while (auto* b = As<BinaryExpr>(x)) {
    if (IsTypeElem(b->Y)) return false;
    x = b->X;
  }
  auto* star = As<StarExpr>(x);
  return star != nullptr && !IsTypeElem(star->X);
}

// Removes the outer pairs without looking at what they enclose, which suits types in parameter and
// result lists. Control clause expressions go through StripParens instead.
const Expr* StripParensAlways(const Expr* x) {
  while (auto* p = As<ParenExpr>(x)) x = p->X;
  return x;
}

// Accepts T and pkg.T but not []T. After a plain or qualified name, the brace of a literal in a
// control clause would be taken for the start of the block.
bool IsTypeName(const Expr* x) {
  if (x->kind == Kind::Ident) return true;
  if (auto* sel = As<SelectorExpr>(x)) return IsTypeName(sel->X);
  return false;
}

// go/printer drops parentheses around control clause expressions unless a
// composite literal with a type name inside needs them.
const Expr* StripParens(const Expr* x) {
  while (auto* px = As<ParenExpr>(x)) {
    bool strip = true;
    // A search with an explicit stack looks for an unprotected literal. (a == (T{})) loses its
    // outer pair because the inner one still protects T{}, while (a == T{}) stays as it is.
    std::vector<const Node*> stack{px->X};
    std::vector<const Node*> children;
    while (!stack.empty() && strip) {
      const Node* n = stack.back();
      stack.pop_back();
      if (n->kind == Kind::ParenExpr) continue;  // parentheses protect what they enclose
      if (auto* lit = As<CompositeLit>(n)) {
        if (lit->Type && IsTypeName(lit->Type)) strip = false;
        // The braces of the literal protect its elements, so they need no search.
        continue;
      }
      children.clear();
      AppendChildren(n, &children);
      stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    // The outer loop takes off one pair per round: ((T{})) becomes (T{}) and stops there.
    if (!strip) break;
    x = px->X;
  }
  return x;
}

// Summary of an operator chain for Cutoff. has4 and has5 record operators of Go's additive and
// multiplicative levels; max_problem is 0, 4 or 5, the highest precedence that needs blanks to
// keep two operators apart.
struct BinaryShape {
  bool has4 = false, has5 = false;
  int max_problem = 0;
};

// What go/printer's walkBinary finds below a binary expression: the
// precedence levels used and the worst clash of an operator with a unary
// operand, not looking into operands that will be parenthesized.
BinaryShape ShapeOf(const BinaryExpr* e, const BinaryShape* left, const BinaryShape* right) {
  BinaryShape shape;
  int prec = Precedence(e->Op);
  shape.has4 = prec == 4;
  shape.has5 = prec == 5;
  // A null shape stands for an operand that is not walked, so its operators have no influence
  // here.
  for (const BinaryShape* sub : {left, right}) {
    if (sub == nullptr) continue;
    shape.has4 = shape.has4 || sub->has4;
    shape.has5 = shape.has5 || sub->has5;
    shape.max_problem = std::max(shape.max_problem, sub->max_problem);
  }
  if (e->Y->kind == Kind::StarExpr) {
    if (e->Op == Token::QUO) shape.max_problem = 5;  // "/*"
  } else if (auto* u = As<UnaryExpr>(e->Y)) {
    // Written without a blank, a & ^b would read as the and-not operator, hence level 5. a - -b
    // would read as a decrement, hence level 4, which does not lower a 5 found further down.
    std::string pair = std::string(TokenString(e->Op)) + std::string(TokenString(u->Op));
    if (pair == "/*" || pair == "&&" || pair == "&^") {
      shape.max_problem = 5;
    } else if ((pair == "++" || pair == "--") && shape.max_problem < 4) {
      shape.max_problem = 4;
    }
  }
  return shape;
}

// The operands of e that walkBinary looks into.
const BinaryExpr* WalkedLeft(const BinaryExpr* e) {
  // Equal precedence counts on the left because a - b - c groups as (a - b) - c and prints without
  // parentheses.
  auto* l = As<BinaryExpr>(e->X);
  return l != nullptr && Precedence(l->Op) >= Precedence(e->Op) ? l : nullptr;
}
// The right operand needs strictly higher precedence, in step with the prec + 1 in BinaryExprOut:
// an equal one there gets parentheses and is spaced separately.
const BinaryExpr* WalkedRight(const BinaryExpr* e) {
  auto* r = As<BinaryExpr>(e->Y);
  return r != nullptr && Precedence(r->Op) > Precedence(e->Op) ? r : nullptr;
}

// Shapes are remembered per node: printing a chain of n operators asks for
// the shape at every level, which would otherwise cost n^2.
class ShapeCache {
 public:
  // The key is the node's address, so the tree must stay unchanged while the cache lives. The
  // returned reference remains good when later shapes are added, since unordered_map does not move
  // its elements.
  const BinaryShape& Get(const BinaryExpr* root) {
    if (auto it = shapes_.find(root); it != shapes_.end()) return it->second;
    // Post-order over the walked operands, with an explicit stack.
    std::vector<std::pair<const BinaryExpr*, bool>> stack{{root, false}};
    while (!stack.empty()) {
      // The entry is copied out because pop_back and the pushes below would invalidate a reference
      // into the stack.
      auto [e, expanded] = stack.back();
      stack.pop_back();
      if (shapes_.count(e)) continue;
      const BinaryExpr* l = WalkedLeft(e);
      const BinaryExpr* r = WalkedRight(e);
      if (!expanded) {
        // The node goes back under its operands, so both are popped and stored before it returns
        // with expanded set. That is why the at() calls below find their entries.
        stack.push_back({e, true});
        if (l != nullptr) stack.push_back({l, false});
        if (r != nullptr) stack.push_back({r, false});
        continue;
      }
      shapes_.emplace(e, ShapeOf(e, l ? &shapes_.at(l) : nullptr, r ? &shapes_.at(r) : nullptr));
    }
    return shapes_.at(root);
  }

 private:
  std::unordered_map<const BinaryExpr*, BinaryShape> shapes_;
};

// Operators with a precedence below the result get blanks. A clash wins over depth: problem 5
// gives 6, so even a / *p is spaced. Otherwise a + b*c at depth 1 mixes both levels and gives 5,
// which spaces + but not *; x * y alone gives 6; at greater depth 4 packs both levels and leaves
// blanks around comparisons and logical operators.
int Cutoff(const BinaryShape& shape, int depth) {
  if (shape.max_problem > 0) return shape.max_problem + 1;
  if (shape.has4 && shape.has5) return depth == 1 ? 5 : 4;
  return depth == 1 ? 6 : 4;
}

// Returns 0 for a binary operand of the same precedence, so a + b + c stays at one depth and is
// spaced evenly; other operands go one level deeper.
int DiffPrec(const Expr* x, int prec) {
  auto* b = As<BinaryExpr>(x);
  return b == nullptr || prec != Precedence(b->Op) ? 1 : 0;
}

// Depth does not drop below 1, the outermost level that Cutoff tests for.
int ReduceDepth(int depth) { return depth > 1 ? depth - 1 : 1; }

// Holds the output and spacing state of one print. Callers enter through ExprOut or StmtOut and
// finish with Take; the private methods append to the same text and rely on the order of their
// calls.
class Printer {
 public:
  // Moves the text out, so it is the last call on a printer. Blanks still pending are dropped.
  std::string Take() { return std::move(out_); }

  // With the lowest precedence as the limit, a binary expression gets no added parentheses at this
  // level.
  void Expr0(const Expr* x, int depth) { Expr1(x, kLowestPrec, depth); }
  // Restarts at depth 1, so the expression is spaced as if it stood alone.
  void ExprOut(const Expr* x) { Expr1(x, kLowestPrec, 1); }
  void Expr1(const Expr* x, int prec1, int depth) {
    // Recursion into expressions passes through here, so that base::Nested sees it; calling
    // Expr1Body directly would bypass that. The member depth_ is about this nesting, the parameter
    // depth about spacing.
    base::Nested(depth_, [&] { Expr1Body(x, prec1, depth); });
  }
  void StmtOut(const Stmt* s) {
    base::Nested(depth_, [&] { StmtBody(s); });
  }

 private:
  // ---- output ----
  void Blank() { ++blanks_; }
  // The text must not be empty, since its first character is examined. tok need not describe the
  // text exactly, but it is what the next call checks for a clash.
  void Write(std::string_view text, Token tok) {
    // Pending blanks already separate the tokens, so the clash test is needed only without them.
    // Blanks add up: two Blank calls in a row give two spaces.
    if (blanks_ > 0) {
      out_.append(blanks_, ' ');
      blanks_ = 0;
    } else if (MayCombine(last_, text[0])) {
      // Keep tokens apart that would otherwise read as one (- -x, 1 .x).
      out_ += ' ';
    }
    out_ += text;
    last_ = tok;
  }
  void Tok(Token tok) { Write(TokenString(tok), tok); }
  // Looks at the previous token and one following character. After the integer 1 a period would
  // continue the number, so a selector prints as 1 .x. The initial ILLEGAL token matches no case,
  // so no space is put at the start.
  static bool MayCombine(Token prev, char next) {
    switch (prev) {
      case Token::INT:
        return next == '.';
      case Token::ADD:
        return next == '+';
      case Token::SUB:
        return next == '-';
      case Token::QUO:
        return next == '*';
      case Token::LSS:
        return next == '-' || next == '<';
      case Token::AND:
        return next == '&' || next == '^';
      default:
        return false;
    }
  }

  // ---- expressions ----
  void ExprList(const List<Expr>& list, int depth) {
    bool first = true;
    for (const Expr* x : list) {
      if (!first) {
        Tok(Token::COMMA);
        Blank();
      }
      first = false;
      Expr0(x, depth);
    }
  }

  void IdentList(const List<Ident>& list) {
    bool first = true;
    for (const Ident* id : list) {
      if (!first) {
        Tok(Token::COMMA);
        Blank();
      }
      first = false;
      Write(id->Name(), Token::IDENT);
    }
  }

  void BinaryExprOut(const BinaryExpr* x, int prec1, int cutoff, int depth) {
    int prec = Precedence(x->Op);
    if (prec < prec1) {
      // Only for trees the parser does not build: it keeps ParenExprs.
      Tok(Token::LPAREN);
      // The same node is printed again with the lowest limit, so the test above fails the second
      // time and the recursion ends. The cutoff is worked out anew for the reduced depth.
      Expr0(x, ReduceDepth(depth));
      Tok(Token::RPAREN);
      return;
    }
    bool print_blank = prec < cutoff;
    // The left operand may have the same precedence, the right one must bind tighter. For a tree a
    // - (b - c) without a ParenExpr, the right side is called with 5, its precedence 4 is lower,
    // and it gets its parentheses back.
    Expr1(x->X, prec, depth + DiffPrec(x->X, prec));
    if (print_blank) Blank();
    Tok(x->Op);
    if (print_blank) Blank();
    Expr1(x->Y, prec + 1, depth + 1);
  }

  void Expr1Body(const Expr* expr, int prec1, int depth) {
    switch (expr->kind) {
      case Kind::Ident:
        Write(static_cast<const Ident*>(expr)->Name(), Token::IDENT);
        break;
      case Kind::BasicLit: {
        auto* x = static_cast<const BasicLit*>(expr);
        // Passing the literal's own kind lets MayCombine recognize an integer before a period.
        Write(x->Value(), x->Kind);
        break;
      }
      case Kind::BinaryExpr: {
        auto* x = static_cast<const BinaryExpr*>(expr);
        BinaryExprOut(x, prec1, Cutoff(shapes_.Get(x), depth), depth);
        break;
      }
      case Kind::KeyValueExpr: {
        auto* x = static_cast<const KeyValueExpr*>(expr);
        // Key and value restart at depth 1, so their spacing does not depend on how deep the
        // literal is nested.
        ExprOut(x->Key);
        Tok(Token::COLON);
        Blank();
        ExprOut(x->Value);
        break;
      }
      case Kind::StarExpr: {
        auto* x = static_cast<const StarExpr*>(expr);
        // True when the pointer expression is the operand of a selector, index or call: without
        // parentheses (*p).x would become *p.x, which dereferences the field instead.
        if (kUnaryPrec < prec1) {
          Tok(Token::LPAREN);
          Tok(Token::MUL);
          ExprOut(x->X);
          Tok(Token::RPAREN);
        } else {
          Tok(Token::MUL);
          ExprOut(x->X);
        }
        break;
      }
      case Kind::UnaryExpr: {
        auto* x = static_cast<const UnaryExpr*>(expr);
        if (kUnaryPrec < prec1) {
          Tok(Token::LPAREN);
          // Printing x again with the lowest limit takes the other branch, so one pair of
          // parentheses results.
          ExprOut(x);
          Tok(Token::RPAREN);
        } else {
          Tok(x->Op);
          // range is a word and would fuse with a following name; the operator symbols can stand
          // tight.
          if (x->Op == Token::RANGE) Blank();
          // The limit puts a binary operand in parentheses, so a negated sum keeps its meaning as
          // -(a + b).
          Expr1(x->X, kUnaryPrec, depth);
        }
        break;
      }
      case Kind::FuncLit: {
        auto* x = static_cast<const FuncLit*>(expr);
        Tok(Token::FUNC);
        Signature(x->Type);
        Blank();
        Block(x->Body);
        break;
      }
      case Kind::ParenExpr: {
        auto* x = static_cast<const ParenExpr*>(expr);
        if (x->X->kind == Kind::ParenExpr) {
          // no parentheses around an already parenthesized expression
          Expr0(x->X, depth);
        } else {
          Tok(Token::LPAREN);
          Expr0(x->X, ReduceDepth(depth));  // parentheses undo one level of depth
          Tok(Token::RPAREN);
        }
        break;
      }
      case Kind::SelectorExpr: {
        auto* x = static_cast<const SelectorExpr*>(expr);
        // The highest limit wraps operators on the left of the period, as the selector binds
        // tighter than they do.
        Expr1(x->X, kHighestPrec, depth);
        Tok(Token::PERIOD);
        Write(x->Sel->Name(), Token::IDENT);
        break;
      }
      case Kind::TypeAssertExpr: {
        auto* x = static_cast<const TypeAssertExpr*>(expr);
        Expr1(x->X, kHighestPrec, depth);
        Tok(Token::PERIOD);
        Tok(Token::LPAREN);
        if (x->Type) {
          ExprOut(x->Type);
        } else {
          Tok(Token::TYPE);
        }
        Tok(Token::RPAREN);
        break;
      }
      case Kind::IndexExpr: {
        auto* x = static_cast<const IndexExpr*>(expr);
        Expr1(x->X, kHighestPrec, 1);
        Tok(Token::LBRACK);
        // The index goes one level deeper, which packs it: in a[i+1] the index has depth 2, the
        // cutoff is 4, and + gets no blanks.
        Expr0(x->Index, depth + 1);
        Tok(Token::RBRACK);
        break;
      }
      case Kind::IndexListExpr: {
        auto* x = static_cast<const IndexListExpr*>(expr);
        Expr1(x->X, kHighestPrec, 1);
        Tok(Token::LBRACK);
        ExprList(x->Indices, depth + 1);
        Tok(Token::RBRACK);
        break;
      }
      case Kind::SliceExpr: {
        auto* x = static_cast<const SliceExpr*>(expr);
        Expr1(x->X, kHighestPrec, 1);
        Tok(Token::LBRACK);
        const Expr* indices[3] = {x->Low, x->High, x->Max};
        // A third index brings a second colon; a missing Low or High still leaves its colon in
        // place.
        size_t n = x->Max ? 3 : 2;
        // Blanks around ':' when there are several indices, some binary.
        bool needs_blanks = false;
        // At depth 1, s[a+b : c] has two indices, one of them binary, so the colon gets blanks.
        // s[a+b:] has one index and stays tight, as does a slice nested deeper.
        if (depth <= 1) {
          int count = 0;
          bool binaries = false;
          for (size_t i = 0; i < n; ++i) {
            if (indices[i] != nullptr) {
              ++count;
              if (indices[i]->kind == Kind::BinaryExpr) binaries = true;
            }
          }
          needs_blanks = count > 1 && binaries;
        }
        for (size_t i = 0; i < n; ++i) {
          if (i > 0) {
            // A blank is put only on a side that has an index, which gives s[: a+b : c] when Low
            // is absent.
            if (indices[i - 1] != nullptr && needs_blanks) Blank();
            Tok(Token::COLON);
            if (indices[i] != nullptr && needs_blanks) Blank();
          }
          if (indices[i] != nullptr) Expr0(indices[i], depth + 1);
        }
        Tok(Token::RBRACK);
        break;
      }
      case Kind::CallExpr: {
        auto* x = static_cast<const CallExpr*>(expr);
        // Several arguments are packed so that the commas stand out: f(a+b, c), but f(a + b).
        if (x->Args.size() > 1) ++depth;
        // Without the parentheses, func()(x) would read as a function type with x as its result.
        if (x->Fun->kind == Kind::FuncType) {
          // conversions to literal function types need parentheses
          Tok(Token::LPAREN);
          Expr1(x->Fun, kHighestPrec, depth);
          Tok(Token::RPAREN);
        } else {
          Expr1(x->Fun, kHighestPrec, depth);
        }
        Tok(Token::LPAREN);
        ExprList(x->Args, depth);
        if (x->Ellipsis != kNoPos) Tok(Token::ELLIPSIS);
        Tok(Token::RPAREN);
        break;
      }
      case Kind::CompositeLit: {
        auto* x = static_cast<const CompositeLit*>(expr);
        // An element inside another literal may leave out its type and then starts with the brace.
        if (x->Type) Expr1(x->Type, kHighestPrec, depth);
        Tok(Token::LBRACE);
        // Elements restart at depth 1 however deep the literal is.
        ExprList(x->Elts, 1);
        Tok(Token::RBRACE);
        break;
      }
      case Kind::Ellipsis: {
        auto* x = static_cast<const Ellipsis*>(expr);
        Tok(Token::ELLIPSIS);
        if (x->Elt) ExprOut(x->Elt);
        break;
      }
      case Kind::ArrayType: {
        auto* x = static_cast<const ArrayType*>(expr);
        Tok(Token::LBRACK);
        if (x->Len) ExprOut(x->Len);
        Tok(Token::RBRACK);
        ExprOut(x->Elt);
        break;
      }
      case Kind::StructType:
        Tok(Token::STRUCT);
        FieldListOut(static_cast<const StructType*>(expr)->Fields, true);
        break;
      case Kind::FuncType:
        Tok(Token::FUNC);
        Signature(static_cast<const FuncType*>(expr));
        break;
      case Kind::InterfaceType:
        Tok(Token::INTERFACE);
        FieldListOut(static_cast<const InterfaceType*>(expr)->Methods, false);
        break;
      case Kind::MapType: {
        auto* x = static_cast<const MapType*>(expr);
        Tok(Token::MAP);
        Tok(Token::LBRACK);
        ExprOut(x->Key);
        Tok(Token::RBRACK);
        ExprOut(x->Value);
        break;
      }
      case Kind::ChanType: {
        auto* x = static_cast<const ChanType*>(expr);
        // Both direction bits must be tested before the single one. What remains for the last
        // branch is the send-only form, chan<- T.
        if (x->Dir == (SEND | RECV)) {
          Tok(Token::CHAN);
        } else if (x->Dir == RECV) {
          Tok(Token::ARROW);
          Tok(Token::CHAN);
        } else {
          Tok(Token::CHAN);
          Tok(Token::ARROW);
        }
        Blank();
        ExprOut(x->Value);
        break;
      }
      // Kinds without a case add no text and raise no error.
      default:
        break;
    }
  }

  // ---- signatures and field lists ----
  void Parameters(const FieldList* fields, ParamMode mode) {
    Token open = mode == ParamMode::kFunc ? Token::LPAREN : Token::LBRACK;
    Token close = mode == ParamMode::kFunc ? Token::RPAREN : Token::RBRACK;
    Tok(open);
    bool first = true;
    for (const Field* par : fields->List) {
      if (!first) {
        Tok(Token::COMMA);
        Blank();
      }
      first = false;
      if (!par->Names.empty()) {
        IdentList(par->Names);
        Blank();
      }
      ExprOut(StripParensAlways(par->Type));
    }
    // [P *T,] keeps its comma, or it would read as an array length.
    if (mode == ParamMode::kTypeTypeParams && fields->NumFields() == 1 && CombinesWithName(fields->List[0]->Type)) {
      Tok(Token::COMMA);
    }
    Tok(close);
  }

  // Leaves the word func to the caller, because methods in an interface are printed without it.
  // Missing Params still print as (), while missing or empty Results print nothing.
  void Signature(const FuncType* sig) {
    if (sig->TypeParams) Parameters(sig->TypeParams, ParamMode::kFuncTypeParams);
    if (sig->Params) {
      Parameters(sig->Params, ParamMode::kFunc);
    } else {
      Tok(Token::LPAREN);
      Tok(Token::RPAREN);
    }
    const FieldList* res = sig->Results;
    if (res == nullptr || res->NumFields() == 0) return;
    Blank();
    // A single result with a name goes on to Parameters, since (err error) needs its parentheses.
    if (res->NumFields() == 1 && res->List[0]->Names.empty()) {
      // a single unnamed result needs no parentheses
      ExprOut(StripParensAlways(res->List[0]->Type));
      return;
    }
    Parameters(res, ParamMode::kFunc);
  }

  // go/printer's test for a field list that stays on one line: a single,
  // small field without tag. (A line comment would also spread the list
  // over lines, but comments are left out here.)
  static bool IsOneLineFieldList(const FieldList* fields) {
    if (fields->List.size() != 1) return false;
    const Field* f = fields->List[0];
    if (f->Tag) return false;
    constexpr size_t kMaxSize = 30;
    size_t names = 0;
    bool first = true;
    for (const Ident* id : f->Names) {
      if (!first) names += 2;
      first = false;
      std::string_view name = id->Name();
      for (size_t i = 0; i < name.size();) {
        i += static_cast<size_t>(unicode::DecodeRune(name.data() + i, name.size() - i).width);
        ++names;
      }
      if (names >= kMaxSize) break;
    }
    // In the sum below, names count as 1 however long they are. With names, a type of 29 bytes
    // just fits (1 + 29 = 30); without them, one of 30 does.
    if (names > 0) names = 1;  // the blank between names and type
    // A separate printer measures the type, so nothing reaches the real output yet.
    Printer p;
    p.ExprOut(f->Type);
    std::string type = p.Take();
    return names + type.size() <= kMaxSize;
  }

  void FieldOut(const Field* f, bool is_struct) {
    if (is_struct) {
      if (!f->Names.empty()) {
        IdentList(f->Names);
        Blank();
      }
      ExprOut(f->Type);
      if (f->Tag) {
        Blank();
        Write(f->Tag->Value(), Token::STRING);
      }
    } else if (!f->Names.empty()) {
      // a method: its name and signature, without "func"
      Write(f->Names[0]->Name(), Token::IDENT);
      // The cast relies on a named interface entry having a FuncType as its type.
      Signature(static_cast<const FuncType*>(f->Type.get()));
    } else {
      ExprOut(f->Type);  // an embedded interface or type set
    }
  }

  void FieldListOut(const FieldList* fields, bool is_struct) {
    if (fields->List.empty()) {
      Tok(Token::LBRACE);
      Tok(Token::RBRACE);
      return;
    }
    // The brace follows the keyword directly in this form, as in struct{ x int }; the longer form
    // below puts a blank first, as in struct { x int; y int }.
    if (IsOneLineFieldList(fields)) {
      Tok(Token::LBRACE);
      Blank();
      FieldOut(fields->List[0], is_struct);
      Blank();
      Tok(Token::RBRACE);
      return;
    }
    // go/printer would break the lines here; stay on one.
    Blank();
    Tok(Token::LBRACE);
    Blank();
    bool first = true;
    for (const Field* f : fields->List) {
      if (!first) {
        Tok(Token::SEMICOLON);
        Blank();
      }
      first = false;
      FieldOut(f, is_struct);
    }
    Blank();
    Tok(Token::RBRACE);
  }

  // ---- statements ----
  // Statements of a list, empty ones left out, with "; " between.
  void StmtList(const List<Stmt>& list) {
    // first stays true until a statement is really printed, so leading empty statements leave no
    // separator behind.
    bool first = true;
    for (const Stmt* s : list) {
      if (s->kind == Kind::EmptyStmt) continue;
      if (!first) {
        Tok(Token::SEMICOLON);
        Blank();
      }
      first = false;
      StmtOut(s);
    }
  }

  void Block(const BlockStmt* b) {
    Tok(Token::LBRACE);
    bool any = false;
    // A block of nothing but empty statements prints as {}, without blanks inside.
    for (const Stmt* s : b->List) any = any || s->kind != Kind::EmptyStmt;
    if (any) {
      Blank();
      StmtList(b->List);
      Blank();
    }
    Tok(Token::RBRACE);
  }

  // Prints what stands between the keyword and the opening brace, both outer blanks included.
  // Without init and post it is just the expression, or a single blank for a bare for or switch;
  // otherwise the semicolons show which parts are absent.
  void ControlClause(bool is_for, const Stmt* init, const Expr* expr,
                     const Stmt* post) {
    Blank();
    bool needs_blank = false;
    if (init == nullptr && post == nullptr) {
      if (expr != nullptr) {
        ExprOut(StripParens(expr));
        needs_blank = true;
      }
    } else {
      if (init != nullptr) StmtOut(init);
      Tok(Token::SEMICOLON);
      Blank();
      if (expr != nullptr) {
        ExprOut(StripParens(expr));
        needs_blank = true;
      }
      if (is_for) {
        Tok(Token::SEMICOLON);
        Blank();
        // The blank after the second semicolon is already pending, so another before the brace
        // would print two spaces. for i := 0; i < n; { shows the case without a post statement.
        needs_blank = false;
        if (post != nullptr) {
          StmtOut(post);
          needs_blank = true;
        }
      }
    }
    if (needs_blank) Blank();
  }

  void ValueSpecOut(const ValueSpec* s) {
    IdentList(s->Names);
    if (s->Type) {
      Blank();
      ExprOut(s->Type);
    }
    if (!s->Values.empty()) {
      Blank();
      Tok(Token::ASSIGN);
      Blank();
      ExprList(s->Values, 1);
    }
  }

  void SpecOut(const Spec* spec) {
    switch (spec->kind) {
      case Kind::ImportSpec: {
        auto* s = static_cast<const ImportSpec*>(spec);
        if (s->Name) {
          Write(s->Name->Name(), Token::IDENT);
          Blank();
        }
        Write(s->Path->Value(), Token::STRING);
        break;
      }
      case Kind::ValueSpec:
        ValueSpecOut(static_cast<const ValueSpec*>(spec));
        break;
      case Kind::TypeSpec: {
        auto* s = static_cast<const TypeSpec*>(spec);
        Write(s->Name->Name(), Token::IDENT);
        if (s->TypeParams) Parameters(s->TypeParams, ParamMode::kTypeTypeParams);
        Blank();
        // A valid Assign position marks an alias, type A = B; a defined type has none.
        if (s->Assign != kNoPos) {
          Tok(Token::ASSIGN);
          Blank();
        }
        ExprOut(s->Type);
        break;
      }
      default:
        break;
    }
  }

  void GenDeclOut(const GenDecl* d) {
    Tok(d->Tok);
    Blank();
    if (d->Lparen == kNoPos) {
      // Without a parenthesis the declaration must hold a spec, as the first is taken unchecked. A
      // parenthesized group may be empty and prints as ().
      SpecOut(d->Specs[0]);
      return;
    }
    Tok(Token::LPAREN);
    if (!d->Specs.empty()) {
      Blank();
      bool first = true;
      for (const Spec* s : d->Specs) {
        if (!first) {
          Tok(Token::SEMICOLON);
          Blank();
        }
        first = false;
        SpecOut(s);
      }
      Blank();
    }
    Tok(Token::RPAREN);
  }

  void StmtBody(const Stmt* stmt) {
    switch (stmt->kind) {
      case Kind::DeclStmt:
        // Both casts are unchecked: a declaration used as a statement has to be a GenDecl.
        GenDeclOut(static_cast<const GenDecl*>(static_cast<const DeclStmt*>(stmt)->Decl.get()));
        break;
      case Kind::EmptyStmt:
        break;
      case Kind::LabeledStmt: {
        auto* s = static_cast<const LabeledStmt*>(stmt);
        Write(s->Label->Name(), Token::IDENT);
        Tok(Token::COLON);
        Blank();
        // An empty statement prints nothing itself, so the semicolon stands in for it: L: ;
        if (s->Stmt->kind == Kind::EmptyStmt) {
          Tok(Token::SEMICOLON);
        } else {
          StmtOut(s->Stmt);
        }
        break;
      }
      case Kind::ExprStmt:
        Expr0(static_cast<const ExprStmt*>(stmt)->X, 1);
        break;
      case Kind::SendStmt: {
        auto* s = static_cast<const SendStmt*>(stmt);
        Expr0(s->Chan, 1);
        Blank();
        Tok(Token::ARROW);
        Blank();
        Expr0(s->Value, 1);
        break;
      }
      case Kind::IncDecStmt: {
        auto* s = static_cast<const IncDecStmt*>(stmt);
        Expr0(s->X, 2);
        Tok(s->Tok);
        break;
      }
      case Kind::AssignStmt: {
        auto* s = static_cast<const AssignStmt*>(stmt);
        // Packing applies when both sides are lists: a, b = x+1, y+2. With one value on the right,
        // v, ok = f(x + 1) keeps its blanks.
        int depth = s->Lhs.size() > 1 && s->Rhs.size() > 1 ? 2 : 1;
        ExprList(s->Lhs, depth);
        Blank();
        Tok(s->Tok);
        Blank();
        ExprList(s->Rhs, depth);
        break;
      }
      case Kind::GoStmt:
        Tok(Token::GO);
        Blank();
        ExprOut(static_cast<const GoStmt*>(stmt)->Call);
        break;
      case Kind::DeferStmt:
        Tok(Token::DEFER);
        Blank();
        ExprOut(static_cast<const DeferStmt*>(stmt)->Call);
        break;
      case Kind::ReturnStmt: {
        auto* s = static_cast<const ReturnStmt*>(stmt);
        Tok(Token::RETURN);
        if (!s->Results.empty()) {
          Blank();
          ExprList(s->Results, 1);
        }
        break;
      }
      case Kind::BranchStmt: {
        auto* s = static_cast<const BranchStmt*>(stmt);
        Tok(s->Tok);
        if (s->Label) {
          Blank();
          Write(s->Label->Name(), Token::IDENT);
        }
        break;
      }
      case Kind::BlockStmt:
        Block(static_cast<const BlockStmt*>(stmt));
        break;
      case Kind::IfStmt: {
        auto* s = static_cast<const IfStmt*>(stmt);
        Tok(Token::IF);
        ControlClause(false, s->Init, s->Cond, nullptr);
        Block(s->Body);
        if (s->Else) {
          Blank();
          Tok(Token::ELSE);
          Blank();
          // Else is a block or another if statement, and StmtOut prints both, so a chain comes out
          // as else if.
          StmtOut(s->Else);
        }
        break;
      }
      case Kind::CaseClause: {
        auto* s = static_cast<const CaseClause*>(stmt);
        // An empty list is how the tree marks the default clause.
        if (!s->List.empty()) {
          Tok(Token::CASE);
          Blank();
          ExprList(s->List, 1);
        } else {
          Tok(Token::DEFAULT);
        }
        Tok(Token::COLON);
        ClauseBody(s->Body);
        break;
      }
      case Kind::SwitchStmt: {
        auto* s = static_cast<const SwitchStmt*>(stmt);
        Tok(Token::SWITCH);
        ControlClause(false, s->Init, s->Tag, nullptr);
        Clauses(s->Body);
        break;
      }
      case Kind::TypeSwitchStmt: {
        auto* s = static_cast<const TypeSwitchStmt*>(stmt);
        Tok(Token::SWITCH);
        // ControlClause does not fit here because its middle part is an expression, while Assign
        // is a statement such as y := x.(type).
        if (s->Init) {
          Blank();
          StmtOut(s->Init);
          Tok(Token::SEMICOLON);
        }
        Blank();
        StmtOut(s->Assign);
        Blank();
        Clauses(s->Body);
        break;
      }
      case Kind::CommClause: {
        auto* s = static_cast<const CommClause*>(stmt);
        if (s->Comm) {
          Tok(Token::CASE);
          Blank();
          StmtOut(s->Comm);
        } else {
          Tok(Token::DEFAULT);
        }
        Tok(Token::COLON);
        ClauseBody(s->Body);
        break;
      }
      case Kind::SelectStmt:
        Tok(Token::SELECT);
        Blank();
        Clauses(static_cast<const SelectStmt*>(stmt)->Body);
        break;
      case Kind::ForStmt: {
        auto* s = static_cast<const ForStmt*>(stmt);
        Tok(Token::FOR);
        ControlClause(true, s->Init, s->Cond, s->Post);
        Block(s->Body);
        break;
      }
      case Kind::RangeStmt: {
        auto* s = static_cast<const RangeStmt*>(stmt);
        Tok(Token::FOR);
        Blank();
        // Value is looked at only when there is a key; without one the result is for range x, with
        // no assignment token.
        if (s->Key) {
          ExprOut(s->Key);
          if (s->Value) {
            Tok(Token::COMMA);
            Blank();
            ExprOut(s->Value);
          }
          Blank();
          Tok(s->Tok);
          Blank();
        }
        Tok(Token::RANGE);
        Blank();
        // Redundant parentheses go, but those around a literal such as T{} stay, or its brace
        // would open the loop body.
        ExprOut(StripParens(s->X));
        Blank();
        Block(s->Body);
        break;
      }
      default:
        break;
    }
  }

  // The statements of a case clause after its colon.
  void ClauseBody(const List<Stmt>& body) {
    bool any = false;
    for (const Stmt* s : body) any = any || s->kind != Kind::EmptyStmt;
    // Returning before the blank leaves the colon as the last output, and Clauses adds what
    // follows it.
    if (!any) return;
    Blank();
    StmtList(body);
  }

  // A switch or select body: clauses with "; " between them, so that the
  // last statement of each clause is terminated.
  void Clauses(const BlockStmt* body) {
    // A full body comes out as { case 1: a(); default: }, an empty one as {}.
    Tok(Token::LBRACE);
    if (!body->List.empty()) {
      Blank();
      bool first = true;
      for (const Stmt* clause : body->List) {
        if (!first) {
          Tok(Token::SEMICOLON);
          Blank();
        }
        first = false;
        StmtOut(clause);
      }
      Blank();
    }
    Tok(Token::RBRACE);
  }

  std::string out_;
  ShapeCache shapes_;
  // Spaces owed before the next token; Write pays them and resets the count.
  int blanks_ = 0;
  Token last_ = Token::ILLEGAL;
  int depth_ = 0;
};

}  // namespace

// x must not be null, as its kind is read at once.
std::string PrintExpr(const Expr* x) {
  Printer p;
  p.ExprOut(x);
  return p.Take();
}

// s must not be null. An empty statement on its own gives an empty string.
std::string PrintStmt(const Stmt* s) {
  Printer p;
  p.StmtOut(s);
  return p.Take();
}

}  // namespace gosyntax
