/*
 * Checks Parse, RenderHelp and FormatErrorLine against a small grammar with the commands `build`
 * and `list` and a fixed path environment, so no result depends on the machine's directories.
 * ParseArgs joins grammar, words and environment for the parsing tests, while the test of command
 * arguments adds a third command to its own grammar. Messages and layouts are compared as literal
 * text, so a change of wording or spacing in the parser shows up here.
 */
#include "cmdline/parser.h"

#include <gtest/gtest.h>

namespace cmdline {
namespace {

// Covers cases the parser tells apart: path flags with and without a default, boolean flags whose
// empty default reads as false, and flags of the application beside those of one command. The
// tests also rely on both commands refusing extra words.
Grammar TestGrammar() {
  return Grammar{
      "tool",
      "Does things",
      {{"build", "Builds it", {{"out", "Where to", FlagKind::kPath, ""}, {"strict", "Fail more", FlagKind::kBool, ""}}},
       {"list", "Lists it"}},
      {{"path", "Where", FlagKind::kPath, "."}, {"verbose", "Talk more", FlagKind::kBool, ""}},
  };
}

const PathEnvironment kEnv{"/home/u", "/cwd"};

// The temporary grammar lives until Parse returns, and the outcome holds strings of its own rather
// than pointers into it.
ParseOutcome ParseArgs(std::vector<std::string> args) { return Parse(TestGrammar(), args, kEnv); }

TEST(ParserTest, FlagsBeforeOrAfterTheCommand) {
  // The value of --path is given both as a separate word and after "=". In the first line the
  // search for the command has to skip "sub" as that value.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--path", "sub", "--verbose", "list"},
           {"list", "--path=sub", "--verbose"},
           {"--verbose", "list", "--path", "sub"}}) {
    ParseOutcome out = ParseArgs(args);
    ASSERT_EQ(out.kind, ParseOutcome::Kind::kRun) << out.error;
    EXPECT_EQ(out.command, "list");
    EXPECT_EQ(out.value("path"), "/cwd/sub");
    EXPECT_TRUE(out.flag("verbose"));
  }
}

// A command's own flags are taken before or after its word, with their
// defaults (an empty path default stays empty), and refused for another
// command.
TEST(ParserTest, ACommandsOwnFlagsBelongToItAlone) {
  // In the first line "--out" comes before "build", so it is accepted only because the command is
  // found ahead of the parsing pass.
  for (const auto& args : std::vector<std::vector<std::string>>{{"--out", "lib.so", "--strict", "build"},
                                                                {"build", "--out=lib.so", "--strict"}}) {
    ParseOutcome out = ParseArgs(args);
    ASSERT_EQ(out.kind, ParseOutcome::Kind::kRun) << out.error;
    EXPECT_EQ(out.command, "build");
    EXPECT_EQ(out.value("out"), "/cwd/lib.so");
    EXPECT_TRUE(out.flag("strict"));
  }
  ParseOutcome defaults = ParseArgs({"build"});
  EXPECT_EQ(defaults.value("out"), "");
  EXPECT_FALSE(defaults.flag("strict"));
  // The flag exists in the grammar, but the lookup covers only the application's flags and those
  // of `list`.
  ParseOutcome refused = ParseArgs({"list", "--out", "lib.so"});
  EXPECT_EQ(refused.kind, ParseOutcome::Kind::kUsageError);
  EXPECT_EQ(refused.error, "unknown flag --out");
  // Help without a command leaves out the commands' flags; help for a command shows even an empty
  // default, as a pair of quotes.
  EXPECT_EQ(RenderHelp(TestGrammar(), nullptr).find("--out"), std::string::npos);
  EXPECT_NE(RenderHelp(TestGrammar(), TestGrammar().FindCommand("build")).find("--out=\"\""), std::string::npos);
}

TEST(ParserTest, DefaultsAreFilledAndPathsResolved) {
  ParseOutcome out = ParseArgs({"build"});
  ASSERT_EQ(out.kind, ParseOutcome::Kind::kRun);
  // The default "." is resolved like a value given on the line and cleaned to "/cwd".
  EXPECT_EQ(out.value("path"), "/cwd");
  EXPECT_FALSE(out.flag("verbose"));
}

TEST(ParserTest, UsageErrorsCarryTheParserMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{}, "expected one of \"build\",  \"list\""},
      {{"--verbose"}, "expected one of \"build\",  \"list\""},
      {{"list", "build"}, "unexpected argument build"},
      {{"list", "extra"}, "unexpected argument extra"},
      {{"list", "--bogus"}, "unknown flag --bogus"},
      {{"list", "-v"}, "unknown flag -v"},
      {{"list", "--path"}, "--path: expected a value but got nothing"},
      {{"--path", "--verbose", "list"}, "--path: expected a value but got \"--verbose\""},
      {{"list", "--verbose=maybe"}, "--verbose: expected a boolean value but got \"maybe\""},
      {{"--", "list"}, "unexpected argument list"},
  };
  // Parsing stops at the first error, so "--path --verbose list" reports the flag and never
  // reaches the command. In "-- list" the word comes too late to be a command, which makes it an
  // unexpected argument.
  for (const Case& c : cases) {
    ParseOutcome out = ParseArgs(c.args);
    EXPECT_EQ(out.kind, ParseOutcome::Kind::kUsageError);
    EXPECT_EQ(out.error, c.error);
  }
}

TEST(ParserTest, UsageErrorShowsTheNamedCommandsHelp) {
  ParseOutcome out = ParseArgs({"list", "extra"});
  EXPECT_EQ(out.help, RenderHelp(TestGrammar(), TestGrammar().FindCommand("list")));
  // The word "extra" names no command, so the help falls back to the application's.
  out = ParseArgs({"extra"});
  EXPECT_EQ(out.help, RenderHelp(TestGrammar(), nullptr));
}

TEST(ParserTest, HelpAnywhereWinsAndSelectsTheNamedCommand) {
  // The unknown flag "--bogus" does not matter here, because help is looked for before flags are
  // checked.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"--bogus", "--help"}, {"--path", "list", "--help"}}) {
    ParseOutcome out = ParseArgs(args);
    EXPECT_EQ(out.kind, ParseOutcome::Kind::kHelp);
    EXPECT_EQ(out.command, "");  // "list" after --path is the flag's value
  }
  // Without the help flag, the stray "extra" would be a usage error.
  ParseOutcome out = ParseArgs({"list", "--help", "extra"});
  EXPECT_EQ(out.kind, ParseOutcome::Kind::kHelp);
  EXPECT_EQ(out.command, "list");
}

// The two tables are aligned separately: `--path="."` sets the flag column and `build` the command
// column.
TEST(ParserTest, ApplicationHelpLayout) {
  EXPECT_EQ(RenderHelp(TestGrammar(), nullptr),
            "Usage: tool <command>\n"
            "\n"
            "Does things\n"
            "\n"
            "Flags:\n"
            "  --help        Show context-sensitive help.\n"
            "  --path=\".\"    Where\n"
            "  --verbose     Talk more\n"
            "\n"
            "Commands:\n"
            "  build    Builds it\n"
            "  list     Lists it\n"
            "\n"
            "Run \"tool <command> --help\" for more information on a command.\n");
}

TEST(ParserTest, CommandHelpLayout) {
  std::string help = RenderHelp(TestGrammar(), TestGrammar().FindCommand("build"));
  // The text before the flags is compared exactly; the closing hint appears only in help without a
  // command.
  EXPECT_EQ(help.substr(0, help.find("Flags:")), "Usage: tool build\n\nBuilds it\n\n");
  EXPECT_EQ(help.find("for more information"), std::string::npos);
}

TEST(ParserTest, CommandArgumentsAreTheWordsAfterItButTheApplicationsFlags) {
  // This local grammar gains a command that takes arguments and has a string flag of its own;
  // other tests build theirs afresh.
  Grammar grammar = TestGrammar();
  grammar.commands.push_back(
      {"test", "Tests it", {{"tags", "Build tags", FlagKind::kString, ""}}, true, "[flags...]"});
  auto parse = [&grammar](std::vector<std::string> args) { return Parse(grammar, args, kEnv); };
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> arguments;
    std::string path;
  };
  // In the third row --path is given twice and the later "b" wins, while "list" stays an argument
  // because `test` was already named. In the fifth row "--" ends flag handling, so "--path" and
  // "d" are arguments and the default path remains.
  for (const Case& c : std::vector<Case>{
           {{"test"}, {}, "/cwd"},
           {{"test", "-run", "X", "-v"}, {"-run", "X", "-v"}, "/cwd"},
           {{"--path", "a", "test", "-run", "list", "--path=b"}, {"-run", "list"}, "/cwd/b"},
           {{"test", "--verbose", "-count", "2", "--path", "c"}, {"-count", "2"}, "/cwd/c"},
           {{"test", "--bench=.", "--", "--path", "d"}, {"--bench=.", "--", "--path", "d"}, "/cwd"},
           // The command's own flags are its own too.
           {{"test", "-v", "--tags", "x", "-run", "Y"}, {"-v", "-run", "Y"}, "/cwd"},
       }) {
    ParseOutcome out = parse(c.args);
    ASSERT_EQ(out.kind, ParseOutcome::Kind::kRun) << out.error;
    EXPECT_EQ(out.command, "test");
    EXPECT_EQ(out.arguments, c.arguments) << c.args.size();
    EXPECT_EQ(out.value("path"), c.path);
  }
  // Before the command word, and for a command without arguments, a word
  // that is no flag is still an error.
  EXPECT_EQ(parse({"-v", "test"}).error, "unknown flag -v");
  EXPECT_EQ(parse({"list", "-v"}).error, "unknown flag -v");
  EXPECT_NE(RenderHelp(grammar, grammar.FindCommand("test")).find("Usage: tool test [flags...]\n"), std::string::npos);
}

// The prefix "tool: error: " is 13 characters long, hence the 13 spaces; the blank line gets none,
// and the newline at the end is not doubled.
TEST(FormatErrorLineTest, IndentsFurtherLinesUnderTheMessage) {
  EXPECT_EQ(FormatErrorLine("tool", "broken"), "tool: error: broken\n");
  EXPECT_EQ(FormatErrorLine("tool", "first\nsecond\n\nfourth\n"),
            "tool: error: first\n"
            "             second\n"
            "\n"
            "             fourth\n");
}

}  // namespace
}  // namespace cmdline
