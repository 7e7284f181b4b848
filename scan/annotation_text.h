#ifndef QUILLON_SCAN_ANNOTATION_TEXT_H_
#define QUILLON_SCAN_ANNOTATION_TEXT_H_

#include <string>
#include <string_view>

// The text helpers every annotation reader shares. Annotations are line
// comments beginning with "godot::"; the readers look at a comment's
// annotation text, never at its raw text.
namespace quillon::scan {

// Whether a comment (its raw text) can be an annotation at all: every
// annotation begins with "godot::", so a comment without a colon is prose.
// A cheap test to run before AnnotationText.
inline bool MayBeAnnotation(std::string_view raw_comment) { return raw_comment.find(':') != std::string_view::npos; }

// The comment's raw text (markers included) with every '/' removed, wherever
// it stands, then trimmed as TrimSpace trims. A general comment keeps its
// leading '*', so it never reads as an annotation.
std::string AnnotationText(std::string_view raw_comment);

// `text` without the Unicode white space at both ends, as Go's
// strings.TrimSpace.
std::string_view TrimSpace(std::string_view text);

// Whether `text`, lower-cased by the Unicode simple mapping, begins with
// `keyword` (lower-case ASCII). "GODOT::REGİSTER" begins with
// "godot::register", since U+0130 lower-cases to a plain i.
bool HasLowerCasePrefix(std::string_view text, std::string_view keyword);

// The alias an annotation gives after the separator " as ": the piece of
// `text` between the first separator and the next one (or the end), cut at
// its first space, trimmed. "" when `text` has no separator. With
// `any_case` the separator's two letters match in either ASCII case
// ("godot::register AS Player"); otherwise exactly.
std::string AliasAfterSeparator(std::string_view text, bool any_case);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_ANNOTATION_TEXT_H_
