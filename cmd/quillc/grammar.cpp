/*
 * Describes the command line as plain data: the program name and summary, then commands with their
 * help, then flags with help, kind and default. Defaults are written as text, even "false" for the
 * boolean flag.
 */
#include "cmd/quillc/grammar.h"

namespace quillc {

cmdline::Grammar QuillcGrammar(const std::string& program) {
  return cmdline::Grammar{
      program,
      "Compiles quillon packages with auto registration data into NativeScript boilerplate",
      {
          {"generate", "Generates autotoregistration boilerplate Go code for user defined structures"},
          {"list", "List user defined autoregistrable data structures"},
          {"version", "Show version information and exit"},
      },
      {
          {"path", "Path where execute the command", cmdline::FlagKind::kPath, "."},
          {"verbose", "Verbose output", cmdline::FlagKind::kBool, "false"},
      },
  };
}

}  // namespace quillc
