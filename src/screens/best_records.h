// The high-score table's record file "vorlask.rcd": seven records of 8 bytes,
// best first (score, 32-bit little-endian and signed; three name bytes; the
// stage reached, 7 for a game through the ending), and where a new score
// goes among them.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

inline constexpr int kRankRows = 7;
inline constexpr size_t kRecordFileBytes = 56;
inline constexpr int kNameLength = 3;

struct RankEntry {
  int32_t score = 0;
  char name[kNameLength + 1] = {};  // the fourth always 0
  int16_t stage = 0;
};
using RankTable = std::array<RankEntry, kRankRows>;

// 4000 down to 1000 by 500, all "QVA".
RankTable DefaultTable();
// The table in the first 56 bytes; nothing when there are fewer.
std::optional<RankTable> DecodeRecords(const uint8_t* bytes, size_t size);
std::array<uint8_t, kRecordFileBytes> EncodeRecords(const RankTable& table);

// The table of the record file; a missing or short file gives the default
// table, written at once (a failed write is reported with the file's name).
RankTable ReadRecordFile(const char* name);
// The table written whole over the file; false, with a line naming it on the
// error stream, when it could not be (the old file is then as it was).
bool WriteRecordFile(const char* name, const RankTable& table);

// One row of the merged table: a stored entry, or the new score.
struct RankRow {
  bool isNew = false;
  int16_t entry = 0;    // the stored entry shown (not for the new row)
  int16_t rank = 0;     // equal scores share the first row's number
  int32_t score = 0;
};
// The new score goes above stored entries with an equal score, and the last
// stored entry drops out; without one the rows are the table.
std::array<RankRow, kRankRows> MergeRows(const RankTable& table, std::optional<int32_t> newScore);
