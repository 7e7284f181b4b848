#ifndef QUILLON_CMD_GODOTGEN_GO_PACKAGE_H_
#define QUILLON_CMD_GODOTGEN_GO_PACKAGE_H_

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "cmd/godotgen/api_dump.h"
#include "gotemplate/bind.h"

// The Go package `godot` as the template writes it, made from the engine's
// API description: every name resolved (see naming.h), every signature and
// call written out. The records are template objects; their operations are
// the template's whole vocabulary.
namespace godotgen {

// A named value: a constant, an enumeration value, a signal's name.
class GoConst final : public gotemplate::BoundObject<GoConst> {
 public:
  static constexpr std::string_view kTypeName = "*godotgen.GoConst";
  static const gotemplate::MethodTable& TemplateMethods();
  GoConst(std::string name, std::string engine_name, std::string value)
      : name_(std::move(name)), engine_name_(std::move(engine_name)), value_(std::move(value)) {}
  const std::string& Name() const { return name_; }
  const std::string& EngineName() const { return engine_name_; }
  // The Go literal: 13, -1, "ready".
  const std::string& Value() const { return value_; }

 private:
  std::string name_, engine_name_, value_;
};

// An enumeration: a named integer type and its values.
class GoEnum final : public gotemplate::BoundObject<GoEnum> {
 public:
  static constexpr std::string_view kTypeName = "*godotgen.GoEnum";
  static const gotemplate::MethodTable& TemplateMethods();
  const std::string& Name() const { return name_; }
  // "Node::PauseMode", or "Error" for one of the global scope.
  const std::string& EngineName() const { return engine_name_; }
  std::vector<const GoConst*> Values() const;

  std::string name_, engine_name_;
  std::vector<GoConst> values_;
};

class GoParam final : public gotemplate::BoundObject<GoParam> {
 public:
  static constexpr std::string_view kTypeName = "*godotgen.GoParam";
  static const gotemplate::MethodTable& TemplateMethods();
  const std::string& Name() const { return name_; }
  const std::string& Type() const { return type_; }

  std::string name_, type_;
};

// A method of a class: its Go signature and the one call that implements it.
class GoMethod final : public gotemplate::BoundObject<GoMethod> {
 public:
  static constexpr std::string_view kTypeName = "*godotgen.GoMethod";
  static const gotemplate::MethodTable& TemplateMethods();
  const std::string& Name() const { return name_; }
  const std::string& EngineName() const { return engine_name_; }
  std::vector<const GoParam*> Params() const;
  // "node NodeClass, legibleUniqueName bool"
  std::string ParamList() const;
  // The Go result type, or "" for none.
  const std::string& Result() const { return result_; }
  // The method bind's variable, or "" for a method called otherwise.
  const std::string& BindVar() const { return bind_var_; }
  // The expression that performs the call and gives the result.
  const std::string& Call() const { return call_; }
  // The doc comment's lines after the first, without "// ".
  std::vector<std::string> Notes() const { return notes_; }
  // The receiver and the object parameters: the Go values that hold the
  // engine objects (and, for references, their references) and so must stay
  // reachable until the engine's call has returned.
  std::vector<std::string> KeptAlive() const { return kept_alive_; }

  std::string name_, engine_name_, result_, bind_var_, call_;
  std::vector<GoParam> params_;
  std::vector<std::string> notes_, kept_alive_;
};

// A class: its type, the interface its methods take, its members.
class GoClass final : public gotemplate::BoundObject<GoClass> {
 public:
  static constexpr std::string_view kTypeName = "*godotgen.GoClass";
  static const gotemplate::MethodTable& TemplateMethods();
  const std::string& Name() const { return name_; }
  const std::string& EngineName() const { return engine_name_; }
  // The Go type embedded as the base, or "" (Object).
  const std::string& Base() const { return base_; }
  const std::string& EngineBase() const { return engine_base_; }
  // "NodeClass", the interface of *Node and every type that embeds Node.
  const std::string& Interface() const { return interface_; }
  // "AsNode", the method the interface asks for.
  const std::string& AsMethod() const { return as_method_; }
  // The file that holds the class: classes_<first letter>.gen.go, the
  // classes of one initial to a file.
  const std::string& FileName() const { return file_name_; }
  bool IsReference() const { return is_reference_; }
  // "NewNode", or "" when the engine does not create the class from code.
  const std::string& Constructor() const { return constructor_; }
  // "Input" (the accessor function), or "" when not a singleton.
  const std::string& Singleton() const { return singleton_; }
  const std::string& SingletonName() const { return singleton_name_; }
  const std::string& SingletonVar() const { return singleton_var_; }
  bool EditorOnly() const { return editor_only_; }
  // The type is declared by hand (the root, Object): only its methods are
  // generated.
  bool HandWrittenType() const { return hand_written_type_; }
  bool UsesGdnative() const { return uses_gdnative_; }
  std::vector<const GoEnum*> Enums() const;
  std::vector<const GoConst*> Constants() const;
  std::vector<const GoConst*> Signals() const;
  std::vector<const GoMethod*> Methods() const;
  // The methods that go through a method bind.
  std::vector<const GoMethod*> Binds() const;

  std::string name_, engine_name_, base_, engine_base_, interface_, as_method_, file_name_, constructor_,
      singleton_, singleton_name_, singleton_var_;
  bool is_reference_ = false, editor_only_ = false, uses_gdnative_ = false, hand_written_type_ = false;
  std::vector<GoEnum> enums_;
  std::vector<GoConst> constants_, signals_;
  std::vector<GoMethod> methods_;
};

// One argument of a call helper: its Go parameter and its C side.
class ShapeArg final : public gotemplate::BoundObject<ShapeArg> {
 public:
  static constexpr std::string_view kTypeName = "*godotgen.ShapeArg";
  static const gotemplate::MethodTable& TemplateMethods();
  const std::string& Name() const { return name_; }        // a0
  const std::string& GoType() const { return go_type_; }   // gdnative.Vector2
  const std::string& ToC() const { return to_c_; }         // what the Go side passes to C
  const std::string& CParams() const { return c_params_; } // godot_vector2 a0
  const std::string& CSlot() const { return c_slot_; }     // &a0
  const std::vector<std::string>& CBefore() const { return c_before_; }
  const std::vector<std::string>& CAfter() const { return c_after_; }
  // An object, which travels with its instance ID (an objRef) and is
  // checked to be live before the call, as the receiver is.
  bool IsObject() const { return is_object_; }

  std::string name_, go_type_, to_c_, c_params_, c_slot_;
  std::vector<std::string> c_before_, c_after_;
  bool is_object_ = false;
};

// A call helper: one pair of a C function and a Go function per distinct
// signature (result and argument travels), shared by every method of that
// signature.
class GoShape final : public gotemplate::BoundObject<GoShape> {
 public:
  static constexpr std::string_view kTypeName = "*godotgen.GoShape";
  static const gotemplate::MethodTable& TemplateMethods();
  const std::string& Name() const { return name_; }    // ptrcallVector2OfInt
  const std::string& CName() const { return c_name_; } // quillon_ptrcall_Vector2_Int
  std::vector<const ShapeArg*> Args() const;
  const std::string& GoResult() const { return go_result_; }  // "" for none
  const std::string& GoReturn() const { return go_return_; }  // the Go result made of r
  const std::string& CResult() const { return c_result_; }    // the C function's result type
  const std::string& CSlotType() const { return c_slot_type_; }  // the type of the slot the engine fills, or ""
  const std::vector<std::string>& CReturn() const { return c_return_; }  // the lines after the call

  std::string name_, c_name_, go_result_, go_return_, c_result_, c_slot_type_;
  std::vector<ShapeArg> args_;
  std::vector<std::string> c_return_;
};

class GoPackage final : public gotemplate::BoundObject<GoPackage> {
 public:
  static constexpr std::string_view kTypeName = "*godotgen.GoPackage";
  static const gotemplate::MethodTable& TemplateMethods();
  // The name of the dump the package was made from, for the header.
  const std::string& Source() const { return source_; }
  std::vector<const GoClass*> Classes() const;
  std::vector<const GoShape*> Shapes() const;
  std::vector<const GoEnum*> GlobalEnums() const;
  std::vector<const GoConst*> GlobalConstants() const;
  // Whether a call helper names a gdnative type.
  bool ShapesUseGdnative() const;

  std::string source_;
  std::vector<std::unique_ptr<GoClass>> classes_;
  std::vector<std::unique_ptr<GoShape>> shapes_;
  std::vector<GoEnum> global_enums_;
  std::vector<GoConst> global_constants_;
};

// One generated file of classes: those whose names share an initial.
class GoClassFile final : public gotemplate::BoundObject<GoClassFile> {
 public:
  static constexpr std::string_view kTypeName = "*godotgen.GoClassFile";
  static const gotemplate::MethodTable& TemplateMethods();
  std::vector<const GoClass*> Classes() const { return classes_; }
  // Whether one of the classes names a gdnative type.
  bool UsesGdnative() const;

  std::vector<const GoClass*> classes_;
};

// What the hand-written part of package godot declares, so that generated
// names keep clear of it.
struct HandWritten {
  std::vector<std::string> package_names;  // types, functions, variables, constants
  std::vector<std::string> object_methods; // methods of the base object type, left out of Object
  // Methods written by hand on other class types, by Go type ("Node" ->
  // {"GetNode"}): the class's generated method of that name is left out.
  std::map<std::string, std::vector<std::string>> class_methods;
};

// Builds the package. `source` names the dump in the files' headers. Fails
// on a type the dump uses that is neither a built-in type, a class nor an
// enumeration, naming the method.
base::Result<std::unique_ptr<GoPackage>> BuildPackage(const std::vector<ApiClass>& api, std::string source,
                                                      const HandWritten& hand_written);

}  // namespace godotgen

#endif  // QUILLON_CMD_GODOTGEN_GO_PACKAGE_H_
