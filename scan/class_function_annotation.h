#ifndef QUILLON_SCAN_CLASS_FUNCTION_ANNOTATION_H_
#define QUILLON_SCAN_CLASS_FUNCTION_ANNOTATION_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gosyntax/ast.h"

// The annotation grammar that the constructor and destructor scans share:
// a line comment "keyword(ClassName)", the keyword in any letter case,
// white space allowed before the parenthesis.
namespace quillon::scan {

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

// A constructor or destructor annotation with the function it annotates.
struct AnnotatedFunction {
  ClassFunctionAnnotation annotation;
  const gosyntax::FuncDecl* function;
};

// The position a member scan is given for an annotation that is not there.
inline constexpr uint32_t kNoAnnotation = UINT32_MAX;

// Appends every annotation of `keyword` (kNone left out) among the doc
// comments of `function`, in comment order. Over a file's function
// declarations in source order this gives the file's annotations in search
// order, which the constructor and destructor scans read.
void AppendClassFunctionAnnotations(const gosyntax::FuncDecl& function, std::string_view keyword,
                                    std::vector<AnnotatedFunction>* found);

// The receiver's type name in the "is a method of" messages: T for a
// receiver T or *T, the pointee's source text for a pointer to anything
// else, "UnknownType" for every other form (and for a receiver list
// without fields).
std::string ReceiverNameForMessage(const gosyntax::FuncDecl& function);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_CLASS_FUNCTION_ANNOTATION_H_
