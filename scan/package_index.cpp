/*
 * Gathers what each file holds once, then fills all classes from it. AddFile stores items under
 * the names they carry; Scan builds the class table from all files, lets Distribute hand the items
 * to the classes, and fills the classes in table order. Faults and warnings are mostly kept as
 * data and surface only when a class's visit reaches them. Add all files before Scan, and scan
 * once: Distribute appends to lists it never clears.
 */
#include "scan/package_index.h"

#include <algorithm>

#include "scan/base_class.h"
#include "scan/class_function_annotation.h"
#include "scan/constructor.h"
#include "scan/destructor.h"
#include "scan/methods.h"
#include "scan/properties.h"
#include "model/registry_class.h"

namespace quillon::scan {

using namespace gosyntax;
using model::RegistryConstructor;
using model::RegistryDestructor;
using model::RegistryProperty;
using model::RegistrySignal;

// Gives its full answer only after Distribute has gone through the file, since the unreadable
// annotations and shared signals are sorted out there. A file for which this holds is visited for
// classes that have nothing in it, too.
bool PackageIndex::File::MattersToEveryClass() const {
  return has_init || !unreadable_constructors.empty() || first_unreadable_destructor != kNone ||
         !shared_signals.empty();
}

// Does not ask whether a name is a class, because the struct that makes it one may be in a file
// added later.
void PackageIndex::AddFile(const gosyntax::File& file) {
  File& indexed = files_.emplace_back();
  indexed.classes = AnnotatedStructs(file);
  for (const Decl* decl : file.Decls) {
    if (auto* function = As<FuncDecl>(decl)) {
      IndexFunction(*function, &indexed);
      continue;
    }
    auto* general = As<GenDecl>(decl);
    if (general == nullptr) continue;
    for (const Spec* spec : general->Specs) {
      auto* type_spec = As<TypeSpec>(spec);
      const StructType* type = type_spec != nullptr ? StructWithFields(*type_spec) : nullptr;
      // Read for structs without an annotation as well. A bad property tag is stored with the
      // result and becomes a fault only if the struct turns out to be a class.
      if (type != nullptr) indexed.structs.push_back({type_spec->Name->Name(), PropertiesOfStruct(*type, arena_)});
    }
  }

  const FuncDecl* last_function = nullptr;
  ForEachSignalLiteral(file, [&](const CompositeLit* literal, const FuncDecl* body_of) {
    // Literals in the same body share one set of candidates. Two literals in F followed by one in
    // G get the indexes 0, 0 and 1. This relies on the walk giving a body's literals one after
    // another; otherwise a body would be gathered again.
    if (body_of != nullptr && body_of != last_function) {
      indexed.owner_candidates.push_back(OwnerCandidatesOf(*body_of));
      last_function = body_of;
    }
    const uint32_t candidates = body_of != nullptr ? static_cast<uint32_t>(indexed.owner_candidates.size() - 1) : kNone;
    SignalReading reading = ReadSignalLiteral(literal, arena_);
    indexed.signals.push_back({reading.record, std::move(reading.warnings), candidates});
  });
}

// The init check and the annotations come before the receiver test, so that methods named init are
// caught and annotated methods reach validation, which refuses them with a proper message.
void PackageIndex::IndexFunction(const FuncDecl& function, File* indexed) {
  if (function.Name->Name() == "init") indexed->has_init = true;
  AppendClassFunctionAnnotations(function, kConstructorKeyword, &indexed->constructors);
  AppendClassFunctionAnnotations(function, kDestructorKeyword, &indexed->destructors);
  const std::string_view receiver = ReceiverTypeName(&function);
  if (receiver.empty()) return;
  if (const model::RegistryMethod* method = MethodRecord(receiver, &function, arena_)) {
    indexed->methods.push_back({receiver, method});
  }
}

// A name found twice keeps the later record, which across files is that of the file added last.
void RegisterClasses(const std::vector<AnnotatedStruct>& found, base::Arena& arena, ClassTable* table) {
  for (const AnnotatedStruct& annotated : found) {
    (*table)[std::string(annotated.name)] =
        arena.New<model::RegistryClass>(GetBaseClassName(annotated.type), annotated.alias);
  }
}

ClassTable PackageIndex::MakeClassTable() const {
  ClassTable table;
  for (const File& file : files_) RegisterClasses(file.classes, arena_, &table);
  return table;
}

uint32_t PackageIndex::ClassId(std::string_view name) const {
  auto it = class_ids_.find(name);
  return it == class_ids_.end() ? kNone : it->second;
}

// Looks at the last entry only, so file numbers must arrive in ascending order: 0, 0, 3 gives two
// entries. That also keeps each class's list sorted, as FillClass needs. The reference is good
// only until the next call, which may grow the list.
PackageIndex::ClassInFile& PackageIndex::Entry(uint32_t class_id, uint32_t file_number) {
  std::vector<ClassInFile>& entries = classes_[class_id];
  if (entries.empty() || entries.back().file != file_number) entries.emplace_back().file = file_number;
  return entries.back();
}

void PackageIndex::Distribute(const ClassTable& table) {
  class_names_.reserve(table.size());
  // Ids follow the table's iteration order. Scan counts them up in the same order, so the table
  // must not change in between.
  for (const auto& [name, registrable] : table) class_names_.push_back(name);
  for (uint32_t id = 0; id < class_names_.size(); ++id) class_ids_.emplace(class_names_[id], id);
  classes_.resize(class_names_.size());
  const IsClassName is_class = [this](std::string_view name) { return ClassId(name) != kNone; };

  for (uint32_t number = 0; number < files_.size(); ++number) {
    File& file = files_[number];
    for (uint32_t position = 0; position < file.constructors.size(); ++position) {
      const ClassFunctionAnnotation& annotation = file.constructors[position].annotation;
      if (annotation.kind == ClassFunctionAnnotation::Kind::kUnreadable) {
        // All of these are kept, since an unreadable constructor annotation is no fault and
        // several may have to be reported. For destructors the first is enough, as it ends the
        // scan.
        file.unreadable_constructors.push_back(position);
      } else if (uint32_t id = ClassId(annotation.name); id != kNone) {
        uint32_t& first = Entry(id, number).constructor;
        // Keeps the first annotation in the file that names the class; later ones are ignored.
        if (first == kNone) first = position;
      }
    }
    for (uint32_t position = 0; position < file.destructors.size(); ++position) {
      const ClassFunctionAnnotation& annotation = file.destructors[position].annotation;
      if (annotation.kind == ClassFunctionAnnotation::Kind::kUnreadable) {
        if (file.first_unreadable_destructor == kNone) file.first_unreadable_destructor = position;
      } else if (uint32_t id = ClassId(annotation.name); id != kNone) {
        uint32_t& first = Entry(id, number).destructor;
        if (first == kNone) first = position;
      }
    }
    for (const Method& method : file.methods) {
      if (uint32_t id = ClassId(method.receiver); id != kNone) Entry(id, number).methods.push_back(method.record);
    }
    for (const Struct& type : file.structs) {
      // Points into the file's own list, which must not change from here on.
      if (uint32_t id = ClassId(type.name); id != kNone) Entry(id, number).structs.push_back(&type);
    }
    // Resolved once per function body, then shared by all signals in it.
    std::vector<uint32_t> owners(file.owner_candidates.size());
    for (size_t i = 0; i < owners.size(); ++i)
      owners[i] = ClassId(ResolveSignalOwner(file.owner_candidates[i], is_class));
    for (uint32_t position = 0; position < file.signals.size(); ++position) {
      const uint32_t candidates = file.signals[position].candidates;
      const uint32_t owner = candidates == kNone ? kNone : owners[candidates];
      if (owner == kNone) {
        // A signal whose owner is not a known class, or that stands outside any function, goes to
        // every class.
        file.shared_signals.push_back(position);
      } else {
        Entry(owner, number).signals.push_back(position);
      }
    }
    // Has to come last, after the lists that the test looks at are filled.
    if (file.MattersToEveryClass()) files_for_every_class_.push_back(number);
  }
}

FatalOr<ClassTable> PackageIndex::Scan(Output& out) {
  ClassTable table = MakeClassTable();
  // Without classes nothing else is scanned: no fault, nothing printed.
  if (table.empty()) return table;
  Distribute(table);
  uint32_t id = 0;
  for (const auto& [name, registrable] : table) {
    // A fault drops the whole table, including classes already filled.
    if (MaybeFatal fatal = FillClass(id++, *registrable, out)) return *std::move(fatal);
  }
  return table;
}

// With own files 1 and 4 and shared files 1 and 2, the visits are 1, 2, 4. A list that has run out
// counts as kNone, which must be larger than any file number for the minimum to work.
MaybeFatal PackageIndex::FillClass(uint32_t id, model::Registrable& target, Output& out) const {
  static const ClassInFile kNothing;
  Scratch scratch;
  const std::vector<ClassInFile>& own = classes_[id];
  auto next_own = own.begin();
  auto next_shared = files_for_every_class_.begin();
  // Both lists ascend by file number; visit their union in that order.
  while (next_own != own.end() || next_shared != files_for_every_class_.end()) {
    const uint32_t own_file = next_own != own.end() ? next_own->file : kNone;
    const uint32_t shared_file = next_shared != files_for_every_class_.end() ? *next_shared : kNone;
    const uint32_t file = std::min(own_file, shared_file);
    // A file visited only for its shared items gets an empty entry.
    const ClassInFile& entry = own_file == file ? *next_own : kNothing;
    if (MaybeFatal fatal = Visit(files_[file], entry, class_names_[id], target, out, scratch)) return fatal;
    if (own_file == file) ++next_own;
    if (shared_file == file) ++next_shared;
  }
  return std::nullopt;
}

// The order of the scans decides which fault is reported: in one file, a bad constructor comes
// before an init function, and that before a bad property tag.
MaybeFatal PackageIndex::Visit(const File& file, const ClassInFile& entry, const std::string& class_name,
                               model::Registrable& target, Output& out, Scratch& scratch) const {
  // Constructor and destructor scans, from the positions Distribute found.
  FatalOr<const RegistryConstructor*> constructor = ScanConstructor(
      class_name, file.constructors, file.unreadable_constructors, entry.constructor, arena_, out);
  if (!constructor.ok()) return constructor.error();
  target.SetConstructor(*constructor);

  FatalOr<const RegistryDestructor*> destructor =
      ScanDestructor(class_name, file.destructors, file.first_unreadable_destructor, entry.destructor, arena_);
  if (!destructor.ok()) return destructor.error();
  target.SetDestructor(*destructor);

  // Method scan.
  if (file.has_init) return InitFunctionFatal();
  target.AddMethods(entry.methods);

  // Signal scan: the class's own literals and those for every class, in
  // walk order.
  std::vector<const RegistrySignal*>& signals = scratch.signals;
  // The scratch lists are reused from file to file; without clearing, the signals of earlier files
  // would be added again.
  signals.clear();
  auto own = entry.signals.begin();
  auto shared = file.shared_signals.begin();
  while (own != entry.signals.end() || shared != file.shared_signals.end()) {
    uint32_t position;
    // Merges two ascending lists that share no position: own 0, 3 and shared 1, 2 give 0, 1, 2, 3.
    if (shared == file.shared_signals.end() || (own != entry.signals.end() && *own < *shared)) {
      position = *own++;
    } else {
      position = *shared++;
    }
    const Signal& signal = file.signals[position];
    // Written for each class that receives the signal, so a shared signal's warnings are repeated
    // per class.
    for (const std::string& warning : signal.warnings) out.Write(Stream::kStdout, warning);
    signals.push_back(signal.record);
  }
  target.AddSignals(signals);

  // Property scan.
  std::vector<RegistryProperty*>& properties = scratch.properties;
  properties.clear();
  for (const Struct* type : entry.structs) {
    // Reached after the signals, so their warnings are already written when a property fault stops
    // the scan.
    if (!type->properties.ok()) return type->properties.error();
    properties.insert(properties.end(), type->properties->begin(), type->properties->end());
  }
  target.AddProperties(properties);
  return std::nullopt;
}

}  // namespace quillon::scan
