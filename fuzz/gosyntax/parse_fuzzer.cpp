// Scanner, parser, printer, walk, dump and tag reader on arbitrary input.
// Besides not crashing, every printed composite literal and type must parse
// again and print the same way.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gosyntax/dump.h"
#include "gosyntax/parser.h"
#include "gosyntax/printer.h"
#include "gosyntax/struct_tag.h"
#include "gosyntax/walk.h"

namespace {

// Whether `x` holds a function type whose single unnamed result is an
// instance, such as V[1] from (V [1]): Go's printer drops the parentheses
// of such a result, and so do we, but an instance whose arguments are not
// types parses only inside them. Those forms are printed as Go prints them
// and are not expected to parse back.
bool HasBareInstanceResult(const gosyntax::Expr* x) {
  bool found = false;
  gosyntax::Inspect(x, [&found](const gosyntax::Node* n) {
    auto* func = gosyntax::As<gosyntax::FuncType>(n);
    if (func != nullptr && func->Results && func->Results->List.size() == 1) {
      const gosyntax::Field* result = func->Results->List.front();
      const gosyntax::Node* type = result->Type;
      while (auto* paren = gosyntax::As<gosyntax::ParenExpr>(type)) type = paren->X;
      bool instance = gosyntax::As<gosyntax::IndexExpr>(type) || gosyntax::As<gosyntax::IndexListExpr>(type);
      if (result->Names.empty() && instance) found = true;
    }
    return !found;
  });
  return found;
}

void CheckReprint(const gosyntax::Expr* x) {
  std::string once = gosyntax::PrintExpr(x);
  gosyntax::FileSet fset;
  base::Result<gosyntax::Expr*> again = gosyntax::ParseExpr(fset, once);
  if (!again.ok()) {
    std::fprintf(stderr, "printed form does not parse: %s\n%s\n", once.c_str(), again.error().message().c_str());
    std::abort();
  }
  std::string twice = gosyntax::PrintExpr(*again);
  if (twice != once) {
    std::fprintf(stderr, "printed form changes when printed again:\n%s\n%s\n", once.c_str(), twice.c_str());
    std::abort();
  }
}

// A declared type is printed for its declaration: an array length there is
// parsed without the checks of an expression ([N|[2]T]E), so it is parsed
// back in a type declaration.
void CheckTypeReprint(const gosyntax::Expr* type) {
  std::string once = gosyntax::PrintExpr(type);
  gosyntax::FileSet fset;
  base::Result<gosyntax::File*> again = gosyntax::ParseFile(fset, "again.go", "package p\ntype T " + once + "\n");
  const gosyntax::GenDecl* decl = again.ok() ? gosyntax::As<gosyntax::GenDecl>((*again)->Decls.front()) : nullptr;
  const gosyntax::TypeSpec* spec = decl ? gosyntax::As<gosyntax::TypeSpec>(decl->Specs.front()) : nullptr;
  if (spec == nullptr || spec->TypeParams) {
    std::fprintf(stderr, "printed type does not parse back as a type: %s\n", once.c_str());
    std::abort();
  }
  std::string twice = gosyntax::PrintExpr(spec->Type);
  if (twice != once) {
    std::fprintf(stderr, "printed type changes when printed again:\n%s\n%s\n", once.c_str(), twice.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view source(reinterpret_cast<const char*>(data), size);
  gosyntax::FileSet fset;
  base::Result<gosyntax::File*> file = gosyntax::ParseFile(fset, "fuzz.go", source);
  if (!file.ok()) return 0;
  gosyntax::Inspect(*file, [](const gosyntax::Node* n) {
    // A literal with an implied type is no expression on its own.
    auto* lit = gosyntax::As<gosyntax::CompositeLit>(n);
    if (lit != nullptr && lit->Type && !HasBareInstanceResult(lit)) CheckReprint(lit);
    auto* spec = gosyntax::As<gosyntax::TypeSpec>(n);
    if (spec != nullptr && !spec->TypeParams && !HasBareInstanceResult(spec->Type)) {
      CheckTypeReprint(spec->Type);
    }
    if (auto* field = gosyntax::As<gosyntax::Field>(n); field != nullptr && field->Tag) {
      std::string_view tag = field->Tag->Value();
      gosyntax::LookupStructTag(tag.substr(1, tag.size() - 2), "hint");
    }
    if (gosyntax::IsStmt(n->kind)) gosyntax::PrintStmt(static_cast<const gosyntax::Stmt*>(n));
    return true;
  });
  gosyntax::DumpNode(fset, *file);
  return 0;
}
