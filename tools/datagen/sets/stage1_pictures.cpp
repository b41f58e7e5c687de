// Stage 1's pictures: shaded shapes in the palette's colour ramps, lit from
// the upper left; enemies face left, the way they fly.
#include <algorithm>
#include <cmath>

#include "shapes.h"
#include "stage1_parts.h"

namespace datagen::stage1 {

namespace {

// Colour ramps of 16 (dark to light).
constexpr int16_t kRed = 160, kAmber = 176, kViolet = 192, kGreen = 208, kSteel = 224, kPink = 241;

int16_t lit(int16_t ramp, double nx, double ny, double nz, int lo = 2, int hi = 15) {
  if (ramp == kPink) hi = std::min(hi, 13);  // the pink ramp has 14 colours
  const double lx = -0.5, ly = -0.6, lz = 0.62;
  const double d = std::max(0.0, nx * lx + ny * ly + nz * lz);
  const int level = std::clamp(static_cast<int>(lo + d * (hi - lo) + 0.5), lo, hi);
  return static_cast<int16_t>(ramp + level);
}

// A shaded ellipse; wobble bends its rim (rocks).
void sphere(Image& p, double cx, double cy, double rx, double ry, int16_t ramp, double wobble = 0, int lo = 2,
            int hi = 15) {
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      const double a = std::atan2(dy, dx);
      const double rim = 1 + wobble * (0.6 * std::sin(3 * a + 0.7) + 0.4 * std::cos(5 * a + 2.1));
      const double d = (dx * dx + dy * dy) / (rim * rim);
      if (d > 1) continue;
      p.set(x, y, lit(ramp, dx / rim, dy / rim, std::sqrt(1 - d), lo, hi));
    }
  }
}

// A bar shaded across its height, like a tube lying along x.
void tube(Image& p, int x, int y, int w, int h, int16_t ramp) {
  for (int row = 0; row < h; ++row) {
    const double ny = h > 1 ? 2.0 * row / (h - 1) - 1 : 0;
    const int16_t c = lit(ramp, 0, ny, std::sqrt(std::max(0.0, 1 - ny * ny)));
    p.fill_rect(x, y + row, w, 1, c);
  }
}

// A pointed wing from (x0, y0) spreading back to the right.
void wing(Image& p, int x0, int y0, int len, int spread, int16_t ramp) {
  for (int i = 0; i < len; ++i) {
    const int half = spread * i / std::max(1, len);
    for (int j = -half; j <= half; ++j) p.set(x0 + i, y0 + j, static_cast<int16_t>(ramp + 6 + (j < 0 ? 4 : 0)));
  }
}

void glow(Image& p, int x, int y, int r, int16_t ramp) { sphere(p, x + 0.5, y + 0.5, r, r, ramp, 0, 9, 15); }

// Ships ----------------------------------------------------------------

// The gunship: a heavy hull, a cockpit, a gun in front; frames 1 and 2 fire.
Image gunship(int frame) {
  Image p(40, 22);
  wing(p, 18, 4, 16, 4, kSteel);
  wing(p, 18, 17, 16, 4, kSteel);
  sphere(p, 21, 11, 17, 7, kSteel);
  sphere(p, 14, 8, 5, 3, kRed, 0, 6, 15);  // canopy
  tube(p, 0, 12, 10, 3, kSteel);           // the gun
  glow(p, 37, 11, 2, kAmber);              // engine
  if (frame > 0) glow(p, 1, 13, frame + 1, kAmber);
  return p;
}

// The chaser: a red dart; its engine flickers.
Image chaser(int frame) {
  Image p(24, 14);
  wing(p, 2, 7, 18, 6, kRed);
  sphere(p, 11, 7, 9, 3, kRed);
  sphere(p, 8, 6, 3, 2, kSteel, 0, 8, 15);
  glow(p, 21, 7, 1 + frame % 2, kAmber);
  return p;
}

// The swooper: a swept amber wing, level or banked up or down.
Image swooper(int frame) {
  Image p(24, 16);
  const int tilt = frame == 1 ? 2 : frame == 2 ? -2 : 0;
  wing(p, 3, 8 + tilt / 2, 18, 6, kAmber);
  sphere(p, 11, 8 + tilt / 2.0, 8, 3, kAmber);
  sphere(p, 7, 7 + tilt / 2.0, 2.5, 1.8, kSteel, 0, 8, 15);
  return p;
}

Image carrier_ship() {  // kind 14: the beam carrier, a long green hull with four emitters
  Image p(64, 40);
  sphere(p, 34, 20, 29, 13, kGreen);
  wing(p, 30, 6, 28, 5, kGreen);
  wing(p, 30, 34, 28, 5, kGreen);
  for (int k = 0; k < 4; ++k) glow(p, 6 + (k == 0 || k == 3 ? 14 : 0), 6 + k * 9, 2, kPink);
  sphere(p, 26, 15, 7, 4, kSteel, 0, 7, 15);
  return p;
}

Image item_carrier() {  // kind 15: a pink capsule with a hatch
  Image p(30, 18);
  sphere(p, 15, 9, 14, 8, kPink);
  p.fill_rect(12, 4, 6, 10, static_cast<int16_t>(kPink + 4));
  p.fill_rect(13, 5, 4, 8, static_cast<int16_t>(kPink + 12));
  return p;
}

Image pod(bool upper) {  // kinds 17 and 18: a spreader pod with its nozzles to the side it fires
  Image p(20, 16);
  sphere(p, 10, upper ? 9 : 7, 9, 6, kViolet);
  for (int i = 0; i < 3; ++i) p.fill_rect(1 + 3 * i, upper ? 1 + i : 12 - i, 3, 3, static_cast<int16_t>(kAmber + 12));
  return p;
}

Image dodger() {  // kind 23: a nimble violet saucer
  Image p(26, 18);
  sphere(p, 13, 11, 12, 5, kViolet);
  sphere(p, 13, 7, 6, 5, kSteel, 0, 6, 15);
  glow(p, 4, 11, 1, kAmber);
  return p;
}

// The transformer: a jet (frame 0) unfolding into a walker with guns (frame 6).
Image transformer(int frame) {
  Image p(26, 16 + 2 * frame);
  const int h = p.height();
  sphere(p, 13, h / 2.0, 11, 5 + frame / 2.0, kRed);
  wing(p, 4, h / 2 - frame, 16, 3, kRed);
  wing(p, 4, h / 2 + frame, 16, 3, kRed);
  if (frame >= 3) {  // arms and legs come out
    tube(p, 2, h / 2 - 2, 6, 3, kSteel);
    p.fill_rect(8, h - frame / 2 - 2, 3, frame / 2 + 2, static_cast<int16_t>(kSteel + 6));
    p.fill_rect(16, h - frame / 2 - 2, 3, frame / 2 + 2, static_cast<int16_t>(kSteel + 6));
  }
  sphere(p, 10, h / 2.0 - 1, 3, 2, kSteel, 0, 8, 15);
  return p;
}

// The crawler: an armoured shell on legs; frames 1 and 2 open it.
Image crawler(int frame) {
  Image p(24, 16);
  for (int leg = 0; leg < 4; ++leg) p.fill_rect(3 + 5 * leg, 12, 2, 4, static_cast<int16_t>(kSteel + 5));
  sphere(p, 12, 10 - frame, 11, 6, kAmber);
  if (frame > 0) {
    p.fill_rect(6, 10 - frame, 12, frame + 1, static_cast<int16_t>(kRed + 4));
    glow(p, 12, 10, frame, kRed);
  }
  return p;
}

// Rock ------------------------------------------------------------------

// Rough brown rock with craters; fragments are smaller lumps.
Image rock(int w, int h, int seed) {
  Image p(w, h);
  sphere(p, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1, kAmber, 0.12, 1, 10);
  for (int c = 0; c < 2 + w / 16; ++c) {
    const int cx = (seed * 37 + c * 53) % std::max(1, w - 8) + 4, cy = (seed * 17 + c * 29) % std::max(1, h - 6) + 3;
    const int r = 1 + (seed + c) % 3;
    for (int y = -r; y <= r; ++y) {
      for (int x = -r; x <= r; ++x) {
        if (x * x + y * y > r * r || p.at(std::clamp(cx + x, 0, w - 1), std::clamp(cy + y, 0, h - 1)) == kClear)
          continue;
        p.set(cx + x, cy + y, static_cast<int16_t>(kAmber + (y < 0 ? 1 : 4)));
      }
    }
  }
  return p;
}

// Guns on the ground -------------------------------------------------------

// A turret dome on its base with the barrel up-left; flipped for the ceiling.
Image turret(bool ceiling) {
  Image p(16, 16);
  Image q(16, 16);
  q.fill_rect(1, 12, 14, 4, static_cast<int16_t>(kSteel + 4));
  q.fill_rect(1, 12, 14, 1, static_cast<int16_t>(kSteel + 10));
  sphere(q, 8, 12, 6, 6, kSteel);
  for (int i = 0; i < 6; ++i) q.fill_rect(2 + i / 2, 7 - i, 2, 2, static_cast<int16_t>(kSteel + 8));
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) p.set(x, ceiling ? 15 - y : y, q.at(x, y));
  }
  return p;
}

Image twin_gun() {  // kind 11: two barrels on a low box
  Image p(20, 14);
  p.fill_rect(2, 7, 16, 7, static_cast<int16_t>(kGreen + 5));
  p.fill_rect(2, 7, 16, 1, static_cast<int16_t>(kGreen + 11));
  sphere(p, 10, 8, 6, 4, kGreen);
  tube(p, 0, 2, 8, 2, kSteel);
  tube(p, 12, 2, 8, 2, kSteel);
  return p;
}

// A spiked mine whose spikes turn through four frames.
Image drifter(int frame) {
  Image p(16, 16);
  sphere(p, 8, 8, 5, 5, kViolet);
  const double a0 = frame * 3.14159 / 8;
  for (int k = 0; k < 4; ++k) {
    const double a = a0 + k * 3.14159 / 2;
    for (int r = 5; r < 8; ++r)
      p.set(8 + static_cast<int>(r * std::cos(a)), 8 + static_cast<int>(r * std::sin(a)),
            static_cast<int16_t>(kViolet + 13));
  }
  return p;
}

// Explosion-like bursts of shots ---------------------------------------------

Image ball_shot(int r, int16_t ramp) {
  Image p(2 * r, 2 * r);
  glow(p, r, r, r, ramp);
  return p;
}

Image beam_piece(int w, int h, int16_t ramp) {
  Image p(w, h);
  tube(p, 0, 0, w, h, ramp);
  glow(p, 1, h / 2, h / 2, ramp);
  return p;
}

}  // namespace

Bytes enemies() {
  SpriteFile f;
  for (int i = 0; i < 3; ++i) f.add(gunship(i));
  for (int i = 0; i < 3; ++i) f.add(chaser(i));
  for (int i = 0; i < 3; ++i) f.add(swooper(i));
  f.add(rock(64, 46, 1));  // kind 3
  f.add(rock(28, 24, 2));  // fragments 4-6; 4 breaks again
  f.add(rock(24, 20, 3));
  f.add(rock(26, 22, 4));
  f.add(rock(12, 10, 5));  // 7, 8
  f.add(rock(10, 10, 6));
  f.add(turret(false));                               // 9
  f.add(turret(true));                                // 10
  f.add(twin_gun());                                  // 11
  for (int i = 0; i < 4; ++i) f.add(drifter(i));      // 12
  f.add(carrier_ship());                              // 14
  f.add(item_carrier());                              // 15
  f.add(pod(true));                                   // 17
  f.add(pod(false));                                  // 18
  f.add(dodger());                                    // 23
  for (int i = 0; i < 7; ++i) f.add(transformer(i));  // 24
  for (int i = 0; i < 3; ++i) f.add(crawler(i));      // 25
  return f.bytes();
}

// The boss: an armoured sphere with a jaw that opens for its heavy beam, and
// its turrets, whose lamp turns.
Bytes boss() {
  SpriteFile f;
  const auto body = [](int open, int pulse) {
    Image p(72, 64);
    sphere(p, 38, 32, 32, 30, kSteel);
    sphere(p, 30, 24, 12, 9, kRed, 0, 4 + pulse, 15);                                        // the eye
    p.fill_rect(4, 30 - open, 20, 3 + 2 * open, static_cast<int16_t>(kRed + 2 + 3 * open));  // the jaw
    sphere(p, 10, 3, 4, 3, kSteel);  // the guns of the paired volleys, top and bottom
    sphere(p, 10, 61, 4, 3, kSteel);
    return p;
  };
  f.add(body(0, 0));
  f.add(body(2, 2));
  f.add(body(4, 4));
  for (int i = 0; i < 5; ++i) f.add(body(0, i + 1));
  for (int i = 0; i < 4; ++i) {
    Image t(16, 16);
    sphere(t, 8, 8, 7, 7, kGreen);
    glow(t, 4 + i * 2, 6, 2, kAmber);
    f.add(t);
  }
  return f.bytes();
}

// Scenery: stars of 1 to 5 pixels first, then clouds and moons.
Bytes scenery() {
  SpriteFile f;
  const int star_sizes[7] = {1, 2, 3, 2, 4, 5, 1};
  for (int s : star_sizes) {
    Image p(s, s);
    sphere(p, s / 2.0, s / 2.0, s / 2.0 + 0.3, s / 2.0 + 0.3, 113, 0, 8, 14);
    f.add(p);
  }
  for (int i = 0; i < 8; ++i) {  // clouds
    Image p(24 + 6 * i, 8 + i);
    for (int k = 0; k < 3; ++k)
      sphere(p, (k + 1) * p.width() / 4.0, p.height() / 2.0 + (k == 1 ? -1 : 1), p.width() / 4.0, p.height() / 2.0 - 1,
             113, 0, 1, 6);
    f.add(p);
  }
  for (int i = 0; i < 6; ++i) {  // moons and far planets
    const int r = 4 + 3 * i;
    Image p(2 * r, 2 * r);
    sphere(p, r, r, r, r, 113, 0, 0, 14);
    f.add(p);
  }
  return f.bytes();
}

// Shots in file order: bullet, ball, ball lit, the twin shots, the slow shell,
// the heavy hit's four frames, the beam's growth and its flight, the heavy
// beam and its flicker, the fast shot's two frames.
Bytes shots() {
  SpriteFile f;
  f.add(beam_piece(8, 3, kAmber));
  f.add(ball_shot(3, kRed));
  f.add(ball_shot(3, kAmber));
  f.add(ball_shot(4, kGreen));
  f.add(ball_shot(4, kGreen));
  f.add(beam_piece(10, 8, kViolet));
  for (int i = 0; i < 3; ++i) f.add(ball_shot(4 + 2 * i, kAmber));  // heavy hits
  f.add(beam_piece(8, 6, kPink));                                   // beam growth 0 (also the last hit frame)
  f.add(beam_piece(20, 6, kPink));
  f.add(beam_piece(32, 6, kPink));
  f.add(beam_piece(40, 6, kPink));
  f.add(beam_piece(48, 14, kSteel));  // the boss's heavy beam
  f.add(beam_piece(48, 12, kSteel));
  f.add(ball_shot(3, kPink));
  f.add(ball_shot(3, kViolet));
  return f.bytes();
}

// Tiles, every one opaque 16 x 16: open sky; rock walls; the floor's ground
// (80..87) under a grass edge; the ceiling; hedges (terrain that stops only
// enemy shots); ledges; far hills in the back colours.
Bytes tiles() {
  SpriteFile f;
  f.add(Image(16, 16, 112));
  const auto noise = [](int x, int y, int t) { return ((x * 7 + y * 13 + t * 31) ^ (x * y + t)) % 5; };
  for (int t = 0; t < kRockCount; ++t) {
    Image p(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        p.set(x, y, static_cast<int16_t>(82 + noise(x, y, t) + (y % 8 == 0 ? 4 : 0) + (x + y + t) % 3));
    f.add(p);
  }
  for (int t = 0; t < kGroundCount; ++t) {  // the floor: grass on ground of 80..87
    Image p(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        p.set(x, y,
              static_cast<int16_t>(y < 3 ? 70 + (x + t) % 6 + (y == 0 ? 4 : 0) : 80 + (noise(x, y, t) + y / 5) % 8));
    f.add(p);
  }
  for (int t = 0; t < kCeilingCount; ++t) {  // the ceiling: rock with hanging moss, 80..87 at its underside
    Image p(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        p.set(x, y, static_cast<int16_t>(y > 12 && (x + t) % 4 == 0 ? 68 : 80 + (noise(x, y, t) + 2) % 8));
    f.add(p);
  }
  for (int t = 0; t < kHedgeCount; ++t) {  // hedges over open sky
    Image p(16, 16, 112);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const double dx = (x - 8) / 8.0, dy = (y - 9) / 7.0;
        if (dx * dx + dy * dy <= 1.1 || y > 12)
          p.set(x, y, static_cast<int16_t>(97 + (noise(x, y, t) + (y > 8 ? 0 : 6)) % 14));
      }
    f.add(p);
  }
  for (int t = 0; t < kLedgeCount; ++t) {  // a ledge: a slab of rock with sky below
    Image p(16, 16, 112);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x)
        p.set(x, y, static_cast<int16_t>(y < 2 ? 72 + (x + t) % 5 : 80 + (noise(x, y, t) + y) % 8));
    f.add(p);
  }
  for (int t = 0; t < kBackCount; ++t) {  // far hills: a slope of dark back colours against the sky
    Image p(16, 16, 112);
    for (int x = 0; x < 16; ++x) {
      const int top = 8 + static_cast<int>(6 * std::sin((t * 16 + x) * 0.05));
      for (int y = std::clamp(top, 0, 15); y < 16; ++y)
        p.set(x, y, static_cast<int16_t>(130 + (y - top) + noise(x, y, t) % 2));
    }
    f.add(p);
  }
  while (f.count() < 240) f.add(Image(16, 16, 112));
  return f.bytes();
}

// The replay banner: a strip in three pieces, and the logo (with a second
// record that is read and not used).
Bytes banner() {
  SpriteFile f;
  const Image m = words("DEMONSTRATION", 15, static_cast<int16_t>(kSteel + 4));
  const int h = m.height();
  Image l(12, h), r(12, h);
  sphere(l, 12, h / 2.0, 12, h / 2.0, kSteel);
  sphere(r, 0, h / 2.0, 12, h / 2.0, kSteel);
  f.add(l);
  f.add(m);
  f.add(r);
  return f.bytes();
}

Bytes demo_logo() {
  SpriteFile f;
  f.add(words("PRESS SPACE TO PLAY", 15, kRed + 4));
  f.add(words("DEMO", 15, kRed + 4));
  return f.bytes();
}

}  // namespace datagen::stage1
