#ifndef QUILLON_GOSYNTAX_AST_H_
#define QUILLON_GOSYNTAX_AST_H_

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "gosyntax/position.h"
#include "gosyntax/ref.h"
#include "gosyntax/token.h"

// Syntax trees of Go source files, node for node and field for field those
// of the Go standard library's go/ast (without object resolution, and
// without Bad* nodes: a parse with errors yields no tree).
//
// Nodes live in the Region of the FileSet that parsed them and refer to one
// another with 32-bit self-relative references (ref.h): a field such as
// `sel->X` reads like an Expr*, lists iterate as T*. Absent children are
// null, absent positions kNoPos. Every node starts with its `kind`; use
// As<T>(node) to test and convert:
//
//   if (auto* sel = As<SelectorExpr>(call->Fun)) { ... sel->Sel->Name() ... }
//
// Nodes cannot be copied and are created only by the parser.
namespace gosyntax {

enum class Kind : uint8_t {
  // Expressions and types
  Ident,
  Ellipsis,
  BasicLit,
  FuncLit,
  CompositeLit,
  ParenExpr,
  SelectorExpr,
  IndexExpr,
  IndexListExpr,
  SliceExpr,
  TypeAssertExpr,
  CallExpr,
  StarExpr,
  UnaryExpr,
  BinaryExpr,
  KeyValueExpr,
  ArrayType,
  StructType,
  FuncType,
  InterfaceType,
  MapType,
  ChanType,
  // Statements
  DeclStmt,
  EmptyStmt,
  LabeledStmt,
  ExprStmt,
  SendStmt,
  IncDecStmt,
  AssignStmt,
  GoStmt,
  DeferStmt,
  ReturnStmt,
  BranchStmt,
  BlockStmt,
  IfStmt,
  CaseClause,
  SwitchStmt,
  TypeSwitchStmt,
  CommClause,
  SelectStmt,
  ForStmt,
  RangeStmt,
  // Specifications
  ImportSpec,
  ValueSpec,
  TypeSpec,
  // Declarations
  GenDecl,
  FuncDecl,
  // Other nodes
  Comment,
  CommentGroup,
  Field,
  FieldList,
  File,
};

// The node type's name as go/ast spells it ("SelectorExpr").
std::string_view KindName(Kind kind);

struct Node {
  Kind kind;
};
struct Ident;
struct BasicLit;
struct FuncType;
struct BlockStmt;
// The four interfaces of go/ast, as categories of kinds.
struct Expr : Node {};
struct Stmt : Node {};
struct Spec : Node {};
struct Decl : Node {};

inline bool IsExpr(Kind k) { return k <= Kind::ChanType; }
inline bool IsStmt(Kind k) { return k >= Kind::DeclStmt && k <= Kind::RangeStmt; }
inline bool IsSpec(Kind k) { return k >= Kind::ImportSpec && k <= Kind::TypeSpec; }
inline bool IsDecl(Kind k) { return k == Kind::GenDecl || k == Kind::FuncDecl; }

// The node as a T when it is one, else null (also for a null node).
template <typename T>
T* As(Node* node) {
  return node != nullptr && node->kind == T::kKind ? static_cast<T*>(node) : nullptr;
}
template <typename T>
const T* As(const Node* node) {
  return node != nullptr && node->kind == T::kKind ? static_cast<const T*>(node) : nullptr;
}

// Identifiers and basic literals do not point at their text: it is the
// source text at their position, found through the region (position.h).
// Its length is kept in the node up to 65534 bytes; a longer text, or one
// that is not the source's (a raw string without its carriage returns), is
// described by a LongText placed right after the node.
struct LongText {
  uint32_t size;
  Ref<char> data;
};
constexpr uint16_t kLongTextSize = 0xFFFF;

// The text of an identifier or basic literal node (see LongText).
inline std::string_view NodeText(const void* node, size_t node_size, uint16_t size, Pos pos) {
  if (size != kLongTextSize) return {Region::BaseOf(node) + pos - 1, size};
  const auto* long_text = reinterpret_cast<const LongText*>(static_cast<const char*>(node) + node_size);
  return {long_text->data.get(), long_text->size};
}

// ---------------------------------------------------------------------------
// Comments

// A // or /* */ comment; Text() is the raw text with its markers (without
// the newline that ends a // comment; carriage returns removed).
struct Comment : Node {
  static constexpr Kind kKind = Kind::Comment;
  Pos Slash;
  gosyntax::Text text_;
  std::string_view Text() const { return text_.view(); }
};

// Comments with no token and no blank line between them.
struct CommentGroup : Node {
  static constexpr Kind kKind = Kind::CommentGroup;
  gosyntax::List<gosyntax::Comment> List;
};

// ---------------------------------------------------------------------------
// Fields

// A field in a struct, a method or embedded element in an interface, a
// parameter or result, or a type parameter.
struct Field : Node {
  static constexpr Kind kKind = Kind::Field;
  Ref<CommentGroup> Doc;  // or null
  List<Ident> Names;  // empty for embedded fields and unnamed parameters
  Ref<Expr> Type;         // null only in invalid trees
  Ref<BasicLit> Tag;  // or null
  Ref<CommentGroup> Comment;  // line comment, or null
};

struct FieldList : Node {
  static constexpr Kind kKind = Kind::FieldList;
  Pos Opening;  // of ( [ or {, or kNoPos
  gosyntax::List<gosyntax::Field> List;
  Pos Closing;
  // The number of parameters or fields (names, or one per unnamed field).
  size_t NumFields() const;
};

// ---------------------------------------------------------------------------
// Expressions and types

struct Ident : Expr {
  static constexpr Kind kKind = Kind::Ident;
  uint16_t name_size_;
  Pos NamePos;
  std::string_view Name() const { return NodeText(this, sizeof(Ident), name_size_, NamePos); }
};

// "..." as an array length or before a variadic parameter's type.
struct Ellipsis : Expr {
  static constexpr Kind kKind = Kind::Ellipsis;
  Pos EllipsisPos;  // go/ast names it Ellipsis, which C++ reserves for the type
  Ref<Expr> Elt;    // or null
};

struct BasicLit : Expr {
  static constexpr gosyntax::Kind kKind = gosyntax::Kind::BasicLit;
  Token Kind;  // INT, FLOAT, IMAG, CHAR or STRING
  uint16_t value_size_;
  Pos ValuePos;
  // The literal as written: 42, 0x7f, 'a', "foo", `raw` (quotes included).
  std::string_view Value() const { return NodeText(this, sizeof(BasicLit), value_size_, ValuePos); }
};

struct FuncLit : Expr {
  static constexpr Kind kKind = Kind::FuncLit;
  Ref<FuncType> Type;
  Ref<BlockStmt> Body;
};

struct CompositeLit : Expr {
  static constexpr Kind kKind = Kind::CompositeLit;
  bool Incomplete;
  Ref<Expr> Type;  // null when the type is implied
  Pos Lbrace;
  List<Expr> Elts;
  Pos Rbrace;
};

struct ParenExpr : Expr {
  static constexpr Kind kKind = Kind::ParenExpr;
  Pos Lparen;
  Ref<Expr> X;
  Pos Rparen;
};

struct SelectorExpr : Expr {
  static constexpr Kind kKind = Kind::SelectorExpr;
  Ref<Expr> X;
  Ref<gosyntax::Ident> Sel;
};

struct IndexExpr : Expr {
  static constexpr Kind kKind = Kind::IndexExpr;
  Ref<Expr> X;
  Pos Lbrack;
  Ref<Expr> Index;
  Pos Rbrack;
};

// An instantiation with several type arguments: X[A, B].
struct IndexListExpr : Expr {
  static constexpr Kind kKind = Kind::IndexListExpr;
  Ref<Expr> X;
  Pos Lbrack;
  List<Expr> Indices;
  Pos Rbrack;
};

struct SliceExpr : Expr {
  static constexpr Kind kKind = Kind::SliceExpr;
  bool Slice3;  // x[a:b:c]
  Ref<Expr> X;
  Pos Lbrack;
  Ref<Expr> Low;   // or null
  Ref<Expr> High;  // or null
  Ref<Expr> Max;   // or null
  Pos Rbrack;
};

struct TypeAssertExpr : Expr {
  static constexpr Kind kKind = Kind::TypeAssertExpr;
  Ref<Expr> X;
  Pos Lparen;
  Ref<Expr> Type;  // null for X.(type)
  Pos Rparen;
};

struct CallExpr : Expr {
  static constexpr Kind kKind = Kind::CallExpr;
  Ref<Expr> Fun;
  Pos Lparen;
  List<Expr> Args;
  Pos Ellipsis;  // of a final "...", or kNoPos
  Pos Rparen;
};

// *X: a dereference or a pointer type.
struct StarExpr : Expr {
  static constexpr Kind kKind = Kind::StarExpr;
  Pos Star;
  Ref<Expr> X;
};

struct UnaryExpr : Expr {
  static constexpr Kind kKind = Kind::UnaryExpr;
  Token Op;
  Pos OpPos;
  Ref<Expr> X;
};

struct BinaryExpr : Expr {
  static constexpr Kind kKind = Kind::BinaryExpr;
  Token Op;
  Ref<Expr> X;
  Pos OpPos;
  Ref<Expr> Y;
};

// Key: Value in a composite literal.
struct KeyValueExpr : Expr {
  static constexpr Kind kKind = Kind::KeyValueExpr;
  Ref<Expr> Key;
  Pos Colon;
  Ref<Expr> Value;
};

// [Len]Elt, or []Elt when Len is null; Len is an Ellipsis for [...]Elt.
struct ArrayType : Expr {
  static constexpr Kind kKind = Kind::ArrayType;
  Pos Lbrack;
  Ref<Expr> Len;
  Ref<Expr> Elt;
};

struct StructType : Expr {
  static constexpr Kind kKind = Kind::StructType;
  bool Incomplete;
  Pos Struct;
  Ref<FieldList> Fields;
};

struct FuncType : Expr {
  static constexpr Kind kKind = Kind::FuncType;
  Pos Func;  // kNoPos for interface methods
  Ref<FieldList> TypeParams;  // or null
  Ref<FieldList> Params;
  Ref<FieldList> Results;  // or null
};

struct InterfaceType : Expr {
  static constexpr Kind kKind = Kind::InterfaceType;
  bool Incomplete;
  Pos Interface;
  Ref<FieldList> Methods;
};

struct MapType : Expr {
  static constexpr Kind kKind = Kind::MapType;
  Pos Map;
  Ref<Expr> Key;
  Ref<Expr> Value;
};

enum ChanDir : uint8_t { SEND = 1, RECV = 2 };

struct ChanType : Expr {
  static constexpr Kind kKind = Kind::ChanType;
  uint8_t Dir;  // SEND, RECV or both
  Pos Begin;    // of "chan" or "<-", whichever comes first
  Pos Arrow;    // of "<-", or kNoPos
  Ref<Expr> Value;
};

// ---------------------------------------------------------------------------
// Statements

struct DeclStmt : Stmt {
  static constexpr Kind kKind = Kind::DeclStmt;
  Ref<gosyntax::Decl> Decl;  // a GenDecl
};

struct EmptyStmt : Stmt {
  static constexpr Kind kKind = Kind::EmptyStmt;
  bool Implicit;  // no ";" in the source
  Pos Semicolon;
};

struct LabeledStmt : Stmt {
  static constexpr Kind kKind = Kind::LabeledStmt;
  Ref<Ident> Label;
  Pos Colon;
  Ref<gosyntax::Stmt> Stmt;
};

struct ExprStmt : Stmt {
  static constexpr Kind kKind = Kind::ExprStmt;
  Ref<Expr> X;
};

struct SendStmt : Stmt {
  static constexpr Kind kKind = Kind::SendStmt;
  Ref<Expr> Chan;
  Pos Arrow;
  Ref<Expr> Value;
};

struct IncDecStmt : Stmt {
  static constexpr Kind kKind = Kind::IncDecStmt;
  Token Tok;  // INC or DEC
  Ref<Expr> X;
  Pos TokPos;
};

struct AssignStmt : Stmt {
  static constexpr Kind kKind = Kind::AssignStmt;
  Token Tok;  // an assignment token or DEFINE
  List<Expr> Lhs;
  Pos TokPos;
  List<Expr> Rhs;
};

struct GoStmt : Stmt {
  static constexpr Kind kKind = Kind::GoStmt;
  Pos Go;
  Ref<CallExpr> Call;
};

struct DeferStmt : Stmt {
  static constexpr Kind kKind = Kind::DeferStmt;
  Pos Defer;
  Ref<CallExpr> Call;
};

struct ReturnStmt : Stmt {
  static constexpr Kind kKind = Kind::ReturnStmt;
  Pos Return;
  List<Expr> Results;
};

struct BranchStmt : Stmt {
  static constexpr Kind kKind = Kind::BranchStmt;
  Token Tok;  // BREAK, CONTINUE, GOTO or FALLTHROUGH
  Pos TokPos;
  Ref<Ident> Label;  // or null
};

struct BlockStmt : Stmt {
  static constexpr Kind kKind = Kind::BlockStmt;
  Pos Lbrace;
  gosyntax::List<gosyntax::Stmt> List;
  Pos Rbrace;
};

struct IfStmt : Stmt {
  static constexpr Kind kKind = Kind::IfStmt;
  Pos If;
  Ref<gosyntax::Stmt> Init;  // or null
  Ref<Expr> Cond;
  Ref<BlockStmt> Body;
  Ref<gosyntax::Stmt> Else;  // a BlockStmt or IfStmt, or null
};

struct CaseClause : Stmt {
  static constexpr Kind kKind = Kind::CaseClause;
  Pos Case;
  gosyntax::List<Expr> List;  // empty for default
  Pos Colon;
  gosyntax::List<gosyntax::Stmt> Body;
};

struct SwitchStmt : Stmt {
  static constexpr Kind kKind = Kind::SwitchStmt;
  Pos Switch;
  Ref<gosyntax::Stmt> Init;  // or null
  Ref<Expr> Tag;             // or null
  Ref<BlockStmt> Body;       // CaseClauses only
};

struct TypeSwitchStmt : Stmt {
  static constexpr Kind kKind = Kind::TypeSwitchStmt;
  Pos Switch;
  Ref<gosyntax::Stmt> Init;    // or null
  Ref<gosyntax::Stmt> Assign;  // x := y.(type) or y.(type)
  Ref<BlockStmt> Body;
};

struct CommClause : Stmt {
  static constexpr Kind kKind = Kind::CommClause;
  Pos Case;
  Ref<gosyntax::Stmt> Comm;  // null for default
  Pos Colon;
  gosyntax::List<gosyntax::Stmt> Body;
};

struct SelectStmt : Stmt {
  static constexpr Kind kKind = Kind::SelectStmt;
  Pos Select;
  Ref<BlockStmt> Body;  // CommClauses only
};

struct ForStmt : Stmt {
  static constexpr Kind kKind = Kind::ForStmt;
  Pos For;
  Ref<gosyntax::Stmt> Init;  // or null
  Ref<Expr> Cond;            // or null
  Ref<gosyntax::Stmt> Post;  // or null
  Ref<BlockStmt> Body;
};

struct RangeStmt : Stmt {
  static constexpr Kind kKind = Kind::RangeStmt;
  Token Tok;  // ILLEGAL when Key is null, else ASSIGN or DEFINE
  Pos For;
  Ref<Expr> Key;    // or null
  Ref<Expr> Value;  // or null
  Pos TokPos;
  Ref<Expr> X;
  Ref<BlockStmt> Body;
};

// ---------------------------------------------------------------------------
// Specifications

struct ImportSpec : Spec {
  static constexpr Kind kKind = Kind::ImportSpec;
  Ref<CommentGroup> Doc;
  Ref<Ident> Name;  // local name (also "."), or null
  Ref<BasicLit> Path;
  Ref<CommentGroup> Comment;
  Pos EndPos;  // always kNoPos from the parser
};

// A constant or variable specification.
struct ValueSpec : Spec {
  static constexpr Kind kKind = Kind::ValueSpec;
  Ref<CommentGroup> Doc;
  List<Ident> Names;
  Ref<Expr> Type;  // or null
  List<Expr> Values;
  Ref<CommentGroup> Comment;
};

struct TypeSpec : Spec {
  static constexpr Kind kKind = Kind::TypeSpec;
  Ref<CommentGroup> Doc;
  Ref<Ident> Name;
  Ref<FieldList> TypeParams;  // or null
  Pos Assign;                 // of "=" in an alias, or kNoPos
  Ref<Expr> Type;
  Ref<CommentGroup> Comment;
};

// ---------------------------------------------------------------------------
// Declarations

// An import, const, type or var declaration; Lparen is set for a
// parenthesised group.
struct GenDecl : Decl {
  static constexpr Kind kKind = Kind::GenDecl;
  Token Tok;  // IMPORT, CONST, TYPE or VAR
  Ref<CommentGroup> Doc;
  Pos TokPos;
  Pos Lparen;
  List<Spec> Specs;
  Pos Rparen;
};

struct FuncDecl : Decl {
  static constexpr Kind kKind = Kind::FuncDecl;
  Ref<CommentGroup> Doc;
  Ref<FieldList> Recv;  // null for functions
  Ref<Ident> Name;
  Ref<FuncType> Type;  // its Func is the position of "func"
  Ref<BlockStmt> Body;  // null for a function without body
};

// ---------------------------------------------------------------------------
// Files and packages

struct File : Node {
  static constexpr Kind kKind = Kind::File;
  Ref<CommentGroup> Doc;
  Pos Package;
  Ref<Ident> Name;
  List<Decl> Decls;
  List<ImportSpec> Imports;
  List<CommentGroup> Comments;  // every comment group of the file, in order
  const SourceFile* source;     // where positions resolve
};

// Files parsed together that share a package clause name.
struct Package {
  std::string Name;
  std::map<std::string, File*> Files;  // by path
};

// Whether x is certainly a type element and cannot be a value expression
// (go/parser's isTypeElem): an array, struct, func, interface, map or chan
// type, a ~term, or a | or parenthesis around one.
bool IsTypeElem(const Expr* x);

// The commonest nodes stay small; the memory a parse takes depends on it.
static_assert(sizeof(Ident) == 8 && sizeof(BasicLit) == 8 && sizeof(SelectorExpr) == 12 && sizeof(CallExpr) == 24);

// The position of a node's first and just past its last character, as
// go/ast's Pos() and End().
Pos PosOf(const Node* node);
Pos EndOf(const Node* node);

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_AST_H_
