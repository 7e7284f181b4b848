// A callback registry: a map from method-data text to one registered
// function, keyed by the exact bytes of the text.
//
// Threads: filled only during registration (inside godot_nativescript_init,
// on the engine's loading thread) and only read afterwards, by the instance
// callbacks on any engine thread, without a lock. Set must not run while any
// callback may be looking up (see KeyTable).
#ifndef QUILLON_RUNTIME_NATIVESCRIPT_REGISTRY_H_
#define QUILLON_RUNTIME_NATIVESCRIPT_REGISTRY_H_

#include <string_view>
#include <utility>
#include <vector>

#include "runtime/nativescript/key_table.h"
#include "runtime/nativescript/z_string_view.h"

namespace quillon::runtime::nativescript {

// No second form of function.
struct NoDirect {};

// Direct: an optional second form of the same function that a callback may
// call instead of `func`, cheaper for it (see CMethod in functions.h); empty
// by default, and then it takes no room.
//
// The callbacks' fastest path (FindOwnCopy) reads one cache line of the
// registry and one of the entry: both are aligned to a line, and the
// registry keeps the fields it reads first.
template <class Func, class Direct = NoDirect>
class alignas(64) Registry {
 public:
  struct alignas(64) Entry {
    ZStringView text;  // the registry's own zero-terminated copy of the key
    // text.data() while func holds a function, else null: FindOwnCopy
    // confirms against it, so that an entry without a function is not found
    // there and its callers need not test func.
    const char* own_copy = nullptr;
    Func func;
    [[no_unique_address]] Direct direct;
  };

  constexpr Registry() = default;

  // Keeps `func` (and its `direct` form) under `text` (its bytes up to the
  // first zero byte), replacing an earlier function under the same text. Returns the
  // registry's copy of the text, which stays at this address for the life of
  // the process: the method_data to put into the engine's record.
  const char* Set(std::string_view text, Func func, Direct direct = {}) {
    const uint32_t index = keys_.Insert(text);
    if (index == count_) {
      if (count_ == entries_.size()) {
        entries_.resize(entries_.empty() ? 16 : 2 * entries_.size());
        mask_ = static_cast<uint32_t>(entries_.size() - 1);
      }
      entries_[index].text = ZStringView(keys_.Text(index).data());
      count_++;
    }
    Entry& entry = entries_[index];
    entry.func = std::move(func);
    entry.direct = direct;
    entry.own_copy = entry.func ? entry.text.data() : nullptr;
    return entry.text.data();
  }

  // The entry for the zero-terminated text at `method_data` (null is the
  // empty text), or null. Allocates nothing; the engine's bytes are read in
  // place, and not at all when they are the registry's own copy.
  const Entry* Find(const char* method_data) const { return At(keys_.Find(method_data)); }
  const Entry* Find(std::string_view text) const { return At(keys_.Find(text)); }
  // The entry whose key's copy is at `method_data` and that holds a
  // function, or null: no text is read, and an equal text elsewhere is not
  // found, nor is a key beyond the key table's first chunk (Find finds
  // both). For the callbacks' fastest path; confirmed against the entry
  // itself, so that the keys' own records are not read.
  const Entry* FindOwnCopy(const char* method_data) const {
    uint32_t index;
    if (!keys_.RecordedIndexInFirstChunk(method_data, &index)) return nullptr;
    // Masked rather than compared with the count: the index is in bounds
    // without a branch, and only the entry whose own copy this is confirms
    // it, whatever entry an index read from the middle of some text picks.
    const Entry& entry = entries_[index & mask_];
    return entry.own_copy == method_data ? &entry : nullptr;
  }

  size_t size() const { return count_; }

 private:
  const Entry* At(uint32_t index) const { return index == KeyTable::kNotFound ? nullptr : &entries_[index]; }

  // By key index: count_ entries, then spare ones without a text up to a
  // power of two, mask_ + 1, as soon as there is a key.
  std::vector<Entry> entries_;
  uint32_t count_ = 0;
  uint32_t mask_ = 0;
  KeyTable keys_;  // its first-chunk fields lead it
};

}  // namespace quillon::runtime::nativescript

#endif  // QUILLON_RUNTIME_NATIVESCRIPT_REGISTRY_H_
