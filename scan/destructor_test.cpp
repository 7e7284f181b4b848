/*
 * Runs the destructor scan for Player over small Go sources and compares the outcome as text. The
 * cases cover which annotation is picked, the rules on the function's shape, and where an
 * unreadable annotation stops the scan.
 */
#include "scan/destructor.h"

#include <gtest/gtest.h>

#include "scan/testing/naive_scan.h"
#include "scan/testing/scan_test_support.h"
#include "model/registry_dump.h"

namespace quillon::scan {
namespace {

// The result is the whole outcome: the described fault, the record's dump or "none". The lookup
// takes no output object, so there is no transcript in front.
std::string PlayerDestructor(const std::string& declarations) {
  testing::Sources sources;
  const gosyntax::File* file = sources.Parse("a.go", "package p\n" + declarations);
  if (file == nullptr) return "syntax error";
  base::Arena arena;
  FatalOr<const model::RegistryDestructor*> found = testing::LookupInstanceDestroyFunc("Player", *file, arena);
  if (!found.ok()) return testing::Describe(found.error());
  // Null without a fault means that the scan reached the end and met no annotation for Player.
  return *found ? model::Dump(**found) : "none";
}

// In the case with two Player annotations, Again takes a parameter and would be refused if it were
// validated, so the plain record shows that only the first one is looked at. The shape cases each
// break a single rule.
TEST(DestructorTest, AnnotationsAndShapes) {
  const std::string found = "destructor class=Player func=DestroyPlayer";
  // Annotation and function are written out together, since both vary from case to case.
  struct Case {
    std::string declarations, result;
  } cases[] = {
      {"// godot::destructor(Player)\nfunc DestroyPlayer() {}\n", found},
      {"// Godot::DESTRUCTOR (Player)\nfunc DestroyPlayer() {}\n", found},
      {"// godot::destructor( Player )\nfunc DestroyPlayer() {}\n", "none"},
      {"// godot::destructor(Enemy)\nfunc DestroyEnemy() {}\n", "none"},
      {"// godot::destructor(Player)\nfunc DestroyPlayer() {}\n// godot::destructor(Player)\nfunc Again(x int) {}\n",
       found},
      {"// godot::destructor(Player)\nfunc DestroyPlayer(p *Player) {}\n",
       "destructor: could not validate destructor: destructors of Player values take no params but DestroyPlayer "
       "takes 1"},
      {"// godot::destructor(Player)\nfunc DestroyPlayer() error { return nil }\n",
       "destructor: could not validate destructor: destructors of Player values must return nothing but "
       "DestroyPlayer returns 1"},
      {"// godot::destructor(Player)\nfunc (p *Player) Free() {}\n",
       "destructor: could not validate destructor: Free is a method of Player type it can not be used as destructor"},
      {"// godot::destructor((Player))\nfunc DestroyPlayer() {}\n",
       "unreadable destructor: could not parse destructor comment godot::destructor((Player)), many parenthesis"},
      // An unreadable annotation is a fault for any class that reaches it,
      // whichever class it names...
      {"// godot::destructor((Enemy))\nfunc DestroyEnemy() {}\n",
       "unreadable destructor: could not parse destructor comment godot::destructor((Enemy)), many parenthesis"},
      // ...but the scan stops at the class's own annotation before it.
      {"// godot::destructor(Player)\nfunc DestroyPlayer() {}\n// godot::destructor((Enemy))\nfunc D() {}\n", found},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerDestructor(c.declarations), c.result) << c.declarations;
}

}  // namespace
}  // namespace quillon::scan
