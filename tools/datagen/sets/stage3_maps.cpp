// Stage 3's cave: its tiles (ice-faced blue rock round a dark open cave), the
// floor and ceiling that rise and fall in plateaus, and the enemy scripts of
// the two options.
#include <cmath>

#include "map_layer.h"
#include "shapes.h"
#include "stage3_parts.h"

namespace datagen::stage3 {

namespace {

// Colour bands of the palette: the ice face stops the ship and carries the
// crawlers, the rock behind it stops the ship, the open cave is the back band.
constexpr int16_t kIce = 80, kRock = 96, kBack = 128;

// A cheap repeatable noise for textures.
int grain(int x, int y, int t) { return ((x * 73 + y * 151 + t * 199) ^ (x * y * 7 + t)) & 15; }

Image open_tile(int t) {
  Image p(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const int g = grain(x, y, t);
      p.set(x, y, static_cast<int16_t>(kBack + 2 + (g < 3 ? 4 : g < 6 ? 2 : 0) + (y + t) % 3));
    }
  }
  // A faint ice glint in the far wall.
  if (t % 3 == 0) p.set(4 + t % 8, 5 + t % 6, static_cast<int16_t>(kBack + 20));
  return p;
}

// Rock through: blocky strata with darker seams.
void rock_rows(Image& p, int from, int to, int t) {
  for (int y = from; y < to; ++y) {
    for (int x = 0; x < 16; ++x) {
      const int seam = ((y + t) % 6 == 0 || (x + 3 * (y / 6) + t) % 9 == 0) ? 0 : 6;
      p.set(x, y, static_cast<int16_t>(kRock + 3 + seam + grain(x, y, t) % 4));
    }
  }
}

// An ice face `depth` pixels thick over rows from..to, brightest at its edge
// with the open cave; `down` says the edge is at the top.
void ice_rows(Image& p, int from, int to, bool edge_at_top, int t) {
  for (int y = from; y < to; ++y) {
    const int d = edge_at_top ? y - from : to - 1 - y;
    for (int x = 0; x < 16; ++x) p.set(x, y, static_cast<int16_t>(kIce + std::max(2, 14 - 3 * d - grain(x, y, t) % 3)));
  }
}

Image rock_tile(int t) {
  Image p(16, 16);
  rock_rows(p, 0, 16, t);
  return p;
}

// A floor whose face starts `top` pixels down the tile.
Image floor_tile(int t, int top) {
  Image p = open_tile(t);
  ice_rows(p, top, top + 4, true, t);
  rock_rows(p, top + 4, 16, t);
  // Frost glinting above the face, in the far wall's colours: nothing the
  // ship can catch on.
  if (top >= 4 && t % 2 == 0) {
    for (int k = 0; k < 3; ++k) p.set(5 + 2 * (t % 4), top - 1 - k, static_cast<int16_t>(kBack + 30 - 3 * k));
  }
  return p;
}

// A ceiling whose face ends `bottom` pixels down the tile.
Image roof_tile(int t, int bottom) {
  Image p = open_tile(t);
  rock_rows(p, 0, bottom - 4, t);
  ice_rows(p, bottom - 4, bottom, false, t);
  // Icicles hanging from the face, pale against the far wall.
  for (int k = 0; k < 2 + t % 3 && bottom + k < 16; ++k) p.set(3 + 3 * (t % 4), bottom + k, static_cast<int16_t>(kBack + 31 - 3 * k));
  return p;
}

constexpr int kColumns = 320;  // back-tile columns
constexpr int kAhead = 20;     // a script column enters with this back column at the right edge
constexpr int kPlateau = 8;    // columns of one floor or ceiling height

// Heights in pixels (multiples of 8) of the floor above the foot and of the
// ceiling below the top, level over each plateau; at least 80 pixels open.
int floor_at(int c) {
  static constexpr int kFloors[12] = {16, 16, 24, 32, 24, 16, 40, 24, 16, 32, 40, 16};
  return c < 24 || c >= kColumns - 24 ? 16 : kFloors[(c / kPlateau) % 12];
}
int roof_at(int c) {
  static constexpr int kRoofs[10] = {16, 24, 16, 32, 40, 24, 16, 24, 32, 16};
  return c < 24 || c >= kColumns - 24 ? 16 : kRoofs[(c / kPlateau) % 10];
}

// Row r covers the 16 pixels from 16 r above the foot.
uint8_t tile_at(int c, int r) {
  const int f = floor_at(c), base = 16 * r;
  if (f >= base + 16) return static_cast<uint8_t>(f == base + 16 ? kFloorFirst + c % kFloorCount : kRockFirst + c % kRockCount);
  if (f == base + 8) return static_cast<uint8_t>(kFloorHalfFirst + c % kFloorHalfCount);
  const int d = roof_at(c), top = 16 * (8 - r);  // the row's top, down from the top edge
  if (d >= top + 16) return static_cast<uint8_t>(d == top + 16 ? kRoofFirst + c % kRoofCount : kRockFirst + (c + 5) % kRockCount);
  if (d == top + 8) return static_cast<uint8_t>(kRoofHalfFirst + c % kRoofHalfCount);
  return static_cast<uint8_t>(kOpenFirst + (c * 3 + r) % kOpenCount);
}

constexpr uint8_t kTop = 1, kRight = 2, kBottom = 3, kLeft = 4;
constexpr uint8_t kFormation = 0, kFloorHatch = 1, kRoofHatch = 2, kTurret = 3, kCarrier = 4, kBlock = 5,
                  kDiver = 6, kCrawler = 7, kLauncher = 9, kDart = 10, kBoss = 20, kMarker = 30;

// Sizes of the pictures the script places by.
constexpr int kHatchH = 12, kCrawlerH = 14;

// The first script column from k on whose floor and ceiling stay level while
// an enemy of it enters and stands (the plateau's first columns).
int level_from(int k) {
  while ((k + kAhead) % kPlateau != 1) ++k;
  return k;
}
uint8_t on_floor(int k, int h) { return static_cast<uint8_t>(144 - floor_at(k + kAhead + 1) - h / 2); }
uint8_t under_roof(int k, int h) { return static_cast<uint8_t>(roof_at(k + kAhead + 1) + h / 2); }

}  // namespace

Bytes tiles() {
  SpriteFile f;
  for (int t = 0; t < kOpenCount; ++t) f.add(open_tile(t));
  for (int t = 0; t < kRockCount; ++t) f.add(rock_tile(t));
  for (int t = 0; t < kFloorCount; ++t) f.add(floor_tile(t, 0));
  for (int t = 0; t < kFloorHalfCount; ++t) f.add(floor_tile(t, 8));
  for (int t = 0; t < kRoofCount; ++t) f.add(roof_tile(t, 16));
  for (int t = 0; t < kRoofHalfCount; ++t) f.add(roof_tile(t, 8));
  while (f.count() < 240) f.add(open_tile(f.count()));
  return f.bytes();
}

Bytes back_layer() {
  Bytes data;
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < 9; ++r) data.push_back(tile_at(c, r));
  }
  return map_layer(data);
}

// Loaded with the stage and never read: one empty record.
Bytes star_layer() { return map_layer({255, 0, 0, 1}); }

// Waves of every kind, formations from all four sides in both halves, restart
// markers every 40 columns, nothing in the first eight columns (about 3 s),
// and the boss well after the tiles have run out.
Bytes enemy_layer(int version) {
  const int tiles_end = kColumns - kAhead;  // the script column at which the scroll stops
  const int boss = tiles_end + 8;
  ScriptLayer s(boss + 1);
  for (int c = 16; c < tiles_end; c += 40) s.put(c, 7, {0, 0, kMarker});
  int wave = version * 5;
  // The first minute is sparser, for a player finding the cave.
  for (int c = 9; c < tiles_end - 8; c += c < 150 ? 14 : 9, ++wave) {
    switch (wave % 12) {
      case 0: s.put(c, 0, {kRight, 40, kFormation}); break;    // upper right: pattern 1
      case 1: {
        const int k = level_from(c);
        s.put(k, 0, {kRight, on_floor(k, kHatchH), kFloorHatch});
        s.put(k, 1, {kRight, under_roof(k, kHatchH), kRoofHatch});
        break;
      }
      case 2: s.put(c, 0, {kLeft, 100, kFormation}); break;     // lower left: pattern 2
      case 3:  // turrets from ceiling and floor, on either half in turn
        if (wave % 24 == 3) {
          s.put(c, 0, {kTop, 200, kTurret});
          s.put(c + 2, 0, {kBottom, 60, kTurret});
        } else {
          s.put(c, 0, {kTop, 40, kTurret});
          s.put(c + 2, 0, {kBottom, 220, kTurret});
        }
        break;
      case 4: s.put(c, 0, {kRight, 100, kFormation}); break;    // lower right: pattern 0
      case 5:
        s.put(c, 0, {kRight, 60, kCarrier});
        s.put(c + 2, 0, {kLeft, 80, kCarrier});
        break;
      case 6: s.put(c, 0, {kLeft, 40, kFormation}); break;      // upper left: pattern 3
      case 7:
        s.put(c, 0, {kRight, 56, kBlock});
        s.put(c, 1, {kRight, 88, kBlock});
        s.put(c + 1, 0, {kRight, 72, kDiver});
        break;
      case 8: {
        const int k = level_from(c);
        s.put(k, 0, {kRight, on_floor(k, kCrawlerH), kCrawler});
        s.put(k + 1, 0, {kRight, on_floor(k + 1, kCrawlerH), kCrawler});
        break;
      }
      case 9:
        s.put(c, 0, {kTop, 180, kFormation});     // from the top, right half
        s.put(c + 3, 0, {kBottom, 120, kFormation});  // from below, left half
        break;
      case 10:
        s.put(c, 0, {kRight, 72, kLauncher});
        break;
      default:
        s.put(c, 0, {kRight, 50, kDart});
        s.put(c, 1, {kRight, 94, kDart});
        s.put(c + 1, 0, {kRight, 66, kDiver});
        break;
    }
  }
  s.put(boss, 0, {kRight, 72, kBoss});
  return map_layer(s.bytes());
}

// The title's demo, about 45 s at 48 ms a frame: fire held, the ship out to
// the middle of the cave; every 6 s up to the ceiling, back down to the middle
// and on along the cave weaving a little, a weapon change now and then.
Bytes demo() {
  constexpr int kFrames = 936, kFrameMs = 48, kCycle = 6000;
  enum { kUp, kDown, kLeft, kRight, kAlt, kCtrl, kPgUp, kPgDn };
  Bytes out;
  bool was[8] = {};
  for (int f = 0; f < kFrames; ++f) {
    const int t = f * kFrameMs;
    bool held[8] = {};
    held[kAlt] = t >= 400;
    held[kRight] = t >= 500 && t < 3000;
    if (t >= 3100) {
      const int c = (t - 3100) / kCycle, in = (t - 3100) % kCycle;
      held[kUp] = in < 1500;
      held[kDown] = in >= 1500 && in < 2150;
      held[kRight] = in >= 1500 && in < 1700;
      if (in >= 2250 && in < kCycle - 300) {
        const int w = (in - 2250) % 500;
        held[kUp] = w < 80;
        held[kDown] = w >= 250 && w < 330;
      }
      held[kPgUp] = c % 3 == 1 && in >= kCycle - 200 && in < kCycle - 200 + kFrameMs;
      held[kPgDn] = c % 3 == 2 && in >= kCycle - 200 && in < kCycle - 200 + kFrameMs;
    }
    uint8_t frame[16] = {};
    for (int k = 0; k < 8; ++k) {
      frame[k] = held[k] ? 1 : 0;
      frame[8 + k] = held[k] && !was[k] ? 1 : 0;
      was[k] = held[k];
    }
    out.insert(out.end(), frame, frame + 16);
  }
  return out;
}

}  // namespace datagen::stage3
