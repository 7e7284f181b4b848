/*
 * Runs signal discovery on small Go sources held in strings and compares the found literals, their
 * recorded texts, the printed warnings and the owning class. Most tests go through Signals, which
 * scans for one class and joins the output transcript and the record dumps into one string. Only
 * Player and Enemy count as classes, so any other type name in a source stands for a type that is
 * no class. The last test skips the dumps and asks for the owner of each function directly.
 */
#include "scan/signals.h"

#include <gtest/gtest.h>

#include <set>

#include "scan/testing/naive_scan.h"
#include "scan/testing/scan_test_support.h"
#include "model/registry_dump.h"

namespace quillon::scan {
namespace {

// Takes the place of a class table, so ownership can be tested without registering structs. It
// answers false for Boss and hud, which the ownership tests rely on.
const IsClassName kPlayerAndEnemy = [](std::string_view name) { return name == "Player" || name == "Enemy"; };

// The transcript of LookupSignals for `class_name`, then one dump per line.
std::string Signals(const std::string& declarations, std::string_view class_name = "Player") {
  testing::Sources sources;
  const gosyntax::File* file = sources.Parse("a.go", "package p\n" + declarations);
  // Parse has already recorded a test failure here; the text only keeps the null file from being
  // dereferenced.
  if (file == nullptr) return "syntax error";
  base::Arena arena;
  testing::RecordingOutput out;
  std::string text;
  for (const model::RegistrySignal* signal :
       testing::LookupSignals(class_name, *file, kPlayerAndEnemy, arena, out)) {
    text += model::Dump(*signal) + "\n";
  }
  // The scan has finished before the first dump, so all warnings stand ahead of all records,
  // whichever literal they came from.
  return out.Transcript() + text;
}

// Positional elements, unknown keys and a quoted key leave the fields empty. In the slice case the
// outer type is a slice and the inner literal has no written type, so neither counts. A nested
// literal shows up twice: within the args text of "b", and as a record of its own after it, since
// the walk meets the outer literal first.
TEST(SignalsTest, LiteralsAndTheirTexts) {
  struct Case {
    std::string declarations, result;
  } cases[] = {
      {"var s = gdnative.Signal{Name: \"hit\", Args: []*gdnative.SignalArgument{}, DefaultArgs: "
       "[]*gdnative.Variant{}}\n",
       "signal name=\"hit\" args=[]*gdnative.SignalArgument{} defaults=[]*gdnative.Variant{}\n"},
      {"func f() { _ = &gdnative.Signal{Name: `died`} }\n", "signal name=`died` args= defaults=\n"},
      {"var s = gdnative.Signal{}\n", "signal name= args= defaults=\n"},
      {"var s = gdnative.Signal{\"hit\"}\n", "signal name= args= defaults=\n"},
      {"var s = gdnative.Signal{Name: \"a\", Name: \"b\"}\n", "signal name=\"b\" args= defaults=\n"},
      {"var s = gdnative.Signal{name: \"a\", Arguments: x}\n", "signal name= args= defaults=\n"},
      {"var s = gdnative.Signal{Name: hitName}\n", "signal name=hitName args= defaults=\n"},
      {"var s = gdnative.Signal{Name: \"on\" + \"hit\"}\n", "signal name=\"on\" + \"hit\" args= defaults=\n"},
      {"var s = gdnative.Signal{\"Name\": \"x\"}\n", "signal name= args= defaults=\n"},  // key not an identifier
      {"var s = gdnative.Signal{Name: \"hit\", Args: []*gdnative.SignalArgument{\n"
       "\tgdnative.NewSignalArgument(\"damage\", gdnative.VariantTypeInt), // how much\n"
       "\t/* and */ gdnative.NewSignalArgument(\"from\",\n\t\tgdnative.VariantTypeObject),\n}}\n",
       "signal name=\"hit\" args=[]*gdnative.SignalArgument{gdnative.NewSignalArgument(\"damage\", "
       "gdnative.VariantTypeInt), gdnative.NewSignalArgument(\"from\", gdnative.VariantTypeObject)} defaults=\n"},
      {"var s = []gdnative.Signal{{Name: \"hit\"}}\n", ""},
      {"var s = sig.Signal{Name: \"hit\"}\n", ""},
      {"var s = gdnative.Signals{Name: \"hit\"}\n", ""},
      {"var a, b = gdnative.Signal{Name: \"a\"}, gdnative.Signal{Name: \"b\", Args: gdnative.Signal{Name: \"c\"}}\n",
       "signal name=\"a\" args= defaults=\n"
       "signal name=\"b\" args=gdnative.Signal{Name: \"c\"} defaults=\n"
       "signal name=\"c\" args= defaults=\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Signals(c.declarations), c.result) << c.declarations;
}

// White space, a comment or a line break splits gdnative from Signal in these sources, so a text
// search for the two joined would miss them.
TEST(SignalsTest, EveryDeclarationThatCanHoldALiteralIsWalked) {
  // Only declarations whose text holds the word Signal are walked; the word
  // may stand apart from its qualifier, and elsewhere only in comments.
  EXPECT_EQ(Signals("var a = gdnative . Signal{Name: \"a\"}\n"
                    "// Signal, in a comment only\n"
                    "func f() {}\n"
                    "var b = gdnative./* sig */Signal{Name: \"b\"}\n"
                    "func g() {}\n"
                    "func h() { _ = gdnative.\n\tSignal{Name: \"c\"} }\n"),
            "signal name=\"a\" args= defaults=\n"
            "signal name=\"b\" args= defaults=\n"
            "signal name=\"c\" args= defaults=\n");
  // The word follows the start of the last declaration, whose stretch runs to the end of the text,
  // so f is walked and must still yield nothing.
  EXPECT_EQ(Signals("func f() {}\n// not a gdnative.Signal{}\n"), "");
}

// The warning shows the name read so far: with Args ahead of Name it is still empty, hence the two
// spaces after "signal", though the record ends up with "hit". A literal in parentheses is no
// composite literal either, and warnings follow the order of the elements, here DefaultArgs first.
TEST(SignalsTest, ArgumentsThatAreNoLiteralWarn) {
  struct Case {
    std::string literal, result;
  } cases[] = {
      {"gdnative.Signal{Name: \"hit\", Args: myArgs}",
       "out:WARNING: arguments on signal \"hit\" has the wrong type, it should be *ast.CompositeLit, arguments will be "
       "ignored\n"
       "signal name=\"hit\" args=[]*gdnative.SignalArgument{} defaults=\n"},
      {"gdnative.Signal{Args: makeArgs(), Name: \"hit\"}",
       "out:WARNING: arguments on signal  has the wrong type, it should be *ast.CompositeLit, arguments will be "
       "ignored\n"
       "signal name=\"hit\" args=[]*gdnative.SignalArgument{} defaults=\n"},
      {"gdnative.Signal{Name: \"hit\", DefaultArgs: &x, Args: ([]*gdnative.SignalArgument{})}",
       "out:WARNING: default arguments on signal \"hit\" has the wrong type, it should be *ast.CompositeLit, "
       "arguments will be ignored\n"
       "out:WARNING: arguments on signal \"hit\" has the wrong type, it should be *ast.CompositeLit, arguments will be "
       "ignored\n"
       "signal name=\"hit\" args=[]*gdnative.SignalArgument{} defaults=[]*gdnative.Variant{}\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Signals("var s = " + c.literal + "\n"), c.result) << c.literal;
}

// A literal without an owner is expected in both lists. The one inside the closure still stands in
// the body of Enemy's method, so it belongs to Enemy.
TEST(SignalsTest, LiteralsInAClassesOwnFunctionsBelongToItAlone) {
  const std::string source =
      "var shared = gdnative.Signal{Name: \"paused\"}\n"
      "func helper() { _ = gdnative.Signal{Name: \"helper\"} }\n"
      "func (p *Player) Fire() { _ = gdnative.Signal{Name: \"fired\"} }\n"
      "func (e Enemy) fire() { f := func() { _ = gdnative.Signal{Name: \"enemy\"} }; f() }\n"
      "func (h *hud) Show() { _ = gdnative.Signal{Name: \"hud\"} }\n"
      "// godot::constructor(Enemy)\nfunc NewEnemy() *Enemy { _ = gdnative.Signal{Name: \"spawned\"}; return nil }\n"
      "// godot::destructor(Player)\nfunc DestroyPlayer() { _ = gdnative.Signal{Name: \"freed\"} }\n"
      "// godot::constructor(Boss)\nfunc NewBoss() { _ = gdnative.Signal{Name: \"boss\"} }\n"
      "// godot::constructor((Enemy))\nfunc Odd() { _ = gdnative.Signal{Name: \"odd\"} }\n"
      "var last = gdnative.Signal{Name: \"last\"}\n";
  // Cuts out what stands between "name=" and the next space, so names in the source must hold no
  // space. For the first record the tag is at 7 and the space at 20, which leaves 20 - 7 - 5 = 8
  // characters: "paused" with its quotes.
  auto names = [&](std::string_view class_name) {
    std::string text = Signals(source, class_name);
    std::string names;
    for (size_t at = 0; (at = text.find("name=", at)) != std::string::npos; at += 5) {
      names += text.substr(at + 5, text.find(' ', at) - at - 5) + " ";
    }
    return names;
  };
  // Boss is no class, hud neither, and an unreadable annotation names none.
  EXPECT_EQ(names("Player"), "\"paused\" \"helper\" \"fired\" \"hud\" \"freed\" \"boss\" \"odd\" \"last\" ");
  EXPECT_EQ(names("Enemy"), "\"paused\" \"helper\" \"enemy\" \"hud\" \"spawned\" \"boss\" \"odd\" \"last\" ");
}

// A has a receiver that is a class, so its annotation for Enemy is not consulted. B has no
// receiver: Boss is passed over as no class, and Enemy wins over Player because it comes first in
// the comments. C has neither a class as receiver nor an annotation, which gives the empty owner.
TEST(SignalsTest, OwnerPrefersTheReceiverThenTheFirstAnnotationNamingAClass) {
  testing::Sources sources;
  const gosyntax::File* file = sources.Parse("a.go",
                                             "package p\n"
                                             "// godot::constructor(Enemy)\nfunc (p *Player) A() {}\n"
                                             "// godot::destructor(Boss)\n// godot::destructor(Enemy)\n"
                                             "// godot::constructor(Player)\nfunc B() {}\n"
                                             "func (b Boss) C() {}\n");
  ASSERT_NE(file, nullptr);
  std::vector<std::string> owners;
  for (const gosyntax::Decl* decl : file->Decls) {
    // The source declares functions only; for another kind of declaration As would give null and
    // this dereference would fail.
    owners.push_back(testing::SignalOwner(*gosyntax::As<gosyntax::FuncDecl>(decl), kPlayerAndEnemy));
  }
  EXPECT_EQ(owners, (std::vector<std::string>{"Player", "Enemy", ""}));
}

}  // namespace
}  // namespace quillon::scan
