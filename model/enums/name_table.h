#ifndef QUILLON_MODEL_ENUMS_NAME_TABLE_H_
#define QUILLON_MODEL_ENUMS_NAME_TABLE_H_

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace quillon::model::enums {

// One key and its value, as a table is declared.
template <typename T>
struct NameEntry {
  std::string_view key;
  T value;
};

// A constant table from the names of an enumeration's members, as the
// binding library spells its constants, to their values. Built entirely at
// compile time: there is no start-up step and nothing to lock, so any thread
// may read it.
//
// Keys keep the order in which the table was declared; Keys() hands them out
// in that order, which is the order error messages list them in.
template <typename T, std::size_t N>
class NameTable {
 public:
  constexpr explicit NameTable(const std::array<NameEntry<T>, N>& entries) {
    for (std::size_t i = 0; i < N; ++i) {
      keys_[i] = entries[i].key;
      values_[i] = entries[i].value;
      // A repeated key stops the build: a table variable must be constant
      // initialised, and a throw is not a constant expression.
      for (std::size_t j = 0; j < i; ++j) {
        if (keys_[j] == keys_[i]) throw "duplicate key in a name table";
      }
    }
  }

  // The value of `key`, compared byte for byte (so case-sensitively), or
  // nullopt when `key` is not in the table.
  constexpr std::optional<T> Lookup(std::string_view key) const {
    for (std::size_t i = 0; i < N; ++i) {
      if (keys_[i] == key) return values_[i];
    }
    return std::nullopt;
  }

  constexpr bool Contains(std::string_view key) const { return Lookup(key).has_value(); }

  // Every key, in declared order. The view shares the table's static life.
  constexpr std::span<const std::string_view> Keys() const { return keys_; }

  static constexpr std::size_t size() { return N; }

 private:
  std::array<std::string_view, N> keys_{};
  std::array<T, N> values_{};
};

// A table whose values are the member positions 0, 1, 2, ... in the order
// the keys are given, which is how most engine enumerations are numbered.
template <typename T, std::size_t N>
constexpr NameTable<T, N> SequentialNameTable(const std::string_view (&keys)[N]) {
  std::array<NameEntry<T>, N> entries{};
  for (std::size_t i = 0; i < N; ++i) entries[i] = {keys[i], static_cast<T>(i)};
  return NameTable<T, N>(entries);
}

// A table with explicit values, for enumerations of flags and combinations.
template <typename T, std::size_t N>
constexpr NameTable<T, N> ExplicitNameTable(const NameEntry<T> (&entries)[N]) {
  return NameTable<T, N>(std::to_array(entries));
}

}  // namespace quillon::model::enums

#endif  // QUILLON_MODEL_ENUMS_NAME_TABLE_H_
