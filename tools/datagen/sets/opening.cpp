// The opening's files: "start1.qva" (out of the jump: star streaks, a flash,
// the stars), "start2.qva" (a planet rising with its sun), "start4.qva" (the
// ship launching down its tube, ten frames that loop), "start3.qva" (the ship
// flying off towards the planet), "start5.qva" (sixteen numbered slides of the
// story) and "sentence.qva" (the launch's two captions).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "canvas.h"
#include "datasets.h"
#include "lettering.h"
#include "palette_design.h"
#include "shapes.h"

namespace datagen {

namespace {

constexpr double kPi = 3.14159265358979;

// Colour bands of the opening's palette.
constexpr int kGrey = 1;                         // 1..15
constexpr int kSpace = 16, kSpaceShades = 32;    // black navy to violet
constexpr int kOcean = 48, kLand = 64;           // 16 shades each
constexpr int kHull = 80, kHullShades = 32;
constexpr int kFlame = 112;                      // 16: red to white
constexpr int kStar = 128;                       // 16
constexpr int kGold = 144;                       // 16: the captions and numbers
constexpr int kWall = 160;                       // 16: the launch tube
constexpr int kLight = 176;                      // 16: the tube's lights, the canopy
constexpr int kSun = 192;                        // 16
constexpr int kPanel = 208;                      // 16: the slides' number panel

Bytes opening_palette() {
  Palette p;
  p.ramp(kGrey, 15, Rgb{40, 40, 48}, Rgb{252, 252, 252});
  p.ramp(kSpace, kSpaceShades, Rgb{0, 0, 12}, Rgb{64, 24, 96});
  p.ramp(kOcean, 16, Rgb{2, 6, 24}, Rgb{80, 150, 240});
  p.ramp(kLand, 16, Rgb{6, 10, 4}, Rgb{170, 180, 90});
  p.ramp(kHull, kHullShades, Rgb{16, 20, 32}, Rgb{236, 240, 252});
  p.ramp(kFlame, 16, Rgb{140, 20, 0}, Rgb{255, 252, 220});
  p.ramp(kStar, 16, Rgb{50, 50, 80}, Rgb{252, 252, 252});
  p.ramp(kGold, 16, Rgb{110, 50, 0}, Rgb{255, 244, 160});
  p.ramp(kWall, 16, Rgb{12, 14, 20}, Rgb{110, 120, 140});
  p.ramp(kLight, 16, Rgb{0, 40, 60}, Rgb{200, 255, 255});
  p.ramp(kSun, 16, Rgb{120, 40, 0}, Rgb{255, 250, 200});
  p.ramp(kPanel, 16, Rgb{4, 4, 20}, Rgb{60, 70, 130});
  return p.bytes();
}

uint32_t next(uint32_t& seed) { return seed = seed * 1103515245u + 12345u; }

// Stars from a fixed sequence over the whole picture; shift moves them left.
void stars(Canvas& c, int count, uint32_t seed, int shift = 0) {
  for (int i = 0; i < count; ++i) {
    const int x = static_cast<int>((next(seed) >> 8) % 320), y = static_cast<int>((next(seed) >> 8) % 200);
    const int bright = static_cast<int>((next(seed) >> 12) % 16);
    c.set(((x - shift) % 320 + 320) % 320, y, kStar + bright);
  }
}

// A planet lit from (lx, ly): oceans and land masses, a thin bright rim.
void planet(Canvas& c, int cx, int cy, int r, double lx, double ly) {
  const double lz = std::sqrt(std::max(0.0, 1.0 - lx * lx - ly * ly));
  for (int y = std::max(0, cy - r - 2); y <= std::min(199, cy + r + 2); ++y)
    for (int x = std::max(0, cx - r - 2); x <= std::min(319, cx + r + 2); ++x) {
      const double nx = double(x - cx) / r, ny = double(y - cy) / r, d = nx * nx + ny * ny;
      if (d > 1.0) {
        if (d < 1.03 && nx * lx + ny * ly > 0.2) c.set(x, y, kLight + 9);  // the lit air
        continue;
      }
      const double nz = std::sqrt(1.0 - d);
      const double light = std::clamp(0.08 + 0.92 * (nx * lx + ny * ly + nz * lz), 0.0, 1.0);
      // Continents from a few waves at odd angles, ice at the poles.
      const double land = std::sin(nx * 5.1 + ny * 2.3 + 1.3) * std::cos(ny * 4.7 - nx * 1.9 + nz) +
                          0.5 * std::sin(nx * 11.3 - ny * 7.7 + nz * 4.0) + 0.25 * std::sin(nx * 23.0 + ny * 19.0);
      const int shade = std::min(15, static_cast<int>(light * 16));
      if (std::fabs(ny) > 0.9 - 0.05 * std::sin(nx * 9.0)) c.set(x, y, kGrey + std::min(14, shade));
      else c.set(x, y, (land > 0.45 ? kLand : kOcean) + shade);
    }
}

// The ship from the side, nose to the right, length pixels long, its engine
// flame flame lengths (of the ship) behind it.
void ship(Canvas& c, int cx, int cy, int length, double flame) {
  const double half = length / 2.0;
  const auto inside = [](double px, double py, double ax, double ay, double bx, double by, double qx, double qy) {
    const auto side = [](double x1, double y1, double x2, double y2, double x, double y) {
      return (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
    };
    const double a = side(ax, ay, bx, by, px, py), b = side(bx, by, qx, qy, px, py), q = side(qx, qy, ax, ay, px, py);
    return (a >= 0 && b >= 0 && q >= 0) || (a <= 0 && b <= 0 && q <= 0);
  };
  const int reach = static_cast<int>(half * (2.0 + flame)) + 2;
  for (int y = cy - reach; y <= cy + reach; ++y)
    for (int x = cx - reach; x <= cx + reach; ++x) {
      const double u = (x - cx) / half, v = (y - cy) / half;
      const double body = u > 0.3 ? 0.14 * (1.0 - u) / 0.7 : 0.14;
      const double metal = std::clamp(0.75 - v * 2.2 - (u < -0.2 ? 0.1 : 0.0), 0.0, 0.99);
      if (u >= -0.8 && u <= 1.0 && std::fabs(v + 0.02) < body) {
        const bool seam = std::fabs(u + 0.2) < 0.012 || std::fabs(u - 0.45) < 0.012;
        c.set(x, y, kHull + std::max(0, static_cast<int>(metal * kHullShades) - (seam ? 8 : 0)));
      } else if (std::pow((u - 0.32) / 0.2, 2) + std::pow((v + 0.13) / 0.075, 2) <= 1.0) {
        c.set(x, y, kLight + 6 + static_cast<int>(std::clamp(-v * 40, 0.0, 9.0)));  // the canopy
      } else if (inside(u, v, 0.05, 0.1, -0.55, 0.1, -0.72, 0.42)) {
        c.set(x, y, kHull + static_cast<int>((0.45 - v * 0.5) * kHullShades));  // the wing
      } else if (inside(u, v, -0.5, -0.1, -0.8, -0.1, -0.88, -0.45)) {
        c.set(x, y, kHull + static_cast<int>((0.6 + v * 0.3) * kHullShades));  // the fin
      } else if (u >= -0.9 && u < -0.8 && std::fabs(v) < 0.1) {
        c.set(x, y, kGrey + 2);  // the nozzle
      } else if (flame > 0 && u < -0.9 && u >= -0.9 - flame) {
        const double t = (-0.9 - u) / flame;
        if (std::fabs(v) < 0.085 * (1.0 - t))
          c.set(x, y, kFlame + std::max(0, 15 - static_cast<int>(t * 15.0 + std::fabs(v) * 60)));
      }
    }
}

Canvas space(uint32_t seed, int shift = 0) {
  Canvas c;
  c.vertical_ramp(kSpace, 12);
  stars(c, 160, seed, shift);
  return c;
}

// Out of the jump: streaks from the middle grow, flash white, and the stars
// stand still.
Bytes start1() {
  std::vector<Canvas> frames;
  for (int k = 0; k < 20; ++k) {
    Canvas c;
    c.vertical_ramp(kSpace, 8);
    if (k < 13) {
      uint32_t seed = 777;
      for (int i = 0; i < 150; ++i) {
        const double a = (next(seed) >> 8) % 6283 / 1000.0, d0 = 10 + (next(seed) >> 8) % 150;
        const double d = d0 * (1.0 + k * 0.12), len = 4 + k * k * 0.6;
        for (double t = d; t < d + len; t += 0.5)
          c.set(160 + static_cast<int>(std::cos(a) * t), 100 + static_cast<int>(std::sin(a) * t * 0.8),
                kStar + std::min(15, 6 + static_cast<int>((t - d) * 10 / len)));
      }
      c.ball(160, 100, 4 + k * 2, 3 + k * 2, kSun, 16, 0.0, 0.0);  // the light at the end of the jump
    } else if (k < 16) {
      c.fill(0, 0, 320, 200, kGrey + 14 - (k - 13) * 4);  // the flash
    } else {
      c = space(4242);
      c.ball(250, 60, 2 + (k - 15) * 2, 2 + (k - 15) * 2, kOcean + 4, 12, 0.6, -0.6);  // the planet ahead
    }
    frames.push_back(c);
  }
  return delta_animation(opening_palette(), frames);
}

// The planet rises; its sun comes up behind the limb.
Bytes start2() {
  std::vector<Canvas> frames;
  for (int k = 0; k < 20; ++k) {
    Canvas c = space(99);
    const int cy = 360 - 7 * k, r = 180;
    if (k >= 12) {
      const int glow = (k - 11) * 6;
      c.ball(230, cy - r + 30, glow, glow, kSun, 16, 0.0, 0.0);
    }
    planet(c, 160, cy, r, 0.55, -0.65);
    frames.push_back(c);
  }
  return delta_animation(opening_palette(), frames);
}

// Ten frames of the launch tube that loop: the wall lights run past, the
// flame flickers, the ship rides its rail.
Bytes start4() {
  std::vector<Canvas> frames;
  constexpr int kFrames = 10, kLightPitch = 40, kStreakPitch = 80;
  for (int k = 0; k < kFrames; ++k) {
    Canvas c;
    c.vertical_ramp(kSpace + 2, 10);  // no pixel of colour 0: frame 1 writes them all
    for (int y = 0; y < 40; ++y) c.fill(0, y, 320, 1, kWall + 2 + y * 10 / 40);
    for (int y = 160; y < 200; ++y) c.fill(0, y, 320, 1, kWall + 12 - (y - 160) * 10 / 40);
    c.fill(0, 40, 320, 2, kWall + 14);
    c.fill(0, 158, 320, 2, kWall + 14);
    const int run = k * kLightPitch / kFrames;
    for (int x = -kLightPitch; x < 320 + kLightPitch; x += kLightPitch) {
      c.fill(x - run, 30, 8, 6, kLight + 15);
      c.fill(x - run - 2, 29, 12, 8, kLight + 8);
      c.fill(x - run, 30, 8, 6, kLight + 15);
      c.fill(x - run, 164, 8, 6, kLight + 15);
      c.fill(x - run + 20, 0, 2, 40, kWall);  // the tube's rings
      c.fill(x - run + 20, 160, 2, 40, kWall);
    }
    const int rush = k * kStreakPitch / kFrames * 2 % kStreakPitch;
    for (int row = 0; row < 6; ++row)
      for (int x = -kStreakPitch; x < 320 + kStreakPitch; x += kStreakPitch)
        c.fill(x - rush + row * 23, 55 + row * 19, 30, 1, kSpace + 20);
    const double flicker = 0.6 + 0.12 * std::sin(k * 2.0 * kPi / kFrames * 3.0);
    ship(c, 170, 100 + static_cast<int>(std::lround(2.0 * std::sin(k * 2.0 * kPi / kFrames))), 150, flicker);
    frames.push_back(c);
  }
  return delta_animation(opening_palette(), frames);
}

// Out of the tube, the ship flies off towards the planet and is gone.
Bytes start3() {
  std::vector<Canvas> frames;
  for (int k = 0; k < 20; ++k) {
    Canvas c = space(31337, k);
    planet(c, 270, 70, 60, -0.6, -0.5);
    const int length = std::max(2, 220 - k * 11);
    if (k < 19) ship(c, 90 + k * 9, 130 - k * 3, length, 0.4);
    frames.push_back(c);
  }
  return delta_animation(opening_palette(), frames);
}

// The slides: scenes of the story, each with its number in a panel at the top
// left.
Bytes start5() {
  std::vector<Canvas> frames;
  for (int n = 1; n <= 16; ++n) {
    Canvas c = space(1000u + static_cast<uint32_t>(n));
    switch (n % 4) {
      case 1:
        planet(c, 200 + n * 2, 110, 70 + n * 2, 0.6, -0.5);
        break;
      case 2:
        for (int s = 0; s < 3; ++s) ship(c, 90 + s * 80, 70 + s * 40 + n, 60 + s * 25, 0.3);
        break;
      case 3:
        planet(c, 60, 220, 130, 0.3, -0.9);
        ship(c, 200, 70, 90, 0.35);
        break;
      default:
        c.ball(230, 90, 40, 40, kSun, 16, 0.0, 0.0);
        planet(c, 120, 150, 60, 0.7, -0.4);
        break;
    }
    c.fill(8, 8, 64, 44, kPanel + 10);
    c.fill(9, 9, 62, 42, kPanel + 2);
    const std::string number = std::to_string(n);
    const Image digits = lettering(number, 4, Ramp{kGold, 16}, kGrey);
    c.put(digits, 40 - digits.width() / 2, 30 - digits.height() / 2);
    frames.push_back(c);
  }
  return delta_animation(opening_palette(), frames);
}

Bytes captions() {
  SpriteFile file;
  file.add(lettering("THE LAST FLEET", 2, Ramp{kGold, 16}, kGrey));
  file.add(lettering("LAUNCHES", 2, Ramp{kGold, 16}, kGrey));
  return file.bytes();
}

}  // namespace

bool opening_files(const Folder& out) {
  bool ok = out.write("start1.qva", start1());
  ok = out.write("start2.qva", start2()) && ok;
  ok = out.write("start3.qva", start3()) && ok;
  ok = out.write("start4.qva", start4()) && ok;
  ok = out.write("start5.qva", start5()) && ok;
  return out.write("sentence.qva", captions()) && ok;
}

}  // namespace datagen
