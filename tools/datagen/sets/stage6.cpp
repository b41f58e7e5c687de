// Stage 6's files: the palette (a fortress of steel under a red sky, and the
// lightning's own bright colours); the final boss with its engine flame and
// charge glow; its shots and beams; the steel tiles; the three map layers.
// (Its song and effects are written with every other program's.)
#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "datasets.h"
#include "map_layer.h"
#include "palette_design.h"
#include "shapes.h"

namespace datagen {

namespace {

// Enemy colour bands used here (16 shades each, dark to light). The steel
// band's top (232..239) is left to the lightning; 240 is the hit flash.
constexpr int16_t kRed = 160, kAmber = 176, kViolet = 192, kGreen = 208, kSteel = 224, kPink = 241;
constexpr int16_t kBack = 128;  // the back layer's 32 shades
constexpr int kSteelShades = 8, kPinkShades = 14;

using Inside = std::function<bool(int, int)>;

// Shades a shape as armour lit from above: light at the top of the picture,
// dark underneath, a bright rim on the upper edges, a dark one on the lower
// ones, and the seams of its plates every `seam` columns (none when 0).
void shade(Image& p, const Inside& inside, int16_t band, int shades, int seam = 0) {
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      if (!inside(x, y)) continue;
      const double t = static_cast<double>(y) / p.height();
      int level = shades - 3 - static_cast<int>(t * (shades - 4));
      if (seam > 0 && x % seam == 0) level -= 3;
      if (!inside(x, y - 1) || !inside(x - 1, y)) level = shades - 1;
      else if (!inside(x, y + 1) || !inside(x + 1, y)) level = 1;
      p.set(x, y, static_cast<int16_t>(band + std::clamp(level, 0, shades - 1)));
    }
  }
}

bool ellipse(int x, int y, double cx, double cy, double rx, double ry) {
  const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

// A glowing blob: bright at its centre, fading to the band's dark end.
void glow(Image& p, double cx, double cy, double rx, double ry, int16_t band, int shades) {
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = std::sqrt(dx * dx + dy * dy);
      if (d > 1.0) continue;
      p.set(x, y, static_cast<int16_t>(band + static_cast<int>((1.0 - d) * (shades - 1))));
    }
  }
}

// --- The final boss: a huge armoured warship facing left, a violet hull
// with a beak of steel, a red core in its flank, turrets on its back and
// the engine block at its stern. Frames 1-3 flash the spread guns at the
// bow; frames 4-8 open the beak around the charging core of the main gun.
constexpr int kBossW = 112, kBossH = 64;

Image boss(int frame) {
  Image p(kBossW, kBossH);
  const int open = frame >= 4 ? std::min(frame - 3, 4) : 0;  // the beak's gape
  const auto hull = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= kBossW || y >= kBossH) return false;
    const bool body = ellipse(x, y, 62, 34, 46, 20);
    const bool deck = y >= 10 && y < 22 && x >= 44 && x < 92 && ellipse(x, y, 68, 22, 26, 12);
    const bool tail = x >= 92 && x < 108 && y >= 18 && y < 50;
    const bool fins = (x >= 84 && x < 104 && std::abs(y - 32) > 22 - (x - 84) / 2 && std::abs(y - 32) < 31);
    return body || deck || tail || fins;
  };
  shade(p, hull, kViolet, 16, 11);
  // The beak: two steel jaws pointing left, apart by the gape.
  const auto jaw = [&](int x, int y, int side) {
    if (x < 0 || x >= 40) return false;
    const int mid = 34 + side * (2 + open * 2);
    const int half = 7 - x / 6;  // thins toward the tip
    if (half <= 0) return false;
    return side < 0 ? (y <= mid && y > mid - half - x / 8) : (y >= mid && y < mid + half + x / 8);
  };
  shade(p, [&](int x, int y) { return jaw(x + 4, y, -1) && x + 4 > 2; }, kSteel, kSteelShades);
  shade(p, [&](int x, int y) { return jaw(x + 4, y, 1) && x + 4 > 2; }, kSteel, kSteelShades);
  // The core of the main gun glows in the gape.
  if (open > 0) glow(p, 20, 34, 4.0 + open * 2, 1.5 + open, kPink, kPinkShades);
  // The red reactor in the flank, and lit ports along the hull.
  glow(p, 64, 36, 9, 6, kRed, 16);
  for (int x = 30; x < 92; x += 8) p.set(x, 46, static_cast<int16_t>(kAmber + 14));
  // Two turrets on the deck.
  for (int tx : {54, 76}) {
    shade(p, [&](int x, int y) { return ellipse(x, y, tx, 12, 5, 4) || (y >= 10 && y <= 11 && x >= tx - 11 && x < tx); },
          kSteel, kSteelShades);
  }
  // The spread guns' muzzle flash at the bow while firing.
  if (frame >= 1 && frame <= 3) glow(p, 14, 30, 3.0 + frame * 2, 2.0 + frame, kAmber, 16);
  return p;
}

// The engine flame streaming right from the stern, drawn under the hull so
// that its tail shows past the engine block: two lengths of flicker.
Image flame(int frame) {
  Image p(72, 20);
  const double len = frame == 0 ? 40 : 32;
  glow(p, 30, 10, len, 8, kRed, 16);
  glow(p, 30, 10, len * 0.6, 4, kAmber, 16);
  return p;
}

// The charge glow before the big beam: a ball of light that swells.
Image charge(int frame) {
  const int r = 6 + frame * 4;
  Image p(2 * r, 2 * r);
  glow(p, r, r, r, r, kPink, kPinkShades);
  glow(p, r, r, r * 0.5, r * 0.5, kAmber, 16);
  return p;
}

Bytes boss_sprites() {
  SpriteFile f;
  for (int i = 0; i <= 8; ++i) f.add(boss(i));
  for (int i = 0; i < 2; ++i) f.add(flame(i));
  for (int i = 0; i < 3; ++i) f.add(charge(i));
  return f.bytes();
}

// --- Shots. The spread shot is a red bolt; the charged shot an amber orb
// that flickers; the big beam a white-hot pink bar that thickens; each
// tracing segment a green spark stretched along its direction.
Image orb(int w, int h, int16_t band, int shades) {
  Image p(w, h);
  glow(p, w / 2.0, h / 2.0, w / 2.0, h / 2.0, band, shades);
  return p;
}

Image beam(int h) {
  Image p(128, h);
  for (int y = 0; y < h; ++y) {
    const double d = std::abs(y + 0.5 - h / 2.0) / (h / 2.0);
    for (int x = 0; x < 128; ++x) {
      const double taper = x < 8 ? x / 8.0 : 1.0;  // the beam's rounded front
      if (d > taper) continue;
      p.set(x, y, static_cast<int16_t>(kPink + static_cast<int>((1.0 - d) * (kPinkShades - 1))));
    }
  }
  return p;
}

Image segment(int d) {
  Image p(12, 12);
  const double a = 22.5 * (d - 1) * 3.14159265358979 / 180.0, ux = std::sin(a), uy = -std::cos(a);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      const double px = x + 0.5 - 6, py = y + 0.5 - 6;
      const double along = px * ux + py * uy, across = std::abs(px * uy - py * ux);
      if (std::abs(along) > 6 || across > 2.2) continue;
      p.set(x, y, static_cast<int16_t>(kGreen + 15 - static_cast<int>(across * 4)));
    }
  }
  return p;
}

Bytes shot_sprites() {
  SpriteFile f;
  f.add(orb(8, 6, kRed, 16));
  f.add(orb(10, 10, kAmber, 16));
  f.add(orb(12, 8, kAmber, 16));
  f.add(orb(10, 8, kRed, 16));
  for (int h : {6, 10, 14}) f.add(beam(h));
  for (int d = 1; d <= 8; ++d) f.add(segment(d));
  return f.bytes();
}

// --- Tiles: 0 the red sky with a faint star; 1..4 the fortress's plating
// (plain, riveted, a vent, a lamp) in the back layer's shades; the rest
// sky with a star here and there.
Bytes tiles() {
  SpriteFile f;
  for (int t = 0; t < 240; ++t) {
    Image p(16, 16, kSky);
    if (t >= 1 && t <= 4) {
      for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
          int level = 12 + (y < 8 ? 6 : 0) - (x == 15 || y == 15 ? 10 : 0) + (x == 0 || y == 0 ? 8 : 0);
          if (t == 2 && (x % 8 == 3) && (y % 8 == 3)) level = 28;
          if (t == 3 && y >= 5 && y <= 10 && x % 3 == 0) level = 2;
          p.set(x, y, static_cast<int16_t>(kBack + std::clamp(level, 0, 31)));
        }
      }
      if (t == 4) p.fill_rect(6, 6, 4, 4, static_cast<int16_t>(kSky + 14));
    } else {
      p.set((t * 7) % 16, (t * 11) % 16, static_cast<int16_t>(kSky + 3 + t % 5));
    }
    f.add(p);
  }
  return f.bytes();
}

// Few columns past the 21 the set-up lays: the fortress's floor and ceiling
// scroll in for a moment and then stand, and the cockpit shows the boss's bar.
constexpr int kColumns = 27;

Bytes back_layer() {
  Bytes data;
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < 9; ++r) {
      uint8_t tile = static_cast<uint8_t>(5 + (c * 9 + r) % 235);
      if (r == 0 || r == 8) tile = static_cast<uint8_t>(1 + (c % 4 == 1 ? 1 : c % 7 == 3 ? 3 : c % 4 == 3 ? 2 : 0));
      data.push_back(tile);
    }
  }
  return map_layer(data);
}

// The star layer is read but never drawn: records of bands 1..3.
Bytes star_layer() {
  Bytes data;
  for (int i = 0; i < 200; ++i) {
    data.insert(data.end(), {static_cast<uint8_t>((i * 53) % 141 + 1), static_cast<uint8_t>(i % 4),
                             static_cast<uint8_t>(1 + i % 3), static_cast<uint8_t>(1 + i % 3)});
  }
  return map_layer(data);
}

// The boss from the right at the play area's middle, then restart markers
// (entry side 0, so that they place nothing) and empty records.
Bytes enemy_layer() {
  Bytes data = {2, 72, 0};
  for (int i = 0; i < 40; ++i) {
    const uint8_t kind = i % 8 == 0 ? 30 : 0;
    data.insert(data.end(), {0, 0, kind});
  }
  return map_layer(data);
}

// The lightning's own colours: from a pale violet to white-hot blue.
Bytes palette() {
  const StageTint tint{{150, 150, 150}, {120, 140, 170}, {40, 0, 8}, {160, 48, 32}};
  Bytes p = stage_palette(tint);
  const Rgb bolts[5] = {{196, 176, 252}, {212, 200, 252}, {176, 232, 252}, {232, 240, 252}, {244, 248, 252}};
  for (int i = 0; i < 5; ++i) {
    const size_t at = static_cast<size_t>(3 * (232 + i));
    p[at] = bolts[i].r & 0xFC;
    p[at + 1] = bolts[i].g & 0xFC;
    p[at + 2] = bolts[i].b & 0xFC;
  }
  return p;
}

}  // namespace

bool stage6_files(const Folder& out) {
  bool ok = out.write("vorlask6.cpt", palette());
  ok = out.write("stage601.qva", boss_sprites()) && ok;
  ok = out.write("stage602.qva", shot_sprites()) && ok;
  ok = out.write("stage603.qva", tiles()) && ok;
  ok = out.write("stage6-1.map", star_layer()) && ok;
  ok = out.write("stage6-2.map", back_layer()) && ok;
  const Bytes script = enemy_layer();
  ok = out.write("stage6-3.map", script) && ok;
  return out.write("stage6-4.map", script) && ok;
}

}  // namespace datagen
