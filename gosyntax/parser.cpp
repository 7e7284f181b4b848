#include "gosyntax/parser.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <vector>

#include "base/deep_recursion.h"
#include "gosyntax/scanner.h"

namespace gosyntax {
namespace {

// go/parser's limit on its nesting count (see Parser::EnterNestLev).
constexpr int kMaxNestLev = 100000;

// A syntax error found by the parser; it ends the parse. `deferred` is an
// error that Go records after the first one but at an earlier position
// (checks that go/parser makes after parsing the construct they concern).
struct ParseError {
  uint32_t offset;
  std::string message;
  std::optional<std::pair<uint32_t, std::string>> deferred;
};

// Ends the parse without a parser error: the scanner's errors decide.
struct StopParse {};

enum class SimpleMode { kBasic, kLabelOk, kRangeOk };

struct ParamField {
  Ident* name;
  Expr* type;
};

// The elements of the lists being built, as a stack of node pointers with
// the little of std::vector's interface that the parser uses: a push and a
// shrinking resize of a few instructions each, as every list element costs
// one of each.
class NodeStack {
 public:
  NodeStack() : base_(static_cast<Node**>(std::malloc(kInitial * sizeof(Node*)))), top_(base_), end_(base_ + kInitial) {
    if (base_ == nullptr) throw std::bad_alloc();
  }
  ~NodeStack() { std::free(base_); }
  NodeStack(const NodeStack&) = delete;
  NodeStack& operator=(const NodeStack&) = delete;

  size_t size() const { return static_cast<size_t>(top_ - base_); }
  Node* operator[](size_t i) const { return base_[i]; }
  Node* const* at(size_t i) const { return base_ + i; }
  Node* const* top() const { return top_; }
  void push_back(Node* node) {
    if (top_ == end_) [[unlikely]] Grow();
    *top_++ = node;
  }
  void resize(size_t n) { top_ = base_ + n; }  // never grows

 private:
  static constexpr size_t kInitial = 256;
  [[gnu::noinline]] void Grow() {
    size_t n = size();
    auto* bigger = static_cast<Node**>(std::realloc(base_, 2 * n * sizeof(Node*)));
    if (bigger == nullptr) throw std::bad_alloc();
    base_ = bigger;
    top_ = base_ + n;
    end_ = base_ + 2 * n;
  }

  Node** base_;
  Node** top_;
  Node** end_;
};

class Parser {
 public:
  Parser(FileSet& fset, SourceFile* file)
      : file_(file), region_(fset.region()), scanner_(file->source(), &fset.region(), file->base()), base_(file->base()),
        source_(file->source().data()) {}

  File* ParseFileNode();
  Expr* ParseSingleExpr();

  // See Scanner::CheckLookahead; called when the parse stops at an error.
  void CheckLookahead() { scanner_.CheckLookahead(); }

  // The error the parse ends with, given what was thrown (if anything).
  std::optional<base::Error> Outcome(const ParseError* error) const;

 private:
  // ---- tokens and comments ----
  void Next0() {
    scanner_.Scan(&cur_);
  }
  // The current token's position: the scanner adds base_ to its offsets.
  Pos cur_pos() const { return cur_.offset; }
  // Advances to the next token that is not a comment, collecting comment
  // groups and noting the lead and line comments on the way. Inline
  // everywhere: a call of its own, and the register it saved, cost about as
  // much as its body.
  [[gnu::always_inline]] void Next() {
    Next0();
    if (cur_.tok == Token::COMMENT) [[unlikely]] CollectComments();
  }
  [[gnu::noinline]] void CollectComments();
  // The comments from the current one on that start at most n lines after
  // the group's last line, as one group; with `to_line_end`, only those up
  // to the first that ends a line.
  CommentGroup* ConsumeCommentGroup(uint32_t n, uint32_t* endline, bool to_line_end = false);

  // ---- errors ----
  [[noreturn, gnu::cold, gnu::noinline]] void Error(Pos pos, std::string message) {
    throw ParseError{file_->OffsetOf(pos), std::move(message), {}};
  }
  [[noreturn, gnu::cold, gnu::noinline]] void ErrorExpected(Pos pos, std::string_view what);
  // The checks below are inline for the expected token and call out of
  // line for anything else.
  Pos Expect(Token tok) {
    Pos pos = cur_pos();
    if (cur_.tok != tok) [[unlikely]] ErrorExpectedToken(tok);
    Next();
    return pos;
  }
  [[noreturn, gnu::cold, gnu::noinline]] void ErrorExpectedToken(Token tok) {
    ErrorExpected(cur_pos(), "'" + std::string(TokenString(tok)) + "'");
  }
  Pos ExpectClosing(Token tok, std::string_view context) {
    if (cur_.tok != tok) [[unlikely]] return ExpectClosingSlowly(tok, context);
    return Expect(tok);
  }
  Pos ExpectClosingSlowly(Token tok, std::string_view context);
  CommentGroup* ExpectSemi();
  // ExpectSemi where the comment it finds is not wanted, inline.
  void SkipSemi() {
    if (cur_.tok == Token::SEMICOLON) [[likely]] {
      Next();
      return;
    }
    if (cur_.tok != Token::RPAREN && cur_.tok != Token::RBRACE) [[unlikely]] ErrorExpected(cur_pos(), "';'");
  }
  bool AtComma(std::string_view context, Token follow) {
    if (cur_.tok == Token::COMMA) return true;
    if (cur_.tok != follow) [[unlikely]] AtCommaError(context);
    return false;
  }
  [[noreturn, gnu::cold, gnu::noinline]] void AtCommaError(std::string_view context);

  // ---- nesting ----
  // go/parser's nesting count, kept as it keeps it: a statement, an if
  // statement, a unary expression, a type and a composite literal's value
  // each count a level of nest_lev_ while they are parsed (Counted), and
  // so do each suffix of a primary expression and each operator of a
  // binary one (a level per round of their loops); the level that passes
  // kMaxNestLev ends the parse. The hot paths that skip counting a few
  // levels are taken only where NestingAllows those levels, so that the
  // error comes where go/parser gives it.
  void EnterNestLev() {
    if (++nest_lev_ > kMaxNestLev) [[unlikely]] ErrorNestingTooDeep();
  }
  // Whether `levels` more levels of the count stay within the limit.
  bool NestingAllows(int levels) const { return nest_lev_ <= kMaxNestLev - levels; }
  // `body()` as one level of the count and of recursion.
  template <typename F>
  auto Counted(F&& body) -> decltype(body()) {
    EnterNestLev();
    auto result = base::Nested(depth_, body);
    --nest_lev_;
    return result;
  }
  // For a loop that counts a level per round: the count as it was before
  // the loop, put back when the loop's function returns.
  struct RestoreNestLev {
    int& nest_lev;
    const int saved = nest_lev;
    ~RestoreNestLev() { nest_lev = saved; }
  };
  [[noreturn, gnu::cold, gnu::noinline]] void ErrorNestingTooDeep() { Error(cur_pos(), "exceeded max nesting depth"); }
  uint32_t LineAt(uint32_t offset) const;
  // Runs `body` and raises `deferred` as Go would record it after whatever
  // error `body` runs into.
  template <typename F>
  void WithDeferredError(std::optional<std::pair<Pos, std::string>> deferred, F&& body);

  // ---- nodes ----
  template <typename T>
  T* New() {
    T* node = new (region_.Allocate(sizeof(T), alignof(T))) T();
    node->kind = T::kKind;
    return node;
  }
  // A node of type T whose text (see LongText) is `text` at `pos`, or null
  // when the region must commit pages for it first. With `from_source`, the
  // caller knows the text to be the source's own at `pos` and the check for
  // it is skipped.
  template <typename T>
  T* TryNewWithText(Pos pos, std::string_view text, uint16_t T::*size, bool from_source = false) {
    assert(!from_source || text.data() == source_ + (pos - base_));
    if (text.size() < kLongTextSize && (from_source || text.data() == source_ + (pos - base_))) [[likely]] {
      void* memory = region_.AllocateCommitted(sizeof(T));
      if (memory == nullptr) [[unlikely]] return nullptr;
      T* node = new (memory) T();
      node->kind = T::kKind;
      node->*size = static_cast<uint16_t>(text.size());
      return node;
    }
    void* memory = region_.AllocateCommitted(sizeof(T) + sizeof(LongText));
    if (memory == nullptr) [[unlikely]] return nullptr;
    T* node = new (memory) T();
    node->kind = T::kKind;
    node->*size = kLongTextSize;
    auto* long_text = new (static_cast<char*>(memory) + sizeof(T)) LongText();
    long_text->size = static_cast<uint32_t>(text.size());
    long_text->data = const_cast<char*>(text.data());
    return node;
  }
  // Identifiers and literals are made on the parser's hottest paths: a page
  // commit goes out of line with everything after it, so that nothing needs
  // keeping across its call.
  //
  // Identifiers are always the source's text at their position (the
  // scanner rewrites none).
  Ident* NewIdent(Pos pos, std::string_view name) {
    auto* id = TryNewWithText<Ident>(pos, name, &Ident::name_size_, true);
    if (id == nullptr) [[unlikely]] return NewIdentAfterCommit(pos, name);
    id->NamePos = pos;
    return id;
  }
  [[gnu::noinline, gnu::returns_nonnull]] Ident* NewIdentAfterCommit(Pos pos, std::string_view name) {
    region_.EnsureCommitted(sizeof(Ident) + sizeof(LongText));
    return NewIdent(pos, name);
  }
  BasicLit* NewBasicLit(Pos pos, Token kind, std::string_view value) {
    auto* lit = TryNewWithText<BasicLit>(pos, value, &BasicLit::value_size_);
    if (lit == nullptr) [[unlikely]] return NewBasicLitAfterCommit(pos, kind, value);
    lit->ValuePos = pos;
    lit->Kind = kind;
    return lit;
  }
  [[gnu::noinline, gnu::returns_nonnull]] BasicLit* NewBasicLitAfterCommit(Pos pos, Token kind, std::string_view value) {
    region_.EnsureCommitted(sizeof(BasicLit) + sizeof(LongText));
    return NewBasicLit(pos, kind, value);
  }
  // The same for the current token; their slow paths read the token again
  // rather than take it as arguments that the fast path would load twice.
  Ident* NewIdentAtToken() {
    auto* id = TryNewWithText<Ident>(cur_pos(), cur_.lit, &Ident::name_size_, true);
    if (id == nullptr) [[unlikely]] return NewIdentAtTokenAfterCommit();
    id->NamePos = cur_pos();
    return id;
  }
  [[gnu::noinline, gnu::returns_nonnull]] Ident* NewIdentAtTokenAfterCommit() {
    return NewIdentAfterCommit(cur_pos(), cur_.lit);
  }
  BasicLit* NewBasicLitAtToken() {
    // Only raw strings can have a text of their own (carriage returns removed).
    auto* lit = TryNewWithText<BasicLit>(cur_pos(), cur_.lit, &BasicLit::value_size_, cur_.tok != Token::STRING);
    if (lit == nullptr) [[unlikely]] return NewBasicLitAtTokenAfterCommit();
    lit->ValuePos = cur_pos();
    lit->Kind = cur_.tok;
    return lit;
  }
  [[gnu::noinline, gnu::returns_nonnull]] BasicLit* NewBasicLitAtTokenAfterCommit() {
    return NewBasicLitAfterCommit(cur_pos(), cur_.tok, cur_.lit);
  }
  size_t Mark() const { return scratch_.size(); }
  void Push(Node* node) { scratch_.push_back(node); }
  template <typename T>
  [[gnu::always_inline]] void Finish(List<T>* list, size_t mark);
  template <typename T>
  [[gnu::noinline]] void FinishList(List<T>* list, size_t mark);
  template <typename T>
  [[gnu::noinline]] void FinishAfterCommit(List<T>* list, size_t mark);
  // `x` alone as `list`, without the scratch stack.
  template <typename T>
  [[gnu::always_inline]] void SetSingle(List<T>* list, T* x);
  template <typename T>
  [[gnu::noinline]] void SetSingleAfterCommit(List<T>* list, T* x);
  Expr* PackIndexExpr(Expr* x, Pos lbrack, size_t mark, Pos rbrack);
  IndexExpr* NewIndexExpr(Expr* x, Pos lbrack, Expr* index, Pos rbrack) {
    auto* ie = New<IndexExpr>();
    ie->X = x;
    ie->Lbrack = lbrack;
    ie->Index = index;
    ie->Rbrack = rbrack;
    return ie;
  }

  // ---- grammar ----
  // Those marked returns_nonnull never return null (they throw instead),
  // which spares the null test of a Ref that takes the result.
  [[gnu::returns_nonnull]] Ident* ParseIdent();
  // The same, inlined where identifiers are commonest.
  [[gnu::always_inline]] Ident* ParseIdentInline();
  void ParseIdentList(List<Ident>* list);
  // Its way for lists with a comma after their first name `id`.
  [[gnu::noinline]] void ParseMoreOfIdentList(Ident* id, List<Ident>* list);
  void ParseList(bool in_rhs, List<Expr>* list);
  // ParseList's way for lists with a comma after their first element `x`.
  [[gnu::noinline]] void ParseMoreOfList(Expr* x, List<Expr>* list);
  // The elements after a comma.
  [[gnu::noinline]] void ParseMoreOnScratch();

  [[gnu::returns_nonnull]] Expr* ParseType();
  Expr* ParseQualifiedIdent(Ident* ident);
  [[gnu::returns_nonnull]] Expr* ParseTypeName(Ident* ident);
  ArrayType* ParseArrayType(Pos lbrack, Expr* len);
  std::pair<Ident*, Expr*> ParseArrayFieldOrTypeInstance(Ident* x);
  Field* ParseFieldDecl();
  StructType* ParseStructType();
  // The fields pushed since `mark` as the list that opened at `lbrace` and
  // closes at the '}' expected now.
  FieldList* CloseFieldList(Pos lbrace, size_t mark);
  StarExpr* ParsePointerType();
  Ellipsis* ParseDotsType();
  ParamField ParseParamDecl(Ident* name, bool type_sets_ok);
  void ParseParameterList(Ident* name0, Expr* typ0, Token closing, FieldList* out);
  // The error of a type parameter list of `count` parameters, `named` of
  // them with a name and a type and `typed` with a type, that lacks a name
  // or a constraint; `pos` is where a missing name is reported.
  [[noreturn, gnu::cold, gnu::noinline]] void ErrorInTypeParams(size_t named, size_t typed, size_t count, Pos pos);
  void ParseParameters(bool accept_tparams, FieldList** tparams, FieldList** params);
  FieldList* ParseResult();
  [[gnu::returns_nonnull]] FuncType* ParseFuncType();
  Field* ParseMethodSpec();
  Expr* EmbeddedElem(Expr* x);
  Expr* EmbeddedTerm();
  InterfaceType* ParseInterfaceType();
  MapType* ParseMapType();
  ChanType* ParseChanType();
  Expr* ParseTypeInstance(Expr* typ);
  Expr* TryIdentOrType();
  Expr* TryIdentOrTypeBody();

  void ParseStmtList(List<Stmt>* list);
  [[gnu::returns_nonnull]] BlockStmt* ParseBlockStmt();

  [[gnu::returns_nonnull]] Expr* ParseFuncTypeOrLit();
  [[gnu::returns_nonnull]] Expr* ParseOperand();
  [[gnu::returns_nonnull]] Expr* ParseSelector(Expr* x);
  // Type assertions and composite literals out of line: rarer than the
  // other suffixes, they would cost ParsePrimaryExpr's loop registers.
  [[gnu::noinline, gnu::returns_nonnull]] Expr* ParseTypeAssertion(Expr* x);
  [[gnu::returns_nonnull]] Expr* ParseIndexOrSliceOrInstance(Expr* x);
  // Its way after the '[' at `lbrack` and the first index, if any, when a
  // colon or comma follows.
  [[gnu::noinline, gnu::returns_nonnull]] Expr* ParseSliceOrInstance(Expr* x, Pos lbrack, Expr* index0);
  [[gnu::returns_nonnull]] CallExpr* ParseCallOrConversion(Expr* fun);
  // The arguments after the first, `x`, of a call that does not end there.
  [[gnu::noinline]] void ParseMoreArguments(CallExpr* call, Expr* x);
  [[gnu::always_inline]] Expr* ParseValue();
  Expr* ParseElement();
  [[gnu::noinline, gnu::returns_nonnull]] Expr* ParseLiteralValue(Expr* type);
  // Its body, a function of its own so that the loop keeps the parser in a
  // register rather than reading it from a lambda's captures.
  [[gnu::returns_nonnull]] Expr* ParseLiteralValueBody(Expr* type);
  [[gnu::returns_nonnull]] Expr* ParsePrimaryExpr(Expr* x);
  [[gnu::returns_nonnull]] Expr* ParseUnaryExpr();
  [[gnu::returns_nonnull]] Expr* ParseUnaryExprBody();
  [[gnu::always_inline]] Expr* ParseOperandFast();
  // An identifier or basic literal far from the nesting limit, as an
  // operand; null (and nothing parsed) for any other token.
  [[gnu::always_inline]] Expr* ParseLoneOperand();
  [[gnu::returns_nonnull]] Expr* ParseBinaryExpr(Expr* x, int prec1);
  [[gnu::noinline, gnu::returns_nonnull]] Expr* ParseBinaryRounds(Expr* x, int prec1);
  // The current token's precedence as a binary operator; in a right-hand
  // side, '=' stands for '==' as in go/parser (whose error then expects '==').
  Token BinaryOperator() const { return in_rhs_ && cur_.tok == Token::ASSIGN ? Token::EQL : cur_.tok; }
  int OperatorPrecedence() const { return Precedence(BinaryOperator()); }
  // Whether ParseBinaryRounds would give its operand back at once: the
  // level its first round counts stays within the limit, and the current
  // token binds less tightly than prec1 (or is no operator).
  bool EndsBinaryExpr(int prec1) const { return NestingAllows(1) && OperatorPrecedence() < prec1; }
  // ParseBinaryExpr(nullptr, kLowestPrec + 1), the commonest call, on its
  // own: an identifier or literal that ends its expression takes a path of
  // a few instructions. The result may be a type, even [...]T: the type
  // checker sorts out what is not an expression.
  [[gnu::noinline, gnu::returns_nonnull]] Expr* ParseExpr();
  // The rest of ParseExpr after an identifier or literal that the current
  // token continues.
  [[gnu::noinline, gnu::returns_nonnull]] Expr* ParseExprAfterOperand(Expr* x);
  [[gnu::returns_nonnull]] Expr* ParseRhs();

  std::pair<Stmt*, bool> ParseSimpleStmt(SimpleMode mode);
  CallExpr* ParseCallExpr(std::string_view call_type);
  // A go or defer statement: the keyword, at `keyword_pos` in the node,
  // and a call.
  template <typename T>
  Stmt* ParseCallStmt(Token keyword, Pos T::*keyword_pos);
  Stmt* ParseReturnStmt();
  Stmt* ParseBranchStmt(Token tok);
  // The error Go records when `s` is not an expression statement, if it
  // is not; the commonest answer, none, inline.
  std::optional<std::pair<Pos, std::string>> MakeExprError(Stmt* s, std::string_view want) {
    if (s == nullptr || s->kind == Kind::ExprStmt) [[likely]] return std::nullopt;
    return MakeExprErrorSlowly(s, want);
  }
  std::optional<std::pair<Pos, std::string>> MakeExprErrorSlowly(Stmt* s, std::string_view want);
  Expr* MakeExpr(Stmt* s) { return s == nullptr ? nullptr : static_cast<ExprStmt*>(s)->X.get(); }
  void ParseIfHeader(Stmt** init, Expr** cond);
  Stmt* ParseIfStmt();
  Stmt* ParseIfStmtBody();
  CaseClause* ParseCaseClause();
  bool IsTypeSwitchGuard(Stmt* s);
  Stmt* ParseSwitchStmt();
  CommClause* ParseCommClause();
  Stmt* ParseSelectStmt();
  Stmt* ParseForStmt();
  [[gnu::returns_nonnull]] Stmt* ParseStmt();
  [[gnu::returns_nonnull]] Stmt* ParseStmtBody();
  [[gnu::noinline, gnu::returns_nonnull]] Stmt* ParseSimpleStmtAndSemi();
  // ParseStmtBody's way for any token.
  [[gnu::noinline, gnu::returns_nonnull]] Stmt* ParseStmtByToken();

  Spec* ParseImportSpec(CommentGroup* doc);
  // A var or const spec, the keyword a template argument.
  template <Token kKeyword>
  Spec* ParseValueSpec(CommentGroup* doc);
  void ParseGenericType(TypeSpec* spec, Pos open, Ident* name0, Expr* typ0);
  Spec* ParseTypeSpec(CommentGroup* doc);
  GenDecl* ParseGenDecl(Token keyword);
  FuncDecl* ParseFuncDecl();
  Decl* ParseDecl();

  // ---- state ----
  SourceFile* file_;
  Region& region_;
  Scanner scanner_;

  // The current token (its line is 0 and its position kNoPos before the
  // first one).
  TokenInfo cur_;
  Pos base_;
  const char* source_;  // the file's source, at position base_
  // Recursion depth, for base::Nested(). Not next to nest_lev_: as neighbours the
  // two were updated with one 8-byte load and store, and that load, right
  // after the separate 4-byte stores of a nested call, stalled on every
  // expression.
  int depth_ = 0;

  // Comment groups of the file so far, and the lead and line comments the
  // last Next() found. Those are kept with the position of the token after
  // them rather than cleared by every Next(): a later token has a later
  // position, and most tokens have no comments before them.
  std::vector<CommentGroup*> comments_;
  CommentGroup* lead_comment_found_ = nullptr;
  CommentGroup* line_comment_found_ = nullptr;
  Pos comments_before_ = kNoPos;
  CommentGroup* LeadComment() const { return comments_before_ == cur_pos() ? lead_comment_found_ : nullptr; }
  CommentGroup* LineComment() const { return comments_before_ == cur_pos() ? line_comment_found_ : nullptr; }

  int expr_lev_ = 0;      // < 0: in a control clause; >= 0: in an expression
  bool in_rhs_ = false;   // parsing a right-hand side
  int nest_lev_ = 0;      // go/parser's nesting count

  NodeStack scratch_;  // elements of the lists being built
  std::vector<ParamField> params_;
  std::vector<ImportSpec*> imports_;
};

// ---------------------------------------------------------------------------
// Tokens, comments and errors

void Parser::CollectComments() {
  CommentGroup* comment = nullptr;
  CommentGroup* line_comment = nullptr;
  uint32_t endline;
  if (scanner_.comment_on_token_line()) {
    // On the line of the previous token: not a lead comment, maybe a line
    // comment.
    if (scanner_.comments_after_semicolon()) {
      // go/parser meets these before the inserted semicolon, which ends
      // the group after the comment that holds its newline and makes the
      // group a line comment.
      comment = ConsumeCommentGroup(0, &endline, true);
      line_comment = comment;
    } else {
      comment = ConsumeCommentGroup(0, &endline);
      if (cur_.line != endline || cur_.tok == Token::EOF_) line_comment = comment;
    }
  }
  int64_t last_end = -1;
  while (cur_.tok == Token::COMMENT) {
    comment = ConsumeCommentGroup(1, &endline);
    last_end = endline;
  }
  lead_comment_found_ = last_end + 1 == cur_.line ? comment : nullptr;
  line_comment_found_ = line_comment;
  comments_before_ = cur_pos();
}

CommentGroup* Parser::ConsumeCommentGroup(uint32_t n, uint32_t* endline, bool to_line_end) {
  size_t mark = Mark();
  const uint32_t first_line = cur_.line;
  *endline = first_line;
  while (cur_.tok == Token::COMMENT && cur_.line <= *endline + n && (!to_line_end || *endline == first_line)) {
    auto* c = New<Comment>();
    c->Slash = cur_pos();
    c->text_.set(cur_.lit);
    uint32_t end = cur_.line;
    if (cur_.lit.size() > 1 && cur_.lit[1] == '*') end += static_cast<uint32_t>(std::count(cur_.lit.begin(), cur_.lit.end(), '\n'));
    *endline = end;
    Push(c);
    Next0();
  }
  auto* group = New<CommentGroup>();
  Finish(&group->List, mark);
  comments_.push_back(group);
  return group;
}

void Parser::ErrorExpected(Pos pos, std::string_view what) {
  std::string message = "expected ";
  message += what;
  if (pos == cur_pos()) {
    if (cur_.tok == Token::SEMICOLON && cur_.lit == "\n") {
      message += ", found newline";
    } else if (IsLiteral(cur_.tok)) {
      message += ", found ";
      message += cur_.lit;
    } else {
      message += ", found '";
      message += TokenString(cur_.tok);
      message += "'";
    }
  }
  Error(pos, std::move(message));
}

Pos Parser::ExpectClosingSlowly(Token tok, std::string_view context) {
  if (cur_.tok == Token::SEMICOLON && cur_.lit == "\n") {
    Error(cur_pos(), "missing ',' before newline in " + std::string(context));
  }
  return Expect(tok);
}

CommentGroup* Parser::ExpectSemi() {
  // A semicolon may be left out before a closing ) or }.
  if (cur_.tok == Token::RPAREN || cur_.tok == Token::RBRACE) return nullptr;
  if (cur_.tok != Token::SEMICOLON) ErrorExpected(cur_pos(), "';'");
  // The scanner delivers an inserted semicolon before the comments on its
  // line, so either kind takes the line comment that follows it.
  Next();
  return LineComment();
}

void Parser::AtCommaError(std::string_view context) {
  std::string message = "missing ','";
  if (cur_.tok == Token::SEMICOLON && cur_.lit == "\n") message += " before newline";
  Error(cur_pos(), message + " in " + std::string(context));
}

uint32_t Parser::LineAt(uint32_t offset) const { return file_->LineOf(file_->PosAt(offset)); }

template <typename F>
void Parser::WithDeferredError(std::optional<std::pair<Pos, std::string>> deferred, F&& body) {
  if (!deferred) {
    body();
    return;
  }
  uint32_t offset = file_->OffsetOf(deferred->first);
  try {
    body();
  } catch (ParseError& e) {
    // Go records the later error first and drops the deferred one only
    // when it is on the same line.
    if (!e.deferred && LineAt(offset) != LineAt(e.offset)) e.deferred.emplace(offset, std::move(deferred->second));
    throw;
  }
  Error(deferred->first, std::move(deferred->second));
}

std::optional<base::Error> Parser::Outcome(const ParseError* error) const {
  const ErrorRecord& scanned = scanner_.errors();
  bool have = false;
  uint32_t best_offset = 0;
  std::string best_message;
  auto consider = [&](uint32_t offset, const std::string& message) {
    if (!have || offset < best_offset || (offset == best_offset && message < best_message)) {
      best_offset = offset;
      best_message = message;
      have = true;
    }
  };
  if (scanned.any()) consider(scanned.first_offset(), scanned.first_message());
  if (error != nullptr) {
    // go/parser drops an error on the line of the error recorded last.
    bool dropped = scanned.any() && LineAt(scanned.last_offset()) == LineAt(error->offset);
    if (!dropped) consider(error->offset, error->message);
    if (error->deferred) consider(error->deferred->first, error->deferred->second);
  }
  if (!have) return std::nullopt;
  return base::Error(file_->PositionOf(file_->PosAt(best_offset)).String() + ": " + best_message);
}

// ---------------------------------------------------------------------------
// Nodes

template <typename T>
inline void Parser::Finish(List<T>* list, size_t mark) {
  // One element, the commonest list, inline; the rest in FinishList.
  Node* const* from = scratch_.at(mark);
  if (scratch_.top() - from != 1) return FinishList(list, mark);
  SetSingle(list, static_cast<T*>(*from));
  scratch_.resize(mark);
}

template <typename T>
void Parser::FinishList(List<T>* list, size_t mark) {
  Node* const* from = scratch_.at(mark);
  Node* const* to = scratch_.top();
  if (from == to) return;
  size_t n = static_cast<size_t>(to - from);
  auto* block = static_cast<typename List<T>::Block*>(region_.AllocateCommitted(List<T>::BlockSize(n)));
  // Committing pages is a call, after which the loop would need saved registers.
  if (block == nullptr) [[unlikely]] return FinishAfterCommit(list, mark);
  block->count = static_cast<uint32_t>(n);
  for (Ref<T>* item = block->items(); from != to; ++from, ++item) {
    // The lists hold no nulls: no test for one in the conversion.
    if (*from == nullptr) __builtin_unreachable();
    new (item) Ref<T>();
    *item = static_cast<T*>(*from);
  }
  list->set_block(block);
  scratch_.resize(mark);
}

template <typename T>
void Parser::FinishAfterCommit(List<T>* list, size_t mark) {
  region_.EnsureCommitted(List<T>::BlockSize(scratch_.size() - mark));
  FinishList(list, mark);
}

template <typename T>
inline void Parser::SetSingle(List<T>* list, T* x) {
  if (x == nullptr) __builtin_unreachable();
  auto* block = static_cast<typename List<T>::Block*>(region_.AllocateCommitted(List<T>::BlockSize(1)));
  if (block == nullptr) [[unlikely]] return SetSingleAfterCommit(list, x);
  block->count = 1;
  new (block->items()) Ref<T>();
  *block->items() = x;
  list->set_block(block);
}

template <typename T>
void Parser::SetSingleAfterCommit(List<T>* list, T* x) {
  region_.EnsureCommitted(List<T>::BlockSize(1));
  SetSingle(list, x);
}

Expr* Parser::PackIndexExpr(Expr* x, Pos lbrack, size_t mark, Pos rbrack) {
  if (scratch_.size() - mark == 1) {
    auto* index = NewIndexExpr(x, lbrack, static_cast<Expr*>(scratch_[mark]), rbrack);
    scratch_.resize(mark);
    return index;
  }
  auto* index = New<IndexListExpr>();
  index->X = x;
  index->Lbrack = lbrack;
  Finish(&index->Indices, mark);
  index->Rbrack = rbrack;
  return index;
}

Expr* Unparen(Expr* x) {
  while (auto* p = As<ParenExpr>(x)) x = p->X;
  return x;
}

// ---------------------------------------------------------------------------
// Identifiers and lists

Ident* Parser::ParseIdent() { return ParseIdentInline(); }

inline Ident* Parser::ParseIdentInline() {
  if (cur_.tok != Token::IDENT) Expect(Token::IDENT);
  Ident* id = NewIdentAtToken();
  Next();
  return id;
}

void Parser::ParseIdentList(List<Ident>* list) {
  Ident* id = ParseIdentInline();
  // Mostly a single name, without the scratch stack and the loop.
  if (cur_.tok == Token::COMMA) [[unlikely]] return ParseMoreOfIdentList(id, list);
  SetSingle(list, id);
}

void Parser::ParseMoreOfIdentList(Ident* id, List<Ident>* list) {
  size_t mark = Mark();
  Push(id);
  while (cur_.tok == Token::COMMA) {
    Next();
    Push(ParseIdent());
  }
  Finish(list, mark);
}

void Parser::ParseList(bool in_rhs, List<Expr>* list) {
  bool old = in_rhs_;
  in_rhs_ = in_rhs;
  Expr* x = ParseExpr();
  // Most lists have one element, which needs no trip through the scratch
  // stack; the loop for more would cost this path registers.
  if (cur_.tok == Token::COMMA) [[unlikely]] {
    ParseMoreOfList(x, list);
  } else {
    SetSingle(list, x);
  }
  in_rhs_ = old;
}

void Parser::ParseMoreOfList(Expr* x, List<Expr>* list) {
  size_t mark = Mark();
  Push(x);
  ParseMoreOnScratch();
  Finish(list, mark);
}

void Parser::ParseMoreOnScratch() {
  while (cur_.tok == Token::COMMA) {
    Next();
    Push(ParseExpr());
  }
}

// ---------------------------------------------------------------------------
// Types

Expr* Parser::ParseType() {
  Expr* typ = TryIdentOrType();
  if (typ == nullptr) ErrorExpected(cur_pos(), "type");
  return typ;
}

Expr* Parser::ParseQualifiedIdent(Ident* ident) {
  Expr* typ = ParseTypeName(ident);
  if (cur_.tok == Token::LBRACK) typ = ParseTypeInstance(typ);
  return typ;
}

Expr* Parser::ParseTypeName(Ident* ident) {
  if (ident == nullptr) ident = ParseIdent();
  if (cur_.tok != Token::PERIOD) return ident;
  // ident is a package name
  Next();
  auto* sel = New<SelectorExpr>();
  sel->X = ident;
  sel->Sel = ParseIdent();
  return sel;
}

ArrayType* Parser::ParseArrayType(Pos lbrack, Expr* len) {
  if (len == nullptr) {
    ++expr_lev_;
    // An ellipsis is always accepted here, for better errors later.
    if (cur_.tok == Token::ELLIPSIS) {
      auto* dots = New<Ellipsis>();
      dots->EllipsisPos = cur_pos();
      len = dots;
      Next();
    } else if (cur_.tok != Token::RBRACK) {
      len = ParseRhs();
    }
    --expr_lev_;
  }
  if (cur_.tok == Token::COMMA) Error(cur_pos(), "unexpected comma; expecting ]");
  Expect(Token::RBRACK);
  Expr* elt = ParseType();
  auto* array = New<ArrayType>();
  array->Lbrack = lbrack;
  array->Len = len;
  array->Elt = elt;
  return array;
}

std::pair<Ident*, Expr*> Parser::ParseArrayFieldOrTypeInstance(Ident* x) {
  Pos lbrack = Expect(Token::LBRACK);
  size_t mark = Mark();
  Pos trailing_comma = kNoPos;  // a comma right before the ']'
  if (cur_.tok != Token::RBRACK) {
    ++expr_lev_;
    Push(ParseRhs());
    while (cur_.tok == Token::COMMA) {
      Pos comma = cur_pos();
      Next();
      if (cur_.tok == Token::RBRACK) {
        trailing_comma = comma;
        break;
      }
      Push(ParseRhs());
    }
    --expr_lev_;
  }
  Pos rbrack = Expect(Token::RBRACK);
  size_t n = scratch_.size() - mark;
  if (n == 0) {
    // x []E
    Expr* elt = ParseType();
    auto* array = New<ArrayType>();
    array->Lbrack = lbrack;
    array->Elt = elt;
    return {x, array};
  }
  if (n == 1) {
    // x [P]E or x[P]
    if (Expr* elt = TryIdentOrType()) {
      // A type argument list may end in a comma, an array length not.
      if (trailing_comma != kNoPos) Error(trailing_comma, "unexpected comma; expecting ]");
      auto* array = New<ArrayType>();
      array->Lbrack = lbrack;
      array->Len = static_cast<Expr*>(scratch_[mark]);
      array->Elt = elt;
      scratch_.resize(mark);
      return {x, array};
    }
  }
  // x[P], x[P1, P2], ...
  return {nullptr, PackIndexExpr(x, lbrack, mark, rbrack)};
}

Field* Parser::ParseFieldDecl() {
  CommentGroup* doc = LeadComment();
  auto* field = New<Field>();
  Expr* typ;
  if (cur_.tok == Token::IDENT) {
    Ident* name = ParseIdent();
    if (cur_.tok == Token::PERIOD || cur_.tok == Token::STRING || cur_.tok == Token::SEMICOLON || cur_.tok == Token::RBRACE) {
      // embedded type
      typ = name;
      if (cur_.tok == Token::PERIOD) typ = ParseQualifiedIdent(name);
    } else if (cur_.tok != Token::COMMA && cur_.tok != Token::LBRACK) {
      // name T, the commonest field, without the scratch stack
      typ = ParseType();
      SetSingle(&field->Names, name);
    } else {
      // name1, name2, ... T
      size_t mark = Mark();
      Push(name);
      while (cur_.tok == Token::COMMA) {
        Next();
        Push(ParseIdent());
      }
      // An embedded instantiated type T[P1, P2] or a field T of array type.
      if (scratch_.size() - mark == 1 && cur_.tok == Token::LBRACK) {
        scratch_.resize(mark);
        auto [field_name, field_type] = ParseArrayFieldOrTypeInstance(name);
        if (field_name != nullptr) Push(field_name);
        typ = field_type;
      } else {
        typ = ParseType();
      }
      Finish(&field->Names, mark);
    }
  } else if (cur_.tok == Token::MUL) {
    // *T
    Pos star = cur_pos();
    Next();
    if (cur_.tok == Token::LPAREN) Error(cur_pos(), "cannot parenthesize embedded type");
    auto* s = New<StarExpr>();
    s->Star = star;
    s->X = ParseQualifiedIdent(nullptr);
    typ = s;
  } else {
    // A field cannot start with '(' (the struct's loop lets it in).
    Error(cur_pos(), "cannot parenthesize embedded type");
  }

  BasicLit* tag = nullptr;
  if (cur_.tok == Token::STRING) {
    tag = NewBasicLitAtToken();
    Next();
  }
  CommentGroup* comment = ExpectSemi();
  field->Doc = doc;
  field->Type = typ;
  field->Tag = tag;
  field->Comment = comment;
  return field;
}

StructType* Parser::ParseStructType() {
  Pos pos = Expect(Token::STRUCT);
  Pos lbrace = Expect(Token::LBRACE);
  size_t mark = Mark();
  // A field cannot start with '(': ParseFieldDecl says so.
  while (cur_.tok == Token::IDENT || cur_.tok == Token::MUL || cur_.tok == Token::LPAREN) Push(ParseFieldDecl());
  FieldList* fields = CloseFieldList(lbrace, mark);
  auto* st = New<StructType>();
  st->Struct = pos;
  st->Fields = fields;
  return st;
}

FieldList* Parser::CloseFieldList(Pos lbrace, size_t mark) {
  Pos rbrace = Expect(Token::RBRACE);
  auto* list = New<FieldList>();
  Finish(&list->List, mark);
  list->Opening = lbrace;
  list->Closing = rbrace;
  return list;
}

StarExpr* Parser::ParsePointerType() {
  Pos star = Expect(Token::MUL);
  Expr* base = ParseType();
  auto* s = New<StarExpr>();
  s->Star = star;
  s->X = base;
  return s;
}

Ellipsis* Parser::ParseDotsType() {
  Pos pos = Expect(Token::ELLIPSIS);
  Expr* elt = ParseType();
  auto* e = New<Ellipsis>();
  e->EllipsisPos = pos;
  e->Elt = elt;
  return e;
}

// Whether `tok` starts a type that is neither a name nor opens with '[':
// a pointer, function, channel, map, struct or interface type, or a type
// in parentheses.
bool StartsTypeLiteral(Token tok) {
  switch (tok) {
    case Token::MUL:
    case Token::ARROW:
    case Token::FUNC:
    case Token::CHAN:
    case Token::MAP:
    case Token::STRUCT:
    case Token::INTERFACE:
    case Token::LPAREN:
      return true;
    default:
      return false;
  }
}

ParamField Parser::ParseParamDecl(Ident* name, bool type_sets_ok) {
  ParamField f{nullptr, nullptr};
  Token tok = cur_.tok;
  if (name != nullptr) {
    tok = Token::IDENT;  // as if the name were the current token
  } else if (type_sets_ok && cur_.tok == Token::TILDE) {
    return {nullptr, EmbeddedElem(nullptr)};
  }

  switch (tok) {
    case Token::IDENT:
      f.name = name != nullptr ? name : ParseIdent();
      if (cur_.tok == Token::IDENT || StartsTypeLiteral(cur_.tok)) {
        // name type
        f.type = ParseType();
        break;
      }
      switch (cur_.tok) {
        case Token::LBRACK: {
          // name "[" type1, ..., typeN "]" or name "[" n "]" type
          auto [n, t] = ParseArrayFieldOrTypeInstance(f.name);
          f.name = n;
          f.type = t;
          break;
        }
        case Token::ELLIPSIS:
          // name "..." type
          f.type = ParseDotsType();
          return f;  // no "|" after ...type
        case Token::PERIOD:
          // name "." ...
          f.type = ParseQualifiedIdent(f.name);
          f.name = nullptr;
          break;
        case Token::TILDE:
          if (type_sets_ok) {
            f.type = EmbeddedElem(nullptr);
            return f;
          }
          break;
        case Token::OR:
          if (type_sets_ok) {
            // name "|" typeset
            f.type = EmbeddedElem(f.name);
            f.name = nullptr;
            return f;
          }
          break;
        default:
          break;
      }
      break;
    case Token::ELLIPSIS:
      f.type = ParseDotsType();
      return f;
    default:
      if (tok != Token::LBRACK && !StartsTypeLiteral(tok)) ErrorExpected(cur_pos(), "')'");
      f.type = ParseType();
  }

  // [name] type "|"
  if (type_sets_ok && cur_.tok == Token::OR && f.type != nullptr) f.type = EmbeddedElem(f.type);
  return f;
}

void Parser::ParseParameterList(Ident* name0, Expr* typ0, Token closing, FieldList* out) {
  const bool tparams = closing == Token::RBRACK;
  const bool type_sets_ok = tparams;
  Pos pos0 = name0 != nullptr ? PosOf(name0) : typ0 != nullptr ? PosOf(typ0) : cur_pos();

  const size_t first = params_.size();
  size_t named = 0;  // parameters with both a name and a type
  size_t typed = 0;  // parameters with a type
  while (name0 != nullptr || (cur_.tok != closing && cur_.tok != Token::EOF_)) {
    ParamField par;
    if (typ0 != nullptr) {
      if (type_sets_ok) typ0 = EmbeddedElem(typ0);
      par = {name0, typ0};
    } else {
      par = ParseParamDecl(name0, type_sets_ok);
    }
    name0 = nullptr;
    typ0 = nullptr;
    if (par.name != nullptr || par.type != nullptr) {
      params_.push_back(par);
      if (par.name != nullptr && par.type != nullptr) ++named;
      if (par.type != nullptr) ++typed;
    }
    if (!AtComma("parameter list", closing)) break;
    Next();
  }
  const size_t count = params_.size() - first;
  if (count == 0) return;
  ParamField* list = params_.data() + first;

  if (named == 0) {
    // All unnamed: the names found are type names.
    for (size_t i = 0; i < count; ++i) {
      if (list[i].name != nullptr) {
        list[i].type = list[i].name;
        list[i].name = nullptr;
      }
    }
    if (tparams) ErrorInTypeParams(named, typed, count, pos0);
  } else if (named != count) {
    // Some named: all must be named; a type applies to the names before it.
    // The error is at the leftmost parameter that lacks a name or a type.
    Expr* typ = nullptr;
    Pos error_pos = kNoPos;
    for (size_t i = count; i-- > 0;) {
      ParamField& par = list[i];
      if (par.type != nullptr) {
        typ = par.type;
        if (par.name == nullptr) error_pos = PosOf(par.type);
      } else if (typ != nullptr) {
        par.type = typ;
      } else {
        // A name without any type after it.
        error_pos = PosOf(par.name);
      }
    }
    if (error_pos != kNoPos) {
      if (tparams) ErrorInTypeParams(named, typed, count, error_pos);
      Error(error_pos, "mixed named and unnamed parameters");
    }
  }

  size_t mark = Mark();
  if (named == 0) {
    for (size_t i = 0; i < count; ++i) {
      auto* field = New<Field>();
      field->Type = list[i].type;
      Push(field);
    }
  } else {
    // Consecutive parameters sharing one type form one field.
    size_t i = 0;
    while (i < count) {
      auto* field = New<Field>();
      Expr* typ = list[i].type;
      if (i + 1 == count || list[i + 1].type != typ) {
        // A name of its own, as mostly, without the scratch stack.
        SetSingle(&field->Names, list[i++].name);
      } else {
        size_t names = Mark();
        while (i < count && list[i].type == typ) Push(list[i++].name);
        Finish(&field->Names, names);
      }
      field->Type = typ;
      Push(field);
    }
  }
  params_.resize(first);
  Finish(&out->List, mark);
}

void Parser::ErrorInTypeParams(size_t named, size_t typed, size_t count, Pos pos) {
  // Parameters without a type, when all that have one are named, lack
  // their constraint; the error is then at the closing ']'.
  if (named == typed) Error(cur_pos(), "missing type constraint");
  // A single one may have been meant as an array length.
  Error(pos, count == 1 ? "missing type parameter name or invalid array length" : "missing type parameter name");
}

void Parser::ParseParameters(bool accept_tparams, FieldList** tparams, FieldList** params) {
  *tparams = nullptr;
  if (accept_tparams && cur_.tok == Token::LBRACK) {
    auto* list = New<FieldList>();
    list->Opening = cur_pos();
    Next();
    ParseParameterList(nullptr, nullptr, Token::RBRACK, list);
    list->Closing = Expect(Token::RBRACK);
    if (list->NumFields() == 0) Error(list->Closing, "empty type parameter list");
    *tparams = list;
  }
  auto* list = New<FieldList>();
  list->Opening = Expect(Token::LPAREN);
  if (cur_.tok != Token::RPAREN) ParseParameterList(nullptr, nullptr, Token::RPAREN, list);
  list->Closing = Expect(Token::RPAREN);
  *params = list;
}

FieldList* Parser::ParseResult() {
  if (cur_.tok == Token::LPAREN) {
    FieldList *unused, *results;
    ParseParameters(false, &unused, &results);
    return results;
  }
  Expr* typ = TryIdentOrType();
  if (typ == nullptr) return nullptr;
  auto* field = New<Field>();
  field->Type = typ;
  auto* list = New<FieldList>();
  SetSingle(&list->List, field);
  return list;
}

FuncType* Parser::ParseFuncType() {
  Pos pos = Expect(Token::FUNC);
  FieldList *tparams, *params;
  ParseParameters(true, &tparams, &params);
  if (tparams != nullptr) Error(PosOf(tparams), "function type must have no type parameters");
  FieldList* results = ParseResult();
  auto* ft = New<FuncType>();
  ft->Func = pos;
  ft->Params = params;
  ft->Results = results;
  return ft;
}

Field* Parser::ParseMethodSpec() {
  CommentGroup* doc = LeadComment();
  auto* field = New<Field>();
  Expr* typ;
  Expr* x = ParseTypeName(nullptr);
  if (auto* ident = As<Ident>(x)) {
    if (cur_.tok == Token::LBRACK) {
      // generic method or embedded instantiated type
      Pos lbrack = cur_pos();
      Next();
      ++expr_lev_;
      Expr* x2 = ParseExpr();
      --expr_lev_;
      if (auto* name0 = As<Ident>(x2); name0 != nullptr && cur_.tok != Token::COMMA && cur_.tok != Token::RBRACK) {
        // generic method m[T any]: parsed for the error message
        auto* ignored = New<FieldList>();
        ParseParameterList(name0, nullptr, Token::RBRACK, ignored);
        Expect(Token::RBRACK);
        Error(lbrack, "interface method must have no type parameters");
      }
      // embedded instantiated type
      size_t mark = Mark();
      Push(x2);
      if (AtComma("type argument list", Token::RBRACK)) {
        ++expr_lev_;
        Next();
        while (cur_.tok != Token::RBRACK && cur_.tok != Token::EOF_) {
          Push(ParseType());
          if (!AtComma("type argument list", Token::RBRACK)) break;
          Next();
        }
        --expr_lev_;
      }
      Pos rbrack = ExpectClosing(Token::RBRACK, "type argument list");
      typ = PackIndexExpr(ident, lbrack, mark, rbrack);
    } else if (cur_.tok == Token::LPAREN) {
      // ordinary method
      FieldList *unused, *params;
      ParseParameters(false, &unused, &params);
      FieldList* results = ParseResult();
      auto* ft = New<FuncType>();
      ft->Params = params;
      ft->Results = results;
      size_t mark = Mark();
      Push(ident);
      Finish(&field->Names, mark);
      typ = ft;
    } else {
      // embedded type
      typ = x;
    }
  } else {
    // embedded, possibly instantiated type
    typ = x;
    if (cur_.tok == Token::LBRACK) typ = ParseTypeInstance(typ);
  }
  field->Doc = doc;
  field->Type = typ;
  return field;
}

Expr* Parser::EmbeddedElem(Expr* x) {
  if (x == nullptr) x = EmbeddedTerm();
  while (cur_.tok == Token::OR) {
    auto* t = New<BinaryExpr>();
    t->OpPos = cur_pos();
    t->Op = Token::OR;
    Next();
    t->X = x;
    t->Y = EmbeddedTerm();
    x = t;
  }
  return x;
}

Expr* Parser::EmbeddedTerm() {
  if (cur_.tok == Token::TILDE) {
    auto* t = New<UnaryExpr>();
    t->OpPos = cur_pos();
    t->Op = Token::TILDE;
    Next();
    t->X = ParseType();
    return t;
  }
  Expr* t = TryIdentOrType();
  if (t == nullptr) ErrorExpected(cur_pos(), "~ term or type");
  return t;
}

InterfaceType* Parser::ParseInterfaceType() {
  Pos pos = Expect(Token::INTERFACE);
  Pos lbrace = Expect(Token::LBRACE);
  size_t mark = Mark();
  for (;;) {
    if (cur_.tok == Token::IDENT) {
      Field* f = ParseMethodSpec();
      if (f->Names.empty()) f->Type = EmbeddedElem(f->Type);
      f->Comment = ExpectSemi();
      Push(f);
    } else if (Expr* t = cur_.tok == Token::TILDE ? EmbeddedTerm() : TryIdentOrType()) {
      // An embedded element: ~T, a type, or a union of such terms.
      Expr* typ = EmbeddedElem(t);
      auto* f = New<Field>();
      f->Type = typ;
      f->Comment = ExpectSemi();
      Push(f);
    } else {
      break;
    }
  }
  FieldList* methods = CloseFieldList(lbrace, mark);
  auto* it = New<InterfaceType>();
  it->Interface = pos;
  it->Methods = methods;
  return it;
}

MapType* Parser::ParseMapType() {
  Pos pos = Expect(Token::MAP);
  Expect(Token::LBRACK);
  Expr* key = ParseType();
  Expect(Token::RBRACK);
  Expr* value = ParseType();
  auto* m = New<MapType>();
  m->Map = pos;
  m->Key = key;
  m->Value = value;
  return m;
}

ChanType* Parser::ParseChanType() {
  Pos pos = cur_pos();
  uint8_t dir = SEND | RECV;
  Pos arrow = kNoPos;
  if (cur_.tok == Token::CHAN) {
    Next();
    if (cur_.tok == Token::ARROW) {
      arrow = cur_pos();
      Next();
      dir = SEND;
    }
  } else {
    arrow = Expect(Token::ARROW);
    Expect(Token::CHAN);
    dir = RECV;
  }
  Expr* value = ParseType();
  auto* c = New<ChanType>();
  c->Begin = pos;
  c->Arrow = arrow;
  c->Dir = dir;
  c->Value = value;
  return c;
}

Expr* Parser::ParseTypeInstance(Expr* typ) {
  Pos opening = Expect(Token::LBRACK);
  ++expr_lev_;
  size_t mark = Mark();
  while (cur_.tok != Token::RBRACK && cur_.tok != Token::EOF_) {
    Push(ParseType());
    if (!AtComma("type argument list", Token::RBRACK)) break;
    Next();
  }
  --expr_lev_;
  Pos closing = ExpectClosing(Token::RBRACK, "type argument list");
  if (scratch_.size() == mark) ErrorExpected(closing, "type argument list");
  return PackIndexExpr(typ, opening, mark, closing);
}

Expr* Parser::TryIdentOrType() {
  if (cur_.tok == Token::IDENT && NestingAllows(1)) {
    // A type name, the commonest type, needs no count of its own: nothing
    // in it counts nesting. Type arguments are parsed one level deeper, as
    // in TryIdentOrTypeBody.
    Ident* name = ParseIdentInline();
    Expr* typ = cur_.tok == Token::PERIOD ? ParseTypeName(name) : name;
    if (cur_.tok != Token::LBRACK) return typ;
    return Counted([this, typ] { return ParseTypeInstance(typ); });
  }
  return Counted([this] { return TryIdentOrTypeBody(); });
}

Expr* Parser::TryIdentOrTypeBody() {
  switch (cur_.tok) {
    case Token::IDENT: {
      Expr* typ = ParseTypeName(nullptr);
      if (cur_.tok == Token::LBRACK) typ = ParseTypeInstance(typ);
      return typ;
    }
    case Token::LBRACK: {
      Pos lbrack = Expect(Token::LBRACK);
      return ParseArrayType(lbrack, nullptr);
    }
    case Token::STRUCT:
      return ParseStructType();
    case Token::MUL:
      return ParsePointerType();
    case Token::FUNC:
      return ParseFuncType();
    case Token::INTERFACE:
      return ParseInterfaceType();
    case Token::MAP:
      return ParseMapType();
    case Token::CHAN:
    case Token::ARROW:
      return ParseChanType();
    case Token::LPAREN: {
      Pos lparen = cur_pos();
      Next();
      Expr* typ = ParseType();
      Pos rparen = Expect(Token::RPAREN);
      auto* p = New<ParenExpr>();
      p->Lparen = lparen;
      p->X = typ;
      p->Rparen = rparen;
      return p;
    }
    default:
      return nullptr;
  }
}

// ---------------------------------------------------------------------------
// Blocks

void Parser::ParseStmtList(List<Stmt>* list) {
  size_t mark = Mark();
  while (cur_.tok != Token::CASE && cur_.tok != Token::DEFAULT && cur_.tok != Token::RBRACE && cur_.tok != Token::EOF_) {
    Push(ParseStmt());
  }
  Finish(list, mark);
}

BlockStmt* Parser::ParseBlockStmt() {
  auto* block = New<BlockStmt>();
  block->Lbrace = Expect(Token::LBRACE);
  ParseStmtList(&block->List);
  block->Rbrace = Expect(Token::RBRACE);
  return block;
}

// ---------------------------------------------------------------------------
// Expressions

Expr* Parser::ParseFuncTypeOrLit() {
  FuncType* typ = ParseFuncType();
  if (cur_.tok != Token::LBRACE) return typ;
  ++expr_lev_;
  BlockStmt* body = ParseBlockStmt();
  --expr_lev_;
  auto* lit = New<FuncLit>();
  lit->Type = typ;
  lit->Body = body;
  return lit;
}

Expr* Parser::ParseOperand() {
  switch (cur_.tok) {
    case Token::IDENT:
      return ParseIdent();
    case Token::INT:
    case Token::FLOAT:
    case Token::IMAG:
    case Token::CHAR:
    case Token::STRING: {
      BasicLit* lit = NewBasicLitAtToken();
      Next();
      return lit;
    }
    case Token::LPAREN: {
      Pos lparen = cur_pos();
      Next();
      ++expr_lev_;
      Expr* x = ParseRhs();  // types may be parenthesized: (some type)
      --expr_lev_;
      Pos rparen = Expect(Token::RPAREN);
      auto* p = New<ParenExpr>();
      p->Lparen = lparen;
      p->X = x;
      p->Rparen = rparen;
      return p;
    }
    case Token::FUNC:
      return ParseFuncTypeOrLit();
    default:
      break;
  }
  // A type for a composite literal or a conversion.
  if (Expr* typ = TryIdentOrType()) return typ;
  ErrorExpected(cur_pos(), "operand");
}

Expr* Parser::ParseSelector(Expr* x) {
  if (x == nullptr) __builtin_unreachable();  // spares the Ref below a test
  Ident* sel = ParseIdentInline();
  auto* s = New<SelectorExpr>();
  s->X = x;
  s->Sel = sel;
  return s;
}

Expr* Parser::ParseTypeAssertion(Expr* x) {
  if (x == nullptr) __builtin_unreachable();  // spares the Refs below a test
  Pos lparen = Expect(Token::LPAREN);
  Expr* typ = nullptr;
  if (cur_.tok == Token::TYPE) {
    Next();  // type switch: typ == null
  } else {
    typ = ParseType();
  }
  Pos rparen = Expect(Token::RPAREN);
  auto* t = New<TypeAssertExpr>();
  t->X = x;
  t->Type = typ;
  t->Lparen = lparen;
  t->Rparen = rparen;
  return t;
}

Expr* Parser::ParseIndexOrSliceOrInstance(Expr* x) {
  if (x == nullptr) __builtin_unreachable();  // spares the Refs below a test
  Pos lbrack = Expect(Token::LBRACK);
  if (cur_.tok == Token::RBRACK) ErrorExpected(cur_pos(), "operand");
  ++expr_lev_;
  Expr* index0 = nullptr;
  if (cur_.tok != Token::COLON) {
    // An index or a type instantiation: even a type is not in type context.
    index0 = ParseRhs();
    // Mostly a plain index, inline; slices and instances out of line.
    if (cur_.tok == Token::RBRACK) [[likely]] {
      --expr_lev_;
      Pos rbrack = Expect(Token::RBRACK);
      return NewIndexExpr(x, lbrack, index0, rbrack);
    }
  }
  return ParseSliceOrInstance(x, lbrack, index0);
}

Expr* Parser::ParseSliceOrInstance(Expr* x, Pos lbrack, Expr* index0) {
  if (x == nullptr) __builtin_unreachable();  // spares the Refs below a test
  Expr* index[3] = {index0, nullptr, nullptr};
  Pos colons[2] = {kNoPos, kNoPos};
  size_t mark = Mark();
  bool is_list = false;
  int ncolons = 0;
  if (cur_.tok == Token::COLON) {
    // slice expression
    while (cur_.tok == Token::COLON && ncolons < 2) {
      colons[ncolons++] = cur_pos();
      Next();
      if (cur_.tok != Token::COLON && cur_.tok != Token::RBRACK && cur_.tok != Token::EOF_) index[ncolons] = ParseRhs();
    }
  } else if (cur_.tok == Token::COMMA) {
    // instance expression
    is_list = true;
    Push(index[0]);
    while (cur_.tok == Token::COMMA) {
      Next();
      if (cur_.tok != Token::RBRACK && cur_.tok != Token::EOF_) Push(ParseType());
    }
  }
  --expr_lev_;
  Pos rbrack = Expect(Token::RBRACK);

  if (ncolons > 0) {
    bool slice3 = false;
    if (ncolons == 2) {
      slice3 = true;
      // Checked here rather than by the type checker so that gofmt does
      // not pass such programs.
      if (index[1] == nullptr) Error(colons[0], "middle index required in 3-index slice");
      if (index[2] == nullptr) Error(colons[1], "final index required in 3-index slice");
    }
    auto* s = New<SliceExpr>();
    s->X = x;
    s->Lbrack = lbrack;
    s->Low = index[0];
    s->High = index[1];
    s->Max = index[2];
    s->Slice3 = slice3;
    s->Rbrack = rbrack;
    return s;
  }
  if (!is_list) return NewIndexExpr(x, lbrack, index[0], rbrack);
  return PackIndexExpr(x, lbrack, mark, rbrack);
}

CallExpr* Parser::ParseCallOrConversion(Expr* fun) {
  if (fun == nullptr) __builtin_unreachable();  // spares the Ref below a test
  // The node first, so that only it is kept across the calls below.
  auto* call = New<CallExpr>();
  call->Fun = fun;
  call->Lparen = Expect(Token::LPAREN);
  call->Ellipsis = kNoPos;
  ++expr_lev_;
  if (cur_.tok != Token::RPAREN && cur_.tok != Token::EOF_) {
    Expr* x = ParseRhs();  // builtins may expect a type: make(some type, ...)
    // Mostly a single argument, without the scratch stack and the loop.
    if (cur_.tok == Token::RPAREN) [[likely]] {
      SetSingle(&call->Args, x);
    } else {
      ParseMoreArguments(call, x);
    }
  }
  --expr_lev_;
  call->Rparen = ExpectClosing(Token::RPAREN, "argument list");
  return call;
}

void Parser::ParseMoreArguments(CallExpr* call, Expr* x) {
  size_t mark = Mark();
  Push(x);
  Pos ellipsis = kNoPos;
  for (;;) {
    if (cur_.tok == Token::ELLIPSIS) {
      ellipsis = cur_pos();
      Next();
    }
    if (!AtComma("argument list", Token::RPAREN)) break;
    Next();
    if (cur_.tok == Token::RPAREN || cur_.tok == Token::EOF_ || ellipsis != kNoPos) break;
    Push(ParseRhs());
  }
  Finish(&call->Args, mark);
  call->Ellipsis = ellipsis;
}

inline Expr* Parser::ParseValue() {
  if (cur_.tok == Token::LBRACE) return ParseLiteralValue(nullptr);
  return ParseExpr();
}

Expr* Parser::ParseElement() {
  Expr* x = ParseValue();
  if (cur_.tok != Token::COLON) return x;
  auto* kv = New<KeyValueExpr>();
  kv->Key = x;
  kv->Colon = cur_pos();
  Next();
  kv->Value = ParseValue();
  return kv;
}

Expr* Parser::ParseLiteralValue(Expr* type) {
  return Counted([this, type] { return ParseLiteralValueBody(type); });
}

Expr* Parser::ParseLiteralValueBody(Expr* type) {
  auto* lit = New<CompositeLit>();
  lit->Type = type;
  lit->Lbrace = Expect(Token::LBRACE);
  ++expr_lev_;
  size_t mark = Mark();
  while (cur_.tok != Token::RBRACE && cur_.tok != Token::EOF_) {
    Push(ParseElement());
    if (!AtComma("composite literal", Token::RBRACE)) break;
    Next();
  }
  Finish(&lit->Elts, mark);
  --expr_lev_;
  lit->Rbrace = ExpectClosing(Token::RBRACE, "composite literal");
  return lit;
}

Expr* Parser::ParsePrimaryExpr(Expr* x) {
  if (x == nullptr) x = ParseOperand();
  // Every suffix counts as a level of nesting.
  RestoreNestLev restore{nest_lev_};
  for (;;) {
    EnterNestLev();
    switch (cur_.tok) {
      case Token::PERIOD:
        Next();
        if (cur_.tok == Token::IDENT) {
          x = ParseSelector(x);
        } else if (cur_.tok == Token::LPAREN) {
          x = ParseTypeAssertion(x);
        } else {
          ErrorExpected(cur_pos(), "selector or type assertion");
        }
        break;
      case Token::LBRACK:
        x = ParseIndexOrSliceOrInstance(x);
        break;
      case Token::LPAREN:
        x = ParseCallOrConversion(x);
        break;
      case Token::LBRACE: {
        // Does '{' open a composite literal or a block?
        Expr* t = Unparen(x);
        switch (t->kind) {
          case Kind::Ident:
          case Kind::SelectorExpr:
          case Kind::IndexExpr:
          case Kind::IndexListExpr:
            if (expr_lev_ < 0) return x;
            break;  // possibly a composite literal type
          case Kind::ArrayType:
          case Kind::StructType:
          case Kind::MapType:
            break;  // a composite literal type
          default:
            return x;
        }
        if (t != x) Error(PosOf(t), "cannot parenthesize type in composite literal");
        x = ParseLiteralValue(x);
        break;
      }
      default:
        return x;
    }
  }
}

Expr* Parser::ParseUnaryExpr() {
  return Counted([this] { return ParseUnaryExprBody(); });
}

inline Expr* Parser::ParseLoneOperand() {
  // ParseUnaryExpr would count two levels for it: its own and the first
  // round of ParsePrimaryExpr's.
  if (!NestingAllows(2)) return nullptr;
  if (cur_.tok == Token::IDENT) return ParseIdentInline();
  if (IsLiteral(cur_.tok)) {
    Expr* x = NewBasicLitAtToken();
    Next();
    return x;
  }
  return nullptr;
}

inline Expr* Parser::ParseOperandFast() {
  // Far from the nesting limit, an identifier or literal that no suffix
  // follows is all that ParseUnaryExpr would make of it, without its calls
  // and nesting count.
  Expr* x = ParseLoneOperand();
  if (x == nullptr) return ParseUnaryExpr();
  switch (cur_.tok) {
    case Token::PERIOD:
    case Token::LBRACK:
    case Token::LPAREN:
    case Token::LBRACE:
      return Counted([this, x] { return ParsePrimaryExpr(x); });
    default:
      return x;
  }
}

Expr* Parser::ParseUnaryExprBody() {
  switch (cur_.tok) {
    case Token::ADD:
    case Token::SUB:
    case Token::NOT:
    case Token::XOR:
    case Token::AND:
    case Token::TILDE: {
      Pos pos = cur_pos();
      Token op = cur_.tok;
      Next();
      Expr* x = ParseUnaryExpr();
      auto* u = New<UnaryExpr>();
      u->OpPos = pos;
      u->Op = op;
      u->X = x;
      return u;
    }
    case Token::ARROW: {
      // A channel type or a receive expression.
      Pos arrow = cur_pos();
      Next();
      Expr* x = ParseUnaryExpr();
      if (auto* typ = As<ChanType>(x)) {
        // <-chan T: re-associate the arrow with the channel type(s):
        // <-(chan T) => (<-chan T), <-(chan<- T) => (<-chan (<-T)).
        uint8_t dir = SEND;
        while (typ != nullptr && dir == SEND) {
          if (typ->Dir == RECV) ErrorExpected(typ->Arrow, "'chan'");  // (<-type) is (<-(<-chan T))
          Pos old_arrow = typ->Arrow;
          typ->Begin = arrow;
          typ->Arrow = arrow;
          arrow = old_arrow;
          dir = typ->Dir;
          typ->Dir = RECV;
          typ = As<ChanType>(typ->Value);
        }
        if (dir == SEND) ErrorExpected(arrow, "channel type");
        return x;
      }
      auto* u = New<UnaryExpr>();
      u->OpPos = arrow;
      u->Op = Token::ARROW;
      u->X = x;
      return u;
    }
    case Token::MUL: {
      // A pointer type or a dereference.
      Pos pos = cur_pos();
      Next();
      Expr* x = ParseUnaryExpr();
      auto* s = New<StarExpr>();
      s->Star = pos;
      s->X = x;
      return s;
    }
    default:
      return ParsePrimaryExpr(nullptr);
  }
}

Expr* Parser::ParseBinaryExpr(Expr* x, int prec1) {
  if (x == nullptr) x = ParseOperandFast();
  // Most operands end their expression; this function then needs no frame
  // for the rounds.
  if (EndsBinaryExpr(prec1)) return x;
  return ParseBinaryRounds(x, prec1);
}

// The tokens that may continue an expression after an operand: suffixes
// and binary operators. A token of 64 or more tests the bit of its value
// less 64, which only sends a keyword (never valid there) the long way.
constexpr uint64_t TokenBit(Token tok) { return uint64_t(1) << (static_cast<unsigned>(tok) & 63); }
constexpr uint64_t kContinuesOperand =
    TokenBit(Token::PERIOD) | TokenBit(Token::LBRACK) | TokenBit(Token::LPAREN) | TokenBit(Token::LBRACE) |
    TokenBit(Token::LOR) | TokenBit(Token::LAND) | TokenBit(Token::EQL) | TokenBit(Token::NEQ) | TokenBit(Token::LSS) |
    TokenBit(Token::LEQ) | TokenBit(Token::GTR) | TokenBit(Token::GEQ) | TokenBit(Token::ADD) | TokenBit(Token::SUB) |
    TokenBit(Token::OR) | TokenBit(Token::XOR) | TokenBit(Token::MUL) | TokenBit(Token::QUO) | TokenBit(Token::REM) |
    TokenBit(Token::SHL) | TokenBit(Token::SHR) | TokenBit(Token::AND) | TokenBit(Token::AND_NOT);
static_assert(static_cast<unsigned>(Token::PERIOD) < 64 && static_cast<unsigned>(Token::ASSIGN) < 64);

Expr* Parser::ParseExpr() {
  // An identifier or literal far from the nesting limit, with all else out
  // of line: this path keeps only the parser and the operand across calls.
  Expr* x = ParseLoneOperand();
  if (x == nullptr) {
    x = ParseUnaryExpr();
    if (EndsBinaryExpr(kLowestPrec + 1)) return x;
    return ParseBinaryRounds(x, kLowestPrec + 1);
  }
  if (((kContinuesOperand >> (static_cast<unsigned>(cur_.tok) & 63)) & 1) != 0 ||
      (cur_.tok == Token::ASSIGN && in_rhs_)) {
    return ParseExprAfterOperand(x);
  }
  return x;
}

Expr* Parser::ParseExprAfterOperand(Expr* x) {
  switch (cur_.tok) {
    case Token::PERIOD:
    case Token::LBRACK:
    case Token::LPAREN:
    case Token::LBRACE:
      x = Counted([this, x] { return ParsePrimaryExpr(x); });
      break;
    default:
      break;
  }
  if (EndsBinaryExpr(kLowestPrec + 1)) return x;
  return ParseBinaryRounds(x, kLowestPrec + 1);
}

Expr* Parser::ParseBinaryRounds(Expr* x, int prec1) {
  if (x == nullptr) __builtin_unreachable();  // spares the Refs below a test
  // Every round counts a level of nesting.
  RestoreNestLev restore{nest_lev_};
  for (;;) {
    EnterNestLev();
    int oprec = OperatorPrecedence();
    if (oprec < prec1) return x;
    Token op = BinaryOperator();
    Pos pos = Expect(op);
    Expr* y = ParseBinaryExpr(nullptr, oprec + 1);
    auto* b = New<BinaryExpr>();
    b->X = x;
    b->OpPos = pos;
    b->Op = op;
    b->Y = y;
    x = b;
  }
}

Expr* Parser::ParseRhs() {
  bool old = in_rhs_;
  in_rhs_ = true;
  Expr* x = ParseExpr();
  in_rhs_ = old;
  return x;
}

// ---------------------------------------------------------------------------
// Statements

std::pair<Stmt*, bool> Parser::ParseSimpleStmt(SimpleMode mode) {
  // A list of more than one expression stays on the scratch stack until it
  // is clear what it is; the commonest, a single one, stays in x0.
  size_t mark = Mark();
  bool old = in_rhs_;
  in_rhs_ = false;
  Expr* x0 = ParseExpr();
  const bool several = cur_.tok == Token::COMMA;
  if (several) [[unlikely]] {
    Push(x0);
    ParseMoreOnScratch();
  }
  in_rhs_ = old;

  switch (cur_.tok) {
    case Token::DEFINE:
    case Token::ASSIGN:
    case Token::ADD_ASSIGN:
    case Token::SUB_ASSIGN:
    case Token::MUL_ASSIGN:
    case Token::QUO_ASSIGN:
    case Token::REM_ASSIGN:
    case Token::AND_ASSIGN:
    case Token::OR_ASSIGN:
    case Token::XOR_ASSIGN:
    case Token::SHL_ASSIGN:
    case Token::SHR_ASSIGN:
    case Token::AND_NOT_ASSIGN: {
      // An assignment, possibly of a range clause.
      auto* as = New<AssignStmt>();
      if (several) [[unlikely]] {
        Finish(&as->Lhs, mark);
      } else {
        SetSingle(&as->Lhs, x0);
      }
      as->TokPos = cur_pos();
      as->Tok = cur_.tok;
      Next();
      bool is_range = false;
      if (mode == SimpleMode::kRangeOk && cur_.tok == Token::RANGE &&
          (as->Tok == Token::DEFINE || as->Tok == Token::ASSIGN)) {
        auto* range = New<UnaryExpr>();
        range->OpPos = cur_pos();
        range->Op = Token::RANGE;
        Next();
        range->X = ParseRhs();
        SetSingle<Expr>(&as->Rhs, range);
        is_range = true;
      } else {
        ParseList(true, &as->Rhs);
      }
      return {as, is_range};
    }
    default:
      break;
  }

  if (several) ErrorExpected(PosOf(x0), "1 expression");

  switch (cur_.tok) {
    case Token::COLON: {
      // labeled statement
      Pos colon = cur_pos();
      Next();
      if (auto* label = As<Ident>(x0); mode == SimpleMode::kLabelOk && label != nullptr) {
        auto* ls = New<LabeledStmt>();
        ls->Label = label;
        ls->Colon = colon;
        ls->Stmt = ParseStmt();
        return {ls, false};
      }
      // The colon's position, since the label expression may be what is wrong.
      Error(colon, "illegal label declaration");
    }
    case Token::ARROW: {
      // send statement
      auto* send = New<SendStmt>();
      send->Chan = x0;
      send->Arrow = cur_pos();
      Next();
      send->Value = ParseRhs();
      return {send, false};
    }
    case Token::INC:
    case Token::DEC: {
      auto* s = New<IncDecStmt>();
      s->X = x0;
      s->TokPos = cur_pos();
      s->Tok = cur_.tok;
      Next();
      return {s, false};
    }
    default: {
      auto* s = New<ExprStmt>();
      s->X = x0;
      return {s, false};
    }
  }
}

CallExpr* Parser::ParseCallExpr(std::string_view call_type) {
  Expr* x = ParseRhs();  // could be a conversion: (some type)(x)
  if (x->kind == Kind::ParenExpr) {
    Error(PosOf(x), "expression in " + std::string(call_type) + " must not be parenthesized");
  }
  if (auto* call = As<CallExpr>(x)) return call;
  Pos end = std::min(EndOf(x), file_->PosAt(file_->size()));
  Error(end, "expression in " + std::string(call_type) + " must be function call");
}

template <typename T>
Stmt* Parser::ParseCallStmt(Token keyword, Pos T::*keyword_pos) {
  auto* s = New<T>();
  s->*keyword_pos = Expect(keyword);
  s->Call = ParseCallExpr(TokenString(keyword));
  SkipSemi();
  return s;
}

Stmt* Parser::ParseReturnStmt() {
  auto* s = New<ReturnStmt>();
  s->Return = cur_pos();
  Expect(Token::RETURN);
  if (cur_.tok != Token::SEMICOLON && cur_.tok != Token::RBRACE) ParseList(true, &s->Results);
  SkipSemi();
  return s;
}

Stmt* Parser::ParseBranchStmt(Token tok) {
  auto* s = New<BranchStmt>();
  s->Tok = tok;
  s->TokPos = Expect(tok);
  if (tok != Token::FALLTHROUGH && cur_.tok == Token::IDENT) s->Label = ParseIdent();
  SkipSemi();
  return s;
}

std::optional<std::pair<Pos, std::string>> Parser::MakeExprErrorSlowly(Stmt* s, std::string_view want) {
  std::string found = s->kind == Kind::AssignStmt ? "assignment" : "simple statement";
  return std::make_pair(PosOf(s), "expected " + std::string(want) + ", found " + found +
                                      " (missing parentheses around composite literal?)");
}

void Parser::ParseIfHeader(Stmt** init, Expr** cond) {
  *init = nullptr;
  *cond = nullptr;
  if (cur_.tok == Token::LBRACE) Error(cur_pos(), "missing condition in if statement");

  int prev_lev = expr_lev_;
  expr_lev_ = -1;
  if (cur_.tok != Token::SEMICOLON) {
    // A variable declaration is accepted, with a complaint.
    if (cur_.tok == Token::VAR) {
      Next();
      Error(cur_pos(), "var declaration not allowed in if initializer");
    }
    *init = ParseSimpleStmt(SimpleMode::kBasic).first;
  }

  Stmt* cond_stmt = nullptr;
  Pos semi_pos = kNoPos;
  bool semi_newline = false;
  if (cur_.tok != Token::LBRACE) {
    if (cur_.tok == Token::SEMICOLON) {
      semi_pos = cur_pos();
      semi_newline = cur_.lit == "\n";
      Next();
    } else {
      Expect(Token::SEMICOLON);
    }
    if (cur_.tok != Token::LBRACE) cond_stmt = ParseSimpleStmt(SimpleMode::kBasic).first;
  } else {
    cond_stmt = *init;
    *init = nullptr;
  }

  if (cond_stmt != nullptr) {
    if (auto error = MakeExprError(cond_stmt, "boolean expression")) Error(error->first, std::move(error->second));
    *cond = MakeExpr(cond_stmt);
  } else if (semi_pos != kNoPos) {
    if (semi_newline) Error(semi_pos, "unexpected newline, expecting { after if clause");
    Error(semi_pos, "missing condition in if statement");
  }
  expr_lev_ = prev_lev;
}

Stmt* Parser::ParseIfStmt() {
  return Counted([this] { return ParseIfStmtBody(); });
}

Stmt* Parser::ParseIfStmtBody() {
  auto* s = New<IfStmt>();
  s->If = Expect(Token::IF);
  Stmt* init;
  Expr* cond;
  ParseIfHeader(&init, &cond);
  s->Init = init;
  s->Cond = cond;
  s->Body = ParseBlockStmt();
  if (cur_.tok == Token::ELSE) {
    Next();
    if (cur_.tok == Token::IF) {
      s->Else = ParseIfStmt();
    } else if (cur_.tok == Token::LBRACE) {
      s->Else = ParseBlockStmt();
      SkipSemi();
    } else {
      ErrorExpected(cur_pos(), "if statement or block");
    }
  } else {
    SkipSemi();
  }
  return s;
}

CaseClause* Parser::ParseCaseClause() {
  auto* c = New<CaseClause>();
  c->Case = cur_pos();
  if (cur_.tok == Token::CASE) {
    // The types of a type switch are parsed as expressions too.
    Next();
    ParseList(true, &c->List);
  } else {
    Expect(Token::DEFAULT);
  }
  c->Colon = Expect(Token::COLON);
  ParseStmtList(&c->Body);
  return c;
}

bool IsTypeSwitchAssert(const Expr* x) {
  auto* a = As<TypeAssertExpr>(x);
  return a != nullptr && a->Type == nullptr;
}

bool Parser::IsTypeSwitchGuard(Stmt* s) {
  if (s == nullptr) return false;
  if (auto* e = As<ExprStmt>(s)) return IsTypeSwitchAssert(e->X);  // x.(type)
  if (auto* as = As<AssignStmt>(s)) {
    // v := x.(type)
    if (as->Lhs.size() == 1 && as->Rhs.size() == 1 && IsTypeSwitchAssert(as->Rhs[0])) {
      if (as->Tok == Token::ASSIGN) Error(as->TokPos, "expected ':=', found '='");
      if (as->Tok == Token::DEFINE) return true;
    }
  }
  return false;
}

Stmt* Parser::ParseSwitchStmt() {
  Pos pos = Expect(Token::SWITCH);
  Stmt* s1 = nullptr;
  Stmt* s2 = nullptr;
  if (cur_.tok != Token::LBRACE) {
    int prev_lev = expr_lev_;
    expr_lev_ = -1;
    if (cur_.tok != Token::SEMICOLON) s2 = ParseSimpleStmt(SimpleMode::kBasic).first;
    if (cur_.tok == Token::SEMICOLON) {
      Next();
      s1 = s2;
      s2 = nullptr;
      if (cur_.tok != Token::LBRACE) s2 = ParseSimpleStmt(SimpleMode::kBasic).first;
    }
    expr_lev_ = prev_lev;
  }

  bool type_switch = IsTypeSwitchGuard(s2);
  auto* body = New<BlockStmt>();
  WithDeferredError(type_switch ? std::nullopt : MakeExprError(s2, "switch expression"), [&] {
    body->Lbrace = Expect(Token::LBRACE);
    size_t mark = Mark();
    while (cur_.tok == Token::CASE || cur_.tok == Token::DEFAULT) Push(ParseCaseClause());
    Finish(&body->List, mark);
    body->Rbrace = Expect(Token::RBRACE);
    SkipSemi();
  });

  if (type_switch) {
    auto* ts = New<TypeSwitchStmt>();
    ts->Switch = pos;
    ts->Init = s1;
    ts->Assign = s2;
    ts->Body = body;
    return ts;
  }
  auto* sw = New<SwitchStmt>();
  sw->Switch = pos;
  sw->Init = s1;
  sw->Tag = MakeExpr(s2);
  sw->Body = body;
  return sw;
}

CommClause* Parser::ParseCommClause() {
  auto* c = New<CommClause>();
  c->Case = cur_pos();
  if (cur_.tok == Token::CASE) {
    Next();
    auto* as = New<AssignStmt>();
    ParseList(false, &as->Lhs);
    const List<Expr>& lhs = as->Lhs;
    if (cur_.tok == Token::ARROW) {
      // SendStmt
      if (lhs.size() > 1) ErrorExpected(PosOf(lhs[0]), "1 expression");
      auto* send = New<SendStmt>();
      send->Chan = lhs[0];
      send->Arrow = cur_pos();
      Next();
      send->Value = ParseRhs();
      c->Comm = send;
    } else if (cur_.tok == Token::ASSIGN || cur_.tok == Token::DEFINE) {
      // RecvStmt with assignment
      if (lhs.size() > 2) ErrorExpected(PosOf(lhs[0]), "1 or 2 expressions");
      as->Tok = cur_.tok;
      as->TokPos = cur_pos();
      Next();
      Expr* rhs = ParseRhs();
      size_t mark = Mark();
      Push(rhs);
      Finish(&as->Rhs, mark);
      c->Comm = as;
    } else {
      // a single receive operation
      if (lhs.size() > 1) ErrorExpected(PosOf(lhs[0]), "1 expression");
      auto* e = New<ExprStmt>();
      e->X = lhs[0];
      c->Comm = e;
    }
  } else {
    Expect(Token::DEFAULT);
  }
  c->Colon = Expect(Token::COLON);
  ParseStmtList(&c->Body);
  return c;
}

Stmt* Parser::ParseSelectStmt() {
  auto* s = New<SelectStmt>();
  s->Select = Expect(Token::SELECT);
  auto* body = New<BlockStmt>();
  body->Lbrace = Expect(Token::LBRACE);
  size_t mark = Mark();
  while (cur_.tok == Token::CASE || cur_.tok == Token::DEFAULT) Push(ParseCommClause());
  Finish(&body->List, mark);
  body->Rbrace = Expect(Token::RBRACE);
  SkipSemi();
  s->Body = body;
  return s;
}

Stmt* Parser::ParseForStmt() {
  Pos pos = Expect(Token::FOR);
  Stmt* s1 = nullptr;
  Stmt* s2 = nullptr;
  Stmt* s3 = nullptr;
  bool is_range = false;
  if (cur_.tok != Token::LBRACE) {
    int prev_lev = expr_lev_;
    expr_lev_ = -1;
    if (cur_.tok != Token::SEMICOLON) {
      if (cur_.tok == Token::RANGE) {
        // "for range x" (no left-hand side)
        auto* as = New<AssignStmt>();
        auto* range = New<UnaryExpr>();
        range->OpPos = cur_pos();
        range->Op = Token::RANGE;
        Next();
        range->X = ParseRhs();
        size_t mark = Mark();
        Push(range);
        Finish(&as->Rhs, mark);
        s2 = as;
        is_range = true;
      } else {
        std::tie(s2, is_range) = ParseSimpleStmt(SimpleMode::kRangeOk);
      }
    }
    if (!is_range && cur_.tok == Token::SEMICOLON) {
      Next();
      s1 = s2;
      s2 = nullptr;
      if (cur_.tok != Token::SEMICOLON) s2 = ParseSimpleStmt(SimpleMode::kBasic).first;
      SkipSemi();
      if (cur_.tok != Token::LBRACE) s3 = ParseSimpleStmt(SimpleMode::kBasic).first;
    }
    expr_lev_ = prev_lev;
  }

  std::optional<std::pair<Pos, std::string>> deferred;
  if (is_range) {
    auto* as = static_cast<AssignStmt*>(s2);
    if (as->Lhs.size() > 2) deferred.emplace(PosOf(as->Lhs.back()), "expected at most 2 expressions");
  } else {
    deferred = MakeExprError(s2, "boolean or range expression");
  }
  BlockStmt* body = nullptr;
  WithDeferredError(std::move(deferred), [&] {
    body = ParseBlockStmt();
    SkipSemi();
  });

  if (is_range) {
    auto* as = static_cast<AssignStmt*>(s2);
    auto* rs = New<RangeStmt>();
    rs->For = pos;
    if (as->Lhs.size() >= 1) rs->Key = as->Lhs[0];
    if (as->Lhs.size() == 2) rs->Value = as->Lhs[1];
    rs->TokPos = as->TokPos;
    rs->Tok = as->Lhs.empty() ? Token::ILLEGAL : as->Tok;
    rs->X = static_cast<UnaryExpr*>(as->Rhs[0])->X.get();
    rs->Body = body;
    return rs;
  }
  auto* fs = New<ForStmt>();
  fs->For = pos;
  fs->Init = s1;
  fs->Cond = MakeExpr(s2);
  fs->Post = s3;
  fs->Body = body;
  return fs;
}

Stmt* Parser::ParseStmt() {
  return Counted([this] { return ParseStmtBody(); });
}

Stmt* Parser::ParseStmtBody() {
  // Most statements start with an identifier: a simple statement, on a
  // path that needs none of the registers and stack of the others.
  if (cur_.tok == Token::IDENT) [[likely]] return ParseSimpleStmtAndSemi();
  return ParseStmtByToken();
}

Stmt* Parser::ParseSimpleStmtAndSemi() {
  Stmt* s = ParseSimpleStmt(SimpleMode::kLabelOk).first;
  // A labeled statement has consumed its statement's semicolon.
  if (s->kind != Kind::LabeledStmt) SkipSemi();
  return s;
}

Stmt* Parser::ParseStmtByToken() {
  switch (cur_.tok) {
    case Token::CONST:
    case Token::TYPE:
    case Token::VAR: {
      auto* s = New<DeclStmt>();
      s->Decl = ParseGenDecl(cur_.tok);
      return s;
    }
    case Token::IDENT:
    case Token::INT:
    case Token::FLOAT:
    case Token::IMAG:
    case Token::CHAR:
    case Token::STRING:
    case Token::FUNC:
    case Token::LPAREN:
    case Token::LBRACK:
    case Token::STRUCT:
    case Token::MAP:
    case Token::CHAN:
    case Token::INTERFACE:
    case Token::ADD:
    case Token::SUB:
    case Token::MUL:
    case Token::AND:
    case Token::XOR:
    case Token::ARROW:
    case Token::NOT:
      return ParseSimpleStmtAndSemi();
    case Token::GO:
      return ParseCallStmt(Token::GO, &GoStmt::Go);
    case Token::DEFER:
      return ParseCallStmt(Token::DEFER, &DeferStmt::Defer);
    case Token::RETURN:
      return ParseReturnStmt();
    case Token::BREAK:
    case Token::CONTINUE:
    case Token::GOTO:
    case Token::FALLTHROUGH:
      return ParseBranchStmt(cur_.tok);
    case Token::LBRACE: {
      Stmt* s = ParseBlockStmt();
      SkipSemi();
      return s;
    }
    case Token::IF:
      return ParseIfStmt();
    case Token::SWITCH:
      return ParseSwitchStmt();
    case Token::SELECT:
      return ParseSelectStmt();
    case Token::FOR:
      return ParseForStmt();
    case Token::SEMICOLON: {
      auto* s = New<EmptyStmt>();
      s->Semicolon = cur_pos();
      s->Implicit = cur_.lit == "\n";
      Next();
      return s;
    }
    case Token::RBRACE: {
      // a semicolon may be omitted before a closing "}"
      auto* s = New<EmptyStmt>();
      s->Semicolon = cur_pos();
      s->Implicit = true;
      return s;
    }
    default:
      ErrorExpected(cur_pos(), "statement");
  }
}

// ---------------------------------------------------------------------------
// Declarations

Spec* Parser::ParseImportSpec(CommentGroup* doc) {
  auto* spec = New<ImportSpec>();
  if (cur_.tok == Token::IDENT) {
    spec->Name = ParseIdent();
  } else if (cur_.tok == Token::PERIOD) {
    spec->Name = NewIdent(cur_pos(), file_->source().substr(file_->OffsetOf(cur_pos()), 1));
    Next();
  }
  // The path is not checked further: the build tools decide what is a
  // valid import path.
  Pos pos = cur_pos();
  if (cur_.tok != Token::STRING) {
    Error(pos, IsLiteral(cur_.tok) ? "import path must be a string" : "missing import path");
  }
  std::string_view path = cur_.lit;
  Next();
  spec->Comment = ExpectSemi();
  spec->Doc = doc;
  spec->Path = NewBasicLit(pos, Token::STRING, path);
  imports_.push_back(spec);
  return spec;
}

template <Token kKeyword>
Spec* Parser::ParseValueSpec(CommentGroup* doc) {
  auto* spec = New<ValueSpec>();
  spec->Doc = doc;
  ParseIdentList(&spec->Names);
  // A missing constant value, or a variable without type or value, is left
  // to the type checker; the type and values parsed are kept as found.
  if constexpr (kKeyword == Token::CONST) {
    if (cur_.tok != Token::EOF_ && cur_.tok != Token::SEMICOLON && cur_.tok != Token::RPAREN) {
      spec->Type = TryIdentOrType();
      if (cur_.tok == Token::ASSIGN) {
        Next();
        ParseList(true, &spec->Values);
      }
    }
  } else {
    if (cur_.tok != Token::ASSIGN) spec->Type = ParseType();
    if (cur_.tok == Token::ASSIGN) {
      Next();
      ParseList(true, &spec->Values);
    }
  }
  spec->Comment = ExpectSemi();
  return spec;
}

void Parser::ParseGenericType(TypeSpec* spec, Pos open, Ident* name0, Expr* typ0) {
  auto* list = New<FieldList>();
  list->Opening = open;
  ParseParameterList(name0, typ0, Token::RBRACK, list);
  list->Closing = Expect(Token::RBRACK);
  spec->TypeParams = list;
  // The type checker decides whether aliases may have type parameters.
  if (cur_.tok == Token::ASSIGN) {
    spec->Assign = cur_pos();
    Next();
  }
  spec->Type = ParseType();
}

// Splits x into a name and a type if x can be read as "name type": P*E,
// P(E) and P*E|F when the rest is certainly a type (or `force` is set).
// Returns {null, x} otherwise, and {name, null} for a name alone.
std::pair<Ident*, Expr*> ExtractNameSplit(Expr* x, bool force, const std::function<Expr*(BinaryExpr*, Expr*)>& copy_or,
                                          const std::function<Expr*(Pos, Expr*)>& make_star) {
  // Walk down the left spine of "|" operations, then split the bottom.
  std::vector<std::pair<BinaryExpr*, bool>> spine;  // node, force at that node
  Expr* bottom = x;
  bool bottom_force = force;
  while (auto* b = As<BinaryExpr>(bottom)) {
    if (b->Op != Token::OR) break;
    spine.emplace_back(b, bottom_force);
    bottom_force = bottom_force || IsTypeElem(b->Y);
    bottom = b->X;
  }
  Ident* name = nullptr;
  Expr* rest = nullptr;
  if (auto* id = As<Ident>(bottom)) {
    name = id;
  } else if (auto* b = As<BinaryExpr>(bottom); b != nullptr && b->Op == Token::MUL) {
    if (auto* n = As<Ident>(b->X); n != nullptr && (bottom_force || IsTypeElem(b->Y))) {
      name = n;
      rest = make_star(b->OpPos, b->Y);
    }
  } else if (auto* call = As<CallExpr>(bottom)) {
    if (auto* n = As<Ident>(call->Fun); n != nullptr && call->Args.size() == 1 && call->Ellipsis == kNoPos &&
                                        (bottom_force || IsTypeElem(call->Args[0]))) {
      name = n;
      rest = call->Args[0];
    }
  }
  if (spine.empty()) {
    if (name != nullptr) return {name, rest};
    return {nullptr, x};
  }
  // Each "|" level needs both a name and a type from below.
  if (name == nullptr || rest == nullptr) return {nullptr, x};
  for (size_t i = spine.size(); i-- > 0;) rest = copy_or(spine[i].first, rest);
  return {name, rest};
}

Spec* Parser::ParseTypeSpec(CommentGroup* doc) {
  auto* spec = New<TypeSpec>();
  spec->Doc = doc;
  spec->Name = ParseIdent();
  if (cur_.tok == Token::LBRACK) {
    // An array or slice type, or a type parameter list.
    Pos lbrack = cur_pos();
    Next();
    if (cur_.tok == Token::IDENT) {
      // Parse an expression x and see whether it splits into a parameter
      // name and its constraint. A name followed by '[' starts an array or
      // slice constraint, since an index expression is never a constant
      // array length.
      Expr* x = ParseIdent();
      if (cur_.tok != Token::LBRACK) {
        ++expr_lev_;
        Expr* lhs = ParsePrimaryExpr(x);
        x = ParseBinaryExpr(lhs, kLowestPrec + 1);
        --expr_lev_;
      }
      auto [pname, ptype] = ExtractNameSplit(
          x, cur_.tok == Token::COMMA,
          [this](BinaryExpr* b, Expr* lhs) -> Expr* {
            auto* op = New<BinaryExpr>();
            op->Op = b->Op;
            op->X = lhs;
            op->OpPos = b->OpPos;
            op->Y = b->Y.get();
            return op;
          },
          [this](Pos star, Expr* y) -> Expr* {
            auto* s = New<StarExpr>();
            s->Star = star;
            s->X = y;
            return s;
          });
      if (pname != nullptr && (ptype != nullptr || cur_.tok != Token::RBRACK)) {
        // Name "[" pname ...
        ParseGenericType(spec, lbrack, pname, ptype);
      } else {
        // Name "[" pname "]" ... or Name "[" x ...
        spec->Type = ParseArrayType(lbrack, x);
      }
    } else {
      spec->Type = ParseArrayType(lbrack, nullptr);
    }
  } else {
    if (cur_.tok == Token::ASSIGN) {
      // type alias
      spec->Assign = cur_pos();
      Next();
    }
    spec->Type = ParseType();
  }
  spec->Comment = ExpectSemi();
  return spec;
}

GenDecl* Parser::ParseGenDecl(Token keyword) {
  auto* decl = New<GenDecl>();
  decl->Doc = LeadComment();
  decl->Tok = keyword;
  decl->TokPos = Expect(keyword);
  auto spec = [&](CommentGroup* doc) -> Spec* {
    switch (keyword) {
      case Token::IMPORT:
        return ParseImportSpec(doc);
      case Token::TYPE:
        return ParseTypeSpec(doc);
      default:
        return keyword == Token::VAR ? ParseValueSpec<Token::VAR>(doc) : ParseValueSpec<Token::CONST>(doc);
    }
  };
  if (cur_.tok == Token::LPAREN) {
    decl->Lparen = cur_pos();
    Next();
    size_t mark = Mark();
    while (cur_.tok != Token::RPAREN && cur_.tok != Token::EOF_) Push(spec(LeadComment()));
    Finish(&decl->Specs, mark);
    decl->Rparen = Expect(Token::RPAREN);
    SkipSemi();
  } else {
    SetSingle(&decl->Specs, spec(nullptr));
  }
  return decl;
}

FuncDecl* Parser::ParseFuncDecl() {
  auto* decl = New<FuncDecl>();
  decl->Doc = LeadComment();
  Pos pos = Expect(Token::FUNC);
  if (cur_.tok == Token::LPAREN) {
    FieldList *unused, *recv;
    ParseParameters(false, &unused, &recv);
    decl->Recv = recv;
  }
  decl->Name = ParseIdent();
  FieldList *tparams, *params;
  ParseParameters(true, &tparams, &params);
  if (decl->Recv && tparams != nullptr) Error(tparams->Opening, "method must have no type parameters");
  FieldList* results = ParseResult();
  auto* type = New<FuncType>();
  type->Func = pos;
  type->TypeParams = tparams;
  type->Params = params;
  type->Results = results;
  decl->Type = type;

  if (cur_.tok == Token::LBRACE) {
    decl->Body = ParseBlockStmt();
    SkipSemi();
  } else if (cur_.tok == Token::SEMICOLON) {
    Next();
    if (cur_.tok == Token::LBRACE) Error(cur_pos(), "unexpected semicolon or newline before {");
  } else {
    SkipSemi();
  }
  return decl;
}

Decl* Parser::ParseDecl() {
  switch (cur_.tok) {
    case Token::CONST:
    case Token::VAR:
    case Token::TYPE:
      return ParseGenDecl(cur_.tok);
    case Token::FUNC:
      return ParseFuncDecl();
    default:
      ErrorExpected(cur_pos(), "declaration");
  }
}

// ---------------------------------------------------------------------------
// Files

File* Parser::ParseFileNode() {
  Next();
  // Errors in the first token: likely not a Go source file at all.
  scanner_.CheckLookahead();
  if (scanner_.errors().any()) throw StopParse{};

  auto* file = New<File>();
  file->source = file_;
  file->Doc = LeadComment();
  file->Package = Expect(Token::PACKAGE);
  file->Name = ParseIdent();
  SkipSemi();
  scanner_.CheckLookahead();
  if (scanner_.errors().any()) throw StopParse{};

  size_t mark = Mark();
  while (cur_.tok == Token::IMPORT) Push(ParseGenDecl(Token::IMPORT));
  while (cur_.tok != Token::EOF_) {
    if (cur_.tok == Token::IMPORT) Error(cur_pos(), "imports must appear before other declarations");
    Push(ParseDecl());
  }
  Finish(&file->Decls, mark);

  mark = Mark();
  for (ImportSpec* spec : imports_) Push(spec);
  Finish(&file->Imports, mark);
  mark = Mark();
  for (CommentGroup* group : comments_) Push(group);
  Finish(&file->Comments, mark);
  return file;
}

Expr* Parser::ParseSingleExpr() {
  Next();
  Expr* x = ParseRhs();
  // A newline or the end of the input may follow.
  if (cur_.tok == Token::SEMICOLON && cur_.lit == "\n") Next();
  Expect(Token::EOF_);
  return x;
}

template <typename T, typename F>
base::Result<T*> Run(FileSet& fset, SourceFile* file, F&& parse) {
  try {
    Parser parser(fset, file);
    T* result = nullptr;
    try {
      result = parse(parser);
    } catch (const ParseError& e) {
      parser.CheckLookahead();
      return *parser.Outcome(&e);
    } catch (const StopParse&) {
      return *parser.Outcome(nullptr);
    }
    if (auto error = parser.Outcome(nullptr)) return *error;
    return result;
  } catch (const RegionExhausted& e) {
    return base::Error(file->name() + ": " + e.what());
  } catch (const base::StackExhausted&) {
    return base::Error(file->name() + ": out of stack");
  }
}

}  // namespace

base::Result<File*> ParseFile(FileSet& fset, std::string_view filename, std::string_view source) {
  base::Result<SourceFile*> file = fset.AddFile(filename, source);
  if (!file.ok()) return file.error();
  return Run<File>(fset, *file, [](Parser& p) { return p.ParseFileNode(); });
}

base::Result<File*> ReadAndParseFile(FileSet& fset, const std::string& path) {
  base::Result<SourceFile*> file = fset.ReadFile(path);
  if (!file.ok()) return file.error();
  return Run<File>(fset, *file, [](Parser& p) { return p.ParseFileNode(); });
}

base::Result<Expr*> ParseExpr(FileSet& fset, std::string_view source) {
  base::Result<SourceFile*> file = fset.AddFile("", source);
  if (!file.ok()) return file.error();
  return Run<Expr>(fset, *file, [](Parser& p) { return p.ParseSingleExpr(); });
}

}  // namespace gosyntax
