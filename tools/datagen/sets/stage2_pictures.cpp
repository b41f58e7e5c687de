// Stage 2's pictures: machines and creatures of the rock, shaded by the slope
// of their outline as if lit from the upper left; enemies face left.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "shapes.h"
#include "stage2_parts.h"

namespace datagen::stage2 {

namespace {

// Enemy bands of 16 shades (pink has 14), dark to light.
constexpr int16_t kRed = 160, kAmber = 176, kViolet = 192, kGreen = 208, kSteel = 224, kPink = 241;

using Inside = std::function<bool(int, int)>;

// Fills a shape with its band: the shade follows which way the outline faces
// within r pixels (lit from the upper left) and fades toward the foot.
void shade(Image& p, const Inside& in, int16_t band, int r = 2, int shades = 16) {
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      if (!in(x, y)) continue;
      const int facing = (in(x + r, y) ? 1 : 0) - (in(x - r, y) ? 1 : 0) + (in(x, y + r) ? 1 : 0) - (in(x, y - r) ? 1 : 0);
      const int depth = 3 * y / std::max(1, p.height());
      int level = 9 + 2 * facing - depth;
      if (!in(x + 1, y) || !in(x, y + 1)) level = 2;  // the shadowed rim
      p.set(x, y, static_cast<int16_t>(band + std::clamp(level, 1, shades - 1)));
    }
  }
}

Inside ellipse(double cx, double cy, double rx, double ry) {
  return [=](int x, int y) {
    const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
  };
}

Inside box(int x0, int y0, int w, int h) {
  return [=](int x, int y) { return x >= x0 && x < x0 + w && y >= y0 && y < y0 + h; };
}

// A rod of radius r between two points.
Inside rod(double x0, double y0, double x1, double y1, double r) {
  return [=](int x, int y) {
    const double px = x + 0.5 - x0, py = y + 0.5 - y0, dx = x1 - x0, dy = y1 - y0;
    const double len = dx * dx + dy * dy;
    const double t = len > 0 ? std::clamp((px * dx + py * dy) / len, 0.0, 1.0) : 0.0;
    const double ex = px - t * dx, ey = py - t * dy;
    return ex * ex + ey * ey <= r * r;
  };
}

// A convex polygon, its corners in either turning order.
Inside polygon(std::vector<std::pair<double, double>> c) {
  return [c = std::move(c)](int x, int y) {
    int sign = 0;
    for (size_t i = 0; i < c.size(); ++i) {
      const auto [ax, ay] = c[i];
      const auto [bx, by] = c[(i + 1) % c.size()];
      const double cross = (bx - ax) * (y + 0.5 - ay) - (by - ay) * (x + 0.5 - ax);
      const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
      if (s != 0 && sign != 0 && s != sign) return false;
      if (s != 0) sign = s;
    }
    return true;
  };
}

// A small light: a bright core with a ring of its band's middle.
void lamp(Image& p, int x, int y, int r, int16_t band) {
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      const int d = dx * dx + dy * dy;
      if (d <= r * r) p.set(x + dx, y + dy, static_cast<int16_t>(band + (d * 2 <= r * r ? 15 : 10)));
    }
  }
}

// Walker -----------------------------------------------------------------

// Legs from the hips at (hx, hy): knee and foot positions for a stride phase.
void legs(Image& p, int hx, int hy, double phase, double bend) {
  for (int side = 0; side < 2; ++side) {
    const double a = phase + side * M_PI;
    const double fx = hx + (side ? 3 : -3) + 5 * std::sin(a);
    const double lift = std::max(0.0, std::cos(a)) * 3;
    const double fy = p.height() - 1.5 - lift;
    const double kx = (hx + fx) / 2 - 3 - bend, ky = (hy + fy) / 2 - bend / 2;
    shade(p, rod(hx, hy, kx, ky, 1.6), kSteel, 1);
    shade(p, rod(kx, ky, fx, fy, 1.5), kSteel, 1);
    shade(p, box(static_cast<int>(fx) - 3, p.height() - 2, 6, 2), kSteel, 1);
  }
}

// The walker: a round hull with a red eye on two legs; `arm` raises its bomb
// arm (0 down .. 3 thrown).
Image walker(double phase, double bend, int body_drop, int arm) {
  Image p(kWalker.w, kWalker.h);
  legs(p, 11, 13 + body_drop, phase, bend);
  const int cy = 8 + body_drop;
  shade(p, ellipse(11, cy, 9, 7), kAmber);
  shade(p, box(2, cy + 2, 17, 3), kAmber, 1);
  lamp(p, 6, cy - 1, 2, kRed);
  if (arm > 0) {
    const double ax = 14 - 3 * arm, ay = cy - 4 - 2 * arm;
    shade(p, rod(15, cy - 2, ax, ay, 1.5), kSteel, 1);
    lamp(p, static_cast<int>(ax), static_cast<int>(ay), 2, kViolet);
  }
  return p;
}

// Flyers and ground machines ---------------------------------------------

Image gunship(int damage) {
  Image p(kGunship.w, kGunship.h);
  shade(p, polygon({{0, 11}, {12, 4}, {36, 3}, {39, 11}, {36, 19}, {12, 18}}), kSteel);
  shade(p, polygon({{18, 4}, {30, 0}, {34, 4}}), kSteel, 1);
  shade(p, polygon({{18, 18}, {30, 21}, {34, 18}}), kSteel, 1);
  shade(p, ellipse(14, 9, 5, 3), kViolet, 1);
  lamp(p, 37, 11, 2, kAmber);
  for (int k = 0; k < damage; ++k) lamp(p, 10 + 7 * k, 8 + (k * 5) % 7, 1 + k % 2, kRed);
  return p;
}

// A floor mine: a dome on a ring; armed it glows, flying it trails a flame.
Image mine(int frame) {
  Image p(kMine.w, kMine.h);
  if (frame >= 2) {
    const int len = 3 + frame % 3;
    shade(p, ellipse(7, 12 - len / 2.0, 3, len / 2.0 + 1), kAmber, 1);
  }
  shade(p, ellipse(7, 5, 6, 5), frame == 0 ? kSteel : kRed);
  shade(p, box(1, 6, 12, 3), kSteel, 1);
  lamp(p, 7, 3, frame == 0 ? 0 : 1, kAmber);
  return p;
}

Image crawler() {
  Image p(kCrawler.w, kCrawler.h);
  shade(p, polygon({{1, 7}, {6, 1}, {20, 1}, {23, 7}}), kGreen);
  shade(p, box(0, 7, 24, 6), kSteel, 1);
  for (int k = 0; k < 4; ++k) lamp(p, 3 + 6 * k, 10, 1, kSteel);
  shade(p, rod(6, 4, 0, 4, 1), kSteel, 1);
  return p;
}

// The hatch in the floor: open (0) shows its gun in a dark mouth; closed (2)
// is a whole armoured dome.
Image hatch(int frame) {
  Image p(kHatch.w, kHatch.h);
  shade(p, ellipse(14, 12, 14, 11), kSteel);
  const int open = 2 - frame;
  if (open > 0) {
    p.fill_rect(14 - 4 * open, 2, 8 * open, 6, static_cast<int16_t>(kViolet + 1));
    lamp(p, 14, 5, open, kRed);
  }
  shade(p, box(0, 8, 28, 4), kSteel, 1);
  return p;
}

Image nest() {
  Image p(kNest.w, kNest.h);
  shade(p, ellipse(15, 11, 15, 10), kViolet, 3);
  for (int k = 0; k < 4; ++k) {
    const int x = 5 + 7 * k, y = 6 + (k % 2) * 4;
    p.fill_rect(x - 1, y - 1, 3, 3, static_cast<int16_t>(kViolet + 1));
    p.set(x, y, static_cast<int16_t>(kPink + 12));
  }
  return p;
}

// A hatchling: a pink bug whose wings beat through four frames.
Image hatchling(int frame) {
  Image p(12, 10);
  const int lift = (frame == 1 || frame == 3) ? 1 : frame == 2 ? 2 : 0;
  shade(p, polygon({{4, 5}, {9, 0 + lift}, {11, 1 + lift}}), kPink, 1, 14);
  shade(p, polygon({{4, 5}, {9, 9 - lift}, {11, 8 - lift}}), kPink, 1, 14);
  shade(p, ellipse(5, 5, 4, 2.5), kRed, 1);
  p.set(2, 4, static_cast<int16_t>(kAmber + 15));
  return p;
}

// The bouncer: a spiked ball; its spikes turn between frames.
Image bouncer(int frame) {
  Image p(kBouncer.w, kBouncer.h);
  for (int k = 0; k < 8; ++k) {
    const double a = k * M_PI / 4 + frame * M_PI / 12;
    shade(p, rod(11, 9, 11 + 10 * std::cos(a), 9 + 8.5 * std::sin(a), 1.2), kSteel, 1);
  }
  shade(p, ellipse(11, 9, 7, 6), kRed);
  lamp(p, 8, 7, 1, kAmber);
  return p;
}

// The beam emitter: a squat base with its lens to the sky.
Image emitter() {
  Image p(kEmitter.w, kEmitter.h);
  shade(p, polygon({{0, 13}, {4, 6}, {16, 6}, {20, 13}}), kSteel);
  shade(p, box(7, 1, 6, 6), kSteel, 1);
  lamp(p, 10, 2, 2, kGreen);
  return p;
}

// The walking fortress, whole, at stride s; the set holds its halves.
Image fortress(int s) {
  Image p(2 * kFortressHalf.w, kFortressHalf.h);
  const int W = p.width();
  for (int k = 0; k < 4; ++k) {
    const double hx = 12 + 18.5 * k;
    const double swing = ((k + s) % 3 - 1) * 4.0;
    shade(p, rod(hx, 20, hx - 4 + swing, 27, 2.2), kSteel, 1);
    shade(p, rod(hx - 4 + swing, 27, hx + swing, 32, 2), kSteel, 1);
    shade(p, box(static_cast<int>(hx + swing) - 4, 32, 8, 2), kSteel, 1);
  }
  shade(p, polygon({{0, 14}, {8, 4}, {W - 10, 4}, {W - 1, 12}, {W - 4, 22}, {4, 22}}), kGreen);
  for (int k = 0; k < 5; ++k) p.fill_rect(10 + 13 * k, 16, 8, 2, static_cast<int16_t>(kGreen + 3));
  lamp(p, W - 8, 12, 2, kRed);
  return p;
}

Image half(const Image& whole, int side) {
  Image p(kFortressHalf.w, whole.height());
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) p.set(x, y, whole.at(x + side * p.width(), y));
  }
  return p;
}

Image fortress_hatch(int frame) {
  Image p(20, 12);
  shade(p, ellipse(10, 12, 10, 11), kGreen);
  if (frame > 0) {
    p.fill_rect(10 - 3 * frame, 3, 6 * frame, 5, static_cast<int16_t>(kViolet + 1));
    lamp(p, 10, 5, frame, kAmber);
  }
  return p;
}

Image fortress_gun() {
  Image p(20, 14);
  shade(p, rod(9, 7, 0, 7, 1.5), kSteel, 1);
  shade(p, rod(9, 6, 1, 1, 1.3), kSteel, 1);
  shade(p, ellipse(12, 9, 8, 5), kGreen);
  lamp(p, 13, 7, 1, kRed);
  return p;
}

Image pod() {
  Image p(16, 14);
  shade(p, ellipse(8, 7, 8, 7), kViolet);
  lamp(p, 5, 6, 2, kPink);
  return p;
}

// The dart: an amber arrowhead; entering it flares, flying it flickers.
Image dart(int frame) {
  Image p(20, 10);
  const int flame = frame < 3 ? 6 - 2 * frame : 2 + frame % 2 * 2;
  shade(p, ellipse(17, 5, flame / 2.0 + 1, 2), kRed, 1);
  shade(p, polygon({{0, 5}, {14, 0}, {17, 5}, {14, 9}}), kAmber);
  return p;
}

// The boss group --------------------------------------------------------

Image launcher() {
  Image p(kLauncher.w, kLauncher.h);
  shade(p, polygon({{4, 2}, {34, 0}, {35, 29}, {4, 27}, {0, 15}}), kSteel, 3);
  for (int k = 0; k < 3; ++k) {
    p.fill_rect(1, 5 + 8 * k, 9, 5, static_cast<int16_t>(kViolet + 1));
    lamp(p, 3, 7 + 8 * k, 1, kAmber);
  }
  shade(p, box(20, 4, 10, 22), kSteel, 1);
  return p;
}

Image fan_gun(bool lower) {
  Image p(kFanGun.w, kFanGun.h);
  const auto y = [&](double v) { return lower ? kFanGun.h - 1 - v : v; };
  for (int k = 0; k < 3; ++k) shade(p, rod(12, y(11), 1 + 3 * k, y(2 + 3 * k), 1.4), kSteel, 1);
  shade(p, ellipse(16, y(12), 11, 7), kRed);
  lamp(p, 15, static_cast<int>(y(11)), 2, kAmber);
  return p;
}

Image core() {
  Image p(kCore.w, kCore.h);
  shade(p, ellipse(28, 24, 28, 24), kViolet, 4);
  shade(p, polygon({{34, 4}, {54, 14}, {54, 34}, {34, 44}}), kSteel, 3);
  shade(p, ellipse(20, 24, 11, 11), kRed, 3);
  lamp(p, 17, 22, 5, kAmber);
  return p;
}

Image item_carrier() {
  Image p(kCarrier.w, kCarrier.h);
  shade(p, ellipse(15, 9, 15, 8), kPink, 3, 14);
  p.fill_rect(11, 4, 8, 10, static_cast<int16_t>(kPink + 3));
  lamp(p, 15, 9, 2, kGreen);
  return p;
}

// Shots ---------------------------------------------------------------

Image orb(int d, int16_t band, int phase = 0) {
  Image p(d, d);
  shade(p, ellipse(d / 2.0, d / 2.0, d / 2.0, d / 2.0), band, 1);
  p.set(d / 2 - 1 + phase % 2, d / 2 - 1, static_cast<int16_t>(band + 15));
  return p;
}

// A spinning bomb: a dark ball whose fuse turns round it.
Image bomb(int frame) {
  Image p(8, 8);
  shade(p, ellipse(4, 4, 3.5, 3.5), kSteel, 1);
  const double a = frame * M_PI / 3;
  lamp(p, 4 + static_cast<int>(std::lround(3 * std::cos(a))), 4 + static_cast<int>(std::lround(3 * std::sin(a))), 1, kAmber);
  return p;
}

// A standing beam rising from its emitter; two frames of its flicker.
Image beam(int frame) {
  Image p(8, 44);
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const int d = std::abs(2 * x - 7);
      if (d > 7 - (y + frame * 3) % 5 / 2) continue;
      p.set(x, y, static_cast<int16_t>(kGreen + 15 - d - (y % 6 == frame * 3 ? 3 : 0)));
    }
  }
  return p;
}

// The sand of a floor's crust, the rock below, and the shadowed underside
// of a ceiling: noise in the rock's ramp.
int grain(int x, int y, int t) { return ((x * 7 + y * 13 + t * 31) ^ (x * y + t)) % 5; }

int16_t rock(int x, int y, int t) {
  const bool crack = (x + 2 * y + t) % 11 == 0 || (3 * x - y + t) % 17 == 0;
  return static_cast<int16_t>(crack ? 97 + grain(x, y, t) : 84 + grain(x, y, t) + (y % 5 == 0 ? 3 : 0));
}

Image rock_tile(int t) {
  Image p(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) p.set(x, y, rock(x, y, t));
  return p;
}

// A floor whose top lies `top` rows down: sky above, a sand crust on rock.
Image floor_tile(int t, int top) {
  Image p(16, 16, 112);
  for (int y = top; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const int d = y - top;
      p.set(x, y, d < 2 ? static_cast<int16_t>(72 + (x + t) % 5 + (d == 0 ? 3 : 0)) : rock(x, y, t));
    }
  }
  return p;
}

// A ceiling whose underside lies at row `foot`: rock, then a dark rim.
Image roof_tile(int t, int foot) {
  Image p(16, 16, 112);
  for (int y = 0; y < foot; ++y) {
    for (int x = 0; x < 16; ++x) p.set(x, y, foot - y <= 2 ? static_cast<int16_t>(98 + grain(x, y, t)) : rock(x, y, t));
  }
  return p;
}

// Far mesas in the back layer's colours, over the sky.
Image far_tile(int t) {
  Image p(16, 16, 112);
  for (int x = 0; x < 16; ++x) {
    const double u = (t * 16 + x) * 0.07;
    const int top = 6 + static_cast<int>(4 * std::sin(u) + 2 * std::sin(3.1 * u));
    for (int y = std::clamp(top, 0, 15); y < 16; ++y) p.set(x, y, static_cast<int16_t>(132 + (y - top) / 2 + grain(x, y, t) % 3));
  }
  return p;
}

}  // namespace

Bytes enemies() {
  SpriteFile f;
  for (int k = 0; k < 9; ++k) f.add(walker(k * 2 * M_PI / 9, 0, 0, 0));  // row 0: the walk
  f.add(walker(0, 3, 3, 0));                                             // crouch
  f.add(walker(M_PI / 2, 4, 1, 0));                                      // in the air
  f.add(walker(0, 1, 1, 1));                                             // raising the arm
  f.add(walker(0, 1, 1, 2));
  for (int k = 0; k < 4; ++k) f.add(walker(0, 1, 1, k == 0 ? 3 : 3 - k % 2));  // throwing
  for (int d = 0; d < 5; ++d) f.add(gunship(d));                           // row 1
  for (int k = 0; k < 5; ++k) f.add(mine(k));                              // row 2
  f.add(crawler());                                                        // row 3
  for (int k = 0; k < 3; ++k) f.add(hatch(k));                             // row 4
  f.add(nest());                                                           // row 5
  for (int k = 0; k < 4; ++k) f.add(hatchling(k));                         // row 6
  for (int k = 0; k < 3; ++k) f.add(bouncer(k));                           // row 8
  f.add(emitter());                                                        // row 9
  for (int s = 0; s < 3; ++s) {                                            // row 10
    const Image whole = fortress(s);
    f.add(half(whole, 0));
    f.add(half(whole, 1));
  }
  for (int k = 0; k < 3; ++k) f.add(fortress_hatch(k));                    // row 11
  f.add(fortress_gun());                                                   // row 12
  f.add(pod());                                                            // row 13
  for (int k = 0; k < 5; ++k) f.add(dart(k));                              // row 14
  f.add(launcher());                                                       // row 15
  f.add(fan_gun(false));                                                   // row 16
  f.add(fan_gun(true));
  f.add(core());                                                           // row 17
  f.add(item_carrier());                                                   // row 18
  return f.bytes();
}

// Stars of the dusk sky: points and small crosses in the sky's shades.
Bytes stars() {
  SpriteFile f;
  for (int k = 0; k < 22; ++k) {
    const int d = 1 + k % 3;
    Image p(2 * d + 1, 2 * d + 1);
    const auto c = static_cast<int16_t>(118 + (k * 5) % 10);
    p.set(d, d, static_cast<int16_t>(c + 2));
    for (int i = 1; i < d; ++i) {
      p.set(d + i, d, c);
      p.set(d - i, d, c);
      p.set(d, d + i, c);
      p.set(d, d - i, c);
    }
    f.add(p);
  }
  return f.bytes();
}

// The plain, spare, aimed shots: amber and red orbs.
Bytes shots3() {
  SpriteFile f;
  f.add(orb(4, kAmber));
  f.add(orb(6, kAmber, 0));
  f.add(orb(6, kAmber, 1));
  for (int k = 0; k < 11; ++k) f.add(orb(4 + k % 3, kGreen, k));
  f.add(orb(6, kRed));
  f.add(orb(8, kRed, 0));
  f.add(orb(8, kRed, 1));
  return f.bytes();
}

// The homing shot, the bomb, the spinning shot and the beam.
Bytes shots4() {
  SpriteFile f;
  f.add(orb(8, kPink, 0));
  f.add(orb(8, kPink, 1));
  for (int k = 0; k < 6; ++k) f.add(bomb(k));
  for (int k = 0; k < 4; ++k) {
    Image p(8, 8);
    shade(p, rod(4 + 3 * std::cos(k * M_PI / 4), 4 + 3 * std::sin(k * M_PI / 4), 4 - 3 * std::cos(k * M_PI / 4),
                 4 - 3 * std::sin(k * M_PI / 4), 1.5),
          kViolet, 1);
    f.add(p);
  }
  f.add(beam(0));
  f.add(beam(1));
  return f.bytes();
}

Bytes tiles() {
  SpriteFile f;
  f.add(Image(16, 16, 112));
  for (int t = 0; t < kRockCount; ++t) f.add(rock_tile(t));
  for (int t = 0; t < kFloorCount; ++t) f.add(floor_tile(t, 0));
  for (int t = 0; t < kFloorHalfCount; ++t) f.add(floor_tile(t, 8));
  for (int t = 0; t < kRoofCount; ++t) f.add(roof_tile(t, 16));
  for (int t = 0; t < kRoofHalfCount; ++t) f.add(roof_tile(t, 8));
  while (f.count() < kFarFirst) f.add(Image(16, 16, 112));
  for (int t = 0; t < kFarCount; ++t) f.add(far_tile(t));
  while (f.count() < 240) f.add(Image(16, 16, 112));
  return f.bytes();
}

}  // namespace datagen::stage2
