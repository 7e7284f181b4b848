/*
 * Answers questions about parsed Go syntax trees from the nodes alone: what a kind is called,
 * whether an expression must be a type, how many fields a list declares, and where a node starts
 * and ends. The two position functions switch on `kind`, cast to the matching struct, and either
 * read a stored position or recurse into the child at that edge of the source. Starts recurse
 * towards the leftmost child and ends towards the rightmost, so a node stores only the tokens its
 * children do not cover. Nothing here changes a tree, and the functions taking a node need it to
 * be non-null.
 */
#include "gosyntax/ast.h"

#include <array>
#include <vector>

namespace gosyntax {

std::string_view KindName(Kind kind) {
  // Indexed by Kind; keep in step with the enumeration.
  static constexpr std::array<std::string_view, static_cast<size_t>(Kind::File) + 1> kNames = {
      "Ident",        "Ellipsis",     "BasicLit",   "FuncLit",        "CompositeLit", "ParenExpr",
      "SelectorExpr", "IndexExpr",    "IndexListExpr", "SliceExpr",   "TypeAssertExpr", "CallExpr",
      "StarExpr",     "UnaryExpr",    "BinaryExpr", "KeyValueExpr",   "ArrayType",    "StructType",
      "FuncType",     "InterfaceType", "MapType",   "ChanType",       "DeclStmt",     "EmptyStmt",
      "LabeledStmt",  "ExprStmt",     "SendStmt",   "IncDecStmt",     "AssignStmt",   "GoStmt",
      "DeferStmt",    "ReturnStmt",   "BranchStmt", "BlockStmt",      "IfStmt",       "CaseClause",
      "SwitchStmt",   "TypeSwitchStmt", "CommClause", "SelectStmt",   "ForStmt",      "RangeStmt",
      "ImportSpec",   "ValueSpec",    "TypeSpec",   "GenDecl",        "FuncDecl",     "Comment",
      "CommentGroup", "Field",        "FieldList",  "File",
  };
  // The index is not range-checked, so `kind` must be one of the enumerators. The array is sized
  // from Kind::File, the last one: a surplus name fails to compile, but a forgotten one leaves an
  // empty view at the end and shifts the names after the gap.
  return kNames[static_cast<size_t>(kind)];
}

// Searches depth first with an explicit stack in place of recursion, so a long chain of operators
// or parentheses uses heap and not call stack. For `P | (~int)` it pops the binary node, then P,
// which proves nothing, then the parentheses, and returns true at the ~.
bool IsTypeElem(const Expr* root) {
  std::vector<const Expr*> stack{root};
  while (!stack.empty()) {
    const Expr* x = stack.back();
    stack.pop_back();
    switch (x->kind) {
      case Kind::ArrayType:
      case Kind::StructType:
      case Kind::FuncType:
      case Kind::InterfaceType:
      case Kind::MapType:
      case Kind::ChanType:
        return true;
      // One operand that is certainly a type settles the whole expression, whichever operator
      // joins them. Y is pushed first so that X is examined first; the order affects only how soon
      // the search ends, not its result.
      case Kind::BinaryExpr: {
        auto* b = static_cast<const BinaryExpr*>(x);
        stack.push_back(b->Y);
        stack.push_back(b->X);
        break;
      }
      // Only ~ is decisive. The operand of another unary operator is not searched.
      case Kind::UnaryExpr:
        if (static_cast<const UnaryExpr*>(x)->Op == Token::TILDE) return true;
        break;
      case Kind::ParenExpr:
        stack.push_back(static_cast<const ParenExpr*>(x)->X);
        break;
      // Names, selectors, stars, calls and the like can also be values, so they prove nothing and
      // the search goes on with whatever is left on the stack.
      default:
        break;
    }
  }
  return false;
}

size_t FieldList::NumFields() const {
  size_t n = 0;
  // A field with names counts once per name, and one without counts once: `(a, b int, c string)`
  // gives 2 + 1 = 3, `(int, string)` gives 1 + 1 = 2, and an empty list gives 0.
  for (const Field* f : List) n += f->Names.empty() ? 1 : f->Names.size();
  return n;
}

// Follows the left edge of the node: for `a.b(c)[0]` it goes from the index expression to the
// call, the selector and finally the identifier `a`. Doc comments attached to declarations, specs
// and fields are not part of the range.
Pos PosOf(const Node* node) {
  switch (node->kind) {
    case Kind::Ident:
      return static_cast<const Ident*>(node)->NamePos;
    case Kind::Ellipsis:
      return static_cast<const Ellipsis*>(node)->EllipsisPos;
    case Kind::BasicLit:
      return static_cast<const BasicLit*>(node)->ValuePos;
    case Kind::FuncLit:
      return PosOf(static_cast<const FuncLit*>(node)->Type);
    case Kind::CompositeLit: {
      auto* n = static_cast<const CompositeLit*>(node);
      // An element such as the inner `{1, 2}` of `[]T{{1, 2}}` has no type of its own and starts
      // at its brace.
      return n->Type ? PosOf(n->Type) : n->Lbrace;
    }
    case Kind::ParenExpr:
      return static_cast<const ParenExpr*>(node)->Lparen;
    case Kind::SelectorExpr:
      return PosOf(static_cast<const SelectorExpr*>(node)->X);
    case Kind::IndexExpr:
      return PosOf(static_cast<const IndexExpr*>(node)->X);
    case Kind::IndexListExpr:
      return PosOf(static_cast<const IndexListExpr*>(node)->X);
    case Kind::SliceExpr:
      return PosOf(static_cast<const SliceExpr*>(node)->X);
    case Kind::TypeAssertExpr:
      return PosOf(static_cast<const TypeAssertExpr*>(node)->X);
    case Kind::CallExpr:
      return PosOf(static_cast<const CallExpr*>(node)->Fun);
    case Kind::StarExpr:
      return static_cast<const StarExpr*>(node)->Star;
    case Kind::UnaryExpr:
      return static_cast<const UnaryExpr*>(node)->OpPos;
    case Kind::BinaryExpr:
      return PosOf(static_cast<const BinaryExpr*>(node)->X);
    case Kind::KeyValueExpr:
      return PosOf(static_cast<const KeyValueExpr*>(node)->Key);
    case Kind::ArrayType:
      return static_cast<const ArrayType*>(node)->Lbrack;
    case Kind::StructType:
      return static_cast<const StructType*>(node)->Struct;
    case Kind::FuncType: {
      auto* n = static_cast<const FuncType*>(node);
      // An interface method has no "func" keyword, so its type starts at the opening parenthesis
      // of the parameters. With neither a keyword nor parameters the result is kNoPos.
      if (n->Func != kNoPos || n->Params == nullptr) return n->Func;
      return n->Params->Opening;
    }
    case Kind::InterfaceType:
      return static_cast<const InterfaceType*>(node)->Interface;
    case Kind::MapType:
      return static_cast<const MapType*>(node)->Map;
    case Kind::ChanType:
      return static_cast<const ChanType*>(node)->Begin;
    case Kind::DeclStmt:
      return PosOf(static_cast<const DeclStmt*>(node)->Decl);
    case Kind::EmptyStmt:
      return static_cast<const EmptyStmt*>(node)->Semicolon;
    case Kind::LabeledStmt:
      return PosOf(static_cast<const LabeledStmt*>(node)->Label);
    case Kind::ExprStmt:
      return PosOf(static_cast<const ExprStmt*>(node)->X);
    case Kind::SendStmt:
      return PosOf(static_cast<const SendStmt*>(node)->Chan);
    case Kind::IncDecStmt:
      return PosOf(static_cast<const IncDecStmt*>(node)->X);
    case Kind::AssignStmt:
      // The front() calls in this function need a non-empty list: the left side here, and the
      // names of a ValueSpec and the comments of a CommentGroup below.
      return PosOf(static_cast<const AssignStmt*>(node)->Lhs.front());
    case Kind::GoStmt:
      return static_cast<const GoStmt*>(node)->Go;
    case Kind::DeferStmt:
      return static_cast<const DeferStmt*>(node)->Defer;
    case Kind::ReturnStmt:
      return static_cast<const ReturnStmt*>(node)->Return;
    case Kind::BranchStmt:
      return static_cast<const BranchStmt*>(node)->TokPos;
    case Kind::BlockStmt:
      return static_cast<const BlockStmt*>(node)->Lbrace;
    case Kind::IfStmt:
      return static_cast<const IfStmt*>(node)->If;
    case Kind::CaseClause:
      return static_cast<const CaseClause*>(node)->Case;
    case Kind::SwitchStmt:
      return static_cast<const SwitchStmt*>(node)->Switch;
    case Kind::TypeSwitchStmt:
      return static_cast<const TypeSwitchStmt*>(node)->Switch;
    case Kind::CommClause:
      return static_cast<const CommClause*>(node)->Case;
    case Kind::SelectStmt:
      return static_cast<const SelectStmt*>(node)->Select;
    case Kind::ForStmt:
      return static_cast<const ForStmt*>(node)->For;
    case Kind::RangeStmt:
      return static_cast<const RangeStmt*>(node)->For;
    case Kind::ImportSpec: {
      auto* n = static_cast<const ImportSpec*>(node);
      // The local name, when given, comes before the path, as in `f "fmt"`.
      return n->Name ? PosOf(n->Name) : PosOf(n->Path);
    }
    case Kind::ValueSpec:
      return PosOf(static_cast<const ValueSpec*>(node)->Names.front());
    case Kind::TypeSpec:
      return PosOf(static_cast<const TypeSpec*>(node)->Name);
    case Kind::GenDecl:
      return static_cast<const GenDecl*>(node)->TokPos;
    case Kind::FuncDecl:
      // The "func" keyword is stored in the function's type, not in the declaration. Starting from
      // Name would leave out the keyword and any receiver.
      return PosOf(static_cast<const FuncDecl*>(node)->Type);
    case Kind::Comment:
      return static_cast<const Comment*>(node)->Slash;
    case Kind::CommentGroup:
      return PosOf(static_cast<const CommentGroup*>(node)->List.front());
    case Kind::Field: {
      auto* n = static_cast<const Field*>(node);
      // Names come before the type in the source. An embedded field or unnamed parameter starts at
      // its type.
      if (!n->Names.empty()) return PosOf(n->Names.front());
      return n->Type ? PosOf(n->Type) : kNoPos;
    }
    case Kind::FieldList: {
      auto* n = static_cast<const FieldList*>(node);
      // A list can lack delimiters, as the single unparenthesised result in `func f() int` does;
      // it then starts at its first field. An empty list without delimiters has no position.
      if (n->Opening != kNoPos) return n->Opening;
      return n->List.empty() ? kNoPos : PosOf(n->List.front());
    }
    case Kind::File:
      // The file node starts at the "package" keyword, so comments above the package clause lie
      // outside its range.
      return static_cast<const File*>(node)->Package;
  }
  // Each enumerator returns above, so only a value outside the enumeration gets here. Leaving out
  // a default case lets compilers warn when a new kind is not handled.
  return kNoPos;
}

// The result is exclusive, one past the last character, so EndOf minus PosOf is a length in bytes.
// Where the last token has its own stored position, its width is added here; otherwise the
// rightmost child supplies the end.
Pos EndOf(const Node* node) {
  switch (node->kind) {
    case Kind::Ident: {
      auto* n = static_cast<const Ident*>(node);
      // An identifier `foo` at position 10 ends at 13.
      return n->NamePos + static_cast<Pos>(n->Name().size());
    }
    case Kind::Ellipsis: {
      auto* n = static_cast<const Ellipsis*>(node);
      // Without an element type the node is just the three dots.
      return n->Elt ? EndOf(n->Elt) : n->EllipsisPos + 3;
    }
    case Kind::BasicLit: {
      auto* n = static_cast<const BasicLit*>(node);
      return n->ValuePos + static_cast<Pos>(n->Value().size());
    }
    case Kind::FuncLit:
      return EndOf(static_cast<const FuncLit*>(node)->Body);
    case Kind::CompositeLit:
      // The stored position is that of the closing delimiter itself; adding its one byte gives the
      // exclusive end, here and in the other bracketed nodes.
      return static_cast<const CompositeLit*>(node)->Rbrace + 1;
    case Kind::ParenExpr:
      return static_cast<const ParenExpr*>(node)->Rparen + 1;
    case Kind::SelectorExpr:
      return EndOf(static_cast<const SelectorExpr*>(node)->Sel);
    case Kind::IndexExpr:
      return static_cast<const IndexExpr*>(node)->Rbrack + 1;
    case Kind::IndexListExpr:
      return static_cast<const IndexListExpr*>(node)->Rbrack + 1;
    case Kind::SliceExpr:
      return static_cast<const SliceExpr*>(node)->Rbrack + 1;
    case Kind::TypeAssertExpr:
      return static_cast<const TypeAssertExpr*>(node)->Rparen + 1;
    case Kind::CallExpr:
      return static_cast<const CallExpr*>(node)->Rparen + 1;
    case Kind::StarExpr:
      return EndOf(static_cast<const StarExpr*>(node)->X);
    case Kind::UnaryExpr:
      return EndOf(static_cast<const UnaryExpr*>(node)->X);
    case Kind::BinaryExpr:
      return EndOf(static_cast<const BinaryExpr*>(node)->Y);
    case Kind::KeyValueExpr:
      return EndOf(static_cast<const KeyValueExpr*>(node)->Value);
    case Kind::ArrayType:
      return EndOf(static_cast<const ArrayType*>(node)->Elt);
    case Kind::StructType:
      return EndOf(static_cast<const StructType*>(node)->Fields);
    case Kind::FuncType: {
      auto* n = static_cast<const FuncType*>(node);
      // Without results the parameter list ends the type, so Params must be set here.
      return n->Results ? EndOf(n->Results) : EndOf(n->Params);
    }
    case Kind::InterfaceType:
      return EndOf(static_cast<const InterfaceType*>(node)->Methods);
    case Kind::MapType:
      return EndOf(static_cast<const MapType*>(node)->Value);
    case Kind::ChanType:
      return EndOf(static_cast<const ChanType*>(node)->Value);
    case Kind::DeclStmt:
      return EndOf(static_cast<const DeclStmt*>(node)->Decl);
    case Kind::EmptyStmt: {
      auto* n = static_cast<const EmptyStmt*>(node);
      // An implicit semicolon takes no room in the source, so start and end coincide: at position
      // 20 it ends at 20, while a written one ends at 21.
      return n->Implicit ? n->Semicolon : n->Semicolon + 1;
    }
    case Kind::LabeledStmt:
      return EndOf(static_cast<const LabeledStmt*>(node)->Stmt);
    case Kind::ExprStmt:
      return EndOf(static_cast<const ExprStmt*>(node)->X);
    case Kind::SendStmt:
      return EndOf(static_cast<const SendStmt*>(node)->Value);
    case Kind::IncDecStmt:
      // Both ++ and -- are two bytes long, and the operator follows its operand.
      return static_cast<const IncDecStmt*>(node)->TokPos + 2;
    case Kind::AssignStmt:
      return EndOf(static_cast<const AssignStmt*>(node)->Rhs.back());
    case Kind::GoStmt:
      return EndOf(static_cast<const GoStmt*>(node)->Call);
    case Kind::DeferStmt:
      return EndOf(static_cast<const DeferStmt*>(node)->Call);
    case Kind::ReturnStmt: {
      auto* n = static_cast<const ReturnStmt*>(node);
      // A bare return ends after the six letters of the keyword: at position 50 it ends at 56.
      return n->Results.empty() ? n->Return + 6 : EndOf(n->Results.back());
    }
    case Kind::BranchStmt: {
      auto* n = static_cast<const BranchStmt*>(node);
      // Without a label the statement is only its keyword, whose width comes from the token's
      // spelling because the four branch keywords differ in length.
      return n->Label ? EndOf(n->Label) : n->TokPos + static_cast<Pos>(TokenString(n->Tok).size());
    }
    case Kind::BlockStmt: {
      auto* n = static_cast<const BlockStmt*>(node);
      // A block without a recorded closing brace ends with its last statement, or just after the
      // opening brace when it is empty.
      if (n->Rbrace != kNoPos) return n->Rbrace + 1;
      return n->List.empty() ? n->Lbrace + 1 : EndOf(n->List.back());
    }
    case Kind::IfStmt: {
      auto* n = static_cast<const IfStmt*>(node);
      // An else-if chain is nested through Else, so this recurses to the last branch of the chain.
      return n->Else ? EndOf(n->Else) : EndOf(n->Body);
    }
    case Kind::CaseClause: {
      auto* n = static_cast<const CaseClause*>(node);
      // A clause has no closing token: it ends with its last statement, or just after the colon
      // when its body is empty.
      return n->Body.empty() ? n->Colon + 1 : EndOf(n->Body.back());
    }
    case Kind::SwitchStmt:
      return EndOf(static_cast<const SwitchStmt*>(node)->Body);
    case Kind::TypeSwitchStmt:
      return EndOf(static_cast<const TypeSwitchStmt*>(node)->Body);
    case Kind::CommClause: {
      auto* n = static_cast<const CommClause*>(node);
      return n->Body.empty() ? n->Colon + 1 : EndOf(n->Body.back());
    }
    case Kind::SelectStmt:
      return EndOf(static_cast<const SelectStmt*>(node)->Body);
    case Kind::ForStmt:
      return EndOf(static_cast<const ForStmt*>(node)->Body);
    case Kind::RangeStmt:
      return EndOf(static_cast<const RangeStmt*>(node)->Body);
    case Kind::ImportSpec: {
      auto* n = static_cast<const ImportSpec*>(node);
      // An explicit EndPos takes precedence over the end of the path.
      return n->EndPos != kNoPos ? n->EndPos : EndOf(n->Path);
    }
    case Kind::ValueSpec: {
      auto* n = static_cast<const ValueSpec*>(node);
      // The checks run from the rightmost part to the leftmost: `var a, b int = 1, 2` ends at the
      // 2, `var a, b int` at the type, and a bare constant name in a group at that name.
      if (!n->Values.empty()) return EndOf(n->Values.back());
      if (n->Type) return EndOf(n->Type);
      return EndOf(n->Names.back());
    }
    case Kind::TypeSpec:
      return EndOf(static_cast<const TypeSpec*>(node)->Type);
    case Kind::GenDecl: {
      auto* n = static_cast<const GenDecl*>(node);
      // The closing parenthesis is tested first, which also covers an empty group such as `import
      // ()`, where there is no spec to take. Without parentheses the declaration holds a single
      // spec, so the front one is also the last.
      return n->Rparen != kNoPos ? n->Rparen + 1 : EndOf(n->Specs.front());
    }
    case Kind::FuncDecl: {
      auto* n = static_cast<const FuncDecl*>(node);
      // A function declared without a body ends with its signature.
      return n->Body ? EndOf(n->Body) : EndOf(n->Type);
    }
    case Kind::Comment: {
      auto* n = static_cast<const Comment*>(node);
      return n->Slash + static_cast<Pos>(n->Text().size());
    }
    case Kind::CommentGroup:
      return EndOf(static_cast<const CommentGroup*>(node)->List.back());
    case Kind::Field: {
      auto* n = static_cast<const Field*>(node);
      // The tag is the last part of a struct field, then the type, then the names. The trailing
      // line comment is not counted.
      if (n->Tag) return EndOf(n->Tag);
      if (n->Type) return EndOf(n->Type);
      return n->Names.empty() ? kNoPos : EndOf(n->Names.back());
    }
    case Kind::FieldList: {
      auto* n = static_cast<const FieldList*>(node);
      // Mirrors PosOf: the closing delimiter if there is one, else the last field, else kNoPos.
      if (n->Closing != kNoPos) return n->Closing + 1;
      return n->List.empty() ? kNoPos : EndOf(n->List.back());
    }
    case Kind::File: {
      auto* n = static_cast<const File*>(node);
      // A file with no declarations ends after the package name. Comments following the last
      // declaration are outside the range.
      return n->Decls.empty() ? EndOf(n->Name) : EndOf(n->Decls.back());
    }
  }
  return kNoPos;
}

}  // namespace gosyntax
