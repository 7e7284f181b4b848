// The annotation readers on raw bytes, taken as the raw text of one comment.
// Besides no crash:
//   - an annotation text holds no '/' and is already trimmed;
//   - a class annotation is read exactly when the text begins, in any
//     case, with "godot::register", and its alias is one trimmed word;
//   - a constructor or destructor annotation that names a class names it
//     between one pair of parentheses;
//   - an export annotation, read from the doc comment of a parsed function
//     when the bytes make one line comment, is found exactly when the text
//     begins with "godot::export".
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gosyntax/ast.h"
#include "gosyntax/parser.h"
#include "scan/annotation_text.h"
#include "scan/class_annotation.h"
#include "scan/class_function_annotation.h"
#include "scan/export_annotation.h"

namespace {

using namespace quillon::scan;

[[noreturn]] void Fail(const std::string& what, std::string_view raw) {
  std::fprintf(stderr, "annotation invariant broken: %s\nfor %.*s\n", what.c_str(), static_cast<int>(raw.size()),
               raw.data());
  std::abort();
}

bool IsWord(std::string_view alias) { return alias.find(' ') == std::string_view::npos && TrimSpace(alias) == alias; }

void CheckExport(std::string_view raw) {
  if (raw.find('\n') != std::string_view::npos || raw.find('\r') != std::string_view::npos) return;
  const std::string source = "package p\n\n//" + std::string(raw) + "\nfunc f() {}\n";
  gosyntax::FileSet fset;
  base::Result<gosyntax::File*> file = gosyntax::ParseFile(fset, "a.go", source);
  if (!file.ok()) return;
  const auto* function = gosyntax::As<gosyntax::FuncDecl>((*file)->Decls.front());
  if (function == nullptr || !function->Doc) Fail("a line comment above a function is no doc comment", raw);
  const ExportAnnotation annotation = ExtractExportedAndAliasFromDoc(function->Doc);
  const std::string text = AnnotationText(function->Doc->List.front()->Text());
  if (annotation.exported != text.starts_with("godot::export")) Fail("export read as " + text, raw);
  if (!IsWord(annotation.alias)) Fail("export alias \"" + annotation.alias + "\"", raw);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view raw(reinterpret_cast<const char*>(data), size);
  const std::string text = AnnotationText(raw);
  if (text.find('/') != std::string::npos || TrimSpace(text) != text) Fail("annotation text \"" + text + "\"", raw);
  for (bool any_case : {false, true}) {
    if (!IsWord(AliasAfterSeparator(text, any_case))) Fail("alias of \"" + text + "\"", raw);
  }

  const std::optional<std::string> alias = ReadClassAnnotation(raw);
  const bool is_class = MayBeAnnotation(raw) && HasLowerCasePrefix(text, "godot::register");
  if (alias.has_value() != is_class) Fail("class annotation read as " + std::string(alias ? "one" : "none"), raw);
  if (alias && !IsWord(*alias)) Fail("class alias \"" + *alias + "\"", raw);

  for (std::string_view keyword : {kConstructorKeyword, kDestructorKeyword}) {
    const ClassFunctionAnnotation annotation = ReadClassFunctionAnnotation(raw, keyword);
    if (annotation.kind == ClassFunctionAnnotation::Kind::kNone) continue;
    if (annotation.text != text) Fail("annotation text changed to \"" + annotation.text + "\"", raw);
    if (annotation.kind == ClassFunctionAnnotation::Kind::kNamed &&
        (annotation.name.find('(') != std::string::npos || annotation.name.find(')') != std::string::npos)) {
      Fail("class name \"" + annotation.name + "\"", raw);
    }
  }
  CheckExport(raw);
  return 0;
}
