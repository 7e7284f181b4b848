#ifndef QUILLON_SCAN_CLASS_FUNCTION_ANNOTATION_H_
#define QUILLON_SCAN_CLASS_FUNCTION_ANNOTATION_H_

#include <functional>
#include <string>
#include <string_view>

#include "gosyntax/ast.h"

// The annotation grammar that the constructor and destructor scans share:
// a line comment "keyword(ClassName)", the keyword in any letter case,
// white space allowed before the parenthesis.
namespace gdnative::ast {

inline constexpr std::string_view kConstructorKeyword = "godot::constructor";
inline constexpr std::string_view kDestructorKeyword = "godot::destructor";

struct ClassFunctionAnnotation {
  enum class Kind {
    kNone,        // not an annotation of this keyword: passed over silently
    kUnreadable,  // "(" or ")" more than once in the argument
    kNamed,       // names a class between its parentheses
  };
  Kind kind = Kind::kNone;
  std::string text;  // the annotation text, for the unreadable message
  std::string name;  // kNamed: the text between the parentheses, untrimmed
};

// Reads one comment (its raw text) against `keyword` (lower case). A
// comment is an annotation when its annotation text, lower-cased, begins
// with the keyword; its argument (the rest, trimmed) must then start with
// "(" and end with ")", else the comment is passed over.
ClassFunctionAnnotation ReadClassFunctionAnnotation(std::string_view raw_comment, std::string_view keyword);

// Visits the doc comments of the file's function declarations in source
// order, reading each against `keyword`, and calls
// visit(annotation, function) for every annotation that is not kNone,
// until visit returns false.
void ForEachClassFunctionAnnotation(
    const gosyntax::File& file, std::string_view keyword,
    const std::function<bool(ClassFunctionAnnotation&, const gosyntax::FuncDecl&)>& visit);

// The receiver's type name in the "is a method of" messages: T for a
// receiver T or *T, the pointee's source text for a pointer to anything
// else, "UnknownType" for every other form (and for a receiver list
// without fields).
std::string ReceiverNameForMessage(const gosyntax::FuncDecl& function);

}  // namespace gdnative::ast

#endif  // QUILLON_SCAN_CLASS_FUNCTION_ANNOTATION_H_
