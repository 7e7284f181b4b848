#ifndef QUILLON_CMD_QUILLC_GRAMMAR_H_
#define QUILLON_CMD_QUILLC_GRAMMAR_H_

#include <string>

#include "cmdline/grammar.h"

namespace quillc {

// The command line of quillc: the commands generate, list and version and
// the flags --path and --verbose, with their help texts and defaults.
cmdline::Grammar QuillcGrammar(const std::string& program);

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_GRAMMAR_H_
