#ifndef QUILLON_CMD_QUILLC_SOURCE_FILTER_H_
#define QUILLON_CMD_QUILLC_SOURCE_FILTER_H_

#include "gosyntax/parse_dir.h"

namespace quillc {

// The source-file filter of the directory parse: false for a directory and
// for a name longer than 7 characters whose five characters ending two
// before its end are ".gen." (every *.gen.go file, the generator's own
// output among them); true otherwise. A name of 7 characters or fewer is
// never skipped by the name test, so ".gen.go" itself is read.
bool IsSourceFile(const gosyntax::DirEntry& entry);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_SOURCE_FILTER_H_
