/*
 * Finds annotations and members that registration would pass over or name unexpectedly, and
 * returns a message with its position for each. PackageWarnings hands one Collector the comments,
 * functions and type declarations of each file in turn. The Collector gathers the declared type
 * names of all files beforehand, so an annotation may name a type from a later file. Take comes
 * last, as it sorts the warnings and moves them out.
 */
#include "scan/warnings.h"

#include <algorithm>
#include <set>

#include "scan/annotation_text.h"
#include "scan/class_function_annotation.h"
#include "scan/export_annotation.h"
#include "scan/exported_name.h"
#include "scan/methods.h"
#include "scan/type_text.h"
#include "model/godot_name.h"
#include "model/variant_mapping.h"
#include "gosyntax/struct_tag.h"

namespace quillon::scan {

using namespace gosyntax;

namespace {

// A type as its author wrote it, for messages.
std::string SourceText(const File& file, const Node* node) {
  const std::string_view source = file.source->source();
  const uint32_t begin = file.source->OffsetOf(PosOf(node));
  const uint32_t end = file.source->OffsetOf(EndOf(node));
  // Checked before the subtraction, which is unsigned and would wrap if the end came first. It
  // also keeps `begin` inside the source, as substr requires.
  if (begin > end || end > source.size()) return "?";
  return std::string(source.substr(begin, end - begin));
}

// Whether `text`, what follows a one-colon "godot:", begins with the word
// of an annotation: a misspelt annotation, where other text after
// "Godot:" is prose about the engine.
bool NamesAnAnnotation(std::string_view text) {
  text = TrimSpace(text);
  for (const std::string_view word : {"register", "constructor", "destructor", "export"}) {
    // Only the beginning is compared, so "godot: exported" counts as well as "godot: export".
    if (HasLowerCasePrefix(text, word)) return true;
  }
  return false;
}

bool IsPropertyTagKey(std::string_view key) {
  return std::find(std::begin(kPropertyTagKeys), std::end(kPropertyTagKeys), key) != std::end(kPropertyTagKeys);
}

// The type names the package declares, at the top level of its files.
std::set<std::string_view> DeclaredTypes(const std::vector<const File*>& files) {
  // Holds views, not copies, so the trees behind the names must outlive the set.
  std::set<std::string_view> names;
  for (const File* file : files) {
    for (const Decl* decl : file->Decls) {
      auto* gen = As<GenDecl>(decl);
      if (gen == nullptr) continue;
      for (const Spec* spec : gen->Specs) {
        // Any type counts, struct or not: an annotation naming a `type P int` is then reported as
        // unregistered, not as unknown.
        if (auto* type = As<TypeSpec>(spec)) names.insert(type->Name->Name());
      }
    }
  }
  return names;
}

class Collector {
 public:
  Collector(const std::vector<const File*>& files, const model::ClassTable& classes)
      : classes_(classes), types_(DeclaredTypes(files)) {}

  void Comments(const File& file) {
    for (const CommentGroup* group : file.Comments) {
      for (const Comment* comment : group->List) {
        if (!MayBeAnnotation(comment->Text())) continue;
        const std::string text = AnnotationText(comment->Text());
        // "godot::" also begins with "godot:", so proper annotations have to be excluded before
        // the word after the colon is looked at.
        if (HasLowerCasePrefix(text, "godot:") && !HasLowerCasePrefix(text, "godot::") &&
            NamesAnAnnotation(std::string_view(text).substr(std::string_view("godot:").size()))) {
          Add(comment->Slash, "comment \"" + text + "\" is not an annotation: annotations begin with godot:: "
                              "(two colons)");
        }
      }
    }
  }

  void Function(const File& file, const FuncDecl& function) {
    for (const std::string_view keyword : {kConstructorKeyword, kDestructorKeyword}) {
      if (!function.Doc) break;
      for (const Comment* comment : function.Doc->List) {
        const ClassFunctionAnnotation annotation = ReadClassFunctionAnnotation(comment->Text(), keyword);
        if (annotation.kind != ClassFunctionAnnotation::Kind::kNamed) continue;
        const std::string_view name = TrimSpace(annotation.name);
        // Keeps what follows the last colon, such as constructor from godot::constructor.
        const std::string what = std::string(keyword.substr(keyword.rfind(':') + 1));
        // Undeclared names are tested first, because the class table lacks them too and the second
        // message would hide a misspelt name.
        if (types_.count(name) == 0) {
          Add(comment->Slash, what + " annotation names " + std::string(name) + ", which is no type of the "
                              "package: the function is not used as a " + what);
        } else if (classes_.find(name) == classes_.end()) {
          Add(comment->Slash, what + " annotation names " + std::string(name) + ", which is not registered "
                              "(no godot::register): the function is not used as a " + what);
        }
      }
    }

    const std::string_view receiver = ReceiverTypeName(&function);
    // The annotation checks stand above this return because constructors and destructors can be
    // plain functions without a receiver.
    if (receiver.empty() || classes_.find(receiver) == classes_.end()) return;
    const std::string_view name = function.Name->Name();
    if (!IsExportedName(name) && !ExtractExportedAndAliasFromDoc(function.Doc).exported) return;
    const std::string method = "method " + std::string(receiver) + "." + std::string(name);
    const ExportAnnotation annotation = ExtractExportedAndAliasFromDoc(function.Doc);
    // A given alias settles the registered name, so only a name derived from the method's own
    // needs the check.
    if (annotation.alias.empty()) VirtualOfWords(function, method, name);
    if (function.Type->Params) {
      for (const Field* field : function.Type->Params->List) {
        // The empty fallback keeps the two messages apart: a `chan int` gives no text, while
        // `[]int` gives ArrayType[int].
        const std::string kind = ParseDefault(field->Type, "");
        if (!kind.empty() && model::ArgumentConverts(kind)) continue;
        // A field with several names, such as `x, y chan int`, is reported once, under the first.
        const std::string param = field->Names.empty() ? std::string("_") : std::string(field->Names[0]->Name());
        // Generated code leaves out a method with an array or map
        // parameter; a parameter of a form without type text (a channel, a
        // function) is dropped from the method's record instead.
        Add(PosOf(field), method + (kind.empty() ? ":" : " is left out:") + " its parameter " + param +
                              " of type " + SourceText(file, field->Type) + " has no variant conversion");
      }
    }
    if (function.Type->Results) {
      for (const Field* field : function.Type->Results->List) {
        const std::string type = SourceText(file, field->Type);
        // error is matched as written, channels and functions by their node, since their text
        // varies with the types inside.
        if (type == "error" || As<ChanType>(field->Type) != nullptr || As<FuncType>(field->Type) != nullptr) {
          Add(PosOf(field), method + ": its result of type " + type + " has no variant conversion");
        }
      }
    }
  }

  void Struct(const File& file, const TypeSpec& spec) {
    auto* type = As<StructType>(spec.Type.get());
    const std::string_view class_name = spec.Name->Name();
    if (type == nullptr || !type->Fields || classes_.find(class_name) == classes_.end()) return;
    for (const Field* field : type->Fields->List) {
      if (field->Names.empty() || !field->Tag) continue;
      // Each exported name of the field is a property (A, B int: two).
      const bool annotated = ExtractExportedAndAliasFromDoc(field->Doc).exported;
      std::vector<const Ident*> names;
      for (const Ident* name : field->Names) {
        if (annotated || IsExportedName(name->Name())) names.push_back(name);
      }
      if (names.empty()) continue;
      // The tag belongs to the whole field, so its messages name only the first property; the type
      // messages below name each one.
      const std::string property = std::string(class_name) + "." + std::string(names.front()->Name());
      std::string tag;
      // Drops the backquotes around a raw string. Go allows none inside one, so nothing of the tag
      // itself is lost.
      for (char c : field->Tag->Value()) {
        if (c != '`') tag += c;
      }
      const std::vector<std::string_view> keys = StructTagKeys(tag);
      // Unknown keys are reported only beside a known one. A tag with nothing but a json key is
      // left alone, as it may serve another library.
      if (std::any_of(keys.begin(), keys.end(), IsPropertyTagKey)) {
        for (std::string_view key : keys) {
          if (IsPropertyTagKey(key)) continue;
          Add(PosOf(field->Tag.get()), "unknown tag key " + std::string(key) + " on " + property +
                                           ": the keys read are hint, hint_string, rset_type and usage");
        }
      }
      // A field with one of these tags gets no warning about its type.
      if (tag == "-" || tag == "_" || tag == "omit") continue;
      const std::string kind = ParseDefault(field->Type, "");
      if (kind == "gdnative.Signal") continue;
      if (kind.empty() || !model::PropertyConverts(kind)) {
        for (const Ident* name : names) {
          Add(PosOf(name), "property " + std::string(class_name) + "." + std::string(name->Name()) +
                               " is left out: its type " + SourceText(file, field->Type) + " has no variant conversion");
        }
      }
    }
  }

  // A V name lower-cases all that follows the V, so VPhysicsProcess is
  // _physicsprocess, which the engine never calls: an engine virtual of
  // two words needs its name given.
  void VirtualOfWords(const FuncDecl& function, const std::string& method, std::string_view name) {
    const std::string engine_name = model::GodotNameFor(name);
    if (engine_name == name) return;
    // Names beyond ASCII are left alone: their words are not told apart here.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) return;
    // Spells the name with its words kept apart, leaving out the V. VPhysicsProcess gives
    // _physics_process, which differs from _physicsprocess and warns; VReady gives _ready both
    // ways and stays quiet.
    std::string words = "_";
    for (size_t i = 1; i < name.size(); ++i) {
      const char c = name[i];
      if (c >= 'A' && c <= 'Z') {
        // The first word needs no underscore, since `words` already begins with one.
        if (i > 1) words += '_';
        words += static_cast<char>(c - 'A' + 'a');
      } else {
        words += c;
      }
    }
    if (words == engine_name) return;
    Add(function.Name->NamePos, method + " is registered as " + engine_name + " (a V name is lower-cased whole), "
                                "not " + words + ": to have the engine call it as " + words +
                                ", annotate it `godot::export as " + words + "`");
  }

  // Call once, after all files: the list is moved out.
  std::vector<Warning> Take() {
    // Comments are visited before the declarations of their file, so sorting restores source
    // order. It must be stable because several unknown keys of one tag share a position and should
    // stay in tag order.
    std::stable_sort(warnings_.begin(), warnings_.end(),
                     [](const Warning& a, const Warning& b) { return a.pos < b.pos; });
    return std::move(warnings_);
  }

 private:
  void Add(Pos pos, std::string message) { warnings_.push_back({pos, std::move(message)}); }

  // A reference, so the table must outlive the collector.
  const model::ClassTable& classes_;
  std::set<std::string_view> types_;
  std::vector<Warning> warnings_;
};

}  // namespace

std::vector<Warning> PackageWarnings(const std::vector<const File*>& files, const model::ClassTable& classes) {
  Collector collector(files, classes);
  for (const File* file : files) {
    collector.Comments(*file);
    // Only top-level declarations are visited, so a type declared inside a function body gets no
    // warnings.
    for (const Decl* decl : file->Decls) {
      if (auto* function = As<FuncDecl>(decl)) {
        collector.Function(*file, *function);
      } else if (auto* gen = As<GenDecl>(decl)) {
        for (const Spec* spec : gen->Specs) {
          if (auto* type = As<TypeSpec>(spec)) collector.Struct(*file, *type);
        }
      }
    }
  }
  return collector.Take();
}

}  // namespace quillon::scan
