// The 60-byte state file: three layer positions, the score and 22 ship words,
// little-endian; and the restart search of a continued start.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/objects.h"

inline constexpr size_t kStateBytes = 60;
inline constexpr int kShipWords = 22;

struct SavedState {
  int32_t star = 0, back = 0, enemy = 0, score = 0;
  int16_t ship[kShipWords] = {};
};

// The ship's words in file order.
std::array<int16_t*, kShipWords> ShipWords(PlayerDefine& p);

std::array<uint8_t, kStateBytes> EncodeState(const SavedState& s);
SavedState DecodeState(const uint8_t* bytes);

// Ship words that could not have come from a stage (values that would index
// past the ship's tables) make a state file count as missing.
bool ShipInRange(const SavedState& s);

// Whether one of the eight script records at `at` is a restart marker.
bool HasRestartMarker(const uint8_t* map, int32_t size, int32_t at);

// Steps the positions back to the last restart marker at or before the enemy
// position, keeping the three layers in step.
void RestartSearch(const uint8_t* map, int32_t size, int32_t& enemy, int32_t& back, int32_t& star);
