/*
 * Checks the Go text a method record renders, its engine-side name and its handling of null
 * entries. The fixture's helper builds records in an arena for the table-driven cases, while other
 * cases build a method directly, with an alias or with null pointers that the helper cannot
 * express.
 */
#include "model/registry_method.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/arena.h"

namespace quillon::model {
namespace {

// GoogleTest makes a new fixture for each test, so the arena and the methods handed out by Method
// last until that test ends.
class RegistryMethodTest : public testing::Test {
 protected:
  // A method of Player with (name, kind) parameters and result kinds.
  const RegistryMethod* Method(std::string name, std::vector<std::pair<std::string, std::string>> params,
                               std::vector<std::string> results) {
    std::vector<const RegistryMethodParam*> param_records;
    for (auto& [param, kind] : params) param_records.push_back(arena_.New<RegistryMethodParam>(param, kind));
    std::vector<const RegistryMethodReturnValue*> result_records;
    for (auto& kind : results) result_records.push_back(arena_.New<RegistryMethodReturnValue>(kind));
    return arena_.New<RegistryMethod>("Player", std::move(name), "", std::move(param_records),
                                      std::move(result_records));
  }

  base::Arena arena_;
};

TEST_F(RegistryMethodTest, RendersParamsResultsAndCall) {
  struct Case {
    const RegistryMethod* method;
    const char* params;
    const char* results;
    const char* call;
  } cases[] = {
      {Method("Ready", {}, {}), "", "", "Ready()"},
      {Method("Move", {{"dx", "gdnative.Real"}, {"dy", "gdnative.Real"}}, {}), "dx gdnative.Real, dy gdnative.Real",
       "", "Move(dx, dy)"},
      {Method("Split", {{"s", "string"}}, {"string", "error"}), "s string", "string, error", "Split(s)"},
      {Method("Any", {}, {"gdnative.Variant"}), "", "gdnative.Variant", "Any()"},
  };
  for (const Case& c : cases) {
    // Names the method in a failure message, since all rows share the same three expectations.
    SCOPED_TRACE(c.method->GetName());
    EXPECT_EQ(c.method->GetParams(), c.params);
    EXPECT_EQ(c.method->GetReturnValues(), c.results);
    EXPECT_EQ(c.method->FunctionCallWithParams(), c.call);
  }
}

TEST_F(RegistryMethodTest, AccessorsAndReturns) {
  EXPECT_FALSE(Method("Ready", {}, {})->HasReturns());
  EXPECT_TRUE(Method("Len", {}, {"int"})->HasReturns());
  EXPECT_TRUE(Method("Split", {}, {"string", "error"})->HasReturns());

  RegistryMethod method("Player", "VReady", "ready", {}, {});
  EXPECT_EQ(method.GetName(), "VReady");
  EXPECT_EQ(method.Alias(), "ready");
  // The alias is "ready", yet the expected name has the underscore, so the alias is not simply
  // handed back.
  EXPECT_EQ(method.GodotName(), "_ready");
  EXPECT_EQ(method.class_name(), "Player");
}

TEST_F(RegistryMethodTest, AbsentParamsAndResultsAreDropped) {
  RegistryMethodParam a("a", "int"), b("b", "string");
  RegistryMethodReturnValue result("bool");
  // The parameters and the result are locals declared before the method, so they outlive the
  // pointers it holds.
  RegistryMethod method("Player", "Do", "", {&a, nullptr, &b}, {nullptr, &result, nullptr});
  EXPECT_EQ(method.Arguments().size(), 2u);
  EXPECT_EQ(method.FunctionCallWithParams(), "Do(a, b)");
  EXPECT_EQ(method.GetReturnValues(), "bool");
  // The typed wrapper is chosen for exactly one result, so this also shows that the two nulls do
  // not count.
  EXPECT_EQ(method.NewVariantType(), "NewVariantBool(gdnative.Bool(value))");
  // A list holding nothing but null counts as no results.
  EXPECT_FALSE(RegistryMethod("Player", "Do", "", {}, {nullptr}).HasReturns());
}

}  // namespace
}  // namespace quillon::model
