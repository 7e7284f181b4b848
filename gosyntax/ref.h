#ifndef QUILLON_GOSYNTAX_REF_H_
#define QUILLON_GOSYNTAX_REF_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gosyntax {

// A reference from one place in a Region to another, stored as a signed
// 32-bit offset relative to the reference's own address (0 = null). It reads
// like a pointer (conversion, ->, bool) but is only valid inside the region,
// so it can be neither copied nor moved: copy the pointer it yields instead.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  Ref& operator=(T* target) {
    offset_ = target == nullptr ? 0
                                : static_cast<int32_t>(reinterpret_cast<const char*>(target) -
                                                       reinterpret_cast<const char*>(this));
    return *this;
  }

  T* get() const {
    return offset_ == 0 ? nullptr
                        : reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(this)) + offset_);
  }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return offset_ != 0; }

 private:
  int32_t offset_ = 0;
};

// A list of node references in a Region: a reference to a block holding the
// count followed by the elements. An empty list stores nothing. Iteration
// yields T*.
template <typename T>
class List {
 public:
  // The count, followed in memory by `count` references.
  struct Block {
    uint32_t count;
    Ref<T>* items() { return reinterpret_cast<Ref<T>*>(reinterpret_cast<char*>(this) + sizeof(uint32_t)); }
    const Ref<T>* items() const {
      return reinterpret_cast<const Ref<T>*>(reinterpret_cast<const char*>(this) + sizeof(uint32_t));
    }
  };

  List() = default;
  List(const List&) = delete;
  List& operator=(const List&) = delete;

  size_t size() const { return block_ ? block_->count : 0; }
  bool empty() const { return !block_; }
  T* operator[](size_t i) const { return block_->items()[i].get(); }
  T* front() const { return (*this)[0]; }
  T* back() const { return (*this)[size() - 1]; }

  class iterator {
   public:
    explicit iterator(const Ref<T>* at) : at_(at) {}
    T* operator*() const { return at_->get(); }
    iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }
    bool operator!=(const iterator& other) const { return at_ != other.at_; }

   private:
    const Ref<T>* at_;
  };
  iterator begin() const { return iterator(block_ ? block_->items() : nullptr); }
  iterator end() const { return iterator(block_ ? block_->items() + block_->count : nullptr); }

  // For the parser: points the list at a block filled in the region.
  void set_block(Block* block) { block_ = block; }
  static size_t BlockSize(size_t count) { return sizeof(uint32_t) + count * sizeof(Ref<T>); }

 private:
  Ref<Block> block_;
};

// A text in a Region (a name, a literal, a comment): a reference to its first
// byte and its length.
class Text {
 public:
  Text() = default;
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;

  void set(std::string_view text) {
    data_ = const_cast<char*>(text.data());
    size_ = static_cast<uint32_t>(text.size());
  }
  std::string_view view() const { return {data_.get(), size_}; }
  operator std::string_view() const { return view(); }

 private:
  Ref<char> data_;
  uint32_t size_ = 0;
};

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_REF_H_
