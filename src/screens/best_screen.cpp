#include "screens/best_screen.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "pc/dosfile.h"
#include "qvaclass/keyboard.h"
#include "screens/best_records.h"
#include "screens/keys.h"
#include "screens/pace.h"
#include "screens/stars3d.h"
#include "sound/timer.h"

namespace {

constexpr size_t kScoreOffset = 12;  // in the state file
constexpr int16_t kRowTop = 60, kRowStep = 20;

// The score at offset 12 of the state file; nothing, with a line on the
// error stream, when the file is missing or too short to hold it.
std::optional<int32_t> read_new_score() {
  uint8_t bytes[kScoreOffset + 4];
  size_t n = 0;
  FILE* f = pc::fopen(Files.state, "rb");
  if (f) {
    n = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
  }
  if (n < sizeof bytes) {
    std::fprintf(stderr, "%s: no score to rank\n", Files.state);
    return std::nullopt;
  }
  uint32_t v = 0;
  for (int b = 3; b >= 0; --b) v = v << 8 | bytes[kScoreOffset + b];
  return static_cast<int32_t>(v);
}

// Stage 7 is the all-clear mark alone; a stage outside 1..7 shows none.
void put_stage_marks(int16_t y, int16_t stage) {
  if (stage == 7) Font.PutGlyph(292, y, kAllClearMark);
  else if (stage >= 1 && stage < 7)
    for (int16_t i = 0; i < stage; ++i) Font.PutGlyph(static_cast<int16_t>(280 + 6 * i), y, kStageMark);
}

}  // namespace

void ShowRanking(int16_t a) {
  const RankTable table = ReadRecordFile(Files.records);
  const std::optional<int32_t> score = a >= 1 && a <= 7 ? read_new_score() : std::nullopt;
  Font.PutGlyph(160, 15, kHeading);
  const auto rows = MergeRows(table, score);
  int16_t newRow = -1;
  for (int16_t i = 0; i < kRankRows; ++i) {
    const RankRow& row = rows[i];
    const auto y = static_cast<int16_t>(kRowTop + kRowStep * i);
    const int16_t set = row.isNew ? 0 : 1;
    Font.PutNumber(15, y, row.rank, 1, set);
    Font.PutNumber(40, y, row.score, 10, set);
    if (row.isNew) {
      newRow = i;
      Font.PutGlyph(245, y, kNewSeparator);
      put_stage_marks(y, a);
    } else {
      const RankEntry& e = table[row.entry];
      Font.PutText(175, y, e.name);
      Font.PutGlyph(245, y, kStoredSeparator);
      put_stage_marks(y, e.stage);
    }
  }
  GR.Display();
  if (newRow < 0) return;
  char name[kNameLength + 1] = {' ', ' ', ' ', 0};
  Font.InputName(175, static_cast<int16_t>(kRowTop + kRowStep * newRow), name, kNameLength);
  RankTable merged;
  for (int16_t i = 0; i < kRankRows; ++i) {
    if (rows[i].isNew) {
      merged[i].score = *score;
      std::memcpy(merged[i].name, name, kNameLength);
      merged[i].stage = a;
    } else {
      merged[i] = table[rows[i].entry];
    }
  }
  WriteRecordFile(Files.records, merged);
  GR.Display();
}

int16_t ReadNameKey() {
  constexpr uint8_t kLetterKeys[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                       0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                       0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  for (int16_t i = 0; i < 26; ++i)
    if (_KE[kLetterKeys[i]]) return static_cast<int16_t>(kFirstLetter + i);
  if (_KE[0x34]) return kDotGlyph;
  if (_KE[0x0E]) return 1;
  return 0;
}

void WaitKeyAnimated() {
  do {
    const uint32_t start = sound::getclock();
    MoveStars3D(GR);
    GR.Display();
    screens::WaitFrom(start, 2);
  } while (!screens::compact::HitAnyKey());
  MoveStars3D(GR);
  GR.Display();
  screens::WaitTick();
}
