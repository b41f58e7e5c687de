// Stage 4's files: the palette, open space with a distant nebula; the enemy
// ships, stars, shots and space tiles; the three map layers. (Its songs and
// effects are written with every other program's: sets/songs.cpp,
// sets/effects.cpp.)
#include <cmath>

#include "datasets.h"
#include "palette_design.h"
#include "map_layer.h"
#include "shapes.h"

namespace datagen {

namespace {

// Enemy colour bands (16 shades each, dark to light; 240 is the hit flash).
constexpr int16_t kRed = 160, kAmber = 176, kViolet = 192, kGreen = 208, kSteel = 224, kPink = 241;

constexpr int kColumns = 1250;  // back-tile columns: two minutes at 8 pixels a frame

// Small lights: a window, an engine glow.
void light(Image& p, int x, int y, int16_t colour) { p.set(x, y, colour); }
void glow(Image& p, int x, int y, int w, int h, int16_t band) {
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) p.set(x + c, y + r, static_cast<int16_t>(band + 15 - (r == 0 || r == h - 1 ? 4 : 0)));
  }
}

// Pixels of the picture kept only where (x + y) falls on the pattern: a ship
// fading out of sight.
Image fade(const Image& p, int keep_of_4) {
  Image out(p.width(), p.height());
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      if ((x * 3 + y * 5) % 4 < keep_of_4) out.set(x, y, p.at(x, y));
    }
  }
  return out;
}

// --- The battleship: a long armoured hull in three slices (bow, bridge,
// stern), grey steel with lit ports.
Image battleship_slice(int part) {
  const int w = 56, h = 28;
  Image p(w, h);
  shade_lit(p, [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const int hull_top = 10, hull_bottom = 24;
    if (part == 0) {  // bow: a wedge pointing left
      const int half = (hull_bottom - hull_top) / 2, mid = (hull_top + hull_bottom) / 2;
      return y >= hull_top && y <= hull_bottom && std::abs(y - mid) * w / half <= x * 2 + 8;
    }
    if (part == 1) {  // bridge tower above the hull
      return (y >= hull_top && y <= hull_bottom) || (y >= 2 && y < hull_top && x >= 16 && x < 40);
    }
    // stern: the hull ending in engine housings
    return (y >= hull_top && y <= hull_bottom && x < w - 6) || (y >= 6 && y <= 12 && x >= 20 && x < 44);
  }, kSteel);
  if (part == 1) {
    for (int x = 19; x < 38; x += 4) light(p, x, 5, kAmber + 15);
  }
  for (int x = 4 + part * 2; x < w - 8; x += 7) light(p, x, 16, kAmber + 14);
  if (part == 2) glow(p, w - 6, 13, 6, 8, kAmber);
  return p;
}

// --- The laser ship: a red hull with a long beam cannon at its nose and the
// gun-pod mounts above and below.
Image laser_ship_slice(int part) {
  const int w = 56, h = 32;
  Image p(w, h);
  shade_lit(p, [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    if (part == 0) {  // the cannon and the nose
      return (y >= 14 && y <= 17) || inside_oval(x, y, 56, 16, 30, 10);
    }
    if (part == 1) return inside_oval(x, y, 28, 16, 30, 13) || (x > 20 && x < 36 && y > 2 && y < 30);
    return inside_oval(x, y, 0, 16, 40, 11) && x < w - 4;
  }, kRed);
  if (part == 0) glow(p, 0, 14, 3, 4, kPink - 2);
  if (part == 1) {
    light(p, 26, 10, kAmber + 15);
    light(p, 30, 10, kAmber + 15);
  }
  if (part == 2) glow(p, w - 10, 12, 6, 8, kAmber);
  return p;
}

// --- The dart: a slim arrow with a flickering flame.
Image dart(int frame) {
  Image p(18, 8);
  shade_lit(p, [](int x, int y) { return x >= 0 && y >= 0 && x < 13 && y < 8 && std::abs(2 * y - 7) * 13 <= x * 7; },
        kAmber);
  glow(p, 13, 3, frame == 0 ? 5 : 3, 2, kRed);
  return p;
}

// --- The gunboat: a green hull with a turret and a beam emitter.
Image gunboat() {
  Image p(28, 18);
  shade_lit(p, [](int x, int y) {
    return (x >= 0 && y >= 0 && x < 28 && y < 18) &&
           (inside_oval(x, y, 15, 11, 13, 6) || inside_oval(x, y, 16, 5, 6, 4) || (y >= 10 && y <= 12 && x < 6));
  }, kGreen);
  light(p, 14, 4, kAmber + 15);
  return p;
}

// --- The carrier: a pink capsule with a glowing cargo bay.
Image carrier() {
  Image p(24, 16);
  shade_lit(p, [](int x, int y) { return inside_oval(x, y, 12, 8, 12, 7); }, kPink, 14);
  glow(p, 8, 6, 8, 4, kAmber);
  return p;
}

// --- The crawler: a violet bug whose legs step.
Image crawler(int frame) {
  Image p(20, 14);
  shade_lit(p, [](int x, int y) { return inside_oval(x, y, 10, 6, 9, 5); }, kViolet);
  const int swing = frame - 1;
  for (int leg = 0; leg < 3; ++leg) {
    const int x = 4 + leg * 6 + (leg % 2 == 0 ? swing : -swing);
    for (int y = 10; y < 14; ++y) p.set(x + (y - 10) / 2, y, static_cast<int16_t>(kViolet + 6));
  }
  light(p, 3, 5, kGreen + 15);
  return p;
}

// --- The phantom: a steel-violet saucer that fades in and out.
Image phantom_full() {
  Image p(24, 20);
  shade_lit(p, [](int x, int y) { return inside_oval(x, y, 12, 12, 12, 6) || inside_oval(x, y, 12, 7, 6, 6); }, kViolet);
  for (int x = 4; x < 21; x += 4) light(p, x, 12, kGreen + 15);
  return p;
}

// --- The jet: a swept-wing fighter, turning (narrower) and cloaking (fading).
Image jet(int frame) {
  const int w = 24, h = 12;
  Image base(w, h);
  const int squeeze = frame >= 1 && frame <= 3 ? (frame == 2 ? 4 : 2) : 0;
  shade_lit(base, [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const bool body = y >= 5 && y <= 7 && x >= 2;
    const int span = std::max(0, 5 - squeeze);
    const bool wing = x >= 10 && x <= 18 && std::abs(y - 6) <= span * (x - 9) / 9;
    return body || wing;
  }, kSteel);
  light(base, 5, 5, kAmber + 15);
  glow(base, 22, 5, 2, 3, kAmber);
  if (frame >= 4) return fade(base, 7 - frame);
  return base;
}

// --- The fighter: a small amber interceptor; frames 2 and 3 show its gun.
Image fighter(int frame) {
  Image p(20, 12);
  shade_lit(p, [](int x, int y) {
    return (x >= 0 && y >= 0 && x < 20 && y < 12) && (inside_oval(x, y, 11, 6, 9, 3) || (x > 10 && std::abs(y - 6) < x - 10));
  }, kAmber);
  glow(p, 18, 5, 2, 2, frame % 2 == 0 ? kRed : kPink);
  if (frame >= 2) glow(p, 0, 5, frame == 3 ? 3 : 2, 2, kPink);
  return p;
}

// --- The mother ship: a broad green carrier with an open hangar on its right.
Image mother_ship() {
  Image p(64, 32);
  shade_lit(p, [](int x, int y) {
    return (inside_oval(x, y, 30, 18, 30, 12) || inside_oval(x, y, 28, 8, 14, 6)) && !(x > 52 && y > 14 && y < 22);
  }, kGreen);
  for (int x = 10; x < 50; x += 6) light(p, x, 18, kAmber + 15);
  for (int y = 15; y < 22; ++y) p.set(52, y, static_cast<int16_t>(kAmber + 12));
  return p;
}

// --- The wave fighter: a red arrowhead; frame k points k eighths of a turn
// clockwise from straight up.
Image wave_fighter(int frame) {
  Image p(16, 16);
  const double a = frame * 3.14159265358979 / 4;
  const double ux = std::sin(a), uy = -std::cos(a);  // nose direction
  shade_lit(p, [&](int x, int y) {
    const double dx = x + 0.5 - 8, dy = y + 0.5 - 8;
    const double along = dx * ux + dy * uy, across = -dx * uy + dy * ux;
    return along > -6 && along < 7 && std::abs(across) < (7 - along) * 0.45;
  }, kRed);
  return p;
}

// --- The gun pods: steel domes whose shutter opens over a pink barrel.
Image gun_pod(int frame, bool lower) {
  Image p(16, 12);
  shade_lit(p, [&](int x, int y) { return inside_oval(x, y, 8, lower ? 2 : 10, 8, 9); }, kSteel);
  const int open = frame * 2;
  for (int r = 0; r < open; ++r) {
    const int y = lower ? 10 - r : 1 + r;
    for (int x = 5; x < 11; ++x) p.set(x, y, static_cast<int16_t>(kPink + 4 + r));
  }
  return p;
}

// --- The boss: a tall dreadnought of three stacked parts, the tower, the
// core and the keel, in steel with red lights; each part carries one of the
// three laser barrels, pointing left at its muzzle's height.
Image boss_part(int part) {
  const int w = 72, h = 40;
  Image p(w, h);
  const int barrel = part == 0 ? 10 : part == 1 ? 26 : 36;
  shade_lit(p, [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    if (std::abs(y - barrel) <= 1 && x >= 2 && x < 30) return true;  // the barrel
    if (y >= barrel - 3 && y <= barrel + 3 && x >= 22 && x < 32) return true;  // its mount
    switch (part) {
      case 0: return x >= 64 - (y * 34) / 39 - 4 && x < 68 && !(y < 6 && x > 50 && x < 58);  // tapering up
      case 1: return inside_oval(x, y, 44, 20, 30, 26) && x < 70;
      default: return x >= 30 + (y * 24) / 39 && x < 70 - (y > 30 ? (y - 30) : 0);          // tapering down
    }
  }, kSteel);
  glow(p, 0, barrel - 1, 3, 3, kRed);
  for (int y = part == 0 ? 16 : 6; y < h - 4; y += 8) light(p, 60, y, kRed + 15);
  if (part == 1) {
    glow(p, 38, 14, 14, 12, kPink - 2);
    for (int x = 36; x < 54; x += 4) light(p, x, 30, kAmber + 15);
  }
  if (part == 2) glow(p, 52, 33, 10, 5, kAmber);
  return p;
}

Bytes enemies() {
  SpriteFile f;
  for (int i = 0; i < 3; ++i) f.add(battleship_slice(i));
  for (int i = 0; i < 3; ++i) f.add(laser_ship_slice(i));
  for (int i = 0; i < 2; ++i) f.add(dart(i));
  f.add(gunboat());
  f.add(carrier());
  for (int i = 0; i < 3; ++i) f.add(crawler(i));
  const Image ph = phantom_full();
  f.add(ph);
  for (int i = 1; i < 4; ++i) f.add(fade(ph, 4 - i));
  for (int i = 0; i < 7; ++i) f.add(jet(i));
  for (int i = 0; i < 4; ++i) f.add(fighter(i));
  f.add(mother_ship());
  for (int i = 0; i < 8; ++i) f.add(wave_fighter(i));
  for (int i = 0; i < 4; ++i) f.add(gun_pod(i, false));
  for (int i = 0; i < 4; ++i) f.add(gun_pod(i, true));
  for (int i = 0; i < 3; ++i) f.add(boss_part(i));
  return f.bytes();
}

// Thirteen stars of 1 to 3 pixels, some with twinkling arms, in 120..127.
Bytes stars() {
  SpriteFile f;
  for (int i = 0; i < 13; ++i) {
    const int size = 1 + i % 3;
    const auto shade = static_cast<int16_t>(120 + (i * 3) % 8);
    if (i % 4 == 3) {
      // A twinkling star: a bright core with arms fading out.
      Image p(5, 5);
      for (int k = 0; k < 5; ++k) {
        const auto arm = static_cast<int16_t>(std::abs(k - 2) == 1 ? 124 : 121);
        p.set(2, k, arm);
        p.set(k, 2, arm);
      }
      p.set(2, 2, 127);
      f.add(p);
    } else {
      f.add(Image(size, size, shade));
    }
  }
  return f.bytes();
}

// Shot pictures.
Image orb(int d, int16_t band) {
  Image p(d, d);
  shade_lit(p, [&](int x, int y) { return inside_oval(x, y, d / 2.0, d / 2.0, d / 2.0, d / 2.0); }, band);
  p.set(d / 2 - 1, d / 2 - 1, static_cast<int16_t>(band + 15));
  return p;
}
Image bolt(int w, int h, int16_t band) {
  Image p(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) p.set(x, y, static_cast<int16_t>(band + (y == h / 2 ? 15 : 10)));
  }
  return p;
}
Image missile(int frame) {
  Image p(10, 6);
  shade_lit(p, [](int x, int y) { return inside_oval(x, y, 4, 3, 4, 2); }, kSteel);
  glow(p, 8, 2, 2, 2, frame == 0 ? kAmber : kRed);
  return p;
}

// stage403.qva: records 2, 3 (the aimed orb and its flicker), 6..9 and 16, 17
// (the big aimed orb) are read; the others are skipped.
Bytes shots3() {
  SpriteFile f;
  for (int r = 1; r <= 17; ++r) {
    if (r == 2 || r == 3) f.add(orb(6, r == 2 ? kPink : kAmber));
    else if (r == 16 || r == 17) f.add(orb(8, r == 16 ? kRed : kPink));
    else f.add(orb(4, kAmber));
  }
  return f.bytes();
}

// stage404.qva: the fighter's drift shot (8-11 with the laser segment 11),
// the missile (13, 14), the straight shot (0), the bomb and the beam (21..29)
// and the crawlers' spinning shot (31..34).
Bytes shots4() {
  SpriteFile f;
  f.add(orb(5, kGreen));
  f.add(bolt(8, 3, kGreen));
  f.add(bolt(10, 3, kGreen));
  f.add(bolt(24, 3, kPink - 2));
  f.add(missile(0));
  f.add(missile(1));
  f.add(bolt(10, 2, kAmber));
  for (int i = 0; i < 3; ++i) f.add(orb(4 + 2 * i, kRed));  // a bomb growing
  for (int i = 0; i < 2; ++i) f.add(orb(8, i == 0 ? kRed : kAmber));
  for (int i = 0; i < 3; ++i) f.add(bolt(4 + 6 * i, 1 + i, kGreen));  // the beam charging
  f.add(bolt(40, 3, kGreen));
  for (int i = 0; i < 4; ++i) {
    Image p(7, 7);
    for (int k = 0; k < 7; ++k) {
      const int dx = (i % 2 == 0) ? k : 3, dy = (i % 2 == 0) ? 3 : k;
      p.set(i >= 2 ? 6 - k : dx, dy, static_cast<int16_t>(kViolet + 10 + (k == 3 ? 5 : 0)));
    }
    f.add(p);
  }
  return f.bytes();
}

// stage406.qva: the boss laser growing from a spark into a long beam.
Bytes boss_laser() {
  SpriteFile f;
  for (int i = 0; i < 7; ++i) {
    const int w = 6 + i * 8, h = 3 + (i >= 3 ? 2 : 0);
    Image p(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const bool core = y == h / 2;
        p.set(x, y, static_cast<int16_t>(core ? kPink + 13 : kRed + 12));
      }
    }
    f.add(p);
  }
  return f.bytes();
}

// The nebula's brightness 0..7 at a point of the sky, which repeats every
// 15 columns of tiles.
int nebula(int x, int y) {
  const double k = 2 * 3.14159265358979 / 240.0;  // one turn over the 15 columns
  const double a = std::sin(x * k + y * 0.03) + std::sin(y * 0.05 + 2 * x * k);
  const double b = std::sin(3 * x * k + y * 0.07) * 0.4 + std::sin(5 * x * k - y * 0.11) * 0.3;
  const double v = (a + b + 2.7) / 5.4;
  const int level = static_cast<int>(v * v * v * 9) - 1;
  return level < 0 ? 0 : level > 7 ? 7 : level;
}

// stage405.qva: tile 0 is empty space; tiles 1..135 are the nebula in 15
// columns of 9 rows; the rest empty space with scattered dust.
Bytes tiles() {
  SpriteFile f;
  for (int t = 0; t < 240; ++t) {
    Image p(16, 16, kSky);
    if (t >= 1 && t <= 135) {
      const int col = (t - 1) % 15, row = (t - 1) / 15;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) p.set(x, y, static_cast<int16_t>(kSky + nebula(col * 16 + x, row * 16 + y)));
    } else if (t > 135) {
      p.set((t * 7) % 16, (t * 11) % 16, static_cast<int16_t>(kSky + 2 + t % 3));
    }
    f.add(p);
  }
  return f.bytes();
}

// Columns bottom row first: the nebula drifts through in clouds that swell and
// thin out (a lens of rows around the middle), with dusty empty space between.
Bytes back_layer() {
  Bytes data;
  for (int c = 0; c < kColumns; ++c) {
    const int phase = c % 135;
    const double swell = phase < 90 ? std::sin(3.14159265358979 * phase / 90.0) : 0.0;
    const double reach = 5.0 * swell + 0.6 * std::sin(c * 0.7);  // ragged edges
    for (int r = 0; r < 9; ++r) {
      uint8_t tile = 0;
      if (std::abs(r - 4) < reach) tile = static_cast<uint8_t>(1 + (c % 15) + 15 * (8 - r));
      else if ((c * 5 + r * 3) % 7 == 0) tile = static_cast<uint8_t>(136 + (c + r) % 104);
      data.push_back(tile);
    }
  }
  return map_layer(data);
}

// Stars of all four bands: far and slow in band 0, near and fast in band 3.
Bytes star_layer() {
  Bytes data;
  for (int i = 0; i < 120; ++i) {
    if (i % 9 == 4) {
      data.insert(data.end(), {255, 0, 0, 0});
      continue;
    }
    const auto band = static_cast<uint8_t>(i % 7 < 3 ? 0 : i % 7 < 5 ? 1 : i % 7 < 6 ? 2 : 3);
    static constexpr uint8_t kSpeeds[4] = {1, 2, 4, 7};
    const auto y = static_cast<uint8_t>((i * 53) % 141 + 1);
    const auto sprite = static_cast<uint8_t>(band == 0 ? i % 3 * 3 : band == 3 ? 3 + (i % 3) * 4 : (i * 5) % 13);
    data.insert(data.end(), {y, sprite, static_cast<uint8_t>(kSpeeds[band] + (i % 2 == 0 && band < 3 ? 1 : 0)), band});
  }
  return map_layer(data);
}

struct Record {
  uint8_t entry, coord, kind;
};

// Four records a column: a wave every few columns, every kind from the sides
// it enters by, restart markers, and the boss after the tile layer's end.
Bytes enemy_layer() {
  Bytes data(static_cast<size_t>(kColumns) * 12, 0);
  const auto put = [&](int column, int slot, Record r) {
    const size_t at = static_cast<size_t>(column) * 12 + static_cast<size_t>(slot) * 3;
    data[at] = r.entry;
    data[at + 1] = r.coord;
    data[at + 2] = r.kind;
  };
  // Each wave: its records, the first in the column, the others a few columns
  // apart.
  struct Wave {
    Record r[4];
    int count, gap;
  };
  // The first half minute is gentle: an idle ship lives through it, and is
  // worn down long before the boss.
  const Wave waves[] = {
      {{{2, 20, 2}, {2, 110, 2}, {2, 30, 2}, {2, 100, 2}}, 4, 3},     // darts
      {{{2, 110, 4}, {2, 20, 4}}, 2, 8},                              // carriers
      {{{2, 10, 2}, {2, 120, 2}, {2, 16, 2}, {2, 126, 2}}, 4, 3},     // darts
      {{{2, 16, 6}, {2, 124, 6}}, 2, 12},                             // phantoms
      {{{2, 110, 4}, {2, 20, 4}}, 2, 8},                              // carriers
      {{{2, 20, 2}, {2, 120, 2}, {2, 36, 2}, {2, 96, 2}}, 4, 3},      // darts
      {{{2, 16, 6}, {2, 124, 6}}, 2, 12},                             // phantoms
      {{{2, 110, 4}, {2, 30, 4}}, 2, 8},                              // carriers
      {{{2, 10, 2}, {2, 120, 2}, {2, 16, 2}, {2, 126, 2}}, 4, 3},     // darts
      {{{2, 110, 4}, {2, 30, 4}}, 2, 8},                              // carriers
      {{{2, 40, 7}, {4, 110, 7}, {2, 110, 7}, {4, 30, 7}}, 4, 5},     // jets from the right and the left
      {{{2, 30, 8}, {2, 110, 8}, {2, 20, 8}}, 3, 6},                  // fighters
      {{{2, 30, 9}}, 1, 1},                                           // the mother ship, from the right
      {{{2, 60, 1}}, 1, 1},                                           // the laser ship with its pods
      {{{2, 100, 3}, {2, 30, 3}}, 2, 10},                             // gunboats
      {{{2, 40, 10}, {4, 100, 10}, {2, 110, 10}, {4, 30, 10}}, 4, 4}, // wave fighters from both sides
      {{{1, 160, 5}, {3, 200, 5}, {1, 240, 5}, {3, 250, 5}}, 4, 4},   // crawlers from the top and the bottom
      {{{4, 100, 9}}, 1, 1},                                          // the mother ship, from the left
      {{{2, 50, 6}, {2, 100, 6}}, 2, 12},                             // phantoms
      {{{2, 72, 0}}, 1, 1},                                           // the battleship
  };
  int w = 0;
  for (int c = 12; c < kColumns - 40; c += 26) {
    const Wave& wave = waves[w++ % (sizeof waves / sizeof waves[0])];
    for (int i = 0; i < wave.count; ++i) put(c + i * wave.gap, 1 + i % 3, wave.r[i]);
  }
  for (int c = 100; c < kColumns; c += 150) put(c, 0, {0, 0, 30});
  // After the tiles end the script is read every 8 frames: the boss comes
  // about a second later, from the top.
  const Record tail[] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 230, 20}};
  for (const Record& r : tail) data.insert(data.end(), {r.entry, r.coord, r.kind});
  return map_layer(data);
}

}  // namespace

bool stage4_files(const Folder& out) {
  const StageTint tint{{120, 120, 140}, {140, 100, 160}, {0, 0, 8}, {100, 40, 160}};
  bool ok = out.write("vorlask4.cpt", stage_palette(tint));
  ok = out.write("stage401.qva", enemies()) && ok;
  ok = out.write("stage402.qva", stars()) && ok;
  ok = out.write("stage403.qva", shots3()) && ok;
  ok = out.write("stage404.qva", shots4()) && ok;
  ok = out.write("stage405.qva", tiles()) && ok;
  ok = out.write("stage406.qva", boss_laser()) && ok;
  ok = out.write("stage4-1.map", star_layer()) && ok;
  ok = out.write("stage4-2.map", back_layer()) && ok;
  const Bytes script = enemy_layer();
  ok = out.write("stage4-3.map", script) && ok;
  return out.write("stage4-4.map", script) && ok;
}

}  // namespace datagen
