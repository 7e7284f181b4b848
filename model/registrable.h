#ifndef QUILLON_MODEL_REGISTRABLE_H_
#define QUILLON_MODEL_REGISTRABLE_H_

#include <string>
#include <vector>


// The registry model: what one Go package offers to the engine. The type
// scan makes one RegistryClass per annotated struct; the member scans make
// the member records and hand them to the class; the list command prints the
// model and the code template reads it.
//
// Records are plain, cheap objects made with base::Arena::New in the arena
// that the run owns, and are referred to by pointer for the arena's life.
// Nothing is freed one by one. Apart from the two cached property fragments
// (RegistryProperty::SetFunc and GetFunc) a record does not change once the
// scans end, so one record may be handed to many classes (the signal scan
// gives every class the signals of a file).
//
// Operation names in MixedCase are the template's vocabulary and keep the
// exact names it calls; snake_case accessors exist for C++ callers only.
// Text and list results refer to the stored value: read-only, valid while
// the record lives.
//
// The records know nothing of templates: codegen/ binds each of them to a
// template object whose method table lists exactly those MixedCase
// operations, so a template reaches operations and never fields.
namespace quillon::model {

class RegistryConstructor;
class RegistryDestructor;
class RegistryMethod;
class RegistryProperty;
class RegistrySignal;

// How the tool and the template handle a class. RegistryClass is the only
// implementation; the operations keep the order in which the vocabulary
// lists them. A null pointer passed to a mutator, or held in a list passed
// to one, is an absent entry: it is skipped, never stored.
class Registrable {
 public:
  virtual ~Registrable();

  virtual void AddMethod(const RegistryMethod* method) = 0;
  virtual void AddMethods(const std::vector<const RegistryMethod*>& methods) = 0;
  virtual void AddProperties(const std::vector<RegistryProperty*>& properties) = 0;
  virtual void AddSignal(const RegistrySignal* signal) = 0;
  virtual void AddSignals(const std::vector<const RegistrySignal*>& signals) = 0;
  // The constructor's function name, or "" when the class has none.
  virtual const std::string& Constructor() const = 0;
  // The destructor's function name, or "" when the class has none.
  virtual const std::string& Destructor() const = 0;
  // The engine base class as "godot.Name", or "".
  virtual const std::string& GetBase() const = 0;
  // "func NewPlayer() *Player", or "" without a constructor.
  virtual std::string GetConstructor() const = 0;
  // "func DestroyPlayer()", or "" without a destructor.
  virtual std::string GetDestructor() const = 0;
  // One "func Name(params) results" per method, in the order added. A
  // method without results keeps the space after its parenthesis.
  virtual std::vector<std::string> GetMethods() const = 0;
  // The names (not aliases) of the properties, in the order added.
  virtual std::vector<std::string> GetProperties() const = 0;
  virtual const std::vector<const RegistryMethod*>& Methods() const = 0;
  virtual const std::vector<RegistryProperty*>& Properties() const = 0;
  // Stores `constructor`; null leaves the stored one in place.
  virtual void SetConstructor(const RegistryConstructor* constructor) = 0;
  // Stores `destructor`; null leaves the stored one in place.
  virtual void SetDestructor(const RegistryDestructor* destructor) = 0;
  virtual const std::vector<const RegistrySignal*>& Signals() const = 0;
};

}  // namespace quillon::model

#endif  // QUILLON_MODEL_REGISTRABLE_H_
