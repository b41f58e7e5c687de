// Stage 5's files: the palette, red caverns and violet rock; the enemy, star,
// shot and tile sprites; the three map layers; the configuration file. (Its
// songs and effects are written with every other program's: sets/songs.cpp,
// sets/effects.cpp.)
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "datasets.h"
#include "palette_design.h"
#include "map_layer.h"
#include "shapes.h"

namespace datagen {

namespace {

constexpr int kColumns = 200;  // back-tile columns of the stage

// Enemy colour bands (16 shades each, dark to light; 240 is the hit flash and
// the pink band has 14).
constexpr int16_t kRed = 160, kAmber = 176, kViolet = 192, kGreen = 208, kSteel = 224, kPink = 241;
constexpr int kPinkShades = 14;
// Each enemy's box is backed by the darkest shade of its band: the shots and
// the ship meet enemies by colour, over the whole box.

bool on(const Image& p, int x, int y) { return x >= 0 && y >= 0 && x < p.width() && y < p.height(); }

// A small bright light: a window, an eye, an engine's glow.
void lamp(Image& p, int x, int y, int w, int h, int16_t colour) { p.fill_rect(x, y, w, h, colour); }

// A barrel from (x0, y0) toward (x1, y1), two pixels thick.
bool near_rod(int x, int y, double x0, double y0, double x1, double y1, double r) {
  const double px = x + 0.5 - x0, py = y + 0.5 - y0, vx = x1 - x0, vy = y1 - y0;
  const double len2 = vx * vx + vy * vy;
  const double t = std::clamp((px * vx + py * vy) / (len2 > 0 ? len2 : 1), 0.0, 1.0);
  const double dx = px - t * vx, dy = py - t * vy;
  return dx * dx + dy * dy <= r * r;
}

// --- The battleship: a long red hull in three slices (bow, bridge, stern).
Image battleship_slice(int part) {
  Image p(56, 32, kRed);
  shade_lit(p, [&](int x, int y) {
    if (!on(p, x, y)) return false;
    const bool hull = y >= 14 && y <= 28;
    if (part == 0) return hull && std::abs(2 * y - 42) * 56 <= (x * 2 + 6) * 14;  // a wedge pointing left
    if (part == 1) return hull || (y >= 3 && y < 14 && x >= 14 && x < 42) || (y >= 0 && x >= 24 && x < 28);
    return (hull && x < 50) || (y >= 8 && y < 14 && x >= 18 && x < 44);
  }, kRed);
  for (int x = 6 + part * 2; x < 48; x += 7) lamp(p, x, 20, 2, 2, static_cast<int16_t>(kAmber + 15));
  if (part == 1) {
    for (int x = 17; x < 40; x += 5) lamp(p, x, 7, 2, 2, static_cast<int16_t>(kAmber + 14));
  }
  if (part == 2) lamp(p, 50, 17, 6, 8, static_cast<int16_t>(kAmber + 15));
  return p;
}

// --- The gunship: a red hull with a cannon at its nose and a flame behind.
Image gunship(int frame) {
  Image p(32, 16, kRed);
  shade_lit(p, [&](int x, int y) {
    return on(p, x, y) && (inside_oval(x, y, 18, 9, 13, 6) || inside_oval(x, y, 19, 5, 6, 4) ||
                           (y >= 8 && y <= 10 && x < 8));
  }, kRed);
  lamp(p, 17, 4, 3, 2, static_cast<int16_t>(kAmber + 15));
  lamp(p, 29 + frame % 2, 8, 2, 3, static_cast<int16_t>(kAmber + 13 + frame));
  return p;
}

// --- A turret: an armoured dome on a plate, its gun raised to the left.
Image turret() {
  Image p(16, 16, kRed);
  shade_lit(p, [&](int x, int y) {
    return on(p, x, y) && ((y >= 12 && x >= 1 && x < 15) || (inside_oval(x, y, 8, 12, 6, 7) && y < 12) ||
                           near_rod(x, y, 6, 7, 1, 2, 1.2));
  }, kRed);
  lamp(p, 8, 8, 2, 2, static_cast<int16_t>(kPink + 12));
  return p;
}

// --- The drifter: a spiked mine turning as it drifts.
Image drifter(int frame) {
  Image p(16, 16, kRed);
  const double turn = frame * 0.26;
  shade_lit(p, [&](int x, int y) {
    if (!on(p, x, y)) return false;
    if (inside_oval(x, y, 8, 8, 5, 5)) return true;
    for (int s = 0; s < 4; ++s) {
      const double a = turn + s * 1.5708;
      if (near_rod(x, y, 8, 8, 8 + 7.5 * std::cos(a), 8 + 7.5 * std::sin(a), 1.0)) return true;
    }
    return false;
  }, kRed);
  lamp(p, 7, 7, 2, 2, static_cast<int16_t>(kAmber + 15));
  return p;
}

// --- The carrier: an amber capsule with a glowing cargo bay.
Image carrier() {
  Image p(40, 20, kAmber);
  shade_lit(p, [&](int x, int y) { return on(p, x, y) && (inside_oval(x, y, 20, 11, 20, 8) || inside_oval(x, y, 22, 5, 9, 5)); },
            kAmber);
  lamp(p, 12, 10, 16, 4, static_cast<int16_t>(kRed + 14));
  for (int x = 18; x < 27; x += 4) lamp(p, x, 4, 2, 1, static_cast<int16_t>(kGreen + 15));
  return p;
}

// --- The 8-way turret: a dome whose gun points one of eight ways.
Image eight_way(int way) {
  Image p(16, 16, kAmber);
  const double a = way * 0.785398;
  shade_lit(p, [&](int x, int y) {
    return on(p, x, y) && (inside_oval(x, y, 8, 8, 5.5, 5.5) ||
                           near_rod(x, y, 8, 8, 8 - 7.5 * std::cos(a), 8 - 7.5 * std::sin(a), 1.3));
  }, kAmber);
  lamp(p, 7, 7, 2, 2, static_cast<int16_t>(kRed + 15));
  return p;
}

// --- The bobber: a round float with fins above and below.
Image bobber() {
  Image p(16, 16, kAmber);
  shade_lit(p, [&](int x, int y) {
    return on(p, x, y) && (inside_oval(x, y, 8, 8, 7, 5) || (std::abs(x - 10) <= (y < 8 ? y : 15 - y) / 2 && x >= 8));
  }, kAmber);
  lamp(p, 4, 7, 2, 2, static_cast<int16_t>(kGreen + 15));
  return p;
}

// --- The fighter: a violet swept-wing ship, its flame flickering.
Image fighter(int frame) {
  Image p(24, 12, kViolet);
  shade_lit(p, [&](int x, int y) {
    if (!on(p, x, y)) return false;
    const bool body = y >= 4 && y <= 7 && x >= 1 && x < 21 && std::abs(2 * y - 11) <= x;
    const bool wing = x >= 9 && x <= 19 && std::abs(2 * y - 11) <= (x - 8) * 11 / 11;
    return body || wing;
  }, kViolet);
  lamp(p, 5, 5, 2, 1, static_cast<int16_t>(kGreen + 15));
  lamp(p, 21, 5, 1 + frame % 3, 2, static_cast<int16_t>(kAmber + 15 - frame));
  return p;
}

// --- The pillar: a column of stacked armour blocks.
Image pillar() {
  Image p(16, 48, kViolet);
  shade_lit(p, [&](int x, int y) { return on(p, x, y) && (y % 12 == 0 ? x >= 3 && x < 13 : x >= 1 && x < 15); }, kViolet);
  for (int y = 5; y < 48; y += 12) lamp(p, 7, y, 2, 2, static_cast<int16_t>(kPink + 12));
  return p;
}

// --- The y-homing flyer: a violet saucer with a glass dome.
Image flyer() {
  Image p(20, 16, kViolet);
  shade_lit(p, [&](int x, int y) { return on(p, x, y) && (inside_oval(x, y, 10, 10, 10, 4) || inside_oval(x, y, 10, 6, 5, 5)); },
            kViolet);
  lamp(p, 8, 3, 4, 3, static_cast<int16_t>(kSteel + 14));
  for (int x = 3; x < 18; x += 4) lamp(p, x, 10, 1, 1, static_cast<int16_t>(kAmber + 15));
  return p;
}

// --- The walker: a hull on two legs that step.
Image walker(int frame) {
  Image p(24, 24, kViolet);
  const int swing = (frame - 1) * 3;
  shade_lit(p, [&](int x, int y) {
    if (!on(p, x, y)) return false;
    if (inside_oval(x, y, 12, 7, 11, 6) || near_rod(x, y, 3, 8, 0, 6, 1.3)) return true;
    return near_rod(x, y, 8, 10, 8 + swing, 23, 1.4) || near_rod(x, y, 16, 10, 16 - swing, 23, 1.4);
  }, kViolet);
  lamp(p, 5, 5, 3, 2, static_cast<int16_t>(kGreen + 15));
  return p;
}

// --- The hopper: a green frog of a machine, crouching then leaping.
Image hopper(int frame) {
  Image p(20, 20, kGreen);
  const int lift = (frame % 3) * 3;  // 0 crouched, 6 at full stretch
  shade_lit(p, [&](int x, int y) {
    if (!on(p, x, y)) return false;
    const double body_y = 12 - lift;
    return inside_oval(x, y, 10, body_y, 8, 5) || near_rod(x, y, 4, body_y + 2, 2, 19, 1.4) ||
           near_rod(x, y, 16, body_y + 2, 18, 19, 1.4);
  }, kGreen);
  const int eye = 10 - lift;
  lamp(p, 6, eye, 2, 2, static_cast<int16_t>(kRed + 15));
  lamp(p, 12, eye, 2, 2, static_cast<int16_t>(kRed + 15));
  if (frame >= 3) lamp(p, 9, 17, 2, 3, static_cast<int16_t>(kAmber + 15));
  return p;
}

// --- A boss gun: a green pod, its barrel swung by the frame.
Image boss_gun(int frame, int frames) {
  Image p(24, 16, kGreen);
  const double a = -0.6 + 1.2 * frame / (frames > 1 ? frames - 1 : 1);
  shade_lit(p, [&](int x, int y) {
    return on(p, x, y) && (inside_oval(x, y, 15, 8, 9, 7) ||
                           near_rod(x, y, 14, 8, 14 - 13 * std::cos(a), 8 + 13 * std::sin(a), 1.5));
  }, kGreen);
  lamp(p, 16, 6, 3, 3, static_cast<int16_t>(kAmber + 15));
  return p;
}

// --- The boss: a great steel core with ribs of plate and one pink eye.
Image boss_body() {
  Image p(80, 80, kSteel);
  shade_lit(p, [&](int x, int y) {
    if (!on(p, x, y)) return false;
    if (!inside_oval(x, y, 40, 40, 39, 39)) return false;
    return !(std::abs(y - 40) % 13 == 6 && !inside_oval(x, y, 40, 40, 30, 30));
  }, kSteel);
  shade_lit(p, [&](int x, int y) { return on(p, x, y) && inside_oval(x, y, 36, 40, 12, 10); }, kPink, kPinkShades);
  lamp(p, 32, 37, 5, 4, static_cast<int16_t>(kPink + kPinkShades - 1));
  return p;
}

// --- The jaws: a toothed steel blade, the upper one and the lower.
Image jaw(int lower) {
  Image p(64, 24, kSteel);
  shade_lit(p, [&](int x, int y) {
    if (!on(p, x, y)) return false;
    const int depth = lower ? y : 23 - y;  // from the blade's back
    const int reach = 64 - depth * 2;      // narrowing toward the tip on the left
    if (x < 64 - reach) return false;
    if (depth < 14) return true;
    return x % 8 < 4 && depth < 22 - (x % 8);  // the teeth
  }, kSteel);
  for (int x = 30; x < 60; x += 8) lamp(p, x, lower ? 5 : 17, 2, 2, static_cast<int16_t>(kAmber + 15));
  return p;
}

// A small ball: a chain link, an unused record.
Image bead(int w, int h, int16_t band, int shades = 16) {
  Image p(w, h, band);
  shade_lit(p, [&](int x, int y) { return on(p, x, y) && inside_oval(x, y, w / 2.0, h / 2.0, w / 2.0, h / 2.0); }, band, shades);
  return p;
}

Bytes enemies() {
  SpriteFile f;
  const auto frames = [&](int count, const std::function<Image(int)>& draw) {
    for (int i = 0; i < count; ++i) f.add(draw(i));
  };
  frames(3, battleship_slice);  // over 50 wide, or it leaves as it enters at x 420
  frames(3, gunship);
  f.add(turret());
  frames(3, drifter);
  f.add(carrier());
  frames(8, eight_way);
  f.add(bobber());
  frames(4, fighter);
  f.add(pillar());
  f.add(flyer());
  frames(3, walker);
  frames(6, hopper);
  frames(11, [](int i) { return boss_gun(i, 11); });
  f.add(bead(8, 8, kGreen));  // not used
  frames(3, [](int i) { return boss_gun(i, 3); });  // aiming
  f.add(boss_body());
  frames(2, jaw);
  f.add(bead(8, 8, kViolet));  // link
  f.add(bead(8, 8, kGreen));   // not used
  f.add(bead(16, 16, kPink, kPinkShades));  // pod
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

// A repeatable grain for rock: a value from 0 to 1 for a lattice point of a
// tile. Points on the tile's edges share one value in every tile, so tiles
// meet without a seam.
double grain(int t, int gx, int gy) {
  const bool edge = gx % 4 == 0 || gy % 4 == 0;
  uint32_t h = static_cast<uint32_t>((edge ? 0 : t) * 7919 + (gx % 4) * 131 + (gy % 4) * 977 + 17);
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h % 1000) / 999.0;
}

// Rock grain at a pixel of tile t: smooth lumps four pixels across.
double lumps(int t, int x, int y) {
  const int gx = x / 4, gy = y / 4;
  const double fx = (x % 4) / 4.0, fy = (y % 4) / 4.0;
  const double top = grain(t, gx, gy) * (1 - fx) + grain(t, gx + 1, gy) * fx;
  const double bottom = grain(t, gx, gy + 1) * (1 - fx) + grain(t, gx + 1, gy + 1) * fx;
  return top * (1 - fy) + bottom * fy;
}

// A rock tile in the band: lumps lit from the upper left, a crack across
// (dark in `crack`, a second band of the same rock), fine speckle.
Image rock(int t, int16_t band, int shades, int16_t crack) {
  Image p(16, 16);
  const int bend = t % 5, from = (t * 7) % 12 + 2;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const double v = lumps(t, x, y), lit = lumps(t, x + 1, y + 1) - v;  // the slope facing the light
      int level = static_cast<int>(shades * (0.25 + 0.5 * v - 1.5 * lit));
      if (((x * 13 + y * 7 + t * 3) % 11) == 0) level -= 2;
      p.set(x, y, static_cast<int16_t>(band + std::clamp(level, 1, shades - 2)));
    }
  }
  if (crack >= 0) {
    for (int x = 0; x < 16; ++x) {
      const int y = from + (x * bend) / 8 - bend;
      if (x % 7 != 6) p.set(x, std::clamp(y, 1, 14), static_cast<int16_t>(crack + 2 + x % 2));
    }
  }
  return p;
}

// A column of the back layer: round stone lit on its left, with joints.
Image back_pillar(int t) {
  Image p(16, 16);
  constexpr int16_t kBack = 128;  // 32 shades, dark to light
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const double across = (x + 0.5 - 6.0) / 8.0;
      int level = static_cast<int>(28 * (1.0 - across * across)) - static_cast<int>(4 * lumps(t, x, y));
      if ((y + t) % 8 == 0) level -= 8;
      p.set(x, y, static_cast<int16_t>(kBack + std::clamp(level, 0, 31)));
    }
  }
  return p;
}

// Tile 0 is open sky; 1..79 rock walls, 80..159 ground, 160..239 the back
// layer. Every tile is opaque: the tiles repaint the whole play area each frame.
Bytes tiles() {
  constexpr int16_t kWall = 80, kWallDark = 96, kGround = 64;
  SpriteFile f;
  f.add(Image(16, 16, kSky));
  for (int t = 1; t < 240; ++t) {
    if (t < 80) f.add(rock(t, kWall, 16, kWallDark));
    else if (t < 160) f.add(rock(t, kGround, 16, -1));
    else f.add(back_pillar(t));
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
