#ifndef QUILLON_SCAN_PACKAGE_INDEX_H_
#define QUILLON_SCAN_PACKAGE_INDEX_H_

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/arena.h"
#include "scan/class_annotation.h"
#include "scan/class_function_annotation.h"
#include "scan/fatal.h"
#include "scan/output.h"
#include "scan/signals.h"
#include "model/class_table.h"
#include "model/registrable.h"
#include "model/registry_method.h"
#include "model/registry_property.h"
#include "model/registry_signal.h"
#include "gosyntax/ast.h"

namespace quillon::scan {

// The table the scans fill (model/class_table.h).
using model::ClassTable;

// Makes a class for each annotation found, in order, replacing a class of
// the same name made before: the first pass of the type scan.
void RegisterClasses(const std::vector<AnnotatedStruct>& found, base::Arena& arena, ClassTable* table);

// The annotated type scan of one package, built from one walk per file.
//
// The scan is defined per class and per file: the first pass finds the
// classes; the second, for each class in name order and each file in path
// order, runs the constructor, destructor, method, signal and property
// scans in that order. Done that way it walks every file once per class.
// Instead, AddFile reads each file once, as soon as it is parsed and while
// its tree is still in the cache, into what the scans need from it, keyed
// by name: class annotations, constructor and destructor annotations,
// method records by receiver type, property records by struct, signal
// records with their warnings and the names they may belong to, and
// whether the file declares init. Scan then makes the class table and
// replays the second pass for each class, visiting only the files that can
// matter to it:
//   - the files that mention it: an annotation naming it, a method on it,
//     a signal literal tied to it, a struct of its name;
//   - the files that matter to every class: an unreadable constructor
//     annotation (printed for each class that reaches it), an unreadable
//     destructor annotation or an init function (a fault for any class),
//     a signal literal that belongs to every class.
// Any other (class, file) pair prints nothing and adds nothing. Messages,
// warnings and faults come out exactly as often and in exactly the order
// the per-class walk gives them; constructors and destructors are
// validated when their class reaches them, and a property fault surfaces
// only when a class reaches its struct.
//
// Records that do not depend on the class are made once, also for names
// that turn out to be no class; signal records are shared by the classes
// they belong to.
class PackageIndex {
 public:
  // Records are made in `arena`, which must outlive them and the index.
  explicit PackageIndex(base::Arena& arena) : arena_(arena) {}
  // The index refers into itself.
  PackageIndex(const PackageIndex&) = delete;
  PackageIndex& operator=(const PackageIndex&) = delete;

  // Reads one file of the package; files must come in path order, and
  // their trees must outlive the index.
  void AddFile(const gosyntax::File& file);

  // Both passes over the files added: the class table, or the first fault.
  // Scans are printed on `out`. Call once.
  FatalOr<ClassTable> Scan(Output& out);

 private:
  // No position; the member scans' kNoAnnotation.
  static constexpr uint32_t kNone = kNoAnnotation;

  struct Method {
    std::string_view receiver;
    const model::RegistryMethod* record;
  };

  struct Struct {
    std::string_view name;
    FatalOr<std::vector<model::RegistryProperty*>> properties;
  };

  struct Signal {
    const model::RegistrySignal* record;
    std::vector<std::string> warnings;
    uint32_t candidates;  // position in File::owner_candidates, or kNone outside a function body
  };

  struct File {
    std::vector<AnnotatedStruct> classes;
    bool has_init = false;
    std::vector<AnnotatedFunction> constructors;  // in search order
    std::vector<AnnotatedFunction> destructors;   // in search order
    std::vector<Method> methods;
    std::vector<Struct> structs;
    std::vector<Signal> signals;  // in walk order
    std::vector<SignalOwnerCandidates> owner_candidates;

    // Filled by Scan once the classes are known.
    std::vector<uint32_t> unreadable_constructors;  // positions in `constructors`
    uint32_t first_unreadable_destructor = kNone;   // position in `destructors`
    std::vector<uint32_t> shared_signals;           // positions in `signals` of those for every class

    bool MattersToEveryClass() const;
  };

  // What one file holds for one class.
  struct ClassInFile {
    uint32_t file = kNone;
    uint32_t constructor = kNone;  // first annotation naming the class, in File::constructors
    uint32_t destructor = kNone;   // likewise in File::destructors
    std::vector<const model::RegistryMethod*> methods;
    std::vector<uint32_t> signals;  // positions in File::signals of the class's own literals
    std::vector<const Struct*> structs;
  };

  // Lists reused from one visit to the next.
  struct Scratch {
    std::vector<const model::RegistrySignal*> signals;
    std::vector<model::RegistryProperty*> properties;
  };

  void IndexFunction(const gosyntax::FuncDecl& function, File* indexed);
  ClassTable MakeClassTable() const;
  // Sorts what each file holds by class, once the classes are known.
  void Distribute(const ClassTable& table);
  // The class's entry for the file, made on first use (files in order).
  ClassInFile& Entry(uint32_t class_id, uint32_t file_number);
  uint32_t ClassId(std::string_view name) const;  // kNone when no class
  MaybeFatal FillClass(uint32_t id, model::Registrable& target, Output& out) const;
  MaybeFatal Visit(const File& file, const ClassInFile& entry, const std::string& class_name,
                   model::Registrable& target, Output& out, Scratch& scratch) const;

  base::Arena& arena_;
  std::vector<File> files_;  // in path order

  std::vector<std::string> class_names_;                      // by id, in table order
  std::unordered_map<std::string_view, uint32_t> class_ids_;  // views into class_names_
  std::vector<uint32_t> files_for_every_class_;               // ascending
  std::vector<std::vector<ClassInFile>> classes_;             // by class id, in file order
};

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_PACKAGE_INDEX_H_
