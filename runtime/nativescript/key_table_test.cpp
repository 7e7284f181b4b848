/*
 * Checks the key table from outside, through Insert, Text, Find and the two RecordedIndex lookups.
 * Keys are looked up both by the table's own copy and by equal texts held elsewhere, so both
 * routes through Find must give the same index. The last test fills the table past its first
 * chunk, where the quick test on the first chunk must give way to the general one.
 */
#include "runtime/nativescript/key_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon::runtime::nativescript {
namespace {

TEST(KeyTableTest, InsertKeepsOneZeroTerminatedCopyPerText) {
  KeyTable table;
  EXPECT_EQ(table.Insert("Player"), 0u);
  EXPECT_EQ(table.Insert("Player.jump"), 1u);
  EXPECT_EQ(table.Insert(std::string("Player")), 0u) << "the same text is the same key";
  EXPECT_EQ(table.size(), 2u);
  std::string_view stored = table.Text(1);
  EXPECT_EQ(stored, "Player.jump");
  EXPECT_EQ(stored.data()[stored.size()], '\0');
  // The view is five bytes long, but only the two before the zero are kept; inserting "ab"
  // afterwards therefore gives index 2 again and no fourth key.
  EXPECT_EQ(table.Insert(std::string_view("ab\0cd", 5)), 2u);
  EXPECT_EQ(table.Text(2), "ab") << "a key ends at its first zero byte";
  EXPECT_EQ(table.Insert("ab"), 2u);
}

TEST(KeyTableTest, FindsByTheStoredCopyAndByAnyEqualText) {
  KeyTable table;
  table.Insert("Player.jump");
  table.Insert("jump");
  const std::string foreign = "Player.jump";
  EXPECT_EQ(table.Find(table.Text(0).data()), 0u);
  EXPECT_EQ(table.Find(foreign.c_str()), 0u);
  EXPECT_EQ(table.Find(std::string_view(foreign)), 0u);
  EXPECT_EQ(table.Find("Player.run"), KeyTable::kNotFound);
  // An address inside a stored key is not that key: its bytes are read as
  // the text they are.
  EXPECT_EQ(table.Find(table.Text(0).data() + 7), 1u);
  // The four bytes before this address are the last byte of the index and "Pla". Read as an index
  // they exceed the two keys, so the address is not taken for a stored copy, and the text
  // "yer.jump" is no key.
  EXPECT_EQ(table.Find(table.Text(0).data() + 3), KeyTable::kNotFound);
}

TEST(KeyTableTest, KeysAreExactBytes) {
  KeyTable table;
  const uint32_t plain = table.Insert("Player");
  const uint32_t blank = table.Insert("Player ");
  EXPECT_NE(plain, blank);
  EXPECT_EQ(table.Find("Player"), plain);
  EXPECT_EQ(table.Find("Player "), blank);
  EXPECT_EQ(table.Find("player"), KeyTable::kNotFound);
  EXPECT_EQ(table.Find("\xff"), KeyTable::kNotFound);
}

TEST(KeyTableTest, NullIsTheEmptyText) {
  KeyTable table;
  // An empty table has no key for the empty text either, so null is found only after that text has
  // been inserted.
  EXPECT_EQ(table.Find(static_cast<const char*>(nullptr)), KeyTable::kNotFound);
  const uint32_t empty = table.Insert("");
  EXPECT_EQ(table.Find(static_cast<const char*>(nullptr)), empty);
}

TEST(KeyTableTest, ManyKeysStayFindableAcrossChunksAndGrowth) {
  KeyTable table;
  std::vector<std::string> texts;
  for (int i = 0; i < 5000; i++) texts.push_back("Class" + std::to_string(i % 50) + ".method_" + std::to_string(i));
  texts.push_back(std::string(10000, 'x'));  // larger than a chunk
  for (size_t i = 0; i < texts.size(); i++) ASSERT_EQ(table.Insert(texts[i]), i);
  size_t in_first_chunk = 0;
  for (size_t i = 0; i < texts.size(); i++) {
    const char* stored = table.Text(static_cast<uint32_t>(i)).data();
    ASSERT_EQ(table.RecordedIndex(stored), i) << texts[i];
    // The first chunk's keys come first; every later key is left to
    // RecordedIndex.
    uint32_t first;
    if (table.RecordedIndexInFirstChunk(stored, &first)) {
      ASSERT_EQ(first, i);
      // Holds only if the first chunk's keys are 0, 1, 2 and so on without a gap: a later key
      // found there would leave the count behind i.
      ASSERT_EQ(in_first_chunk++, i);
    }
    ASSERT_EQ(table.Find(stored), i) << texts[i];
    ASSERT_EQ(table.Find(texts[i].c_str()), i) << texts[i];
    ASSERT_EQ(table.Text(static_cast<uint32_t>(i)), texts[i]);
  }
  EXPECT_GT(in_first_chunk, 0u);
  EXPECT_LT(in_first_chunk, texts.size()) << "the keys outgrew the first chunk";
  uint32_t index;
  EXPECT_FALSE(table.RecordedIndexInFirstChunk(texts[0].c_str(), &index)) << "not the stored copy";
}

}  // namespace
}  // namespace quillon::runtime::nativescript
