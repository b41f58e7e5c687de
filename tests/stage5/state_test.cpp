#include <cstdint>
#include <vector>

#include "engine/state_file.h"
#include "engine/state_record.h"
#include "stage5/layers.h"
#include "world.h"

namespace {

using StateFile = test::World;

SavedState state_with(int32_t star, int32_t back, int32_t enemy, int32_t score) {
  PlayerDefine fresh;
  SavedState s;
  s.star = star;
  s.back = back;
  s.enemy = enemy;
  s.score = score;
  auto words = ShipWords(fresh);
  for (int i = 0; i < kShipWords; ++i) s.ship[i] = *words[i];
  return s;
}

void apply(const SavedState& s, int16_t continued) {
  const auto bytes = EncodeState(s);
  ApplySavedState(bytes.data(), bytes.size(), continued);
}

// An enemy layer of n bytes of no-op records with restart markers at the given bytes.
std::vector<uint8_t> layer_with_markers(int n, std::vector<int> markers) {
  std::vector<uint8_t> bytes(n, 0);
  for (int i = 0; i + 2 < n; i += 3) bytes[i + 2] = 1;
  for (int m : markers) bytes[m + 2] = 30;
  return bytes;
}

TEST_F(StateFile, StoresValuesLowByteFirstAndNegativesAsTheirBitPattern) {
  Player.rollcount = -1;
  SCORE = 150000;
  scrollx = 20;
  back_scrollx = 189;
  enemy_scrollx = 12;
  uint8_t bytes[60];
  CollectSavedState(bytes);
  EXPECT_EQ(std::vector<uint8_t>(bytes + 12, bytes + 16), (std::vector<uint8_t>{0xF0, 0x49, 0x02, 0x00}));
  EXPECT_EQ(bytes[20], 0xFF);
  EXPECT_EQ(bytes[21], 0xFF);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(bytes[30], 130);  // energy
  EXPECT_EQ(DecodeState(bytes).ship[2], -1);
}

TEST_F(StateFile, ContinuedStartResumesAtTheLastMarkerWithTheLayersInStep) {
  set_enemy_layer(layer_with_markers(600, {120, 408}));
  apply(state_with(777, 555, 492, 4242), 1);
  EXPECT_EQ(enemy_scrollx, 408);
  EXPECT_EQ(back_scrollx, 135);
  EXPECT_EQ(scrollx, 340);
  EXPECT_EQ(SCORE, 4242);
  EXPECT_EQ(Player.energy, 130);  // a fresh ship
}

TEST_F(StateFile, ContinuedStartWithoutMarkersBeginsTheStageWithTheSavedScore) {
  set_enemy_layer(layer_with_markers(600, {}));
  apply(state_with(777, 555, 492, 99), 1);
  EXPECT_EQ(enemy_scrollx, 0);
  EXPECT_EQ(back_scrollx, 0);
  EXPECT_EQ(scrollx, 0);
  EXPECT_EQ(SCORE, 99);
}

TEST_F(StateFile, MarkerInTheFirstRecordsKeepsTheSavedPositions) {
  set_enemy_layer(layer_with_markers(600, {300}));
  apply(state_with(40, 81, 300, 0), 1);
  EXPECT_EQ(enemy_scrollx, 300);
  EXPECT_EQ(back_scrollx, 81);
  EXPECT_EQ(scrollx, 40);
}

TEST_F(StateFile, NegativeSavedPositionsStartAtTheLayersBeginning) {
  set_enemy_layer(layer_with_markers(600, {}));
  apply(state_with(-20, -189, -12, 5), 1);
  EXPECT_EQ(enemy_scrollx, 0);
  EXPECT_EQ(back_scrollx, 0);
  EXPECT_EQ(scrollx, 0);
  EXPECT_EQ(SCORE, 5);
}

TEST_F(StateFile, PositionsUsedAsSavedAreKeptWithinTheLayers) {
  // No search: the enemy position is not above 0, or a marker comes at once.
  for (int32_t enemy : {0, 300}) {
    reset();
    set_enemy_layer(layer_with_markers(600, {300}));
    apply(state_with(INT32_MAX - 2, INT32_MAX, enemy, 0), 1);
    EXPECT_EQ(enemy_scrollx, enemy);
    EXPECT_EQ(back_scrollx, kLongestLayer);
    EXPECT_EQ(scrollx, kLongestLayer);
    set_star_layer(std::vector<uint8_t>(40, 255));
    set_back_layer(std::vector<uint8_t>(90, 0));
    EXPECT_EQ(scrollx, 40);
    EXPECT_EQ(back_scrollx, 90);
  }
}

TEST_F(StateFile, NormalStartCarriesTheShipAndStartsEveryLayerAtZero) {
  set_enemy_layer(layer_with_markers(600, {408}));
  SavedState s = state_with(100, 200, 492, 1234);
  s.ship[7] = 77;   // energy
  s.ship[15] = 1;   // form 2
  s.ship[11] = 19;  // tilt
  s.ship[2] = -1;   // not rolling
  apply(s, 0);
  EXPECT_EQ(Player.energy, 77);
  EXPECT_EQ(Player.form, 1);
  EXPECT_EQ(Player.tilt, 19);
  EXPECT_EQ(Player.rollcount, -1);
  EXPECT_EQ(SCORE, 1234);
  EXPECT_EQ(enemy_scrollx, 0);
  EXPECT_EQ(back_scrollx, 0);
  EXPECT_EQ(scrollx, 0);
}

TEST_F(StateFile, NormalStartTakesTheShipWhateverThePreviousStagesPositions) {
  set_enemy_layer(layer_with_markers(600, {}));
  SavedState s = state_with(90000, 80000, 70000, 321);
  s.ship[7] = 99;
  apply(s, 0);
  EXPECT_EQ(SCORE, 321);
  EXPECT_EQ(Player.energy, 99);
  EXPECT_EQ(enemy_scrollx, 0);
  EXPECT_EQ(back_scrollx, 0);
  EXPECT_EQ(scrollx, 0);
}

TEST_F(StateFile, CarriedSpecialMovesThatNeedTheirShotsAreReset) {
  struct Case {
    int16_t special, kept;
  };
  for (Case c : {Case{1, 1}, Case{2, 0}, Case{3, 0}, Case{4, 0}, Case{5, 5}, Case{6, 6}, Case{7, 7}}) {
    SavedState s = state_with(0, 0, 0, 0);
    s.ship[6] = c.special;
    apply(s, 0);
    EXPECT_EQ(Player.special, c.kept) << c.special;
  }
}

TEST_F(StateFile, ShortOrOutOfRangeFileCountsAsMissing) {
  set_enemy_layer(layer_with_markers(600, {}));
  struct Case {
    const char* what;
    int word;  // ship word index, or -1 for the enemy position
    int32_t value;
  };
  const Case cases[] = {
      {"enemy position past the map", -1, 601},   {"weapon mode 4", 5, 4},
      {"weapon mode 9", 5, 9},                    {"special 8", 6, 8},
      {"muzzle step 5", 9, 5},                    {"ship state 3", 10, 3},
      {"form-1 tilt -3", 11, -3},                 {"form 2", 15, 2},
      {"transformation step 8", 16, 8},           {"form-2 tilt counter 15", 17, 15},
      {"arm level 3", 13, 3},                     {"shot level -1", 14, -1},
      {"roll counter 4", 2, 4},                   {"direction 3", 4, 3},
  };
  for (const Case& c : cases) {
    reset();
    set_enemy_layer(layer_with_markers(600, {}));
    SavedState s = state_with(0, 0, 36, 777);
    if (c.word < 0) s.enemy = c.value;
    else s.ship[c.word] = static_cast<int16_t>(c.value);
    apply(s, 1);
    EXPECT_EQ(SCORE, 0) << c.what;
  }
  SetUp();
  SavedState s = state_with(0, 0, 0, 777);
  s.ship[15] = 1;
  s.ship[11] = 23;  // no such form-2 sprite
  apply(s, 0);
  EXPECT_EQ(SCORE, 0);
  const auto bytes = EncodeState(state_with(0, 0, 0, 777));
  ApplySavedState(bytes.data(), 59, 0);
  EXPECT_EQ(SCORE, 0);
}

TEST_F(StateFile, EveryValueRoundTrips) {
  SavedState s = state_with(-1, 0x7FFFFFFF, -2147483647 - 1, -5);
  for (int i = 0; i < kShipWords; ++i) s.ship[i] = static_cast<int16_t>(i * 1111 - 9000);
  const auto bytes = EncodeState(s);
  const SavedState back = DecodeState(bytes.data());
  EXPECT_EQ(back.star, -1);
  EXPECT_EQ(back.back, 0x7FFFFFFF);
  EXPECT_EQ(back.enemy, -2147483647 - 1);
  EXPECT_EQ(back.score, -5);
  for (int i = 0; i < kShipWords; ++i) EXPECT_EQ(back.ship[i], s.ship[i]);
}

}  // namespace
