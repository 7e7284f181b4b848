/*
 * Exercises the arena as its callers see it: the ranges it hands out are aligned and never
 * overlap, destructors run when it goes, and copied text outlives its source.
 */
#include "base/arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace base {
namespace {

TEST(ArenaTest, AllocationsAreAlignedAndDistinct) {
  // A 256-byte block sends requests down both paths: small sizes share a block, while 1000 and
  // 5000 bytes cannot fit and get their own.
  Arena arena(256);
  std::vector<std::pair<std::byte*, size_t>> blocks;
  for (size_t size : {1, 3, 8, 100, 1000, 7, 64, 5000, 2}) {
    for (size_t align : {1, 2, 8, 16}) {
      auto* p = static_cast<std::byte*>(arena.Allocate(size, align));
      EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % align, 0u);
      std::memset(p, 0xab, size);  // ASan flags an overrun
      for (const auto& [q, n] : blocks) EXPECT_TRUE(p + size <= q || q + n <= p);
      blocks.push_back({p, size});
    }
  }
}

TEST(ArenaTest, RunsDestructorsInReverseOrder) {
  std::string log;
  struct Noisy {
    std::string* log;
    char name;
    ~Noisy() { *log += name; }
  };
  {
    Arena arena;
    arena.New<Noisy>(&log, 'a');
    arena.New<Noisy>(&log, 'b');
    auto* owned = arena.New<std::string>(1000, 'x');  // freed by the arena
    EXPECT_EQ(owned->size(), 1000u);
  }
  // Checked after the inner scope, since the destructors run only when the arena ends; the log is
  // declared outside to outlive it.
  EXPECT_EQ(log, "ba");
}

TEST(ArenaTest, CopyOutlivesTheSource) {
  Arena arena;
  std::string_view copy;
  {
    std::string source = "transient text";
    copy = arena.Copy(source);
  }
  EXPECT_EQ(copy, "transient text");
  EXPECT_TRUE(arena.Copy("").empty());
}

}  // namespace
}  // namespace base
