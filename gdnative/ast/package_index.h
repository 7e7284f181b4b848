#ifndef QUILLON_GDNATIVE_AST_PACKAGE_INDEX_H_
#define QUILLON_GDNATIVE_AST_PACKAGE_INDEX_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/arena.h"
#include "gdnative/ast/fatal.h"
#include "gdnative/ast/output.h"
#include "gdnative/registry/registrable.h"
#include "gdnative/registry/registry_method.h"
#include "gdnative/registry/registry_signal.h"
#include "gosyntax/ast.h"

namespace gdnative::ast {

// What the five member scans would find in every (class, file) pair of a
// package, gathered in one walk per file, so that filling the classes costs
// as much as the input and the output, not classes times files.
//
// The member scans are defined per class and per file: for each class, in
// the class table's order, and each file, in path order, the constructor,
// destructor, method, signal and property scans run in that order. FillClass
// replays exactly that for one class, printing the same messages and
// warnings in the same order and stopping at the same fault, but it visits
// only the files that can matter to the class:
//   - the files that mention it: a constructor or destructor annotation
//     naming it, a method on it, a signal literal tied to it, a struct of
//     its name;
//   - the files that matter to every class: an unreadable constructor
//     annotation (printed for each class that reaches it), an unreadable
//     destructor annotation or an init function (a fault for any class),
//     a signal literal that belongs to every class.
// Any other (class, file) pair prints nothing and adds nothing.
//
// Records that do not depend on the class (methods, signals and their
// warning texts) are made while indexing; constructor, destructor and
// property records, whose faults must surface in scan order, when a class
// is filled.
class PackageIndex {
 public:
  // Indexes every file of `package`. `class_names` are the classes in the
  // order they will be filled; the index keeps its own copy. Records are
  // made in `arena`, which must outlive them.
  PackageIndex(const gosyntax::Package& package, std::vector<std::string> class_names, base::Arena& arena);
  // class_ids_ refers into class_names_, so the index stays where it is.
  PackageIndex(const PackageIndex&) = delete;
  PackageIndex& operator=(const PackageIndex&) = delete;

  // Runs the member scans of class number `id` (its position in
  // class_names) over the package's files, handing each result to `target`
  // through SetConstructor, SetDestructor, AddMethods, AddSignals and
  // AddProperties, and printing on `out`. Stops at the first fault.
  MaybeFatal FillClass(size_t id, registry::Registrable& target, base::Arena& arena, Output& out) const;

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  // A constructor or destructor annotation that some class's scan can
  // reach: an unreadable one, or one that names a class.
  struct Annotation {
    bool unreadable;
    std::string text;  // unreadable: the message (constructor) or annotation text (destructor)
    const gosyntax::FuncDecl* function;
  };

  struct Signal {
    const registry::registrySignal* record;
    std::vector<std::string> warnings;
  };

  struct File {
    bool has_init = false;
    std::vector<Annotation> constructors;           // in search order
    std::vector<uint32_t> unreadable_constructors;  // positions in `constructors`
    std::vector<Annotation> destructors;            // in search order
    uint32_t first_unreadable_destructor = kNone;   // position in `destructors`
    std::vector<Signal> signals;                    // in walk order
    std::vector<uint32_t> shared_signals;           // positions in `signals` of those for every class

    bool MattersToEveryClass() const;
  };

  // What one file holds for one class.
  struct ClassInFile {
    uint32_t file = kNone;
    uint32_t constructor = kNone;  // first annotation naming the class, in File::constructors
    uint32_t destructor = kNone;   // likewise in File::destructors
    std::vector<const registry::registryMethod*> methods;
    std::vector<uint32_t> signals;  // positions in File::signals of the class's own literals
    std::vector<const gosyntax::StructType*> structs;
  };

  void IndexFile(uint32_t file_number, const gosyntax::File& file, base::Arena& arena);
  void IndexFunction(uint32_t file_number, const gosyntax::FuncDecl& function, base::Arena& arena);
  // The class's entry for the file being indexed, made on first use.
  ClassInFile& Entry(uint32_t class_id, uint32_t file_number);
  // The class's id, or kNone when the name is no class.
  uint32_t ClassId(std::string_view name) const;
  MaybeFatal Visit(const File& file, const ClassInFile& entry, const std::string& class_name,
                   registry::Registrable& target, base::Arena& arena, Output& out) const;

  std::vector<std::string> class_names_;
  std::unordered_map<std::string_view, uint32_t> class_ids_;  // views into class_names_
  std::vector<File> files_;                                   // in path order
  std::vector<uint32_t> files_for_every_class_;               // ascending
  std::vector<std::vector<ClassInFile>> classes_;             // by class id, in file order
};

}  // namespace gdnative::ast

#endif  // QUILLON_GDNATIVE_AST_PACKAGE_INDEX_H_
