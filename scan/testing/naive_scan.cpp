/*
 * Builds the class table by plain repetition: the classes are collected first, then every class is
 * paired with every file and the file's declarations are walked anew for each kind of member. The
 * walks only select what concerns the class; the shared scan rules judge it and make the records.
 * The table must be complete before any signals are read, because their ownership depends on which
 * names are classes. Records are made in the caller's arena, and a fault ends the scan at once,
 * though messages already written stay written.
 */
#include "scan/testing/naive_scan.h"

#include "scan/class_annotation.h"
#include "scan/class_function_annotation.h"
#include "scan/constructor.h"
#include "scan/destructor.h"
#include "scan/methods.h"
#include "scan/package_index.h"
#include "scan/properties.h"

namespace quillon::scan::testing {

using namespace gosyntax;
using model::RegistryConstructor;
using model::RegistryDestructor;
using model::RegistryMethod;
using model::RegistryProperty;
using model::RegistrySignal;

namespace {

// The file's annotations of `keyword` in search order, the positions of
// the unreadable ones, and the position of the first naming `class_name`.
struct FileAnnotations {
  // The other two fields hold positions in this list, so its order must not change once they are
  // set.
  std::vector<AnnotatedFunction> all;
  std::vector<uint32_t> unreadable;
  uint32_t own = kNoAnnotation;
};

// Positions count through the whole file, not per function. If the list holds Enemy, an unreadable
// one, Player and Player again, then for Player unreadable is {1} and own is 2; the second Player
// does not move it.
FileAnnotations ReadAnnotations(const File& file, std::string_view keyword, std::string_view class_name) {
  FileAnnotations found;
  for (const Decl* decl : file.Decls) {
    if (auto* function = As<FuncDecl>(decl)) AppendClassFunctionAnnotations(*function, keyword, &found.all);
  }
  // The loop runs on past the class's own annotation, so unreadable may also hold later positions.
  for (uint32_t position = 0; position < found.all.size(); ++position) {
    const ClassFunctionAnnotation& annotation = found.all[position].annotation;
    if (annotation.kind == ClassFunctionAnnotation::Kind::kUnreadable) {
      found.unreadable.push_back(position);
    } else if (annotation.name == class_name && found.own == kNoAnnotation) {
      found.own = position;
    }
  }
  return found;
}

}  // namespace

model::ClassTable FindRegistrableTypes(const Package& package, base::Arena& arena) {
  model::ClassTable table;
  for (const auto& [path, file] : package.Files) RegisterClasses(AnnotatedStructs(*file), arena, &table);
  return table;
}

FatalOr<const RegistryConstructor*> LookupInstanceCreateFunc(std::string_view class_name, const File& file,
                                                             base::Arena& arena, Output& out) {
  const FileAnnotations found = ReadAnnotations(file, kConstructorKeyword, class_name);
  return ScanConstructor(class_name, found.all, found.unreadable, found.own, arena, out);
}

FatalOr<const RegistryDestructor*> LookupInstanceDestroyFunc(std::string_view class_name, const File& file,
                                                             base::Arena& arena) {
  const FileAnnotations found = ReadAnnotations(file, kDestructorKeyword, class_name);
  // The positions ascend, so the front is the lowest: if it does not come before the class's own
  // annotation, no other one does.
  const uint32_t first_unreadable = found.unreadable.empty() ? kNoAnnotation : found.unreadable.front();
  return ScanDestructor(class_name, found.all, first_unreadable, found.own, arena);
}

FatalOr<std::vector<const RegistryMethod*>> LookupMethods(std::string_view class_name, const File& file,
                                                          base::Arena& arena) {
  std::vector<const RegistryMethod*> methods;
  for (const Decl* decl : file.Decls) {
    auto* function = As<FuncDecl>(decl);
    if (function == nullptr) continue;
    // Tested before the receiver, so an init that has nothing to do with the class still ends the
    // scan, and the methods gathered so far are dropped.
    if (function->Name->Name() == "init") return InitFunctionFatal();
    if (!function->Recv || ReceiverTypeName(function) != class_name) continue;
    if (const RegistryMethod* method = MethodRecord(class_name, function, arena)) methods.push_back(method);
  }
  return methods;
}

std::string SignalOwner(const FuncDecl& function, const IsClassName& is_class) {
  return ResolveSignalOwner(OwnerCandidatesOf(function), is_class);
}

std::vector<const RegistrySignal*> LookupSignals(std::string_view class_name, const File& file,
                                                 const IsClassName& is_class, base::Arena& arena, Output& out) {
  std::vector<const RegistrySignal*> signals;
  // Literals of one body arrive in succession, so the owner is worked out once per body. The
  // starting values agree with each other: no function and no owner, as for a package-level
  // literal.
  const FuncDecl* last_function = nullptr;
  std::string owner;
  ForEachSignalLiteral(file, [&](const CompositeLit* literal, const FuncDecl* body_of) {
    if (body_of != last_function) {
      owner = body_of != nullptr ? SignalOwner(*body_of, is_class) : "";
      last_function = body_of;
    }
    // An empty owner passes for every class, so a shared literal gets a new record, and prints its
    // warnings again, for each class scanned. Returning before the literal is read keeps the
    // warnings of another class's literals from being printed.
    if (!owner.empty() && owner != class_name) return;
    SignalReading reading = ReadSignalLiteral(literal, arena);
    for (const std::string& warning : reading.warnings) out.Write(Stream::kStdout, warning);
    signals.push_back(reading.record);
  });
  return signals;
}

FatalOr<std::vector<RegistryProperty*>> LookupProperties(std::string_view class_name, const File& file,
                                                         base::Arena& arena) {
  std::vector<RegistryProperty*> properties;
  for (const Decl* decl : file.Decls) {
    auto* general = As<GenDecl>(decl);
    if (general == nullptr) continue;
    for (const Spec* spec : general->Specs) {
      auto* type_spec = As<TypeSpec>(spec);
      if (type_spec == nullptr || type_spec->Name->Name() != class_name) continue;
      const StructType* type = StructWithFields(*type_spec);
      if (type == nullptr) continue;
      FatalOr<std::vector<RegistryProperty*>> found = PropertiesOfStruct(*type, arena);
      // Properties from earlier matching structs are dropped with the fault.
      if (!found.ok()) return found.error();
      properties.insert(properties.end(), found->begin(), found->end());
    }
  }
  return properties;
}

FatalOr<model::ClassTable> NaiveLookupRegistrableTypeDeclarations(const Package& package, base::Arena& arena,
                                                                     Output& out) {
  model::ClassTable table = FindRegistrableTypes(package, arena);
  // Refers to the table itself, not a copy. The loop below changes the classes but adds no names,
  // so the answers stay the same throughout.
  const IsClassName is_class = [&](std::string_view name) { return table.find(name) != table.end(); };
  for (const auto& [name, target] : table) {
    for (const auto& [path, file] : package.Files) {
      auto constructor = LookupInstanceCreateFunc(name, *file, arena, out);
      if (!constructor.ok()) return constructor.error();
      target->SetConstructor(*constructor);
      auto destructor = LookupInstanceDestroyFunc(name, *file, arena);
      if (!destructor.ok()) return destructor.error();
      target->SetDestructor(*destructor);
      auto methods = LookupMethods(name, *file, arena);
      if (!methods.ok()) return methods.error();
      target->AddMethods(*methods);
      // Only the constructor scan and this one write to the output, so the order of the calls
      // fixes how their messages interleave within a file. This scan has no fault to return, hence
      // no check.
      target->AddSignals(LookupSignals(name, *file, is_class, arena, out));
      auto properties = LookupProperties(name, *file, arena);
      if (!properties.ok()) return properties.error();
      target->AddProperties(*properties);
    }
  }
  return table;
}

}  // namespace quillon::scan::testing
