/*
 * Walks a syntax tree without recursion. One function knows the shape of each node kind and lists
 * a node's direct children; the other drives the traversal with a stack of pending nodes, asking
 * the caller's callback before it expands a node. Nodes are borrowed from the tree throughout, so
 * the tree must outlive the walk and the pointers it hands out.
 */
#include "gosyntax/walk.h"

#include <algorithm>

namespace gosyntax {
namespace {

// Appends to a vector it does not own, and turns absent optional parts into nothing, so the switch
// below can name each part without testing it.
class Collector {
 public:
  explicit Collector(std::vector<const Node*>* out) : out_(out) {}
  void Add(const Node* node) {
    if (node != nullptr) out_->push_back(node);
  }
  // Unlike Add, this has no null test: list entries must be non-null, or a null would reach the
  // caller.
  template <typename T>
  void AddAll(const List<T>& list) {
    for (const T* node : list) out_->push_back(node);
  }

 private:
  std::vector<const Node*>* out_;
};

}  // namespace

// Goes one level deep and appends without clearing, so earlier contents of `children` stay in
// front. `node` must be non-null and its `kind` must match its real type, since the casts rely on
// it. The order of the calls within a case is the order in which Inspect visits the children. The
// switch has no default, so a new kind needs its own case here or its subtree is silently left
// out.
void AppendChildren(const Node* node, std::vector<const Node*>* children) {
  Collector c(children);
  switch (node->kind) {
    // Leaves: their text or position lives in the node itself, so there is nothing below to visit.
    case Kind::Ident:
    case Kind::BasicLit:
    case Kind::Comment:
    case Kind::EmptyStmt:
      break;
    case Kind::CommentGroup:
      c.AddAll(static_cast<const CommentGroup*>(node)->List);
      break;
    // The doc comment precedes the names and the trailing comment follows the tag, matching where
    // they stand in the source.
    case Kind::Field: {
      auto* n = static_cast<const Field*>(node);
      c.Add(n->Doc);
      c.AddAll(n->Names);
      c.Add(n->Type);
      c.Add(n->Tag);
      c.Add(n->Comment);
      break;
    }
    case Kind::FieldList:
      c.AddAll(static_cast<const FieldList*>(node)->List);
      break;
    case Kind::Ellipsis:
      c.Add(static_cast<const Ellipsis*>(node)->Elt);
      break;
    case Kind::FuncLit: {
      auto* n = static_cast<const FuncLit*>(node);
      c.Add(n->Type);
      c.Add(n->Body);
      break;
    }
    case Kind::CompositeLit: {
      auto* n = static_cast<const CompositeLit*>(node);
      c.Add(n->Type);
      c.AddAll(n->Elts);
      break;
    }
    case Kind::ParenExpr:
      c.Add(static_cast<const ParenExpr*>(node)->X);
      break;
    case Kind::SelectorExpr: {
      auto* n = static_cast<const SelectorExpr*>(node);
      c.Add(n->X);
      c.Add(n->Sel);
      break;
    }
    case Kind::IndexExpr: {
      auto* n = static_cast<const IndexExpr*>(node);
      c.Add(n->X);
      c.Add(n->Index);
      break;
    }
    case Kind::IndexListExpr: {
      auto* n = static_cast<const IndexListExpr*>(node);
      c.Add(n->X);
      c.AddAll(n->Indices);
      break;
    }
    // Absent bounds drop out, so a[:n] gives two children, `a` and `n`. Positions in the result
    // therefore don't tell which bound was present; a caller that needs to know must look at the
    // node.
    case Kind::SliceExpr: {
      auto* n = static_cast<const SliceExpr*>(node);
      c.Add(n->X);
      c.Add(n->Low);
      c.Add(n->High);
      c.Add(n->Max);
      break;
    }
    case Kind::TypeAssertExpr: {
      auto* n = static_cast<const TypeAssertExpr*>(node);
      c.Add(n->X);
      c.Add(n->Type);
      break;
    }
    case Kind::CallExpr: {
      auto* n = static_cast<const CallExpr*>(node);
      c.Add(n->Fun);
      c.AddAll(n->Args);
      break;
    }
    case Kind::StarExpr:
      c.Add(static_cast<const StarExpr*>(node)->X);
      break;
    case Kind::UnaryExpr:
      c.Add(static_cast<const UnaryExpr*>(node)->X);
      break;
    // The operator is not a node and is not reported; a caller reads it from the parent.
    case Kind::BinaryExpr: {
      auto* n = static_cast<const BinaryExpr*>(node);
      c.Add(n->X);
      c.Add(n->Y);
      break;
    }
    case Kind::KeyValueExpr: {
      auto* n = static_cast<const KeyValueExpr*>(node);
      c.Add(n->Key);
      c.Add(n->Value);
      break;
    }
    // A slice type []T has no length and yields just its element type.
    case Kind::ArrayType: {
      auto* n = static_cast<const ArrayType*>(node);
      c.Add(n->Len);
      c.Add(n->Elt);
      break;
    }
    case Kind::StructType:
      c.Add(static_cast<const StructType*>(node)->Fields);
      break;
    case Kind::FuncType: {
      auto* n = static_cast<const FuncType*>(node);
      c.Add(n->TypeParams);
      c.Add(n->Params);
      c.Add(n->Results);
      break;
    }
    case Kind::InterfaceType:
      c.Add(static_cast<const InterfaceType*>(node)->Methods);
      break;
    case Kind::MapType: {
      auto* n = static_cast<const MapType*>(node);
      c.Add(n->Key);
      c.Add(n->Value);
      break;
    }
    case Kind::ChanType:
      c.Add(static_cast<const ChanType*>(node)->Value);
      break;
    case Kind::DeclStmt:
      c.Add(static_cast<const DeclStmt*>(node)->Decl);
      break;
    case Kind::LabeledStmt: {
      auto* n = static_cast<const LabeledStmt*>(node);
      c.Add(n->Label);
      c.Add(n->Stmt);
      break;
    }
    case Kind::ExprStmt:
      c.Add(static_cast<const ExprStmt*>(node)->X);
      break;
    case Kind::SendStmt: {
      auto* n = static_cast<const SendStmt*>(node);
      c.Add(n->Chan);
      c.Add(n->Value);
      break;
    }
    case Kind::IncDecStmt:
      c.Add(static_cast<const IncDecStmt*>(node)->X);
      break;
    case Kind::AssignStmt: {
      auto* n = static_cast<const AssignStmt*>(node);
      c.AddAll(n->Lhs);
      c.AddAll(n->Rhs);
      break;
    }
    case Kind::GoStmt:
      c.Add(static_cast<const GoStmt*>(node)->Call);
      break;
    case Kind::DeferStmt:
      c.Add(static_cast<const DeferStmt*>(node)->Call);
      break;
    case Kind::ReturnStmt:
      c.AddAll(static_cast<const ReturnStmt*>(node)->Results);
      break;
    case Kind::BranchStmt:
      c.Add(static_cast<const BranchStmt*>(node)->Label);
      break;
    case Kind::BlockStmt:
      c.AddAll(static_cast<const BlockStmt*>(node)->List);
      break;
    // An else-if chain nests through Else, so each further `if` is a child of the one before it,
    // one level deeper.
    case Kind::IfStmt: {
      auto* n = static_cast<const IfStmt*>(node);
      c.Add(n->Init);
      c.Add(n->Cond);
      c.Add(n->Body);
      c.Add(n->Else);
      break;
    }
    // A `default` clause has an empty List and contributes its body statements alone.
    case Kind::CaseClause: {
      auto* n = static_cast<const CaseClause*>(node);
      c.AddAll(n->List);
      c.AddAll(n->Body);
      break;
    }
    case Kind::SwitchStmt: {
      auto* n = static_cast<const SwitchStmt*>(node);
      c.Add(n->Init);
      c.Add(n->Tag);
      c.Add(n->Body);
      break;
    }
    case Kind::TypeSwitchStmt: {
      auto* n = static_cast<const TypeSwitchStmt*>(node);
      c.Add(n->Init);
      c.Add(n->Assign);
      c.Add(n->Body);
      break;
    }
    case Kind::CommClause: {
      auto* n = static_cast<const CommClause*>(node);
      c.Add(n->Comm);
      c.AddAll(n->Body);
      break;
    }
    case Kind::SelectStmt:
      c.Add(static_cast<const SelectStmt*>(node)->Body);
      break;
    // Follows the text of the header, not execution order: Post comes before Body although it runs
    // after it. A bare `for {}` yields just the body.
    case Kind::ForStmt: {
      auto* n = static_cast<const ForStmt*>(node);
      c.Add(n->Init);
      c.Add(n->Cond);
      c.Add(n->Post);
      c.Add(n->Body);
      break;
    }
    // The ranged expression comes after Key and Value, as in `for k, v := range x`.
    case Kind::RangeStmt: {
      auto* n = static_cast<const RangeStmt*>(node);
      c.Add(n->Key);
      c.Add(n->Value);
      c.Add(n->X);
      c.Add(n->Body);
      break;
    }
    case Kind::ImportSpec: {
      auto* n = static_cast<const ImportSpec*>(node);
      c.Add(n->Doc);
      c.Add(n->Name);
      c.Add(n->Path);
      c.Add(n->Comment);
      break;
    }
    // All names come before all values: `a, b = 1, 2` gives a, b, 1, 2 and not name and value
    // pairs.
    case Kind::ValueSpec: {
      auto* n = static_cast<const ValueSpec*>(node);
      c.Add(n->Doc);
      c.AddAll(n->Names);
      c.Add(n->Type);
      c.AddAll(n->Values);
      c.Add(n->Comment);
      break;
    }
    case Kind::TypeSpec: {
      auto* n = static_cast<const TypeSpec*>(node);
      c.Add(n->Doc);
      c.Add(n->Name);
      c.Add(n->TypeParams);
      c.Add(n->Type);
      c.Add(n->Comment);
      break;
    }
    case Kind::GenDecl: {
      auto* n = static_cast<const GenDecl*>(node);
      c.Add(n->Doc);
      c.AddAll(n->Specs);
      break;
    }
    // The receiver goes ahead of the name because Go writes `func (r T) Name(...)`; the parameters
    // and results are reached through Type.
    case Kind::FuncDecl: {
      auto* n = static_cast<const FuncDecl*>(node);
      c.Add(n->Doc);
      c.Add(n->Recv);
      c.Add(n->Name);
      c.Add(n->Type);
      c.Add(n->Body);
      break;
    }
    case Kind::File: {
      auto* n = static_cast<const File*>(node);
      c.Add(n->Doc);
      c.Add(n->Name);
      c.AddAll(n->Decls);
      break;
    }
  }
}

// A null root is an empty walk. Visiting makes no closing call once a node's children are done, so
// a callback cannot track depth by counting calls.
void Inspect(const Node* root, const std::function<bool(const Node*)>& visit) {
  if (root == nullptr) return;
  std::vector<const Node*> stack{root};
  std::vector<const Node*> children;
  // The stack holds nodes found but not yet visited, the next one on top. For a root with children
  // B and C it becomes C, B; B is popped first and its own children go above C, so B's whole
  // subtree is finished before C.
  while (!stack.empty()) {
    const Node* node = stack.back();
    stack.pop_back();
    // The node is already popped, so skipping here drops its subtree while its siblings stay
    // pending.
    if (!visit(node)) continue;
    // Needed because AppendChildren only appends; otherwise the previous node's children would be
    // pushed again. Reusing one vector also keeps its capacity between nodes.
    children.clear();
    AppendChildren(node, &children);
    // Pushed in reverse so that the first child is visited first.
    stack.insert(stack.end(), children.rbegin(), children.rend());
  }
}

}  // namespace gosyntax
