// The intro's nine clips "rosk0.qva".."rosk8.qva": a space fight. A planet
// rises over the stars, the hero's fighter flies in, raiders pass; beams are
// traded, raiders burst, a mothership comes out, dodging, a missile launched
// into it and the mothership's final explosion. Each clip's first frame is
// taken against the last picture of the clip before (rosk0's against an
// all-zero one, with no pixel of colour 0, so that it writes every pixel);
// every clip carries rosk0's palette.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "datasets.h"
#include "palette_design.h"
#include "screens/delta.h"

namespace datagen {

namespace {

constexpr int kW = 320, kH = 200;

// Colour bands.
constexpr int16_t kSpace = 1;                        // 1..4 the dark of space
constexpr int16_t kStar = 16, kStarShades = 16;
constexpr int16_t kHull = 32, kHullShades = 24;      // the hero: steel and blue
constexpr int16_t kCanopy = 56, kCanopyShades = 8;
constexpr int16_t kRaider = 64, kRaiderShades = 16;  // the enemy: rust red
constexpr int16_t kBeam = 80, kBeamShades = 16;      // green to white
constexpr int16_t kFire = 96, kFireShades = 32;      // white, yellow, orange, red, smoke
constexpr int16_t kFlame = 128, kFlameShades = 16;   // engine flames, blue to white
constexpr int16_t kPlanet = 144, kPlanetShades = 32;
constexpr int16_t kMissile = 176, kMissileShades = 16;
constexpr int16_t kMother = 192, kMotherShades = 32;  // the mothership: dark violet armour
constexpr int16_t kEnemyBeam = 224, kEnemyBeamShades = 16;  // red to pink

Bytes palette() {
  Palette p;
  p.ramp(kSpace, 4, Rgb{4, 4, 16}, Rgb{12, 8, 32});
  p.ramp(kStar, kStarShades, Rgb{60, 60, 100}, Rgb{252, 252, 252});
  p.ramp(kHull, kHullShades, Rgb{20, 30, 60}, Rgb{232, 240, 252});
  p.ramp(kCanopy, kCanopyShades, Rgb{0, 60, 120}, Rgb{160, 240, 252});
  p.ramp(kRaider, kRaiderShades, Rgb{50, 10, 4}, Rgb{240, 150, 90});
  p.ramp(kBeam, kBeamShades, Rgb{0, 100, 20}, Rgb{240, 252, 240});
  p.ramp(kFire, 8, Rgb{252, 252, 240}, Rgb{252, 220, 60});
  p.ramp(kFire + 8, 8, Rgb{252, 200, 40}, Rgb{240, 90, 0});
  p.ramp(kFire + 16, 8, Rgb{220, 70, 0}, Rgb{110, 10, 0});
  p.ramp(kFire + 24, 8, Rgb{90, 30, 20}, Rgb{20, 12, 24});
  p.ramp(kFlame, kFlameShades, Rgb{20, 40, 200}, Rgb{240, 250, 252});
  p.ramp(kPlanet, 16, Rgb{4, 16, 40}, Rgb{60, 120, 200});
  p.ramp(kPlanet + 16, 16, Rgb{60, 140, 120}, Rgb{220, 240, 200});
  p.ramp(kMissile, kMissileShades, Rgb{60, 60, 70}, Rgb{250, 250, 250});
  p.ramp(kMother, kMotherShades, Rgb{16, 8, 30}, Rgb{180, 150, 220});
  p.ramp(kEnemyBeam, kEnemyBeamShades, Rgb{140, 0, 20}, Rgb{252, 200, 220});
  return p.bytes();
}

struct Point {
  double x, y;
};

class Screen {
 public:
  Screen() : px_(static_cast<size_t>(kW * kH), kSpace) {}
  void set(int x, int y, int c) {
    if (x >= 0 && x < kW && y >= 0 && y < kH) px_[static_cast<size_t>(y * kW + x)] = static_cast<uint8_t>(c);
  }
  uint8_t at(int x, int y) const { return px_[static_cast<size_t>(y * kW + x)]; }
  // Every pixel inside the polygon, coloured by shade(x, y).
  void polygon(const std::vector<Point>& pts, const std::function<int(int, int)>& shade) {
    double x0 = kW, x1 = 0, y0 = kH, y1 = 0;
    for (const Point& p : pts) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    for (int y = std::max(0, static_cast<int>(y0)); y <= std::min(kH - 1, static_cast<int>(y1)); ++y)
      for (int x = std::max(0, static_cast<int>(x0)); x <= std::min(kW - 1, static_cast<int>(x1)); ++x) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
          const Point a = pts[i], b = pts[j];
          if ((a.y > y + 0.5) != (b.y > y + 0.5) && x + 0.5 < (b.x - a.x) * (y + 0.5 - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        if (in) set(x, y, shade(x, y));
      }
  }
  void disc(double cx, double cy, double r, const std::function<int(double d, double dx, double dy)>& shade) {
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
      for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
        const double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy) / r;
        if (d <= 1.0) {
          const int c = shade(d, dx / r, dy / r);
          if (c >= 0) set(x, y, c);
        }
      }
  }
  const std::vector<uint8_t>& pixels() const { return px_; }

 private:
  std::vector<uint8_t> px_;
};

int band(int16_t first, int16_t count, double t) {
  return first + std::clamp(static_cast<int>(t * count), 0, count - 1);
}

// Space, faint nebula bands and stars drifting left by drift pixels.
void space(Screen& s, double drift) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) s.set(x, y, kSpace + ((x / 40 + y / 25) % 7 == 0 ? 1 : 0));
  uint32_t seed = 777;
  for (int i = 0; i < 160; ++i) {
    seed = seed * 1103515245 + 12345;
    const int depth = 1 + static_cast<int>((seed >> 4) % 3);
    const double x0 = (seed >> 8) % kW;
    const int y = static_cast<int>((seed >> 18) % kH);
    const int x = static_cast<int>(std::fmod(x0 - drift * depth + 100 * kW, kW));
    s.set(x, y, kStar + depth * 5);
    if (depth == 3) s.set(x - 1, y, kStar + 6);
  }
}

void planet(Screen& s, double cx, double cy, double r) {
  s.disc(cx, cy, r, [](double d, double dx, double dy) {
    const double nz = std::sqrt(std::max(0.0, 1.0 - d * d));
    const double light = std::clamp(-0.6 * dx - 0.5 * dy + 0.6 * nz, 0.0, 1.0);
    const bool land = std::sin(dx * 5 + 1.3) * std::cos(dy * 4.2 - dx * 2) + 0.5 * std::sin(dx * 11 + dy * 9) > 0.45;
    return land ? band(kPlanet + 16, 16, light) : band(kPlanet, 16, light);
  });
}

// The hero's fighter, nose toward dir (+1 right, -1 left), size times the
// base size, with its engine flame.
void fighter(Screen& s, double x, double y, double size, int dir, int frame) {
  const auto at = [&](double px, double py) { return Point{x + dir * px * size, y + py * size}; };
  const double flame = 10 + (frame % 3) * 3;
  s.polygon({at(-20, -3), at(-20 - flame, 0), at(-20, 3)}, [&](int px, int) {
    return band(kFlame, kFlameShades, 1.0 - std::abs(px - (x - dir * 20 * size)) / (flame * size + 1));
  });
  const auto hull = [&](int, int py) { return band(kHull, kHullShades, 0.85 - (py - y) / (14 * size) - 0.3); };
  s.polygon({at(-4, -3), at(-20, -17), at(-26, -16), at(-16, -2)}, [&](int, int) { return kHull + 8; });
  s.polygon({at(-4, 3), at(-20, 17), at(-26, 16), at(-16, 2)}, [&](int, int) { return kHull + 4; });
  s.polygon({at(30, 0), at(10, -5), at(-18, -6), at(-22, 0), at(-18, 6), at(10, 5)}, hull);
  s.polygon({at(16, -1), at(6, -4), at(0, -3), at(2, 0)}, [&](int px, int) {
    return band(kCanopy, kCanopyShades, std::abs(px - x) / (16 * size));
  });
}

// A raider: a rust-red crab of a ship with a glowing eye.
void raider(Screen& s, double x, double y, double size) {
  s.polygon({{x - 14 * size, y - 12 * size}, {x + 4 * size, y - 4 * size}, {x - 2 * size, y}},
            [](int, int) { return kRaider + 4; });
  s.polygon({{x - 14 * size, y + 12 * size}, {x + 4 * size, y + 4 * size}, {x - 2 * size, y}},
            [](int, int) { return kRaider + 3; });
  s.disc(x, y, 9 * size, [](double d, double dx, double dy) {
    return band(kRaider, kRaiderShades, 0.9 - 0.4 * d - 0.3 * (dx + dy));
  });
  s.disc(x - 4 * size, y, 2.5 * size, [](double d, double, double) { return band(kFire, 16, d); });
}

// The mothership: a long armoured hull with lit windows, its bow at x.
void mothership(Screen& s, double x, double y) {
  s.polygon({{x, y}, {x + 40, y - 30}, {x + 220, y - 36}, {x + 240, y}, {x + 220, y + 36}, {x + 40, y + 30}},
            [&](int, int py) { return band(kMother, kMotherShades, 0.75 - (py - (y - 36)) / 110.0); });
  s.polygon({{x + 60, y - 30}, {x + 90, y - 52}, {x + 150, y - 52}, {x + 170, y - 34}},
            [](int, int) { return kMother + 10; });
  for (int i = 0; i < 10; ++i)
    for (int k = 0; k < 3; ++k) s.set(static_cast<int>(x) + 60 + i * 16 + k, static_cast<int>(y) + 8, kFire + 6);
}

// A beam from a to b, width 3 with a white core, in a colour band.
void beam(Screen& s, Point a, Point b, int16_t first) {
  const double n = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
  for (int i = 0; i <= n; ++i) {
    const double t = n > 0 ? i / n : 0;
    const int x = static_cast<int>(a.x + (b.x - a.x) * t), y = static_cast<int>(a.y + (b.y - a.y) * t);
    s.set(x, y - 1, first + 6);
    s.set(x, y + 1, first + 6);
    s.set(x, y, first + 15);
  }
}

// A burst age frames old (from 0), growing to radius r and burning down.
void burst(Screen& s, double x, double y, double r, int age, int life) {
  const double t = static_cast<double>(age) / life;
  const double radius = r * (0.3 + 0.7 * std::sqrt(t));
  s.disc(x, y, radius, [&](double d, double dx, double dy) {
    const double ragged = 0.15 * std::sin(std::atan2(dy, dx) * 7 + age);
    if (d > 1.0 - std::abs(ragged)) return -1;
    return band(kFire, kFireShades, 0.15 + 0.6 * t + 0.5 * d * d);
  });
  for (int k = 0; k < 12; ++k) {  // sparks flying out
    const double a = k * 0.52 + 0.3, far = radius * (1.1 + 0.5 * t);
    s.set(static_cast<int>(x + std::cos(a) * far), static_cast<int>(y + std::sin(a) * far), kFire + 4);
  }
}

// The missile, nose toward the right, with its trail.
void missile(Screen& s, double x, double y) {
  for (int i = 0; i < 30; ++i) s.set(static_cast<int>(x) - 12 - i, static_cast<int>(y) + (i % 3) - 1, kFire + 24 + i / 6);
  s.polygon({{x + 8, y}, {x, y - 2}, {x - 12, y - 2}, {x - 12, y + 2}, {x, y + 2}}, [](int, int py) {
    return kMissile + 10 - py % 3 * 3;
  });
  s.polygon({{x - 8, y - 2}, {x - 13, y - 5}, {x - 13, y - 2}}, [](int, int) { return kMissile + 4; });
  s.polygon({{x - 8, y + 2}, {x - 13, y + 5}, {x - 13, y + 2}}, [](int, int) { return kMissile + 4; });
  s.disc(x - 13, y, 2, [](double, double, double) { return kFlame + 14; });
}

double lerp(double a, double b, double t) { return a + (b - a) * std::clamp(t, 0.0, 1.0); }

using Scene = std::function<void(Screen&, int)>;

struct Clip {
  int frames;
  Scene draw;
};

// Each clip's pictures. The cues of the intro fall on these frames: flights
// where a ship comes in, beams on the laser cues, bursts on the explosions.
std::vector<Clip> clips() {
  return {
      {95, [](Screen& s, int k) {  // the planet rises; the fighter flies in at 59, raiders pass at 84, 88, 94
         space(s, k * 0.5);
         planet(s, 230, lerp(300, 170, k / 50.0), 90);
         if (k >= 59) fighter(s, lerp(-40, 120, (k - 59) / 20.0), 70, 1.0, 1, k);
         for (const int from : {84, 88, 94})
           if (k >= from) raider(s, lerp(340, 150 - (from - 84) * 6, (k - from) / 6.0), 110 + (from - 84) * 6, 0.8);
       }},
      {26, [](Screen& s, int k) {  // close on the fighter: it fires at 6, 21, 25
         space(s, 50 + k * 3);
         const double fx = lerp(-60, 110, k / 8.0);
         fighter(s, fx, 100, 2.0, 1, k);
         for (const int at : {6, 21, 25})
           if (k == at || k == at + 1) beam(s, {fx + 62, 100}, {319, 96.0 + (at % 5) * 3}, kBeam);
       }},
      {8, [](Screen& s, int k) {  // three raiders sweep in
         space(s, 130 + k * 3);
         for (int i = 0; i < 3; ++i) raider(s, lerp(360 + i * 30, 200 + i * 30, k / 7.0), 50 + i * 50, 1.2);
       }},
      {17, [](Screen& s, int k) {  // the fighter shoots at 7, 10, 14; raiders burst at 11 and 13; it leaves at 16
         space(s, 160 + k * 3);
         const double fx = k < 16 ? 60 : 100;
         fighter(s, fx, 100, 1.2, 1, k);
         const Point targets[3] = {{230, 50}, {260, 100}, {230, 150}};
         const int shots[3] = {7, 10, 14}, ends[3] = {11, 13, 99};
         for (int i = 0; i < 3; ++i) {
           if (k < ends[i]) raider(s, targets[i].x, targets[i].y, 1.2);
           else if (k - ends[i] < 5) burst(s, targets[i].x, targets[i].y, 26, k - ends[i], 5);
           if (k == shots[i] || k == shots[i] + 1) beam(s, {fx + 36, 100}, targets[i], kBeam);
         }
       }},
      {33, [](Screen& s, int k) {  // the mothership slides in and fires at 9, 24, 32
         space(s, 210 + k);
         const double bow = lerp(330, 150, k / 16.0);
         mothership(s, bow, 100);
         fighter(s, 60, 60 + 10 * std::sin(k * 0.3), 1.0, 1, k);
         for (const int at : {9, 24, 32})
           if (k == at || k == at + 1) beam(s, {bow, 100}, {90, 60 + 10 * std::sin(at * 0.3)}, kEnemyBeam);
       }},
      {38, [](Screen& s, int k) {  // the fighter dodges (flights at 0 and 12) through beams at 5, 28, 37
         space(s, 250 + k * 4);
         mothership(s, 150, 100);
         const double fy = k < 12 ? lerp(60, 160, k / 12.0) : lerp(160, 40, (k - 12) / 26.0);
         fighter(s, lerp(40, 80, k / 37.0), fy, 1.0, 1, k);
         for (const int at : {5, 28, 37})
           if (k == at || k == at + 1) beam(s, {150, 100}, {lerp(40, 80, at / 37.0) + 40, fy - 20}, kEnemyBeam);
       }},
      {8, [](Screen& s, int k) {  // the fighter turns toward the mothership
         space(s, 400 + k * 6);
         mothership(s, lerp(150, 110, k / 7.0), 100);
         fighter(s, lerp(30, 60, k / 7.0), lerp(40, 100, k / 7.0), lerp(1.0, 1.5, k / 7.0), 1, k);
       }},
      {23, [](Screen& s, int k) {  // run in (flight at 0), beams at 3 and 9, the missile away at 22
         space(s, 450 + k * 6);
         mothership(s, 110, 100);
         fighter(s, lerp(10, 50, k / 22.0), 100 + 6 * std::sin(k * 0.5), 1.5, 1, k);
         for (const int at : {3, 9})
           if (k == at || k == at + 1) beam(s, {110, 100}, {60, 100}, kEnemyBeam);
         if (k == 22) missile(s, 104, 112);
       }},
      {32, [](Screen& s, int k) {  // the fighter pulls away; the missile hits at 21, the mothership blows at 30
         space(s, 600 + k * 2);
         if (k < 30) mothership(s, 110, 100);
         if (k < 21) missile(s, lerp(112, 190, k / 20.0), lerp(112, 100, k / 20.0));
         fighter(s, lerp(60, 20, k / 10.0), lerp(120, 175, k / 10.0), lerp(1.5, 0.6, k / 10.0), 1, k);
         if (k >= 21 && k < 30) burst(s, 200, 100, 40 + (k - 21) * 4, k - 21, 12);
         if (k >= 30) {
           burst(s, 210, 100, 120, std::min(k - 30, 3), 8);
           for (int i = 0; i < 8; ++i) burst(s, 110 + i * 28, 100 + ((i * 37) % 60) - 30, 20, 2, 8);
         }
       }},
  };
}

}  // namespace

bool intro_files(const Folder& out) {
  const Bytes rgb = palette();
  std::vector<uint8_t> previous(static_cast<size_t>(delta::kPictureBytes), 0);
  bool ok = true;
  int n = 0;
  for (const Clip& clip : clips()) {
    Bytes file = {static_cast<uint8_t>(clip.frames), static_cast<uint8_t>(clip.frames >> 8)};
    file.insert(file.end(), rgb.begin(), rgb.end());
    for (int k = 0; k < clip.frames; ++k) {
      Screen s;
      clip.draw(s, k);
      delta::Encoder(previous.data(), s.pixels().data(), file);
      previous = s.pixels();
    }
    ok = out.write("rosk" + std::to_string(n++) + ".qva", file) && ok;
  }
  return ok;
}

}  // namespace datagen
