/*
 * Checks RegistryData both directly and through templates executed on it, with class records made
 * in an arena that outlives the data. The expected strings fix the class order, the names a
 * template may use and the Go type names it sees.
 */
#include "codegen/registry_data.h"

#include <gtest/gtest.h>

#include "base/arena.h"
#include "gotemplate/template.h"
#include "model/registry_class.h"

namespace quillon::codegen {
namespace {

using model::RegistryClass;

// An execution error comes back as "ERR " plus its message, so output and failures can be compared
// through the same string.
std::string Execute(const std::string& text, const RegistryData& data) {
  auto t = gotemplate::Template::Parse("t", text);
  EXPECT_TRUE(t.ok());
  std::string out;
  base::Status status = (*t)->Execute(&out, gotemplate::Value::Borrowed(&data));
  return status.ok() ? out : "ERR " + status.error().message();
}

TEST(RegistryDataTest, GDNativeInitNamesOneInitPerClassInTableOrder) {
  base::Arena arena;
  model::ClassTable classes;
  classes["Player"] = arena.New<RegistryClass>("", "");
  EXPECT_EQ(RegistryData("game", classes).GDNativeInit(), "gdnative.SetNativeScriptInit(nativeScriptInitPlayer)");
  // Enemy is added after Player but listed first, so the order is by name, not by insertion. A new
  // RegistryData is needed because the constructor collects the classes once.
  classes["Enemy"] = arena.New<RegistryClass>("", "");
  EXPECT_EQ(RegistryData("game", classes).GDNativeInit(),
            "gdnative.SetNativeScriptInit(nativeScriptInitEnemy, nativeScriptInitPlayer)");
}

TEST(RegistryDataTest, TemplateReachesPackageClassesAndInit) {
  base::Arena arena;
  model::ClassTable classes;
  classes["Player"] = arena.New<RegistryClass>("godot.Node2D", "");
  classes["Enemy"] = arena.New<RegistryClass>("", "");
  const RegistryData data("game", classes);
  // The range visits the classes in the same order as the init call; Enemy has an empty base, so
  // nothing stands between its "=" and ";".
  EXPECT_EQ(Execute("{{.Package}}|{{range $k, $v := .Classes}}{{$k}}={{$v.GetBase}};{{end}}|{{.GDNativeInit}}|"
                    "{{len .Classes}}",
                    data),
            "game|Enemy=;Player=godot.Node2D;|gdnative.SetNativeScriptInit(nativeScriptInitEnemy, "
            "nativeScriptInitPlayer)|2");
  EXPECT_EQ(Execute("{{printf \"%T\" .Classes}} {{printf \"%T\" .Classes.Player}}", data),
            "map[string]registry.Registrable *registry.registryClass");
  // An unbound name fails when the template is executed, not when it is parsed.
  EXPECT_EQ(Execute("{{.Nope}}", data),
            "ERR template: t:1:2: executing \"t\" at <.Nope>: can't evaluate field Nope in type generate.RegistryData");
}

}  // namespace
}  // namespace quillon::codegen
