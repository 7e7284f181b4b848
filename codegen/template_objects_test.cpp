// The records as a template sees them: every operation of the vocabulary
// answers by name, fields stay out of reach, and mutators fail as Go's
// text/template fails on methods without results.
#include "codegen/template_objects.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/arena.h"
#include "codegen/registry_data.h"
#include "gotemplate/template.h"
#include "model/registry_constructor.h"

namespace quillon::codegen {
namespace {

using namespace model;

// Builds two class records in an arena, renders template text against them through a RegistryData,
// and hands output and failure back as one string, so a test compares a whole rendering at once.
// GoogleTest makes a fresh fixture for each test, so what one rendering leaves in the records
// cannot reach another test.
class TemplateMethodsTest : public testing::Test {
 protected:
  TemplateMethodsTest() {
    auto* player = arena_.New<RegistryClass>("godot.Node2D", "Hero");
    player->SetConstructor(arena_.New<RegistryConstructor>("Player", "NewPlayer"));
    // One named argument and one unnamed bool result, so the argument, parameter and result
    // renderers all have something to print.
    player->AddMethod(arena_.New<RegistryMethod>(
        "Player", "VMove", "", std::vector<const RegistryMethodParam*>{arena_.New<RegistryMethodParam>("dx", "float64")},
        std::vector<const RegistryMethodReturnValue*>{arena_.New<RegistryMethodReturnValue>("bool")}));
    // The two kinds differ on purpose: .Kind renders gdnative_kind, while the setter text carries
    // kind.
    player->AddProperty(arena_.New<RegistryProperty>(RegistryProperty::Fields{
        .name = "Speed", .kind = "gdnative.VariantTypeReal", .gdnative_kind = "gdnative.Real", .hint = "Range"}));
    // The quotes belong to the name and appear in the rendered text.
    player->AddSignal(arena_.New<RegistrySignal>("\"hit\"", "[]*gdnative.SignalArgument{}", ""));
    classes_["Player"] = player;
    // Has no base, alias, constructor or members, which covers the empty answers. It is added
    // after Player but expected first.
    classes_["Enemy"] = arena_.New<RegistryClass>("", "");
  }

  // Text written before an execution error is kept in front of "|ERR ", so an expectation that
  // starts with "|ERR " also proves that nothing was written.
  std::string Run(const std::string& text) {
    auto t = gotemplate::Template::Parse("t", text);
    if (!t.ok()) return "PARSE " + t.error().message();
    const RegistryData data("p", classes_);
    std::string out;
    base::Status status = (*t)->Execute(&out, gotemplate::Value::Borrowed(&data));
    return status.ok() ? out : out + "|ERR " + status.error().message();
  }

  // Holds the records classes_ points to; declared first, so it is destroyed last.
  base::Arena arena_;
  ClassTable classes_;
};

TEST_F(TemplateMethodsTest, ClassesRangeInNameOrderAndAnswerByName) {
  EXPECT_EQ(Run("{{range $n, $c := .Classes}}{{$n}}:{{$c.GetBase}}:{{$c.Alias}}:{{$c.HasConstructor}}:"
                "{{$c.Constructor}}:{{$c.HasDestructor}}:{{$c.GetConstructor}};{{end}}"),
            "Enemy:::false::false:;Player:godot.Node2D:Hero:true:NewPlayer:false:func NewPlayer() *Player;");
}

TEST_F(TemplateMethodsTest, MembersReachTheirRenderers) {
  EXPECT_EQ(Run("{{with .Classes.Player}}{{range .Methods}}{{.GodotName}} {{.GetParams}} {{.FunctionCallWithParams}} "
                "{{.NewVariantType}} {{.HasReturns}}{{range .Arguments}} {{.Name}}={{.Kind}}>{{.ConvertFunction}}"
                "{{end}}{{end}}{{end}}"),
            "_move dx float64 VMove(dx) NewVariantBool(gdnative.Bool(value)) true dx=float64>AsReal()");
  EXPECT_EQ(Run("{{range .Classes.Player.Methods}}{{.WrapsResultsInVector}}{{range .Arguments}} {{.HasConversion}} "
                "{{.ReadsByAccessor}} {{.NamesEngineClass}}{{end}}{{end}}"
                "{{range .Classes.Player.Properties}} {{.HasConversion}}{{end}}"),
            "false true true false true");
  // The second SetFunc call passes other arguments yet expects the first call's text: the first
  // call on a property settles its setter.
  EXPECT_EQ(Run("{{range .Classes.Player.Properties}}{{.Name}} {{.Kind}} {{.Hint}} {{.SetConvert}} "
                "{{.SetFunc \"Hero\" \"x\"}} {{.SetFunc \"other\" \"y\"}}{{end}}"),
            "Speed gdnative.Real Range property.AsReal() "
            "gdnative.NewGodotPropertySetter(\"Hero\", gdnative.VariantTypeReal, xInstances) "
            "gdnative.NewGodotPropertySetter(\"Hero\", gdnative.VariantTypeReal, xInstances)");
  // The brackets make the empty Defaults visible.
  EXPECT_EQ(Run("{{range .Classes.Player.Signals}}{{.Name}} {{.Args}} [{{.Defaults}}]{{end}}"),
            "\"hit\" []*gdnative.SignalArgument{} []");
}

TEST_F(TemplateMethodsTest, FieldsAreOutOfReachAndMutatorsCannotBeCalled) {
  // The error names the interface, as the class table holds interface values; list elements below
  // report their concrete type.
  EXPECT_EQ(Run("{{.Classes.Player.base}}"),
            "|ERR template: t:1:10: executing \"t\" at <.Classes.Player.base>: "
            "can't evaluate field base in type registry.Registrable");
  // Columns count from 0: the range action takes 33 bytes and the opening braces 2, so .name
  // stands at 35.
  EXPECT_EQ(Run("{{range .Classes.Player.Methods}}{{.name}}{{end}}"),
            "|ERR template: t:1:35: executing \"t\" at <.name>: can't evaluate field name in type *registry.registryMethod");
  // Unlike a field, the mutator's name is found; the call is refused for its lack of results.
  EXPECT_EQ(Run("{{.Classes.Player.AddSignal nil}}"),
            "|ERR template: t:1:10: executing \"t\" at <.Classes.Player.AddSignal>: "
            "function AddSignal has 0 return values; should be 1 or 2");
}

}  // namespace
}  // namespace quillon::codegen
