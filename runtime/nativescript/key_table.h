// The keys of one callback registry: method-data texts, each stored once in
// memory the table owns, at an address that never changes.
//
// The stored copy of a key is what registration puts into the engine's
// callback record as method_data, so the engine hands the table its own
// bytes back. Find recognises them by address (a range check and one
// comparison, no reading of the text); any other pointer is looked up by the
// text it points to, read in place. Either way the result is the key whose
// bytes equal the given text, compared exactly: "Player" and "Player " are
// two keys. Nothing is allocated by a lookup.
//
// Threads: Insert only during registration, on one thread, before any
// lookup; afterwards the table is only read, from any number of threads at
// once, without a lock. The engine's order of calls (registration inside
// godot_nativescript_init, instance callbacks after it) provides this.
#ifndef QUILLON_RUNTIME_NATIVESCRIPT_KEY_TABLE_H_
#define QUILLON_RUNTIME_NATIVESCRIPT_KEY_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace quillon::runtime::nativescript {

class KeyTable {
 public:
  static constexpr uint32_t kNotFound = UINT32_MAX;

  constexpr KeyTable() = default;
  KeyTable(const KeyTable&) = delete;
  KeyTable& operator=(const KeyTable&) = delete;

  // The index of the key `text` (its bytes up to the first zero byte, as an
  // engine record can carry no more), added if it is new. Indices count up
  // from 0 in order of first insertion.
  uint32_t Insert(std::string_view text);

  // The stored copy of key `index`; data()[size()] is its terminating zero.
  std::string_view Text(uint32_t index) const { return {keys_[index].text, keys_[index].size}; }

  // The index of the key equal to the zero-terminated text at `bytes`, or
  // kNotFound. Null is the empty text. Inline, as the instance callbacks'
  // path goes through it on every call.
  uint32_t Find(const char* bytes) const {
    const uint32_t own = FindOwnCopy(bytes);
    return own != kNotFound ? own : FindText(bytes);
  }
  // The index of the key equal to `text`, or kNotFound.
  uint32_t Find(std::string_view text) const;

  // The index of the key whose stored copy is at `bytes`, or kNotFound (also
  // for an equal text elsewhere): Find's first step.
  uint32_t FindOwnCopy(const char* bytes) const {
    const uint32_t index = RecordedIndex(bytes);
    return index < keys_.size() && keys_[index].text == bytes ? index : kNotFound;
  }

  // The index recorded in the four bytes before `bytes` when those lie in
  // the table's own storage, else kNotFound. It is the key's index only when
  // `bytes` is the key's stored copy (Text(index).data() == bytes), which
  // the caller must confirm: any address inside the storage has four bytes
  // before it. Addresses are compared as integers, as the pointer may belong
  // to any object at all; only bytes inside a chunk's used part are read.
  uint32_t RecordedIndex(const char* bytes) const {
    uint32_t index;
    return RecordedIndexInFirstChunk(bytes, &index) ? index : RecordedIndexInLaterChunks(bytes);
  }

  // RecordedIndex for the first chunk's keys alone: true with the index in
  // *index, false for every other address. The first chunk holds every key
  // of all but the largest tables (a couple of thousand method texts). Its
  // place is kept apart from chunks_ for this test: one subtraction and one
  // unsigned comparison (an address below first_texts_ wraps around to a
  // large offset), no loop and no call, for the callbacks' fastest path;
  // the result is a flag, not kNotFound, so that the caller's test is the
  // same branch.
  bool RecordedIndexInFirstChunk(const char* bytes, uint32_t* index) const {
    const uintptr_t offset = reinterpret_cast<uintptr_t>(bytes) - first_texts_;
    if (offset >= first_span_) return false;
    // Read through the chunk's own pointer: the bytes before `bytes` are
    // inside the chunk.
    *index = IndexBefore(first_ + kIndexSize + offset);
    return true;
  }

  size_t size() const { return keys_.size(); }

 private:
  // Stored keys are laid out in chunks as records of the key's index (4
  // bytes), its bytes, a zero byte and zero padding to a multiple of 4.
  struct Chunk {
    std::unique_ptr<char[]> bytes;
    size_t capacity;
    size_t used;
  };
  // 16 bytes, so that checking an index against the count of keys is a
  // shift, not a division.
  struct Key {
    const char* text;
    uint32_t size;
    uint32_t hash;  // the low half of the text's hash
  };

  static constexpr size_t kIndexSize = sizeof(uint32_t);

  // The index stored just before `at`, an address of a chunk's used part
  // that lies past the chunk's first index.
  static uint32_t IndexBefore(const char* at) {
    uint32_t index;
    std::memcpy(&index, at - kIndexSize, sizeof index);
    return index;
  }
  uint32_t RecordedIndexInLaterChunks(const char* bytes) const;
  uint32_t FindText(const char* bytes) const;
  const char* Store(std::string_view text, uint32_t index);
  void Rehash(size_t slot_count);
  uint32_t FindHashed(std::string_view text, uint64_t hash) const;

  // The first chunk's bytes; the address just past its first index, and the
  // count of bytes from there to the end of its used part (0 while it is
  // empty): where in it a stored text may begin. They lead the table, so
  // that they share a cache line with the fields of a registry that holds
  // it (registry.h).
  const char* first_ = nullptr;
  uintptr_t first_texts_ = 0;
  size_t first_span_ = 0;
  std::vector<Chunk> chunks_;
  std::vector<Key> keys_;
  // Open addressing with linear probing: key index + 1, 0 for a free slot. The
  // slot count is a power of two, at least twice the number of keys.
  std::vector<uint32_t> slots_;
};

}  // namespace quillon::runtime::nativescript

#endif  // QUILLON_RUNTIME_NATIVESCRIPT_KEY_TABLE_H_
