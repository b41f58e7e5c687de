// Stage 5's files: the palette, red caverns and violet rock; the enemy, star,
// shot and tile sprites; the three map layers; the configuration file. (Its
// songs and effects are written with every other program's: sets/songs.cpp,
// sets/effects.cpp.)
#include <cmath>

#include "datasets.h"
#include "palette_design.h"
#include "map_layer.h"
#include "shapes.h"

namespace datagen {

namespace {

constexpr int kColumns = 200;  // back-tile columns of the stage

Bytes enemies() {
  struct Row {
    int count, w, h;
    int16_t colour;
  };
  const Row rows[] = {
      {3, 56, 32, 160},  // battleship slices: over 50 wide, or it leaves as it enters at x 420
      {3, 32, 16, 164},  // gunship
      {1, 16, 16, 168},  // turret
      {3, 16, 16, 172},  // drifter
      {1, 40, 20, 180},  // carrier
      {8, 16, 16, 184},  // 8-way turret
      {1, 16, 16, 188},  // bobber
      {4, 24, 12, 192},  // fighter
      {1, 16, 48, 196},  // pillar
      {1, 20, 16, 200},  // y-homing flyer
      {3, 24, 24, 204},  // walker
      {6, 20, 20, 208},  // hopper
      {11, 24, 16, 212}, // boss gun
      {1, 8, 8, 216},    // not used
      {3, 24, 16, 212},  // boss gun, aim
      {1, 80, 80, 224},  // boss body
      {2, 64, 24, 228},  // the jaws
      {1, 8, 8, 200},    // link
      {1, 8, 8, 216},    // not used
      {1, 16, 16, 244},  // pod
  };
  SpriteFile f;
  for (const Row& r : rows) {
    for (int i = 0; i < r.count; ++i) f.add(block(r.w, r.h, static_cast<int16_t>(r.colour + i % 2)));
  }
  return f.bytes();
}

Bytes stars() {
  SpriteFile f;
  const int sizes[9] = {1, 2, 3, 2, 4, 1, 1, 2, 3};
  for (int i = 0; i < 9; ++i) f.add(block(sizes[i], sizes[i], static_cast<int16_t>(116 + i)));
  return f.bytes();
}

Bytes shots(int count, int first_beam, int beams) {
  SpriteFile f;
  for (int r = 0; r < count; ++r) {
    if (r >= first_beam && r < first_beam + beams) f.add(block(24, 4, 246));
    else f.add(ball(6, 6, 248));
  }
  return f.bytes();
}

// Tile 0 is open sky; 1..79 rock walls, 80..159 ground, 160..239 the back
// layer. Every tile is opaque: the tiles repaint the whole play area each frame.
Bytes tiles() {
  SpriteFile f;
  f.add(Image(16, 16, kSky));
  for (int t = 1; t < 240; ++t) {
    const int16_t colour = t < 80 ? static_cast<int16_t>(80 + t % 28) : t < 160 ? static_cast<int16_t>(64 + t % 12)
                                                                             : static_cast<int16_t>(128 + t % 28);
    f.add(block(16, 16, colour));
  }
  return f.bytes();
}

// Floor and ceiling of rock with hills, and back-layer pillars between.
Bytes back_layer() {
  Bytes data;
  for (int c = 0; c < kColumns; ++c) {
    const double phase = c * 0.21;
    const bool hill_low = std::sin(phase) > 0.55, hill_high = std::cos(phase * 0.7) > 0.6;
    for (int r = 0; r < 9; ++r) {
      uint8_t tile = 0;
      if (r == 0 || r == 8) tile = static_cast<uint8_t>(1 + (c + r) % 79);
      else if ((r == 1 && hill_low) || (r == 7 && hill_high)) tile = static_cast<uint8_t>(80 + (c * 3 + r) % 80);
      else if (c % 11 == 5 && r == 2) tile = static_cast<uint8_t>(160 + c % 80);
      data.push_back(tile);
    }
  }
  return map_layer(data);
}

Bytes star_layer() {
  Bytes data;
  for (int i = 0; i < 80; ++i) {
    if (i % 7 == 3) {
      data.insert(data.end(), {255, 0, 0, 1});
      continue;
    }
    const auto band = static_cast<uint8_t>(1 + i % 3);
    data.insert(data.end(), {static_cast<uint8_t>((i * 37) % 140 + 1), static_cast<uint8_t>(i % 7),
                             static_cast<uint8_t>(band + (i % 2)), band});
  }
  return map_layer(data);
}

// Eight records per tile column: waves of every kind, restart markers, speed
// changes, and the boss near the end.
Bytes enemy_layer() {
  struct Wave {
    uint8_t entry, coord, kind;
  };
  const Wave waves[] = {
      // Turrets, pillars and the walker come in from the right on the rock:
      // the floor's top is at 128, the ceiling's bottom at 16.
      {2, 40, 8},  {2, 60, 3},  {2, 120, 2}, {2, 24, 7},  {2, 50, 1},  {2, 90, 4},  {2, 120, 5},
      {2, 70, 6},  {2, 102, 9}, {2, 42, 10}, {2, 40, 11}, {2, 116, 12}, {2, 80, 13}, {2, 64, 16},
      {2, 60, 0},  {2, 30, 8},  {2, 100, 3}, {2, 80, 11},
  };
  Bytes data(static_cast<size_t>(kColumns) * 24, 0);
  const auto put = [&](int column, int slot, Wave w) {
    const size_t at = static_cast<size_t>(column) * 24 + static_cast<size_t>(slot) * 3;
    data[at] = w.entry;
    data[at + 1] = w.coord;
    data[at + 2] = w.kind;
  };
  int next = 0;
  for (int c = 4; c < kColumns - 12; c += 6) {
    const Wave w = waves[next++ % (sizeof waves / sizeof waves[0])];
    put(c, 1, w);
    if (w.kind == 8 || w.kind == 3) put(c, 3, {w.entry, static_cast<uint8_t>(w.coord + 40), w.kind});
  }
  for (int c = 20; c < kColumns; c += 40) put(c, 0, {0, 0, 30});
  put(60, 5, {2, 0, 27});
  put(90, 5, {2, 0, 26});
  put(130, 5, {2, 0, 25});
  put(150, 5, {2, 0, 26});
  put(kColumns - 4, 2, {1, 200, 20});  // from the top: the boss only moves down into the arena
  return map_layer(data);
}

}  // namespace

bool stage5_files(const Folder& out) {
  const StageTint tint{{200, 88, 56}, {150, 80, 180}, {4, 4, 32}, {140, 40, 40}};
  bool ok = out.write("vorlask5.cpt", stage_palette(tint));
  ok = out.write("stage501.qva", enemies()) && ok;
  ok = out.write("stage502.qva", stars()) && ok;
  ok = out.write("stage503.qva", shots(17, 15, 2)) && ok;
  ok = out.write("stage504.qva", shots(24, 17, 4)) && ok;
  ok = out.write("stage505.qva", tiles()) && ok;
  ok = out.write("stage5-1.map", star_layer()) && ok;
  ok = out.write("stage5-2.map", back_layer()) && ok;
  ok = out.write("stage5-3.map", enemy_layer()) && ok;
  // The title's default enemy set: a game started from it plays this map.
  return out.write("stage5-4.map", enemy_layer()) && ok;
}

}  // namespace datagen
