#include "gosyntax/region.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace gosyntax {
namespace {

// Pages are committed in steps of this size to keep system calls rare.
constexpr size_t kCommitStep = size_t(4) << 20;

}  // namespace

Region::Region() {
  // Reserve address space only; Commit makes parts of it usable.
  void* p = mmap(nullptr, 2 * kCapacity, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) throw std::runtime_error(std::string("cannot reserve syntax tree region: ") + std::strerror(errno));
  reservation_ = p;
  uintptr_t aligned = (reinterpret_cast<uintptr_t>(p) + kCapacity - 1) & ~(uintptr_t(kCapacity) - 1);
  base_ = next_ = committed_ = reinterpret_cast<char*>(aligned);
  // Large pages make growing the region far cheaper in page faults.
  madvise(base_, kCapacity, MADV_HUGEPAGE);
}

Region::~Region() { munmap(reservation_, 2 * kCapacity); }

void Region::Commit(char* end) {
  if (end > base_ + kCapacity || end < base_) throw RegionExhausted();
  size_t want = static_cast<size_t>(end - committed_);
  size_t step = want < kCommitStep ? kCommitStep : (want + kCommitStep - 1) / kCommitStep * kCommitStep;
  if (committed_ + step > base_ + kCapacity) step = static_cast<size_t>(base_ + kCapacity - committed_);
  if (mprotect(committed_, step, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
  committed_ += step;
}

}  // namespace gosyntax
