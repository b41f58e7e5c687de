#include <algorithm>

#include "engine/state_file.h"
#include "engine/state_record.h"
#include "engine/world.h"
#include "stage5/layers.h"

namespace {

// A special move whose shot or segments did not come along could never end.
bool needs_its_shots(int16_t special) { return special >= 2 && special <= 4; }

}  // namespace

void ApplySavedState(const uint8_t* bytes, size_t n, int16_t continued) {
  if (n < kStateBytes) return;
  const SavedState s = DecodeState(bytes);
  // The positions count only for a continued start, which resumes this stage's
  // own map; a normal start takes the ship and the score and begins at 0.
  if (!ShipInRange(s) || (continued && s.enemy > enemy_datasize)) return;
  SCORE = s.score;
  if (continued) {
    scrollx = s.star;
    back_scrollx = s.back;
    enemy_scrollx = s.enemy;
    RestartSearch(mapenemy, enemy_datasize, enemy_scrollx, back_scrollx, scrollx);
    // The star and back layers are read later, and bring their positions
    // within them; till then no position may be more than a layer can hold.
    scrollx = std::clamp<int32_t>(scrollx, 0, kLongestLayer);
    back_scrollx = std::clamp<int32_t>(back_scrollx, 0, kLongestLayer);
    enemy_scrollx = std::clamp<int32_t>(enemy_scrollx, 0, enemy_datasize);
    return;
  }
  auto words = ShipWords(Player);
  for (int i = 0; i < kShipWords; ++i) *words[i] = s.ship[i];
  if (needs_its_shots(Player.special)) Player.special = 0;
}

void CollectSavedState(uint8_t out[60]) {
  SavedState s;
  s.star = scrollx - Tables::kSavedStarLead;
  s.back = back_scrollx - 189;
  s.enemy = enemy_scrollx - 12;
  s.score = SCORE;
  auto words = ShipWords(Player);
  for (int i = 0; i < kShipWords; ++i) s.ship[i] = *words[i];
  const auto bytes = EncodeState(s);
  std::copy(bytes.begin(), bytes.end(), out);
}
