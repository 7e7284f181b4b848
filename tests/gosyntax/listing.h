#ifndef QUILLON_TESTS_GOSYNTAX_LISTING_H_
#define QUILLON_TESTS_GOSYNTAX_LISTING_H_

#include <string>

namespace testsupport {

// The canonical listing of one Go file as golisting/main.go prints it from
// Go's own parser, made with gosyntax: the first syntax error, or the
// file's comment groups, declarations with doc and line comments, struct
// fields, a digest of the pre-order walk of the whole tree (or, with
// `full`, the walk itself) and the printed forms of composite literals and
// declared types. Printed forms are always given as "=TEXT".
std::string GoListing(const std::string& path, bool full);

// Whether two listing lines agree: equal, or a printed form that Go spread
// over lines ("~" followed by the form without white space and semicolons)
// against ours with those characters removed.
bool ListingLinesAgree(const std::string& go_line, const std::string& our_line);

}  // namespace testsupport

#endif  // QUILLON_TESTS_GOSYNTAX_LISTING_H_
