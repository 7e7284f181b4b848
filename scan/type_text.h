#ifndef QUILLON_SCAN_TYPE_TEXT_H_
#define QUILLON_SCAN_TYPE_TEXT_H_

#include <string>
#include <string_view>

#include "gosyntax/ast.h"

// The type text: the short form in which the model keeps the Go type of a
// method parameter, a method result or a property. Mostly the type as
// written (int, gdnative.Real, *godot.Node), with three departures that
// every consumer relies on:
//   - arrays and slices become ArrayType[elem], maps MapType[key]value;
//   - parentheses disappear;
//   - an unsupported form (struct, interface, func, chan, ...T) becomes a
//     fallback: the caller's at the top level and in a selector's
//     qualifier, "gdnative.Pointer" inside a pointer, parentheses or a map,
//     "ArrayType[]" as an array element.
// None of these fail, print or keep state.
namespace quillon::scan {

inline constexpr std::string_view kPointerFallback = "gdnative.Pointer";
inline constexpr std::string_view kArrayElementFallback = "ArrayType[]";

// Parses nothing and has no default of its own: renders the type text of an
// already parsed `expression`, or `fallback` for a null expression or an
// unsupported form. Works with an explicit stack, so nesting depth is no
// concern.
std::string ParseDefault(const gosyntax::Expr* expression, std::string_view fallback);

// The texts of the compound forms, as ParseDefault makes them: "*" and the
// pointee's text; the inner text without parentheses; ArrayType[elem]
// whatever the length; MapType[key]value.
std::string ParseStarExpr(const gosyntax::StarExpr* pointer);
std::string ParseParenExpr(const gosyntax::ParenExpr* parenthesised);
std::string ParseArray(const gosyntax::ArrayType* array);
std::string ParseMap(const gosyntax::MapType* map);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_TYPE_TEXT_H_
