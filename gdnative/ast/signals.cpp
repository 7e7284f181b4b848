/*
 * Collects the gdnative.Signal composite literals of a parsed Go file as registrySignal records
 * for one class. lookupSignals drives the work: ForEachSignalLiteral walks the declarations and
 * pairs each literal with the class its surrounding function belongs to, and ReadSignalLiteral
 * turns the accepted ones into records placed in the caller's arena. Values are taken as source
 * text and never evaluated. Warnings travel back with each reading and are written to stdout by
 * lookupSignals.
 */
#include "gdnative/ast/signals.h"

#include "gdnative/ast/class_function_annotation.h"
#include "gdnative/ast/methods.h"
#include "gosyntax/printer.h"
#include "gosyntax/walk.h"

namespace gdnative::ast {

using namespace gosyntax;
using registry::registrySignal;

namespace {

// A basic literal gives its stored value; any other expression, such as a constant's identifier,
// is printed as source, so the result may be an expression and not the name itself.
std::string NameText(const Expr* value) {
  if (auto* literal = As<BasicLit>(value)) return std::string(literal->Value());
  return PrintExpr(value);
}

// The literal text of a composite Args or DefaultArgs value, or `empty`
// with a warning for any other value.
std::string ArgumentsText(const Expr* value, std::string_view what, std::string_view empty, const std::string& name,
                          std::vector<std::string>* warnings) {
  if (auto* literal = As<CompositeLit>(value)) return parseSignalArgs(literal);
  warnings->push_back("WARNING: " + std::string(what) + " on signal " + name +
                      " has the wrong type, it should be *ast.CompositeLit, arguments will be ignored\n");
  return std::string(empty);
}

void InspectSignals(const Node* root, std::string_view owner,
                    const std::function<void(const CompositeLit*, std::string_view)>& visit) {
  if (root == nullptr) return;
  Inspect(root, [&](const Node* node) {
    if (auto* literal = As<CompositeLit>(node); literal != nullptr && IsSignalLiteral(literal)) visit(literal, owner);
    // Returning true keeps the walk descending, so a signal literal nested inside another one is
    // visited too.
    return true;
  });
}

}  // namespace

// The match is on spelling alone: the type must read gdnative.Signal, so a package imported under
// another name is not recognised.
bool IsSignalLiteral(const CompositeLit* literal) {
  auto* sel = As<SelectorExpr>(literal->Type.get());
  if (sel == nullptr || sel->Sel->Name() != "Signal") return false;
  auto* qualifier = As<Ident>(sel->X.get());
  return qualifier != nullptr && qualifier->Name() == "gdnative";
}

std::string parseSignalArgs(const CompositeLit* literal) { return PrintExpr(literal); }

SignalReading ReadSignalLiteral(const CompositeLit* literal, base::Arena& arena) {
  std::string name, args, defaults;
  std::vector<std::string> warnings;
  for (const Expr* element : literal->Elts) {
    auto* pair = As<KeyValueExpr>(element);
    // Elements without a key are passed over, so a purely positional literal leaves all three
    // texts empty.
    if (pair == nullptr) continue;
    auto* key = As<Ident>(pair->Key.get());
    if (key == nullptr) continue;
    if (key->Name() == "Name") {
      name = NameText(pair->Value);
    } else if (key->Name() == "Args") {
      // A missing Args key leaves the text empty, whereas a value of the wrong kind yields the
      // empty-slice text and a warning.
      args = ArgumentsText(pair->Value, "arguments", "[]*gdnative.SignalArgument{}", name, &warnings);
    } else if (key->Name() == "DefaultArgs") {
      defaults = ArgumentsText(pair->Value, "default arguments", "[]*gdnative.Variant{}", name, &warnings);
    }
  }
  return {arena.New<registrySignal>(std::move(name), std::move(args), std::move(defaults)), std::move(warnings)};
}

// A receiver that is a known class decides at once. Otherwise the doc comments are read in order,
// and the first constructor or destructor annotation that names a known class wins; "" means no
// owner.
std::string SignalOwner(const FuncDecl& function, const IsClassName& is_class) {
  if (std::string_view receiver = ReceiverTypeName(&function); !receiver.empty() && is_class(receiver)) {
    return std::string(receiver);
  }
  if (!function.Doc) return "";
  for (const Comment* comment : function.Doc->List) {
    for (std::string_view keyword : {kConstructorKeyword, kDestructorKeyword}) {
      ClassFunctionAnnotation annotation = ReadClassFunctionAnnotation(comment->Text(), keyword);
      if (annotation.kind == ClassFunctionAnnotation::Kind::kNamed && is_class(annotation.name)) return annotation.name;
    }
  }
  return "";
}

void ForEachSignalLiteral(const File& file, const IsClassName& is_class,
                          const std::function<void(const CompositeLit*, std::string_view owner)>& visit) {
  for (const Decl* decl : file.Decls) {
    auto* function = As<FuncDecl>(decl);
    if (function == nullptr) {
      InspectSignals(decl, "", visit);
      continue;
    }
    // The order of a walk over the declaration: receiver, signature, body.
    InspectSignals(function->Recv, "", visit);
    InspectSignals(function->Type, "", visit);
    // The owner string is a temporary that lives until this call ends, so a visitor must copy the
    // view to keep it.
    if (function->Body) InspectSignals(function->Body, SignalOwner(*function, is_class), visit);
  }
}

std::vector<const registrySignal*> lookupSignals(std::string_view class_name, const File& file,
                                                 const IsClassName& is_class, base::Arena& arena, Output& out) {
  std::vector<const registrySignal*> signals;
  ForEachSignalLiteral(file, is_class, [&](const CompositeLit* literal, std::string_view owner) {
    // A literal without an owner, such as one in a package-level variable, is accepted whatever
    // class_name is; only one owned by another class is skipped.
    if (!owner.empty() && owner != class_name) return;
    SignalReading reading = ReadSignalLiteral(literal, arena);
    for (const std::string& warning : reading.warnings) out.Write(Stream::kStdout, warning);
    signals.push_back(reading.record);
  });
  return signals;
}

}  // namespace gdnative::ast
