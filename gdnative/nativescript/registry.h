// A callback registry: a map from method-data text to one registered
// function, keyed by the exact bytes of the text.
//
// Threads: filled only during registration (inside godot_nativescript_init,
// on the engine's loading thread) and only read afterwards, by the instance
// callbacks on any engine thread, without a lock. Set must not run while any
// callback may be looking up (see KeyTable).
#ifndef QUILLON_GDNATIVE_NATIVESCRIPT_REGISTRY_H_
#define QUILLON_GDNATIVE_NATIVESCRIPT_REGISTRY_H_

#include <string_view>
#include <utility>
#include <vector>

#include "gdnative/nativescript/key_table.h"
#include "gdnative/nativescript/z_string_view.h"

namespace gdnative::nativescript {

// No second form of function.
struct NoDirect {};

// Direct: an optional second form of the same function that a callback may
// call instead of `func`, cheaper for it (see CMethod in functions.h); empty
// by default, and then it takes no room.
template <class Func, class Direct = NoDirect>
class Registry {
 public:
  struct Entry {
    ZStringView text;  // the registry's own zero-terminated copy of the key
    // text.data() while func holds a function, else null: FindOwnCopy
    // confirms against it, so that an entry without a function is not found
    // there and its callers need not test func.
    const char* own_copy;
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
    if (index == entries_.size()) {
      entries_.push_back({ZStringView(keys_.Text(index).data()), nullptr, std::move(func), direct});
      count_ = static_cast<uint32_t>(entries_.size());
    } else {
      entries_[index].func = std::move(func);
      entries_[index].direct = direct;
    }
    Entry& entry = entries_[index];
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
    const uint32_t index = keys_.RecordedIndexInFirstChunk(method_data);
    if (index >= count_) return nullptr;
    const Entry& entry = entries_[index];
    return entry.own_copy == method_data ? &entry : nullptr;
  }

  size_t size() const { return entries_.size(); }

 private:
  const Entry* At(uint32_t index) const { return index == KeyTable::kNotFound ? nullptr : &entries_[index]; }

  KeyTable keys_;
  std::vector<Entry> entries_;  // by key index
  // entries_.size(), kept where one comparison reads it.
  uint32_t count_ = 0;
};

}  // namespace gdnative::nativescript

#endif  // QUILLON_GDNATIVE_NATIVESCRIPT_REGISTRY_H_
