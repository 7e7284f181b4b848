/*
 * Tests the template's data object twice over: by calling GDNativeInit directly, and by running
 * small templates that reach the same methods by name. Class tables are filled by hand with arena
 * records.
 */
#include "cmd/quillc/registry_data.h"

#include <gtest/gtest.h>

#include "base/arena.h"
#include "model/registry_class.h"
#include "gotemplate/template.h"

namespace quillc {
namespace {

using gdnative::registry::registryClass;

// Returns a failed execution as "ERR " plus its message, so a comparison with the expected text
// also shows the cause.
std::string Execute(const std::string& text, const RegistryData& data) {
  auto t = gotemplate::Template::Parse("t", text);
  EXPECT_TRUE(t.ok());
  std::string out;
  // The value borrows the data object, which therefore has to stay alive until execution ends.
  base::Status status = (*t)->Execute(&out, gotemplate::Value::Borrowed(&data));
  return status.ok() ? out : "ERR " + status.error().message();
}

TEST(RegistryDataTest, GDNativeInitNamesOneInitPerClassInTableOrder) {
  base::Arena arena;
  gdnative::ast::ClassTable classes;
  classes["Player"] = arena.New<registryClass>("", "");
  EXPECT_EQ(RegistryData("game", classes).GDNativeInit(), "gdnative.SetNativeScriptInit(nativeScriptInitPlayer)");
  // Enemy is added after Player but expected before it, since the table orders classes by name.
  classes["Enemy"] = arena.New<registryClass>("", "");
  EXPECT_EQ(RegistryData("game", classes).GDNativeInit(),
            "gdnative.SetNativeScriptInit(nativeScriptInitEnemy, nativeScriptInitPlayer)");
}

// Covers each bound name, and also that range and len work on the class table and that GetBase can
// be called on its records.
TEST(RegistryDataTest, TemplateReachesPackageClassesAndInit) {
  base::Arena arena;
  gdnative::ast::ClassTable classes;
  classes["Player"] = arena.New<registryClass>("godot.Node2D", "");
  classes["Enemy"] = arena.New<registryClass>("", "");
  const RegistryData data("game", classes);
  EXPECT_EQ(Execute("{{.Package}}|{{range $k, $v := .Classes}}{{$k}}={{$v.GetBase}};{{end}}|{{.GDNativeInit}}|"
                    "{{len .Classes}}",
                    data),
            "game|Enemy=;Player=godot.Node2D;|gdnative.SetNativeScriptInit(nativeScriptInitEnemy, "
            "nativeScriptInitPlayer)|2");
}

}  // namespace
}  // namespace quillc
