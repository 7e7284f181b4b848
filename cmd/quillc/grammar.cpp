/*
 * Declares the commands and flags of quillc as one table of data, with help texts and default
 * values; nothing is parsed or run here.
 */
#include "cmd/quillc/grammar.h"

namespace quillc {

// Defaults are given as text whatever the flag's kind, so a boolean reads "false". The flags in
// build's own list belong to that command, while path and verbose stand in the outer list after
// the commands. Only test fills the fields after the flag list, so its empty list must stay to
// keep them in position.
cmdline::Grammar QuillcGrammar(const std::string& program) {
  return cmdline::Grammar{
      program,
      "Compiles quillon packages with auto registration data into NativeScript boilerplate",
      {
          {"build",
           "Builds the package's GDNative library and writes its .gdnlib and .gdns files into a Godot project",
           {
               {"project", "Godot project directory (where project.godot is) that gets the library's files",
                cmdline::FlagKind::kPath, ""},
               {"out", "Library to build (default PROJECT/bin/lib<package>.so)", cmdline::FlagKind::kPath, ""},
               {"target", "Platforms to build for, separated by commas: linux/amd64, windows/amd64",
                cmdline::FlagKind::kString, "linux/amd64"},
               {"Werror", "Fail when there are warnings", cmdline::FlagKind::kBool, "false"},
           }},
          {"generate", "Generates autotoregistration boilerplate Go code for user defined structures"},
          {"list", "List user defined autoregistrable data structures"},
          {"test",
           "Runs the package's Go tests inside the engine; the flags after the command are go test's",
           {},
           true,
           "[go test flags...]"},
          {"version", "Show version information and exit"},
      },
      {
          {"path", "Path where execute the command", cmdline::FlagKind::kPath, "."},
          {"verbose", "Verbose output", cmdline::FlagKind::kBool, "false"},
      },
  };
}

}  // namespace quillc
