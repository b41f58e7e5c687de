// Stage 2's map layers: rock floors and ceilings with steps, ledges, walls and
// gaps, the stars of the dusk sky, and the enemy scripts of the two options.
#include <vector>

#include "map_layer.h"
#include "stage2_parts.h"

namespace datagen::stage2 {

namespace {

constexpr int kColumns = 440;  // back-tile columns; the last screen is the arena
constexpr int kAhead = 20;     // a script column enters with this back column at the right edge
constexpr int kArena = kColumns - 26;  // the arena's flat floor and ceiling from here

// A floor's height above the foot of the play area, in pixels (multiples of 8):
// flat stretches, a step of 8, a ledge of 24, a wall of 40, and a gap.
int floor_at(int c) {
  if (c >= kArena || c < 24) return 16;
  static constexpr int kPattern[48] = {16, 16, 16, 16, 16, 16, 24, 24, 24, 24, 16, 16, 16, 16, 40, 40,
                                       40, 40, 40, 40, 16, 16, 16, 16, 56, 56, 56, 56, 56, 56, 16, 16,
                                       16, 16, 0,  0,  0,  0,  16, 16, 16, 16, 16, 16, 16, 16, 16, 16};
  return kPattern[(c - 24) % 48];
}

// A ceiling's depth below the top, in pixels: shallow and deep stretches and
// short openings to the sky.
int roof_at(int c) {
  if (c >= kArena) return 16;
  static constexpr int kPattern[40] = {16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 24, 24, 24, 24, 24, 24, 0,  0,  0,  0,
                                       24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 32, 32, 32, 32, 32, 32, 16, 16, 16, 16};
  return kPattern[c % 40];
}

// Rows count from the foot: row r covers the 16 pixels from 16 r above it.
uint8_t floor_tile(int c, int r) {
  const int h = floor_at(c), base = 16 * r;
  if (h >= base + 16) return static_cast<uint8_t>((h == base + 16 ? kFloorFirst + c % kFloorCount : kRockFirst + c % kRockCount));
  if (h == base + 8) return static_cast<uint8_t>(kFloorHalfFirst + c % kFloorHalfCount);
  return 0;
}

uint8_t roof_tile(int c, int r) {
  const int d = roof_at(c), top = 16 * (8 - r);  // the row's top, down from the top edge
  if (d >= top + 16) return static_cast<uint8_t>(d == top + 16 ? kRoofFirst + c % kRoofCount : kRockFirst + (c + 5) % kRockCount);
  if (d == top + 8) return static_cast<uint8_t>(kRoofHalfFirst + c % kRoofHalfCount);
  return 0;
}

constexpr uint8_t kTop = 1, kRight = 2, kBottom = 3, kLeft = 4;

using Script = ScriptLayer;

// The y of an enemy of height h standing on the floor, or hanging from the
// ceiling, where script column k enters.
uint8_t on_floor(int k, int h) { return static_cast<uint8_t>(144 - floor_at(k + kAhead) - h / 2); }
uint8_t on_roof(int k, int h) { return static_cast<uint8_t>(roof_at(k + kAhead) + h / 2); }

// Whether floor (or ceiling) is level and present over the columns an enemy
// of script column k stands on while it enters.
bool level_floor(int k) {
  const int h = floor_at(k + kAhead);
  for (int c = k + kAhead - 1; c <= k + kAhead + 3; ++c) {
    if (floor_at(c) != h) return false;
  }
  return h > 0;
}
bool level_roof(int k) {
  const int d = roof_at(k + kAhead);
  for (int c = k + kAhead - 1; c <= k + kAhead + 3; ++c) {
    if (roof_at(c) != d) return false;
  }
  return d > 0;
}

// The next column from k on whose floor (or ceiling) is level.
int next_level(int k, bool roof) {
  while (!(roof ? level_roof(k) : level_floor(k))) ++k;
  return k;
}

}  // namespace

Bytes back_layer() {
  Bytes data;
  for (int c = 0; c < kColumns; ++c) {
    uint8_t col[9] = {};
    for (int r = 0; r < 9; ++r) {
      col[r] = floor_tile(c, r);
      if (col[r] == 0) col[r] = roof_tile(c, r);
    }
    // Far mesas stand on the floor in the open stretches.
    for (int r = 0; r < 9; ++r) {
      if (col[r] == 0 && r > 0 && r < 4 && col[r - 1] != 0) {
        col[r] = static_cast<uint8_t>(kFarFirst + c % kFarCount);
        break;
      }
    }
    data.insert(data.end(), col, col + 9);
  }
  return map_layer(data);
}

// Five records are read every 8 frames, a back column's time: stars of the
// three bands at three speeds, many records empty, for as long as the tiles.
Bytes star_layer() {
  Bytes data;
  for (int i = 0; i < 5 * (kColumns - kAhead); ++i) {
    if (i % 5 >= 2) {
      data.insert(data.end(), {255, 0, 0, 1});
      continue;
    }
    const auto band = static_cast<uint8_t>(1 + (i / 5) % 3);
    const auto y = static_cast<uint8_t>(34 + (i * 37) % 60);
    const auto sprite = static_cast<uint8_t>((i * 7) % 12);
    data.insert(data.end(), {y, sprite, band, band});
  }
  return map_layer(data);
}

// Waves of every kind from its side, restart markers every 40 columns, the
// first wave at once, and the boss group entering as the tiles run out.
Bytes enemy_layer(int version) {
  const int columns = kColumns - kAhead + 8;
  Script s(columns);
  for (int c = 8; c < columns - 30; c += 40) s.put(c, 7, {0, 0, 30});
  s.put(0, 0, {kRight, 60, 1});  // a gunship at once
  s.put(2, 1, {kLeft, on_floor(2, kWalker.h), 0});
  int wave = version * 5;
  for (int c = 4; c < kArena - kAhead - 12; c += 4, ++wave) {
    const int w = wave % 14;
    switch (w) {
      case 0: {  // walkers from the right, which stand and throw bombs
        const int k = next_level(c, false);
        s.put(k, 0, {kRight, on_floor(k, kWalker.h), 0});
        break;
      }
      case 1: {  // mines under the ship's path, and a ceiling twin
        const int k = next_level(c, false);
        s.put(k, 0, {kRight, on_floor(k, kMine.h), 2});
        s.put(k + 1, 0, {kRight, on_floor(k + 1, kMine.h), 2});
        const int r = next_level(c + 1, true);
        s.put(r, 1, {kRight, on_roof(r, kMine.h), 10});
        break;
      }
      case 2: {  // a nest on the floor and its ceiling twin
        const int k = next_level(c, false);
        s.put(k, 0, {kRight, on_floor(k, kNest.h), 5});
        if (wave % 28 == 2) {
          const int r = next_level(c + 2, true);
          s.put(r, 1, {kRight, on_roof(r, kNest.h), 11});
        }
        break;
      }
      case 3: s.put(c, 0, {kRight, static_cast<uint8_t>(50 + (c * 7) % 40), 1}); break;  // gunship
      case 4: {  // hatches, floor and ceiling
        const int k = next_level(c, false);
        s.put(k, 0, {kRight, on_floor(k, kHatch.h), 4});
        const int r = next_level(c, true);
        s.put(r, 1, {kRight, on_roof(r, kHatch.h), 24});
        break;
      }
      case 5: {  // a bouncer from below and one from above
        s.put(c, 0, {kBottom, static_cast<uint8_t>(220 + c % 40), 8});
        s.put(c + 2, 0, {kTop, static_cast<uint8_t>(200 + c % 60), 8});
        break;
      }
      case 6: {  // beam emitters, floor and ceiling
        const int k = next_level(c, false);
        s.put(k, 0, {kRight, on_floor(k, kEmitter.h), 9});
        const int r = next_level(c + 2, true);
        s.put(r, 1, {kRight, on_roof(r, kEmitter.h), 19});
        break;
      }
      case 7: {  // crawlers, which drop off the floor's ends
        const int k = next_level(c, false);
        s.put(k, 0, {kRight, on_floor(k, kCrawler.h), 3});
        break;
      }
      case 8: {  // a walker from each side
        const int k = next_level(c, false);
        s.put(k, 0, {kRight, on_floor(k, kWalker.h), 0});
        s.put(k, 1, {kLeft, static_cast<uint8_t>(144 - floor_at(k) - kWalker.h / 2), 0});
        break;
      }
      case 9: s.put(c, 0, {kRight, static_cast<uint8_t>(40 + c % 50), 25}); break;  // item carrier
      case 10: {  // the walking fortress, far enough from the arena to find a floor's end
        if (wave % 28 != 10 || c > kArena - kAhead - 80) break;
        const int k = next_level(c, false);
        s.put(k, 0, {kRight, static_cast<uint8_t>(on_floor(k, kFortressHalf.h) - 2), 14});
        break;
      }
      case 11: {  // hatchlings on their own, from the right
        s.put(c, 0, {kRight, 70, 6});
        s.put(c, 1, {kRight, 90, 7});
        s.put(c + 1, 0, {kRight, 40, 12});
        s.put(c + 1, 1, {kRight, 100, 13});
        break;
      }
      default: break;
    }
  }
  // The group enters while the tiles still move, so that it stops on screen
  // when they end: core, launcher, upper and lower gun in one read of four.
  const int boss = kColumns - kAhead - 5;
  s.put(boss, 0, {kRight, 72, 20});
  s.put(boss, 1, {kRight, 72, 21});
  s.put(boss, 2, {kRight, 34, 22});
  s.put(boss, 3, {kRight, 110, 23});
  return map_layer(s.bytes());
}

}  // namespace datagen::stage2
