/*
 * Walks a package's files once, sorting annotations, methods, signal literals and structs by the
 * class they belong to, then replays the scans for one class at a time from those lists. The
 * constructor does the whole walk through IndexFile and IndexFunction; FillClass later picks the
 * files that concern a class and hands them to Visit, which does the reporting and fills the
 * target. The two halves share positions: the per-class entries and the shared lists hold indexes
 * into the vectors of a File, and comparing such indexes restores source order.
 */
#include "gdnative/ast/package_index.h"

#include "gdnative/ast/class_function_annotation.h"
#include "gdnative/ast/constructor.h"
#include "gdnative/ast/destructor.h"
#include "gdnative/ast/methods.h"
#include "gdnative/ast/properties.h"
#include "gdnative/ast/signals.h"

namespace gdnative::ast {

using namespace gosyntax;
using registry::registryConstructor;
using registry::registryDestructor;
using registry::registryProperty;
using registry::registrySignal;

bool PackageIndex::File::MattersToEveryClass() const {
  return has_init || !unreadable_constructors.empty() || first_unreadable_destructor != kNone ||
         !shared_signals.empty();
}

// The map's keys view the strings in class_names_, so that vector must not change once the ids are
// entered. For a name given twice, emplace keeps the first id, and the later id gets no entries of
// its own.
PackageIndex::PackageIndex(const Package& package, std::vector<std::string> class_names, base::Arena& arena)
    : class_names_(std::move(class_names)), classes_(class_names_.size()) {
  for (uint32_t id = 0; id < class_names_.size(); ++id) class_ids_.emplace(class_names_[id], id);
  files_.reserve(package.Files.size());
  for (const auto& [path, file] : package.Files) {
    const auto number = static_cast<uint32_t>(files_.size());
    files_.emplace_back();
    IndexFile(number, *file, arena);
    // Asked only after IndexFile, which sets what the test reads. Numbers are handed out in
    // increasing order, so the list comes out sorted, as the merge in FillClass needs.
    if (files_.back().MattersToEveryClass()) files_for_every_class_.push_back(number);
  }
}

uint32_t PackageIndex::ClassId(std::string_view name) const {
  auto it = class_ids_.find(name);
  return it == class_ids_.end() ? kNone : it->second;
}

// Files are indexed one after another, so an entry for the current file can only be the last one.
// The returned reference holds only until the next call for the same class, which may grow the
// vector.
PackageIndex::ClassInFile& PackageIndex::Entry(uint32_t class_id, uint32_t file_number) {
  std::vector<ClassInFile>& entries = classes_[class_id];
  if (entries.empty() || entries.back().file != file_number) entries.emplace_back().file = file_number;
  return entries.back();
}

void PackageIndex::IndexFile(uint32_t file_number, const gosyntax::File& file, base::Arena& arena) {
  for (const Decl* decl : file.Decls) {
    if (auto* function = As<FuncDecl>(decl)) {
      IndexFunction(file_number, *function, arena);
      continue;
    }
    auto* general = As<GenDecl>(decl);
    if (general == nullptr) continue;
    for (const Spec* spec : general->Specs) {
      auto* type_spec = As<TypeSpec>(spec);
      if (type_spec == nullptr) continue;
      const uint32_t id = ClassId(type_spec->Name->Name());
      if (id == kNone) continue;
      if (const StructType* type = ClassStruct(*type_spec, class_names_[id]))
        Entry(id, file_number).structs.push_back(type);
    }
  }

  File& indexed = files_[file_number];
  const IsClassName is_class = [this](std::string_view name) { return ClassId(name) != kNone; };
  // The position is taken before the push, so it names the new element. It goes either to the
  // shared list or to one class, never to both, and both lists ascend because they follow the
  // walk.
  ForEachSignalLiteral(file, is_class, [&](const CompositeLit* literal, std::string_view owner) {
    SignalReading reading = ReadSignalLiteral(literal, arena);
    const auto position = static_cast<uint32_t>(indexed.signals.size());
    indexed.signals.push_back({reading.record, std::move(reading.warnings)});
    if (owner.empty()) {
      indexed.shared_signals.push_back(position);
    } else {
      Entry(ClassId(owner), file_number).signals.push_back(position);
    }
  });
}

void PackageIndex::IndexFunction(uint32_t file_number, const FuncDecl& function, base::Arena& arena) {
  File& indexed = files_[file_number];
  if (function.Name->Name() == "init") indexed.has_init = true;

  if (function.Doc) {
    for (const Comment* comment : function.Doc->List) {
      // Each doc comment is read once per keyword, so one function can serve several classes.
      ClassFunctionAnnotation constructor = ReadClassFunctionAnnotation(comment->Text(), kConstructorKeyword);
      if (constructor.kind == ClassFunctionAnnotation::Kind::kUnreadable) {
        indexed.unreadable_constructors.push_back(static_cast<uint32_t>(indexed.constructors.size()));
        indexed.constructors.push_back({true, UnreadableConstructorMessage(constructor.text), &function});
      } else if (constructor.kind == ClassFunctionAnnotation::Kind::kNamed) {
        if (uint32_t id = ClassId(constructor.name); id != kNone) {
          ClassInFile& entry = Entry(id, file_number);
          // Only the first annotation naming the class counts in a file. A second one is still
          // appended, but the entry keeps the earlier position: with matches at 0 and 1 it stays
          // 0.
          if (entry.constructor == kNone) entry.constructor = static_cast<uint32_t>(indexed.constructors.size());
          indexed.constructors.push_back({false, "", &function});
        }
      }

      ClassFunctionAnnotation destructor = ReadClassFunctionAnnotation(comment->Text(), kDestructorKeyword);
      if (destructor.kind == ClassFunctionAnnotation::Kind::kUnreadable) {
        // One position is enough here, since an unreadable destructor annotation ends the scan,
        // while unreadable constructor annotations are printed one by one.
        if (indexed.first_unreadable_destructor == kNone) {
          indexed.first_unreadable_destructor = static_cast<uint32_t>(indexed.destructors.size());
        }
        indexed.destructors.push_back({true, std::move(destructor.text), &function});
      } else if (destructor.kind == ClassFunctionAnnotation::Kind::kNamed) {
        if (uint32_t id = ClassId(destructor.name); id != kNone) {
          ClassInFile& entry = Entry(id, file_number);
          if (entry.destructor == kNone) entry.destructor = static_cast<uint32_t>(indexed.destructors.size());
          indexed.destructors.push_back({false, "", &function});
        }
      }
    }
  }

  const std::string_view receiver = ReceiverTypeName(&function);
  if (receiver.empty()) return;
  const uint32_t id = ClassId(receiver);
  if (id == kNone) return;
  if (const registry::registryMethod* method = MethodRecord(class_names_[id], &function, arena)) {
    Entry(id, file_number).methods.push_back(method);
  }
}

// The id must be below the number of class names; it is not checked. On a fault the target keeps
// what earlier scans and files gave it.
MaybeFatal PackageIndex::FillClass(size_t id, registry::Registrable& target, base::Arena& arena, Output& out) const {
  static const ClassInFile kNothing;
  const std::vector<ClassInFile>& own = classes_[id];
  auto next_own = own.begin();
  auto next_shared = files_for_every_class_.begin();
  // Both lists ascend by file number; visit their union in that order.
  while (next_own != own.end() || next_shared != files_for_every_class_.end()) {
    // A finished list yields kNone, the largest uint32_t, so the other list wins the minimum. With
    // own files 1 and 4 and shared files 2 and 4, the visits are 1, 2, 4; file 4 is visited once
    // because both iterators then advance.
    const uint32_t own_file = next_own != own.end() ? next_own->file : kNone;
    const uint32_t shared_file = next_shared != files_for_every_class_.end() ? *next_shared : kNone;
    const uint32_t file = std::min(own_file, shared_file);
    // In a file that doesn't mention the class, the empty entry has kNone positions and empty
    // lists, so Visit acts only on the shared parts.
    const ClassInFile& entry = own_file == file ? *next_own : kNothing;
    if (MaybeFatal fatal = Visit(files_[file], entry, class_names_[id], target, arena, out)) return fatal;
    if (own_file == file) ++next_own;
    if (shared_file == file) ++next_shared;
  }
  return std::nullopt;
}

MaybeFatal PackageIndex::Visit(const File& file, const ClassInFile& entry, const std::string& class_name,
                               registry::Registrable& target, base::Arena& arena, Output& out) const {
  // Constructor scan: the unreadable annotations before the class's first
  // one are reported; the scan stops at that one.
  for (uint32_t position : file.unreadable_constructors) {
    // With unreadable annotations at 0 and 3 and the class's own at 2, only 0 is printed. Without
    // an own one, kNone exceeds any position and both are.
    if (position >= entry.constructor) break;
    out.Write(Stream::kStdout, file.constructors[position].text);
  }
  if (entry.constructor != kNone) {
    base::Result<const registryConstructor*> constructor =
        validateConstructor(class_name, *file.constructors[entry.constructor].function, arena);
    if (!constructor.ok()) return ConstructorFatal(constructor.error());
    target.SetConstructor(*constructor);
  }

  // Destructor scan: whichever comes first, an unreadable annotation or the
  // class's own, decides.
  if (file.first_unreadable_destructor < entry.destructor) {
    return UnreadableDestructorFatal(file.destructors[file.first_unreadable_destructor].text);
  }
  // When both positions are kNone, the strict comparison above is false and this test fails too,
  // so the file adds no destructor.
  if (entry.destructor != kNone) {
    base::Result<const registryDestructor*> destructor =
        validateDestructor(class_name, *file.destructors[entry.destructor].function, arena);
    if (!destructor.ok()) return DestructorFatal(destructor.error());
    target.SetDestructor(*destructor);
  }

  // Method scan.
  if (file.has_init) return InitFunctionFatal();
  target.AddMethods(entry.methods);

  // Signal scan: the class's own literals and those for every class, in
  // walk order.
  std::vector<const registrySignal*> signals;
  auto own = entry.signals.begin();
  auto shared = file.shared_signals.begin();
  while (own != entry.signals.end() || shared != file.shared_signals.end()) {
    uint32_t position;
    // The smaller position goes first; own 0 and 3 with shared 1 give 0, 1, 3.
    if (shared == file.shared_signals.end() || (own != entry.signals.end() && *own < *shared)) {
      position = *own++;
    } else {
      position = *shared++;
    }
    const Signal& signal = file.signals[position];
    // Warnings are read, not moved out, because a shared signal prints them again for the next
    // class.
    for (const std::string& warning : signal.warnings) out.Write(Stream::kStdout, warning);
    signals.push_back(signal.record);
  }
  target.AddSignals(signals);

  // Property scan.
  std::vector<registryProperty*> properties;
  for (const StructType* type : entry.structs) {
    FatalOr<std::vector<registryProperty*>> found = PropertiesOfStruct(*type, arena);
    // Returning here skips AddProperties, so properties already collected from this file are
    // dropped.
    if (!found.ok()) return found.fatal();
    properties.insert(properties.end(), found->begin(), found->end());
  }
  target.AddProperties(properties);
  return std::nullopt;
}

}  // namespace gdnative::ast
