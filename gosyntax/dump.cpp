/*
 * Turns a syntax tree into numbered, indented text. The walk goes from NodeValue to NodeBody,
 * which either prints a node or refers back to it, then to Fields, which picks the lines for the
 * node's kind and returns to NodeValue for children. Text reaches the output one line at a time
 * through Line, which also takes in the prefix left by Begin. The line counter, the indentation
 * and the table of printed nodes are shared by the whole walk, so each dump gets a Dumper of its
 * own.
 */
#include "gosyntax/dump.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "base/deep_recursion.h"
#include "strconv/quote.h"

namespace gosyntax {
namespace {

// Counted in units of three characters, so the units take up at most 300 characters of a line.
constexpr int kMaxIndent = 100;

// Meant for one walk followed by Take: line numbers and back references carry on from call to call
// and refer to the same text.
class Dumper {
 public:
  explicit Dumper(const FileSet& fset) : fset_(fset) {}

  // Moves the text out, so it must come last; the line counter and the table of printed nodes are
  // not reset.
  std::string Take() { return std::move(out_); }

  // The package's own lines are written directly, without an entry in printed_, so no back
  // reference points at its header.
  void Package(const gosyntax::Package& package) {
    Line("*ast.Package {");
    ++indent_;
    Line("Name: " + strconv::Quote(package.Name));
    if (!package.Files.empty()) {
      Line("Files: map[string]*ast.File (len = " + std::to_string(package.Files.size()) + ") {");
      ++indent_;
      for (const auto& [path, file] : package.Files) {
        // The quoted path waits as a prefix until NodeBody writes its first line, which gives
        // "a.go": *ast.File { on a single line.
        Begin(strconv::Quote(path) + ": ");
        NodeValue(file);
      }
      --indent_;
      Line("}");
    }
    --indent_;
    Line("}");
  }

  // Prints `node` after whatever Begin() started on the current line.
  void NodeValue(const Node* node) {
    // The recursion goes as deep as the tree, so each level runs through base::Nested with the
    // shared depth counter. The node must not be null, since NodeBody reads its kind.
    base::Nested(depth_, [&] { NodeBody(node); });
  }

  // Keeps a prefix for the next call of Line, whoever makes it, so NodeBody need not know whether
  // it prints a named child, a list element or a file. A second Begin before any Line replaces the
  // first prefix.
  void Begin(std::string prefix) { pending_ = std::move(prefix); }

 private:
  // Numbers start at 0 and grow by one per call. Back references rely on that, so a text passed in
  // must not contain a newline of its own.
  void Line(const std::string& text) {
    // An int takes at most 11 characters with its sign; two spaces and the terminator make 14
    // bytes.
    char number[16];
    std::snprintf(number, sizeof number, "%6d  ", line_++);
    out_ += number;
    // Past some depth the indentation is given as a number, so that a
    // deeply nested tree does not make the dump grow with the square of
    // its depth.
    for (int i = 0; i < std::min(indent_, kMaxIndent); ++i) out_ += ".  ";
    // At depth 103 a line has 100 units followed by "(103)"; at depth 100 the units alone still
    // show the depth.
    if (indent_ > kMaxIndent) out_.append("(").append(std::to_string(indent_)).append(")  ");
    out_ += pending_;
    // Without this the prefix of a node's header would appear again on its first field.
    pending_.clear();
    out_ += text;
    out_ += '\n';
  }

  void PosField(const char* name, Pos pos) {
    if (pos != kNoPos) Line(std::string(name) + ": " + fset_.PositionOf(pos).String());
  }
  // An empty text still gets its line, unlike an absent position, child or list.
  void TextField(const char* name, std::string_view text) { Line(std::string(name) + ": " + strconv::Quote(text)); }
  void TokenField(const char* name, Token tok) { Line(std::string(name) + ": " + std::string(TokenString(tok))); }
  // Printed for false as well, so a reader sees "Incomplete: false" rather than nothing.
  void BoolField(const char* name, bool value) { Line(std::string(name) + ": " + (value ? "true" : "false")); }
  // The null test has to come before Begin. For s[1:2], which has no Max, a prefix left waiting
  // would end up on the next line as "Max: Slice3: false".
  void NodeField(const char* name, const Node* node) {
    if (node == nullptr) return;
    Begin(std::string(name) + ": ");
    NodeValue(node);
  }
  // The type string is printed as given and is not checked against T, so the caller must keep the
  // two in step. Elements go to NodeValue untested and must not be null; the parser builds its
  // lists without nulls.
  template <typename T>
  void ListField(const char* name, const char* type, const List<T>& list) {
    if (list.empty()) return;
    Line(std::string(name) + ": " + type + " (len = " + std::to_string(list.size()) + ") {");
    ++indent_;
    size_t i = 0;
    for (const T* node : list) {
      // The index becomes the prefix of either form NodeBody may choose: "0: *ast.Ident {" or "0:
      // *(obj @ 4)".
      Begin(std::to_string(i++) + ": ");
      NodeValue(node);
    }
    --indent_;
    Line("}");
  }

  // Prints a node in full the first time and as a one-line reference after that. A reference has
  // no children, so a shared subtree is expanded once.
  void NodeBody(const Node* node) {
    auto seen = printed_.find(node);
    if (seen != printed_.end()) {
      Line("*(obj @ " + std::to_string(seen->second) + ")");
      return;
    }
    // Must run before the header is written, while line_ is still the header's number. Being ahead
    // of Fields, it would also turn a node reached from inside itself into a reference instead of
    // endless recursion.
    printed_.emplace(node, line_);
    Line("*ast." + std::string(KindName(node->kind)) + " {");
    ++indent_;
    Fields(node);
    --indent_;
    Line("}");
  }

  // The casts rely on kind naming the node's real type, which the parser's New sets from T::kKind.
  // The order of calls in a case is the order of lines in the dump. A kind without a case would
  // print as a header and a closing brace with nothing between them.
  void Fields(const Node* node) {
    switch (node->kind) {
      case Kind::Comment: {
        auto* n = static_cast<const Comment*>(node);
        PosField("Slash", n->Slash);
        // The text keeps its comment marker, as in "// Doc.".
        TextField("Text", n->Text());
        break;
      }
      case Kind::CommentGroup:
        ListField("List", "[]*ast.Comment", static_cast<const CommentGroup*>(node)->List);
        break;
      case Kind::Field: {
        auto* n = static_cast<const Field*>(node);
        NodeField("Doc", n->Doc);
        // Empty for embedded fields and unnamed parameters, which then show just their type. For
        // "a, b int" one Field holds both names.
        ListField("Names", "[]*ast.Ident", n->Names);
        NodeField("Type", n->Type);
        NodeField("Tag", n->Tag);
        NodeField("Comment", n->Comment);
        break;
      }
      case Kind::FieldList: {
        auto* n = static_cast<const FieldList*>(node);
        PosField("Opening", n->Opening);
        ListField("List", "[]*ast.Field", n->List);
        PosField("Closing", n->Closing);
        break;
      }
      case Kind::Ident: {
        auto* n = static_cast<const Ident*>(node);
        PosField("NamePos", n->NamePos);
        TextField("Name", n->Name());
        break;
      }
      case Kind::Ellipsis: {
        auto* n = static_cast<const Ellipsis*>(node);
        // The label follows the field name in go/ast, which differs from the member's name here.
        PosField("Ellipsis", n->EllipsisPos);
        NodeField("Elt", n->Elt);
        break;
      }
      case Kind::BasicLit: {
        auto* n = static_cast<const BasicLit*>(node);
        PosField("ValuePos", n->ValuePos);
        TokenField("Kind", n->Kind);
        // This is the literal as spelled, not its computed value. A string literal still has its
        // own quotes, so the dump quotes it a second time.
        TextField("Value", n->Value());
        break;
      }
      case Kind::FuncLit: {
        auto* n = static_cast<const FuncLit*>(node);
        NodeField("Type", n->Type);
        NodeField("Body", n->Body);
        break;
      }
      case Kind::CompositeLit: {
        auto* n = static_cast<const CompositeLit*>(node);
        // Null for an inner literal that leaves its type out: in []T{{1}} the inner braces give a
        // CompositeLit without a Type line.
        NodeField("Type", n->Type);
        PosField("Lbrace", n->Lbrace);
        ListField("Elts", "[]ast.Expr", n->Elts);
        PosField("Rbrace", n->Rbrace);
        BoolField("Incomplete", n->Incomplete);
        break;
      }
      case Kind::ParenExpr: {
        auto* n = static_cast<const ParenExpr*>(node);
        PosField("Lparen", n->Lparen);
        NodeField("X", n->X);
        PosField("Rparen", n->Rparen);
        break;
      }
      case Kind::SelectorExpr: {
        auto* n = static_cast<const SelectorExpr*>(node);
        NodeField("X", n->X);
        NodeField("Sel", n->Sel);
        break;
      }
      case Kind::IndexExpr: {
        auto* n = static_cast<const IndexExpr*>(node);
        NodeField("X", n->X);
        PosField("Lbrack", n->Lbrack);
        NodeField("Index", n->Index);
        PosField("Rbrack", n->Rbrack);
        break;
      }
      // Used for two or more indices. The parser's PackIndexExpr turns a single one into an
      // IndexExpr, so F[int] and F[int, string] print as different kinds.
      case Kind::IndexListExpr: {
        auto* n = static_cast<const IndexListExpr*>(node);
        NodeField("X", n->X);
        PosField("Lbrack", n->Lbrack);
        ListField("Indices", "[]ast.Expr", n->Indices);
        PosField("Rbrack", n->Rbrack);
        break;
      }
      // Bounds left out of the source give no line: s[:2:3] shows High, Max and "Slice3: true" but
      // no Low.
      case Kind::SliceExpr: {
        auto* n = static_cast<const SliceExpr*>(node);
        NodeField("X", n->X);
        PosField("Lbrack", n->Lbrack);
        NodeField("Low", n->Low);
        NodeField("High", n->High);
        NodeField("Max", n->Max);
        BoolField("Slice3", n->Slice3);
        PosField("Rbrack", n->Rbrack);
        break;
      }
      case Kind::TypeAssertExpr: {
        auto* n = static_cast<const TypeAssertExpr*>(node);
        NodeField("X", n->X);
        PosField("Lparen", n->Lparen);
        // Null for x.(type), the form used in type switches.
        NodeField("Type", n->Type);
        PosField("Rparen", n->Rparen);
        break;
      }
      case Kind::CallExpr: {
        auto* n = static_cast<const CallExpr*>(node);
        NodeField("Fun", n->Fun);
        PosField("Lparen", n->Lparen);
        ListField("Args", "[]ast.Expr", n->Args);
        // Set when "..." follows an argument: f(a, b...) has this line, f(a, b) does not.
        PosField("Ellipsis", n->Ellipsis);
        PosField("Rparen", n->Rparen);
        break;
      }
      case Kind::StarExpr: {
        auto* n = static_cast<const StarExpr*>(node);
        PosField("Star", n->Star);
        NodeField("X", n->X);
        break;
      }
      case Kind::UnaryExpr: {
        auto* n = static_cast<const UnaryExpr*>(node);
        PosField("OpPos", n->OpPos);
        TokenField("Op", n->Op);
        NodeField("X", n->X);
        break;
      }
      // Operators of equal precedence nest to the left: a - b - c prints an outer node whose X is
      // a - b and whose Y is c. Unions in constraints, such as A | B, are stored this way too.
      case Kind::BinaryExpr: {
        auto* n = static_cast<const BinaryExpr*>(node);
        NodeField("X", n->X);
        PosField("OpPos", n->OpPos);
        TokenField("Op", n->Op);
        NodeField("Y", n->Y);
        break;
      }
      case Kind::KeyValueExpr: {
        auto* n = static_cast<const KeyValueExpr*>(node);
        NodeField("Key", n->Key);
        PosField("Colon", n->Colon);
        NodeField("Value", n->Value);
        break;
      }
      case Kind::ArrayType: {
        auto* n = static_cast<const ArrayType*>(node);
        PosField("Lbrack", n->Lbrack);
        // Null for a slice type, so []T is an ArrayType without a Len line.
        NodeField("Len", n->Len);
        NodeField("Elt", n->Elt);
        break;
      }
      case Kind::StructType: {
        auto* n = static_cast<const StructType*>(node);
        PosField("Struct", n->Struct);
        NodeField("Fields", n->Fields);
        BoolField("Incomplete", n->Incomplete);
        break;
      }
      case Kind::FuncType: {
        auto* n = static_cast<const FuncType*>(node);
        PosField("Func", n->Func);
        NodeField("TypeParams", n->TypeParams);
        // A list node even when there are no parameters, whereas Results is null without results.
        // For func() the dump has a Params node with its two parentheses and no Results line.
        NodeField("Params", n->Params);
        NodeField("Results", n->Results);
        break;
      }
      case Kind::InterfaceType: {
        auto* n = static_cast<const InterfaceType*>(node);
        PosField("Interface", n->Interface);
        NodeField("Methods", n->Methods);
        BoolField("Incomplete", n->Incomplete);
        break;
      }
      case Kind::MapType: {
        auto* n = static_cast<const MapType*>(node);
        PosField("Map", n->Map);
        NodeField("Key", n->Key);
        NodeField("Value", n->Value);
        break;
      }
      case Kind::ChanType: {
        auto* n = static_cast<const ChanType*>(node);
        PosField("Begin", n->Begin);
        PosField("Arrow", n->Arrow);
        // Printed as a plain number made of the SEND and RECV bits; chan T has both set.
        Line("Dir: " + std::to_string(n->Dir));
        NodeField("Value", n->Value);
        break;
      }
      case Kind::DeclStmt:
        NodeField("Decl", static_cast<const DeclStmt*>(node)->Decl);
        break;
      case Kind::EmptyStmt: {
        auto* n = static_cast<const EmptyStmt*>(node);
        PosField("Semicolon", n->Semicolon);
        // True when the semicolon came from a newline or was omitted before a closing brace.
        BoolField("Implicit", n->Implicit);
        break;
      }
      case Kind::LabeledStmt: {
        auto* n = static_cast<const LabeledStmt*>(node);
        NodeField("Label", n->Label);
        PosField("Colon", n->Colon);
        NodeField("Stmt", n->Stmt);
        break;
      }
      case Kind::ExprStmt:
        NodeField("X", static_cast<const ExprStmt*>(node)->X);
        break;
      case Kind::SendStmt: {
        auto* n = static_cast<const SendStmt*>(node);
        NodeField("Chan", n->Chan);
        PosField("Arrow", n->Arrow);
        NodeField("Value", n->Value);
        break;
      }
      case Kind::IncDecStmt: {
        auto* n = static_cast<const IncDecStmt*>(node);
        NodeField("X", n->X);
        PosField("TokPos", n->TokPos);
        TokenField("Tok", n->Tok);
        break;
      }
      case Kind::AssignStmt: {
        auto* n = static_cast<const AssignStmt*>(node);
        ListField("Lhs", "[]ast.Expr", n->Lhs);
        PosField("TokPos", n->TokPos);
        TokenField("Tok", n->Tok);
        ListField("Rhs", "[]ast.Expr", n->Rhs);
        break;
      }
      case Kind::GoStmt: {
        auto* n = static_cast<const GoStmt*>(node);
        PosField("Go", n->Go);
        NodeField("Call", n->Call);
        break;
      }
      case Kind::DeferStmt: {
        auto* n = static_cast<const DeferStmt*>(node);
        PosField("Defer", n->Defer);
        NodeField("Call", n->Call);
        break;
      }
      case Kind::ReturnStmt: {
        auto* n = static_cast<const ReturnStmt*>(node);
        PosField("Return", n->Return);
        ListField("Results", "[]ast.Expr", n->Results);
        break;
      }
      case Kind::BranchStmt: {
        auto* n = static_cast<const BranchStmt*>(node);
        PosField("TokPos", n->TokPos);
        TokenField("Tok", n->Tok);
        NodeField("Label", n->Label);
        break;
      }
      case Kind::BlockStmt: {
        auto* n = static_cast<const BlockStmt*>(node);
        PosField("Lbrace", n->Lbrace);
        ListField("List", "[]ast.Stmt", n->List);
        PosField("Rbrace", n->Rbrace);
        break;
      }
      case Kind::IfStmt: {
        auto* n = static_cast<const IfStmt*>(node);
        PosField("If", n->If);
        NodeField("Init", n->Init);
        NodeField("Cond", n->Cond);
        NodeField("Body", n->Body);
        // Holds another IfStmt or a BlockStmt, so each "else if" of a chain is printed one level
        // deeper than the one before.
        NodeField("Else", n->Else);
        break;
      }
      case Kind::CaseClause: {
        auto* n = static_cast<const CaseClause*>(node);
        PosField("Case", n->Case);
        // Empty for a default clause. Since Case then holds the position of the default keyword,
        // the missing List line is what tells the two apart.
        ListField("List", "[]ast.Expr", n->List);
        PosField("Colon", n->Colon);
        ListField("Body", "[]ast.Stmt", n->Body);
        break;
      }
      case Kind::SwitchStmt: {
        auto* n = static_cast<const SwitchStmt*>(node);
        PosField("Switch", n->Switch);
        NodeField("Init", n->Init);
        NodeField("Tag", n->Tag);
        NodeField("Body", n->Body);
        break;
      }
      case Kind::TypeSwitchStmt: {
        auto* n = static_cast<const TypeSwitchStmt*>(node);
        PosField("Switch", n->Switch);
        NodeField("Init", n->Init);
        // Either the assignment v := x.(type) or, without a variable, an expression statement
        // holding x.(type).
        NodeField("Assign", n->Assign);
        NodeField("Body", n->Body);
        break;
      }
      case Kind::CommClause: {
        auto* n = static_cast<const CommClause*>(node);
        PosField("Case", n->Case);
        NodeField("Comm", n->Comm);
        PosField("Colon", n->Colon);
        ListField("Body", "[]ast.Stmt", n->Body);
        break;
      }
      case Kind::SelectStmt: {
        auto* n = static_cast<const SelectStmt*>(node);
        PosField("Select", n->Select);
        NodeField("Body", n->Body);
        break;
      }
      case Kind::ForStmt: {
        auto* n = static_cast<const ForStmt*>(node);
        PosField("For", n->For);
        NodeField("Init", n->Init);
        NodeField("Cond", n->Cond);
        NodeField("Post", n->Post);
        NodeField("Body", n->Body);
        break;
      }
      case Kind::RangeStmt: {
        auto* n = static_cast<const RangeStmt*>(node);
        PosField("For", n->For);
        NodeField("Key", n->Key);
        NodeField("Value", n->Value);
        PosField("TokPos", n->TokPos);
        // The parser stores Token::ILLEGAL for a range without variables, so this line appears
        // even when there is no operator in the source.
        TokenField("Tok", n->Tok);
        NodeField("X", n->X);
        NodeField("Body", n->Body);
        break;
      }
      case Kind::ImportSpec: {
        auto* n = static_cast<const ImportSpec*>(node);
        NodeField("Doc", n->Doc);
        // An import with a dot has an Ident named "." here.
        NodeField("Name", n->Name);
        NodeField("Path", n->Path);
        NodeField("Comment", n->Comment);
        PosField("EndPos", n->EndPos);
        break;
      }
      case Kind::ValueSpec: {
        auto* n = static_cast<const ValueSpec*>(node);
        NodeField("Doc", n->Doc);
        ListField("Names", "[]*ast.Ident", n->Names);
        NodeField("Type", n->Type);
        // May be empty in a constant group: in const ( a = iota; b ) the second spec has a name
        // and nothing else.
        ListField("Values", "[]ast.Expr", n->Values);
        NodeField("Comment", n->Comment);
        break;
      }
      case Kind::TypeSpec: {
        auto* n = static_cast<const TypeSpec*>(node);
        NodeField("Doc", n->Doc);
        NodeField("Name", n->Name);
        NodeField("TypeParams", n->TypeParams);
        PosField("Assign", n->Assign);
        NodeField("Type", n->Type);
        NodeField("Comment", n->Comment);
        break;
      }
      case Kind::GenDecl: {
        auto* n = static_cast<const GenDecl*>(node);
        NodeField("Doc", n->Doc);
        PosField("TokPos", n->TokPos);
        TokenField("Tok", n->Tok);
        // The parser sets both parentheses for the grouped form alone, so var x = 1 shows neither.
        PosField("Lparen", n->Lparen);
        ListField("Specs", "[]ast.Spec", n->Specs);
        PosField("Rparen", n->Rparen);
        break;
      }
      case Kind::FuncDecl: {
        auto* n = static_cast<const FuncDecl*>(node);
        NodeField("Doc", n->Doc);
        NodeField("Recv", n->Recv);
        NodeField("Name", n->Name);
        NodeField("Type", n->Type);
        NodeField("Body", n->Body);
        break;
      }
      case Kind::File: {
        auto* n = static_cast<const File*>(node);
        NodeField("Doc", n->Doc);
        PosField("Package", n->Package);
        NodeField("Name", n->Name);
        // Decls comes before Imports and Comments, so import specs and attached comments are
        // printed in full where they belong and the later lists refer back to them. A comment
        // attached to no node is printed in full under Comments. Reordering these calls would move
        // the full text.
        ListField("Decls", "[]ast.Decl", n->Decls);
        ListField("Imports", "[]*ast.ImportSpec", n->Imports);
        ListField("Comments", "[]*ast.CommentGroup", n->Comments);
        break;
      }
    }
  }

  // Not owned: it must outlive the Dumper and be the set the tree was parsed into, or positions
  // resolve wrongly.
  const FileSet& fset_;
  std::string out_;
  std::string pending_;
  // The number the next line will get.
  int line_ = 0;
  int indent_ = 0;
  int depth_ = 0;
  // From a node's address to the line of its header. Identity counts, not content: two equal nodes
  // at different addresses are both printed in full.
  std::unordered_map<const Node*, int> printed_;
};

}  // namespace

// The node must not be null. References in the result are numbers of lines in this same text.
std::string DumpNode(const FileSet& fset, const Node* node) {
  Dumper d(fset);
  d.NodeValue(node);
  return d.Take();
}

// One Dumper covers the whole package, so line numbers run on from file to file.
std::string DumpPackage(const FileSet& fset, const Package& package) {
  Dumper d(fset);
  d.Package(package);
  return d.Take();
}

}  // namespace gosyntax
