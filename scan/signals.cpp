#include "scan/signals.h"

#include <string.h>

#include "scan/class_function_annotation.h"
#include "scan/methods.h"
#include "gosyntax/printer.h"
#include "gosyntax/walk.h"

namespace quillon::scan {

using namespace gosyntax;
using model::RegistrySignal;

namespace {

std::string NameText(const Expr* value) {
  if (auto* literal = As<BasicLit>(value)) return std::string(literal->Value());
  return PrintExpr(value);
}

// The literal text of a composite Args or DefaultArgs value, or `empty`
// with a warning for any other value.
std::string ArgumentsText(const Expr* value, std::string_view what, std::string_view empty, const std::string& name,
                          std::vector<std::string>* warnings) {
  if (auto* literal = As<CompositeLit>(value)) return ParseSignalArgs(literal);
  warnings->push_back("WARNING: " + std::string(what) + " on signal " + name +
                      " has the wrong type, it should be *ast.CompositeLit, arguments will be ignored\n");
  return std::string(empty);
}

// The walk has to meet every node of a file, but a signal literal's type
// names Signal, and an identifier stands in the source as written: a
// declaration whose text lacks that word holds none, and most declarations
// do. DeclarationsToWalk finds the word once in the file and marks the
// declarations whose stretch of source (from their start to the next
// declaration's) holds it; a mention in a comment only costs a needless
// walk.
std::vector<bool> DeclarationsToWalk(const File& file) {
  std::vector<bool> walk(file.Decls.size(), false);
  const SourceFile* source = file.source;
  if (source == nullptr) {
    walk.assign(walk.size(), true);
    return walk;
  }
  constexpr std::string_view kWord = "Signal";
  const std::string_view text = source->source();
  std::vector<size_t> hits;
  for (const char *at = text.data(), *end = text.data() + text.size();;) {
    const void* hit = memmem(at, end - at, kWord.data(), kWord.size());
    if (hit == nullptr) break;
    hits.push_back(static_cast<const char*>(hit) - text.data());
    at = static_cast<const char*>(hit) + kWord.size();
  }
  if (hits.empty()) return walk;
  // Start offsets ascend with the declarations; hits ascend too.
  auto next_hit = hits.begin();
  for (size_t i = 0; i < walk.size(); ++i) {
    const Pos next = i + 1 < walk.size() ? PosOf(file.Decls[i + 1]) : kNoPos;
    const size_t limit = next != kNoPos && source->Contains(next) ? source->OffsetOf(next) : text.size();
    while (next_hit != hits.end() && *next_hit < limit) {
      walk[i] = true;
      ++next_hit;
    }
  }
  return walk;
}

// Visits the signal literals below `root`, itself included, depth first
// with children in source order, as go/ast's Inspect would.
void InspectSignals(const Node* root, const FuncDecl* body_of,
                    const std::function<void(const CompositeLit*, const FuncDecl*)>& visit) {
  gosyntax::Inspect(root, [&](const Node* node) {
    if (auto* literal = As<CompositeLit>(node); literal != nullptr && IsSignalLiteral(literal)) visit(literal, body_of);
    return true;
  });
}

}  // namespace

bool IsSignalLiteral(const CompositeLit* literal) {
  auto* sel = As<SelectorExpr>(literal->Type.get());
  if (sel == nullptr || sel->Sel->Name() != "Signal") return false;
  auto* qualifier = As<Ident>(sel->X.get());
  return qualifier != nullptr && qualifier->Name() == "gdnative";
}

std::string ParseSignalArgs(const CompositeLit* literal) { return PrintExpr(literal); }

SignalReading ReadSignalLiteral(const CompositeLit* literal, base::Arena& arena) {
  std::string name, args, defaults;
  std::vector<std::string> warnings;
  for (const Expr* element : literal->Elts) {
    auto* pair = As<KeyValueExpr>(element);
    if (pair == nullptr) continue;
    auto* key = As<Ident>(pair->Key.get());
    if (key == nullptr) continue;
    if (key->Name() == "Name") {
      name = NameText(pair->Value);
    } else if (key->Name() == "Args") {
      args = ArgumentsText(pair->Value, "arguments", "[]*gdnative.SignalArgument{}", name, &warnings);
    } else if (key->Name() == "DefaultArgs") {
      defaults = ArgumentsText(pair->Value, "default arguments", "[]*gdnative.Variant{}", name, &warnings);
    }
  }
  return {arena.New<RegistrySignal>(std::move(name), std::move(args), std::move(defaults)), std::move(warnings)};
}

SignalOwnerCandidates OwnerCandidatesOf(const FuncDecl& function) {
  SignalOwnerCandidates candidates{std::string(ReceiverTypeName(&function)), {}};
  if (!function.Doc) return candidates;
  for (const Comment* comment : function.Doc->List) {
    for (std::string_view keyword : {kConstructorKeyword, kDestructorKeyword}) {
      ClassFunctionAnnotation annotation = ReadClassFunctionAnnotation(comment->Text(), keyword);
      if (annotation.kind == ClassFunctionAnnotation::Kind::kNamed)
        candidates.annotated.push_back(std::move(annotation.name));
    }
  }
  return candidates;
}

std::string ResolveSignalOwner(const SignalOwnerCandidates& candidates, const IsClassName& is_class) {
  if (!candidates.receiver.empty() && is_class(candidates.receiver)) return candidates.receiver;
  for (const std::string& name : candidates.annotated) {
    if (is_class(name)) return name;
  }
  return "";
}

void ForEachSignalLiteral(const File& file,
                          const std::function<void(const CompositeLit*, const FuncDecl* body_of)>& visit) {
  const std::vector<bool> walk = DeclarationsToWalk(file);
  for (size_t i = 0; i < walk.size(); ++i) {
    if (!walk[i]) continue;
    const Decl* decl = file.Decls[i];
    auto* function = As<FuncDecl>(decl);
    if (function == nullptr) {
      InspectSignals(decl, nullptr, visit);
      continue;
    }
    // The order of a walk over the declaration: receiver, signature, body.
    InspectSignals(function->Recv, nullptr, visit);
    InspectSignals(function->Type, nullptr, visit);
    InspectSignals(function->Body, function, visit);
  }
}

}  // namespace quillon::scan
