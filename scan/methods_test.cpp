/*
 * Checks method discovery on parsed Go sources. PlayerMethods joins the dumps of the methods found
 * for Player, so one expected string fixes selection, order and contents together. The tests cover
 * which methods are picked, how signatures are recorded and when an init function is refused; the
 * last one calls ReceiverTypeName directly on each declaration.
 */
#include "scan/methods.h"

#include <gtest/gtest.h>

#include "scan/testing/naive_scan.h"
#include "scan/testing/scan_test_support.h"
#include "model/registry_dump.h"

namespace quillon::scan {
namespace {

// The dumps of the methods LookupMethods finds for Player, one per line, or
// the fault.
std::string PlayerMethods(const std::string& declarations) {
  testing::Sources sources;
  const gosyntax::File* file = sources.Parse("a.go", "package p\n" + declarations);
  if (file == nullptr) return "syntax error";
  base::Arena arena;
  FatalOr<std::vector<const model::RegistryMethod*>> methods = testing::LookupMethods("Player", *file, arena);
  // A fault replaces the whole list, including methods declared before the function that caused
  // it.
  if (!methods.ok()) return testing::Describe(methods.error());
  std::string text;
  // Each dump ends in a line break, so finding no methods gives an empty string and not "none".
  for (const model::RegistryMethod* method : *methods) text += model::Dump(*method) + "\n";
  return text;
}

// The receiver may be Player or *Player, named or not; any other form belongs to no class, and
// "player" is a different name. An alias is recorded beside the method's name and does not replace
// it: jump exported as Jump keeps name=jump. The last case shows that methods keep source order, B
// before A, and are not sorted.
TEST(MethodsTest, SelectsExportedOrAnnotatedMethodsOfTheClass) {
  struct Case {
    std::string declarations, methods;
  } cases[] = {
      {"func (p *Player) Jump() {}\n", "method class=Player name=Jump alias= params=() results=()\n"},
      {"func (p Player) Jump() {}\n", "method class=Player name=Jump alias= params=() results=()\n"},
      {"func (Player) Jump() {}\n", "method class=Player name=Jump alias= params=() results=()\n"},
      {"func (p *Player) jump() {}\n", ""},
      {"// godot::export\nfunc (p *Player) jump() {}\n", "method class=Player name=jump alias= params=() results=()\n"},
      {"// godot::export as Jump\nfunc (p *Player) jump() {}\n",
       "method class=Player name=jump alias=Jump params=() results=()\n"},
      {"// godot::export as leap\nfunc (p *Player) Jump() {}\n",
       "method class=Player name=Jump alias=leap params=() results=()\n"},
      {"// Godot::Export\nfunc (p *Player) jump() {}\n", ""},
      {"func (p *player) Jump() {}\nfunc (e *Enemy) Jump() {}\n", ""},
      {"func Jump() {}\n", ""},
      {"func (p **Player) Jump() {}\n", ""},
      {"func (p *(Player)) Jump() {}\n", ""},     // pointer to a parenthesised name: passed over
      {"func (p *game.Player) Jump() {}\n", ""},  // pointer to a qualified name: passed over
      {"func (p (Player)) Jump() {}\n", ""},
      {"func (p *Player[T]) Jump() {}\n", ""},
      {"func (p *Player) \u00c4ndern() {}\n", "method class=Player name=\u00c4ndern alias= params=() results=()\n"},
      {"func (p *Player) B() {}\nfunc (p *Player) A() {}\n",
       "method class=Player name=B alias= params=() results=()\n"
       "method class=Player name=A alias= params=() results=()\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerMethods(c.declarations), c.methods) << c.declarations;
}

// "dx, dy" gives two parameters, while the results "x, y float32" give one. An unnamed parameter
// is dropped, but unnamed results are kept. An empty interface is dropped as a variadic parameter,
// becomes gdnative.Variant as a result, and gdnative.Pointer in the parenthesised and pointer
// parameters of the last case.
TEST(MethodsTest, ParametersByNameResultsByDeclaration) {
  struct Case {
    std::string signature, dump;
  } cases[] = {
      {"Move(dx, dy gdnative.Real)", "params=(dx gdnative.Real, dy gdnative.Real) results=()"},
      {"Log(msg string, args ...interface{})", "params=(msg string) results=()"},
      {"Hit(int)", "params=() results=()"},
      {"Run(f func(), n int, c chan int)", "params=(n int) results=()"},
      {"Split() (string, error)", "params=() results=(string, error)"},
      {"Pos() (x, y float32)", "params=() results=(float32)"},
      {"Any() interface{}", "params=() results=(gdnative.Variant)"},
      {"Get() (m map[string]int, err error)", "params=() results=(MapType[string]int, error)"},
      {"Set(v *interface{}, w (interface{}))", "params=(v *gdnative.Pointer, w gdnative.Pointer) results=()"},
  };
  for (const Case& c : cases) {
    // The text before the first parenthesis: "Move(dx, dy gdnative.Real)" gives "Move". The
    // signatures must therefore begin with the method's name, and with a capital, as no export
    // annotation is added.
    std::string name = c.signature.substr(0, c.signature.find('('));
    EXPECT_EQ(PlayerMethods("func (p *Player) " + c.signature + " {}\n"),
              "method class=Player name=" + name + " alias= " + c.dump + "\n")
        << c.signature;
  }
}

// The function's name alone decides. A receiver does not excuse it, not even that of another
// class, and a good Player method in front does not help.
TEST(MethodsTest, AnyInitFunctionIsAFault) {
  const std::string fault = "init: " + std::string(kInitFunctionMessage);
  for (const char* declarations : {
           "func init() {}\n",
           "func (p *Player) Jump() {}\nfunc init() {}\n",
           "func (e *Enemy) init() {}\n",
           "func (p *Player) init() {}\n",
       }) {
    EXPECT_EQ(PlayerMethods(declarations), fault) << declarations;
  }
  // A variable named init is no function, and Init differs in case, so neither is a fault.
  EXPECT_EQ(PlayerMethods("var init = 1\nfunc (p *Player) Init() {}\n"),
            "method class=Player name=Init alias= params=() results=()\n");
}

// C has no receiver and D's is a qualified name; both give "".
TEST(MethodsTest, ReceiverTypeName) {
  testing::Sources sources;
  const gosyntax::File* file = sources.Parse(
      "a.go", "package p\nfunc (p *Player) A() {}\nfunc (Enemy) B() {}\nfunc C() {}\nfunc (p *x.T) D() {}\n");
  ASSERT_NE(file, nullptr);
  std::vector<std::string_view> names;
  // Keep this source to functions only: the cast gives null for other declarations, and
  // ReceiverTypeName dereferences its argument unchecked.
  for (const gosyntax::Decl* decl : file->Decls)
    names.push_back(ReceiverTypeName(gosyntax::As<gosyntax::FuncDecl>(decl)));
  EXPECT_EQ(names, (std::vector<std::string_view>{"Player", "Enemy", "", ""}));
}

}  // namespace
}  // namespace quillon::scan
