#include "runtime/nativescript/key_table.h"

#include <cstring>

namespace quillon::runtime::nativescript {
namespace {

// Room for a couple of thousand method texts: keys in the first chunk take
// the callbacks' fastest path (RecordedIndexInFirstChunk). The pages that
// stay unused are never touched.
constexpr size_t kFirstChunk = 64 * 1024;

uint64_t Load8(const char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Eight bytes at a step: a text the engine hands back that is not a stored
// copy is hashed on the callback's path, and method-data texts are a dozen
// bytes or more. The length goes in first, so the overlapping last step of a
// long text and the short texts' padding cannot make two lengths collide
// systematically; the final step brings the high bits down to the low ones
// that pick the slot.
uint64_t Hash(std::string_view text) {
  constexpr uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
  uint64_t h = (text.size() + 1) * kMultiplier;
  const auto mix = [&h](uint64_t word) {
    h = (h ^ word) * kMultiplier;
    h ^= h >> 29;
  };
  const char* p = text.data();
  size_t n = text.size();
  if (n >= 8) {
    for (; n > 8; p += 8, n -= 8) mix(Load8(p));
    mix(Load8(p + n - 8));  // the last eight, overlapping bytes already mixed
  } else {
    uint64_t word = 0;
    for (size_t i = 0; i < n; i++) word |= uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    mix(word);
  }
  return h ^ (h >> 32);
}

size_t RoundUp4(size_t n) { return (n + 3) & ~size_t{3}; }

}  // namespace

uint32_t KeyTable::Insert(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  const uint64_t hash = Hash(text);
  if (uint32_t found = FindHashed(text, hash); found != kNotFound) return found;
  const auto index = static_cast<uint32_t>(keys_.size());
  keys_.push_back({Store(text, index), static_cast<uint32_t>(text.size()), static_cast<uint32_t>(hash)});
  if (slots_.size() < 2 * keys_.size()) {
    Rehash(slots_.empty() ? 16 : 2 * slots_.size());
  } else {
    size_t mask = slots_.size() - 1, slot = hash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = index + 1;
  }
  return index;
}

const char* KeyTable::Store(std::string_view text, uint32_t index) {
  const size_t record = RoundUp4(kIndexSize + text.size() + 1);
  if (chunks_.empty() || chunks_.back().capacity - chunks_.back().used < record) {
    size_t capacity = chunks_.empty() ? kFirstChunk : 2 * chunks_.back().capacity;
    if (capacity < record) capacity = record;
    chunks_.push_back({std::make_unique_for_overwrite<char[]>(capacity), capacity, 0});
  }
  Chunk& chunk = chunks_.back();
  char* at = chunk.bytes.get() + chunk.used;
  // Every byte of the record is written, padding included: Find may read
  // the four bytes before any address inside a chunk's used part.
  std::memset(at, 0, record);
  std::memcpy(at, &index, kIndexSize);
  if (!text.empty()) std::memcpy(at + kIndexSize, text.data(), text.size());
  chunk.used += record;
  if (chunks_.size() == 1) {
    first_ = chunk.bytes.get();
    first_texts_ = reinterpret_cast<uintptr_t>(first_) + kIndexSize;
    first_span_ = chunk.used - kIndexSize;
  }
  return at + kIndexSize;
}

uint32_t KeyTable::RecordedIndexInLaterChunks(const char* bytes) const {
  const auto address = reinterpret_cast<uintptr_t>(bytes);
  for (size_t i = 1; i < chunks_.size(); i++) {
    const Chunk& chunk = chunks_[i];
    const auto begin = reinterpret_cast<uintptr_t>(chunk.bytes.get());
    if (address - begin - kIndexSize < chunk.used - kIndexSize) {
      // Read through the chunk's own pointer: the bytes before `bytes` are
      // inside the chunk.
      return IndexBefore(chunk.bytes.get() + (address - begin));
    }
  }
  return kNotFound;
}

void KeyTable::Rehash(size_t slot_count) {
  slots_.assign(slot_count, 0);
  const size_t mask = slot_count - 1;
  for (uint32_t i = 0; i < keys_.size(); i++) {
    size_t slot = keys_[i].hash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = i + 1;
  }
}

uint32_t KeyTable::FindHashed(std::string_view text, uint64_t hash) const {
  if (slots_.empty()) return kNotFound;
  const size_t mask = slots_.size() - 1;
  for (size_t slot = hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const Key& key = keys_[slots_[slot] - 1];
    if (key.hash == static_cast<uint32_t>(hash) && key.size == text.size() &&
        (text.empty() || std::memcmp(key.text, text.data(), text.size()) == 0)) {
      return slots_[slot] - 1;
    }
  }
  return kNotFound;
}

uint32_t KeyTable::Find(std::string_view text) const { return FindHashed(text, Hash(text)); }

uint32_t KeyTable::FindText(const char* bytes) const {
  return Find(bytes == nullptr ? std::string_view("", 0) : std::string_view(bytes));
}

}  // namespace quillon::runtime::nativescript
