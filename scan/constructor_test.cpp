/*
 * Checks the constructor scan for one class, Player, with small pieces of Go source.
 * PlayerConstructor parses each piece, runs the lookup on it and flattens printed text, record or
 * fault into one string, so a single comparison covers all three. The first test varies the
 * annotation above a fixed, valid function; the second varies the order of functions; the third
 * varies the function's shape under a fixed, valid annotation.
 */
#include "scan/constructor.h"

#include <gtest/gtest.h>

#include "scan/testing/naive_scan.h"
#include "scan/testing/scan_test_support.h"
#include "model/registry_dump.h"

namespace quillon::scan {
namespace {

// What LookupInstanceCreateFunc finds for Player: the transcript of what it
// printed, then the record's dump, "none", or the fault.
std::string PlayerConstructor(const std::string& declarations) {
  // Sources and arena both stay in scope until the result is turned into text, because the file
  // and the record found are held only as pointers.
  testing::Sources sources;
  const gosyntax::File* file = sources.Parse("a.go", "package p\n" + declarations);
  // No case expects this text, so a typo in a case's Go source fails the test instead of passing
  // as "none".
  if (file == nullptr) return "syntax error";
  base::Arena arena;
  testing::RecordingOutput out;
  FatalOr<const model::RegistryConstructor*> found = testing::LookupInstanceCreateFunc("Player", *file, arena, out);
  // Taken before the fault check so that text printed ahead of a fault is kept as well. Nothing
  // separates it from what follows: a message and then no constructor reads "...many
  // parenthesisnone".
  std::string result = out.Transcript();
  if (!found.ok()) return result + testing::Describe(found.error());
  // A successful lookup can still hold a null pointer, which means that no function is annotated
  // for Player.
  return result + (*found ? model::Dump(**found) : "none");
}

// The keyword matches in any case but the class name only exactly. Blanks may stand before the
// opening parenthesis or at the end of the line, not inside the parentheses. An extra parenthesis
// is reported on standard output and the scan goes on: in the last case the Enemy line is printed
// and the Player line below it still gives the record.
TEST(ConstructorTest, AnnotationGrammar) {
  // Valid as a constructor, so the annotation alone decides between the record and "none".
  const std::string body = "func NewPlayer() *Player { return nil }\n";
  const std::string found = "constructor class=Player func=NewPlayer";
  struct Case {
    std::string doc, result;
  } cases[] = {
      {"// godot::constructor(Player)\n", found},
      {"// GODOT::Constructor(Player)\n", found},
      {"// godot::constructor (Player)\n", found},
      {"//godot::constructor(Player)  \n", found},
      {"// makes one\n//\n// godot::constructor(Player)\n", found},
      {"// godot::constructor(player)\n", "none"},
      {"// godot::constructor( Player )\n", "none"},
      {"// godot::constructor Player\n", "none"},
      {"// godot::constructor(Player) for players\n", "none"},
      {"// godot::constructor()\n", "none"},
      {"/* godot::constructor(Player) */\n", "none"},
      {"// godot::constructor(Pla/yer)\n", found},  // slashes go before anything else
      {"// godot::constructor((Player))\n",
       "out:could not parse constructor comment godot::constructor((Player)), many parenthesis" + std::string("none")},
      {"// godot::constructor(Player))\n",
       "out:could not parse constructor comment godot::constructor(Player)), many parenthesis" + std::string("none")},
      {"// godot::constructor((Enemy)\n// godot::constructor(Player)\n",
       "out:could not parse constructor comment godot::constructor((Enemy), many parenthesis" + found},
  };
  // Each doc ends in a line break; without it a "//" comment would swallow the function that
  // follows.
  for (const Case& c : cases) EXPECT_EQ(PlayerConstructor(c.doc + body), c.result) << c.doc;
}

// In the first source, B comes with an unreadable annotation and takes a parameter. Reading on
// past A would show up as a printed message or as a fault, so the bare record for A proves that
// the scan stopped there.
TEST(ConstructorTest, FirstAnnotatedFunctionWinsAndLaterOnesAreNotRead) {
  EXPECT_EQ(PlayerConstructor("// godot::constructor(Player)\nfunc A() *Player { return nil }\n"
                              "// godot::constructor((Player))\n"
                              "// godot::constructor(Player)\nfunc B(x int) *Player { return nil }\n"),
            "constructor class=Player func=A");
  // Neither an annotation for another class nor a fitting function name is enough: NewPlayer has
  // no annotation of its own and is not picked.
  EXPECT_EQ(PlayerConstructor("// godot::constructor(Enemy)\nfunc NewEnemy() *Enemy { return nil }\n"
                              "func NewPlayer() *Player { return nil }\n"),
            "none");
}

// Each faulty function breaks one rule only, so these cases do not settle which fault wins when
// several apply. Counts go by name, not by declaration: "a, b int, c string" is 3 parameters and
// "(a, b *Player)" is 2 results.
TEST(ConstructorTest, ShapeFaultsGoToStandardErrorWithStatus2) {
  // An empty message marks a function that is accepted.
  struct Case {
    std::string function, message;
  } cases[] = {
      {"func (p *Player) Make() *Player", "Make is a method of Player type it can not be used as constructor"},
      {"func (p Enemy) Make() *Player", "Make is a method of Enemy type it can not be used as constructor"},
      {"func (p *g.T) Make() *Player", "Make is a method of g.T type it can not be used as constructor"},
      {"func (p []T) Make() *Player", "Make is a method of UnknownType type it can not be used as constructor"},
      {"func NewPlayer(name string) *Player", "constructors of Player values take no params but NewPlayer takes 1"},
      {"func NewPlayer(a, b int, c string) *Player",
       "constructors of Player values take no params but NewPlayer takes 3"},
      {"func NewPlayer()",
       "constructors of Player values have to return a pointer to *Player but NewPlayer return nothing"},
      {"func NewPlayer() ()",
       "constructors of Player values have to return a pointer to *Player but NewPlayer return nothing"},
      {"func NewPlayer() (p *Player, err error)",
       "constructors of Player values must return exactly one value but NewPlayer returns 2"},
      {"func NewPlayer() (a, b *Player)",
       "constructors of Player values must return exactly one value but NewPlayer returns 2"},
      {"func NewPlayer() Player",
       "constructors of Player values must return a pointer to *Player but NewPlayer returns Player"},
      {"func NewPlayer() game.Player",
       "constructors of Player values must return a pointer to *Player but NewPlayer returns game.Player"},
      {"func NewPlayer() []Player",
       "constructors of Player values must return a pointer to *Player but NewPlayer returns []Player"},
      {"func NewPlayer() *Enemy",
       "constructors of Player values must return a pointer to *Player but NewPlayer returns a pointer to Enemy "
       "instead"},
      {"func NewPlayer() *game.Player",
       "constructors of Player values must return a pointer to *Player but NewPlayer returns a pointer to game.Player "
       "instead"},
      {"func NewPlayer() (p *Player)", ""},  // one named result is fine
  };
  for (const Case& c : cases) {
    std::string expected =
        c.message.empty() ? "constructor class=Player func=NewPlayer" : "constructor: " + c.message;
    // One body serves all signatures, as panic needs no return statement to match the result list.
    EXPECT_EQ(PlayerConstructor("// godot::constructor(Player)\n" + c.function + " { panic(0) }\n"), expected)
        << c.function;
  }
}

}  // namespace
}  // namespace quillon::scan
