#ifndef QUILLON_GOSYNTAX_WALK_H_
#define QUILLON_GOSYNTAX_WALK_H_

#include <functional>
#include <vector>

#include "gosyntax/ast.h"

namespace gosyntax {

// Appends the non-null children of `node` in source order, the order of
// go/ast's Walk (a File's children are its Doc, Name and Decls; its
// Comments list is not walked).
void AppendChildren(const Node* node, std::vector<const Node*>* children);

// Visits `root` and every node below it depth first, a node before its
// children and children in source order, like go/ast's Inspect. When
// `visit` returns false the children of that node are skipped. Uses an
// explicit stack, so any depth is fine.
void Inspect(const Node* root, const std::function<bool(const Node*)>& visit);

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_WALK_H_
