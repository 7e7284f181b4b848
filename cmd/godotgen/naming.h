#ifndef QUILLON_CMD_GODOTGEN_NAMING_H_
#define QUILLON_CMD_GODOTGEN_NAMING_H_

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

// How engine names become Go names.
//
// The words of an engine name are its parts between underscores; leading
// underscores are dropped. A Go name joins the words, each with its first
// letter in upper case: `set_position` -> `SetPosition`, `FFT_Size` ->
// `FFTSize`. A name in capitals only (the engine's constants) has the rest
// of each word in lower case: `NOTIFICATION_READY` -> `NotificationReady`.
// Parameters take the same words with the first in lower case:
// `legible_unique_name` -> `legibleUniqueName`.
//
// Clashes: every Go name is taken in a scope (the package, one class's
// method set, one method's parameters), in a fixed order; a name that is
// already taken gets the suffix "_" until it is free. Taken first are the
// names Go reserves: keywords and predeclared identifiers for parameters,
// the method names that go vet holds to standard signatures (Seek,
// ReadByte, ...) for methods. Package godot's documentation states the
// order.
namespace godotgen {

// `get_position` -> "GetPosition", `ARVR_EYE` -> "ArvrEye". Class and
// singleton names keep their spelling, less leading underscores.
std::string CamelCase(std::string_view engine_name);
// `legible_unique_name` -> "legibleUniqueName", `URL` -> "url".
std::string LowerCamelCase(std::string_view engine_name);

// Go's keywords and predeclared identifiers.
bool IsGoKeyword(std::string_view name);
bool IsGoPredeclared(std::string_view name);

// The names taken in one scope.
class NameScope {
 public:
  NameScope() = default;
  NameScope(std::initializer_list<std::string_view> reserved);

  // Marks `name` taken without a suffix (hand-written names, embedded fields).
  void Reserve(std::string_view name) { taken_.emplace(name); }
  bool Has(std::string_view name) const { return taken_.find(name) != taken_.end(); }
  // `want`, or `want` with as many "_" appended as make it free; taken
  // afterwards.
  std::string Take(std::string want);

 private:
  std::set<std::string, std::less<>> taken_;
};

}  // namespace godotgen

#endif  // QUILLON_CMD_GODOTGEN_NAMING_H_
