/*
 * Reads "keyword(ClassName)" comments and collects them with the functions they stand above. Each
 * comment is sorted into none, unreadable or named, and the collector drops only the first kind.
 * The receiver helper serves the error messages about methods.
 */
#include "scan/class_function_annotation.h"

#include <algorithm>

#include "scan/annotation_text.h"
#include "gosyntax/printer.h"

namespace quillon::scan {

using namespace gosyntax;

ClassFunctionAnnotation ReadClassFunctionAnnotation(std::string_view raw_comment, std::string_view keyword) {
  if (!MayBeAnnotation(raw_comment)) return {};
  std::string text = AnnotationText(raw_comment);
  if (!HasLowerCasePrefix(text, keyword)) return {};
  // The argument starts at the keyword's length in the original text too:
  // only U+0130 and U+212A lower-case to ASCII from longer forms, to i and
  // k, and neither keyword holds those letters.
  std::string_view argument = TrimSpace(std::string_view(text).substr(keyword.size()));
  // A lone "(" fails the last test, so an argument that gets past here has at least two characters
  // and size() - 2 below cannot wrap.
  if (argument.empty() || argument.front() != '(' || argument.back() != ')') return {};
  // "(A)(B)" starts and ends correctly but has two of each parenthesis, so it is reported as
  // unreadable instead of being ignored.
  if (std::count(argument.begin(), argument.end(), '(') > 1 || std::count(argument.begin(), argument.end(), ')') > 1) {
    return {ClassFunctionAnnotation::Kind::kUnreadable, std::move(text), ""};
  }
  // The name is copied before text is moved from, because argument is a view into text. "()" gives
  // an empty name.
  std::string name(argument.substr(1, argument.size() - 2));
  return {ClassFunctionAnnotation::Kind::kNamed, std::move(text), std::move(name)};
}

void AppendClassFunctionAnnotations(const FuncDecl& function, std::string_view keyword,
                                    std::vector<AnnotatedFunction>* found) {
  if (!function.Doc) return;
  for (const Comment* comment : function.Doc->List) {
    ClassFunctionAnnotation annotation = ReadClassFunctionAnnotation(comment->Text(), keyword);
    // Unreadable annotations are kept and take up a position in the list. The stored pointer
    // requires the function to outlive it.
    if (annotation.kind != ClassFunctionAnnotation::Kind::kNone) found->push_back({std::move(annotation), &function});
  }
}

std::string ReceiverNameForMessage(const FuncDecl& function) {
  if (!function.Recv || function.Recv->List.empty()) return "UnknownType";
  const Expr* type = function.Recv->List.front()->Type;
  if (auto* ident = As<Ident>(type)) return std::string(ident->Name());
  if (auto* star = As<StarExpr>(type)) {
    if (auto* ident = As<Ident>(star->X.get())) return std::string(ident->Name());
    // A receiver *pkg.T has no plain identifier under the star, so its source text is printed.
    return PrintExpr(star->X);
  }
  return "UnknownType";
}

}  // namespace quillon::scan
