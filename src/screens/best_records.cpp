#include "screens/best_records.h"

#include <cstdio>
#include <cstring>

#include "pc/dosfile.h"
#include "pc/runtime.h"

namespace {
constexpr size_t kRecordBytes = 8;
}  // namespace

RankTable DefaultTable() {
  constexpr int16_t kStages[kRankRows] = {3, 3, 2, 2, 2, 1, 1};
  RankTable t;
  for (int i = 0; i < kRankRows; ++i) {
    t[i].score = 4000 - 500 * i;
    std::memcpy(t[i].name, "QVA", kNameLength + 1);
    t[i].stage = kStages[i];
  }
  return t;
}

std::optional<RankTable> DecodeRecords(const uint8_t* bytes, size_t size) {
  if (size < kRecordFileBytes) return std::nullopt;
  RankTable t;
  for (int i = 0; i < kRankRows; ++i) {
    const uint8_t* r = bytes + i * kRecordBytes;
    t[i].score = static_cast<int32_t>(static_cast<uint32_t>(r[0]) | static_cast<uint32_t>(r[1]) << 8 |
                                      static_cast<uint32_t>(r[2]) << 16 | static_cast<uint32_t>(r[3]) << 24);
    std::memcpy(t[i].name, r + 4, kNameLength);
    t[i].name[kNameLength] = 0;
    t[i].stage = r[7];
  }
  return t;
}

std::array<uint8_t, kRecordFileBytes> EncodeRecords(const RankTable& table) {
  std::array<uint8_t, kRecordFileBytes> bytes{};
  for (int i = 0; i < kRankRows; ++i) {
    uint8_t* r = bytes.data() + i * kRecordBytes;
    const auto score = static_cast<uint32_t>(table[i].score);
    for (int b = 0; b < 4; ++b) r[b] = static_cast<uint8_t>(score >> (8 * b));
    std::memcpy(r + 4, table[i].name, kNameLength);
    r[7] = static_cast<uint8_t>(table[i].stage);
  }
  return bytes;
}

RankTable ReadRecordFile(const char* name) {
  uint8_t bytes[kRecordFileBytes];
  size_t n = 0;
  if (FILE* f = pc::fopen(name, "rb")) {
    n = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
  }
  if (const std::optional<RankTable> t = DecodeRecords(bytes, n)) return *t;
  const RankTable t = DefaultTable();
  WriteRecordFile(name, t);
  return t;
}

bool WriteRecordFile(const char* name, const RankTable& table) {
  const auto bytes = EncodeRecords(table);
  if (pc::write_whole(name, bytes.data(), bytes.size())) return true;
  pc::perror(name);
  return false;
}

std::array<RankRow, kRankRows> MergeRows(const RankTable& table, std::optional<int32_t> newScore) {
  std::array<RankRow, kRankRows> rows{};
  bool placed = !newScore;
  int16_t k = 0, r = 1;
  for (int16_t i = 0; i < kRankRows; ++i) {
    RankRow& row = rows[i];
    row.isNew = !placed && *newScore >= table[k].score;
    // The rank compares with stored entry k for the new row too: the same answer.
    if (rows[r - 1].score != table[k].score) r = static_cast<int16_t>(i + 1);
    row.rank = r;
    if (row.isNew) {
      placed = true;
      row.score = *newScore;
    } else {
      row.entry = k;
      row.score = table[k++].score;
    }
  }
  return rows;
}
