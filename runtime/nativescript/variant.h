#ifndef QUILLON_RUNTIME_NATIVESCRIPT_VARIANT_H_
#define QUILLON_RUNTIME_NATIVESCRIPT_VARIANT_H_

#include <cstddef>
#include <iterator>

#include "runtime/engine/godot_types.h"

namespace quillon::runtime::nativescript {

// A pointer to one 24-byte engine variant. Passed by value; owns nothing.
// The variants that callbacks hand to registered functions are the engine's
// own, borrowed for the duration of the call.
struct Variant {
  godot_variant* base;

  godot_variant* GetBase() const { return base; }

  // Destroys the engine variant at base through the core table, when there
  // is one and base is not null. The memory itself stays with its owner.
  void Destroy() const;
};

// The arguments of one method call: the engine's array of variant pointers,
// read in place, each element seen as a Variant. Like the variants, valid
// only during the call.
//
//   for (Variant v : args) ...
//   Variant first = args[0];
//   c_function(args.size(), args.pointers());  // the engine's array itself
class VariantList {
 public:
  class iterator {
   public:
    using value_type = Variant;
    using difference_type = std::ptrdiff_t;
    using reference = Variant;
    using iterator_category = std::input_iterator_tag;

    constexpr iterator() = default;
    constexpr explicit iterator(godot_variant* const* at) : at_(at) {}
    constexpr Variant operator*() const { return Variant{*at_}; }
    constexpr iterator& operator++() {
      ++at_;
      return *this;
    }
    constexpr iterator operator++(int) { return iterator(at_++); }
    constexpr bool operator==(const iterator&) const = default;

   private:
    godot_variant* const* at_ = nullptr;
  };

  constexpr VariantList() = default;
  // The `size` pointers at `pointers` (which may be null when size is 0).
  constexpr VariantList(godot_variant* const* pointers, size_t size) : pointers_(pointers), size_(size) {}

  constexpr size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  // Argument i, below size().
  constexpr Variant operator[](size_t i) const { return Variant{pointers_[i]}; }
  constexpr iterator begin() const { return iterator(pointers_); }
  constexpr iterator end() const { return iterator(pointers_ + size_); }
  // The engine's array: size() pointers to its variants.
  constexpr godot_variant* const* pointers() const { return pointers_; }

 private:
  godot_variant* const* pointers_ = nullptr;
  size_t size_ = 0;
};

}  // namespace quillon::runtime::nativescript

#endif  // QUILLON_RUNTIME_NATIVESCRIPT_VARIANT_H_
