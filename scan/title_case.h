#ifndef QUILLON_SCAN_TITLE_CASE_H_
#define QUILLON_SCAN_TITLE_CASE_H_

#include <string>
#include <string_view>

namespace quillon::scan {

// `text` with the first letter of every word in title case, as Go's
// strings.Title: a character is title-cased when it starts the text or
// follows a separator (an ASCII character other than a letter, a digit or
// '_', or a non-ASCII space); nothing is lower-cased. "expRange" gives
// "ExpRange", "exp_range" "Exp_range", "no editor" "No Editor".
//
// The result is only ever compared with ASCII enumeration names, so among
// non-ASCII letters only the two whose title case is ASCII are mapped
// (ı to I, ſ to S); every other character keeps its form.
std::string TitleCase(std::string_view text);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_TITLE_CASE_H_
