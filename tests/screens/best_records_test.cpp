// The record file's layout and where a new score goes among the seven rows.
#include <gtest/gtest.h>

#include <cstring>

#include "screens/best_records.h"

namespace {

RankTable table_of(std::initializer_list<int32_t> scores) {
  RankTable t = DefaultTable();
  int i = 0;
  for (int32_t s : scores) t[i++].score = s;
  return t;
}

TEST(BestRecords, DecodesLittleEndianSignedScoresAndKeepsEveryByte) {
  uint8_t bytes[kRecordFileBytes] = {};
  const uint8_t first[8] = {0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0xFF, 'Z', 9};
  std::memcpy(bytes, first, 8);
  const auto t = DecodeRecords(bytes, sizeof bytes);
  ASSERT_TRUE(t);
  EXPECT_EQ((*t)[0].score, -2);
  EXPECT_EQ((*t)[0].stage, 9);
  EXPECT_EQ((*t)[0].name[3], 0);
  const auto back = EncodeRecords(*t);
  EXPECT_EQ(std::memcmp(back.data(), bytes, sizeof bytes), 0);
}

TEST(BestRecords, AShortFileIsNoTable) {
  uint8_t bytes[kRecordFileBytes] = {};
  EXPECT_FALSE(DecodeRecords(bytes, kRecordFileBytes - 1));
  EXPECT_FALSE(DecodeRecords(bytes, 0));
}

TEST(BestRecords, ANewScoreGoesAboveEqualScoresAndRanksAreShared) {
  struct Case {
    std::optional<int32_t> score;
    int newRow;  // -1: none
    int16_t ranks[kRankRows];
  };
  const RankTable t = table_of({4000, 3500, 3000, 2500, 2000, 1500, 1000});
  const Case cases[] = {
      {std::nullopt, -1, {1, 2, 3, 4, 5, 6, 7}},
      {2000, 4, {1, 2, 3, 4, 5, 5, 7}},
      {5000, 0, {1, 2, 3, 4, 5, 6, 7}},
      {999, -1, {1, 2, 3, 4, 5, 6, 7}},
      {1000, 6, {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    const auto rows = MergeRows(t, c.score);
    int newRow = -1;
    for (int i = 0; i < kRankRows; ++i) {
      EXPECT_EQ(rows[i].rank, c.ranks[i]) << i;
      if (rows[i].isNew) newRow = i;
    }
    EXPECT_EQ(newRow, c.newRow);
    // The stored entries stay in order; the last drops out below a new row.
    int k = 0;
    for (const RankRow& r : rows)
      if (!r.isNew) {
        EXPECT_EQ(r.entry, k++);
      }
  }
}

TEST(BestRecords, EqualStoredScoresShareARankAndNegativeScoresCount) {
  const RankTable t = table_of({500, 500, 500, 0, 0, -5, -5});
  const auto rows = MergeRows(t, -5);
  const int16_t ranks[kRankRows] = {1, 1, 1, 4, 4, 6, 6};
  for (int i = 0; i < kRankRows; ++i) EXPECT_EQ(rows[i].rank, ranks[i]) << i;
  EXPECT_TRUE(rows[5].isNew);  // above the stored -5, which drops one place
}

}  // namespace
