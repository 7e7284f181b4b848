// The quillc command line, exercised on the built binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace {

using testsupport::ProcessOptions;
using testsupport::ProcessResult;
using testsupport::RunProcess;

const std::string kQuillc = QUILLC_PATH;

// Takes the arguments without the program name. `args` is a by-value copy, so the binary's path
// can be put in front as argv[0] without touching the caller's vector.
ProcessResult Quillc(std::vector<std::string> args, ProcessOptions options = {}) {
  args.insert(args.begin(), kQuillc);
  return RunProcess(args, options);
}

// Runs the binary afresh on each call, so the usage-error tests compare against the help it prints
// now and not against a stored copy. Exit status and stderr are dropped here;
// ApplicationHelpNamesEverything checks them.
std::string ApplicationHelp() { return Quillc({"--help"}).out; }

TEST(CliTest, NoArgumentsPrintsHelpThenTheMissingCommandError) {
  ProcessResult r = Quillc({});
  EXPECT_EQ(r.exit_status, 1);
  // Help printed because of a usage error ends in one more newline than help that was asked for,
  // and the error itself goes to stderr.
  EXPECT_EQ(r.out, ApplicationHelp() + "\n");
  EXPECT_EQ(r.err, "quillc: error: expected one of \"build\",  \"generate\",  \"list\",  \"test\",  \"version\"\n");
}

TEST(CliTest, ApplicationHelpNamesEverything) {
  ProcessResult r = Quillc({"--help"});
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.err, "");
  // Each text is searched for on its own, so order and layout are left open; the streamed `text`
  // names the one that is missing.
  for (const char* text : {"Usage: quillc <command>",
                           "Compiles quillon packages with auto registration data into NativeScript boilerplate",
                           "Flags:", "--help", "Show context-sensitive help.", "--path=\".\"",
                           "Path where execute the command", "--verbose", "Verbose output", "Commands:",
                           "Generates autotoregistration boilerplate Go code for user defined structures",
                           "List user defined autoregistrable data structures",
                           "Show version information and exit",
                           "Run \"quillc <command> --help\" for more information on a command."}) {
    EXPECT_NE(r.out.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(r.out.find("-h,"), std::string::npos) << "no short forms";
}

TEST(CliTest, HelpBeforeOrAfterACommandShowsThatCommand) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"--help", "list"}, {"list", "--help"}}) {
    ProcessResult r = Quillc(args);
    EXPECT_EQ(r.exit_status, 0);
    // `rfind(text, 0)` can match only at offset 0, so comparing with 0 is a starts-with test; a
    // mismatch gives npos. The later tests use the same idiom.
    EXPECT_EQ(r.out.rfind("Usage: quillc list\n\nList user defined autoregistrable data structures\n", 0), 0u)
        << r.out;
    EXPECT_EQ(r.err, "");
  }
}

// The build command's help lists its own flags after the application's;
// no other command's help shows them.
TEST(CliTest, OnlyTheBuildCommandsHelpShowsItsFlags) {
  const std::string build = Quillc({"build", "--help"}).out;
  const std::string list = Quillc({"list", "--help"}).out;
  for (const char* flag : {"--project=\"\"", "--out=\"\"", "--target=\"linux/amd64\"", "--Werror"}) {
    EXPECT_NE(build.find(flag), std::string::npos) << flag << "\n" << build;
    EXPECT_EQ(list.find(flag), std::string::npos) << flag << "\n" << list;
  }
  // `find` gives the first offset, so this checks order. If "--verbose" were absent, npos, the
  // largest size_t, would fail the comparison too.
  EXPECT_LT(build.find("--verbose"), build.find("--project")) << build;
}

TEST(CliTest, UsageErrorsShowHelpAndTheParserMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string help_of;  // empty: the application help
    // Only the part between "quillc: error: " and the final newline.
    std::string error;
  } cases[] = {
      {{"--bogus"}, "", "unknown flag --bogus"},
      {{"list", "--bogus"}, "list", "unknown flag --bogus"},
      {{"list", "generate"}, "list", "unexpected argument generate"},
      {{"list", "--path"}, "list", "--path: expected a value but got nothing"},
      {{"version", "stray"}, "version", "unexpected argument stray"},
      // The build command's own flags belong to it alone.
      {{"list", "--project", "p"}, "list", "unknown flag --project"},
      {{"--Werror", "generate"}, "generate", "unknown flag --Werror"},
      {{"build", "--target"}, "build", "--target: expected a value but got nothing"},
  };
  // For {"list", "--bogus"}, stdout must equal the output of `--help list` plus a newline, and
  // stderr must be "quillc: error: unknown flag --bogus". The {"--Werror", "generate"} case shows
  // that the command's help is chosen even when the bad flag comes before the command.
  for (const Case& c : cases) {
    ProcessResult r = Quillc(c.args);
    EXPECT_EQ(r.exit_status, 1);
    std::vector<std::string> help_args = {"--help"};
    if (!c.help_of.empty()) help_args.push_back(c.help_of);
    EXPECT_EQ(r.out, Quillc(help_args).out + "\n");
    EXPECT_EQ(r.err, "quillc: error: " + c.error + "\n");
  }
}

TEST(CliTest, VersionPrintsThreeLinesWhateverTheFlags) {
  ProcessResult plain = Quillc({"version"});
  EXPECT_EQ(plain.exit_status, 0);
  EXPECT_EQ(plain.err, "");
  ASSERT_EQ(std::count(plain.out.begin(), plain.out.end(), '\n'), 3) << plain.out;
  // Pins the text up to the hyphen; what follows it is not checked.
  EXPECT_EQ(plain.out.rfind("quillc v0.1.1-", 0), 0u) << plain.out;
  EXPECT_NE(plain.out.find("\n\tbuilt on: "), std::string::npos);
  EXPECT_NE(plain.out.find("\n\tbuilt by: "), std::string::npos);

  // Flags before, after and on both sides of the command must leave the output identical, and a
  // path that does not exist must not make `version` fail.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--verbose", "version"}, {"version", "--path", "/nonexistent"}, {"--path=x", "version", "--verbose"}}) {
    ProcessResult r = Quillc(args);
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.out, plain.out);
  }
}

TEST(CliTest, ProgramNameIsTheInvocationsBaseName) {
  const std::filesystem::path binary(kQuillc);
  ProcessOptions options;
  // With a binary at /b/bin/quillc, the working directory is /b and `relative` is "./bin/quillc".
  // The file name is spelled out, so the binary must be called quillc.
  options.working_dir = binary.parent_path().parent_path().string();
  const std::string relative = "./" + binary.parent_path().filename().string() + "/quillc";
  // Calls RunProcess directly because Quillc would put the full path in argv[0]. Both outputs must
  // start with "quillc", without the "./" and directory part.
  ProcessResult version = RunProcess({relative, "version"}, options);
  EXPECT_EQ(version.out.rfind("quillc v0.1.1-", 0), 0u) << version.out;
  ProcessResult error = RunProcess({relative}, options);
  EXPECT_EQ(error.err.rfind("quillc: error: ", 0), 0u) << error.err;
}

// The command's error message names the directory it worked on, which shows
// what the path conversion made of the flag.
std::string PathSeenByList(const std::string& flag_value, const ProcessOptions& options) {
  ProcessResult r = Quillc({"list", "--path", flag_value}, options);
  // The directory shows up only in an error, so callers must pass a path on which `list` fails.
  // The expectation is non-fatal, and stderr is returned either way.
  EXPECT_EQ(r.exit_status, 1);
  return r.err;
}

TEST(CliTest, PathFlagIsMadeAbsoluteBeforeTheCommandRuns) {
  testsupport::TempDir home;
  testsupport::TempDir work;
  ProcessOptions options;
  options.working_dir = work.path();
  options.env["HOME"] = home.path();

  // The temporary directory has no "missing" entry, yet the ".." must still be folded away: an
  // unreduced "/missing/../pkg" would not contain the work path followed directly by "/pkg".
  EXPECT_NE(PathSeenByList("missing/../pkg", options).find(work.path() + "/pkg"), std::string::npos);
  // The tilde must resolve to the HOME set in `options`, not to that of the user running the
  // tests.
  EXPECT_NE(PathSeenByList("~/go/pkg", options).find(home.path() + "/go/pkg"), std::string::npos);
  EXPECT_NE(PathSeenByList("/abs/pkg", options).find("/abs/pkg"), std::string::npos);
}

TEST(CliTest, MultiLineErrorIsIndentedUnderTheMessage) {
  testsupport::TempDir work;
  ProcessOptions options;
  options.working_dir = work.path();
  // The newline in the path is carried into the error message, which makes it span two lines.
  ProcessResult r = Quillc({"list", "--path", "first\nsecond"}, options);
  EXPECT_EQ(r.exit_status, 1);
  const std::string prefix = "quillc: error: ";
  ASSERT_EQ(r.err.rfind(prefix, 0), 0u) << r.err;
  size_t newline = r.err.find('\n');
  // If the only newline were the one ending the message, `newline + 1` would equal the size and
  // the test would stop here.
  ASSERT_LT(newline + 1, r.err.size()) << r.err;
  // The prefix has 15 characters and "second" has 6, so the 21 characters after the newline must
  // be 15 spaces and then "second"; the rest of the message is not compared.
  EXPECT_EQ(r.err.substr(newline + 1, prefix.size() + 6), std::string(prefix.size(), ' ') + "second")
      << r.err;
}

}  // namespace
