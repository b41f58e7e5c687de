// Stage 3's pictures: creatures and machines of an ice cave, lit from the
// upper left and shaded in their colour bands; enemies face left.
#include <algorithm>
#include <cmath>
#include <functional>

#include "shapes.h"
#include "stage3_parts.h"

namespace datagen::stage3 {

namespace {

// Enemy bands of 16 shades (pink has 14), dark to light.
constexpr int16_t kRed = 160, kAmber = 176, kViolet = 192, kGreen = 208, kSteel = 224, kPink = 241;
constexpr double kPi = 3.14159265358979;

using Region = std::function<bool(double, double)>;

// Paints the pixels whose centres lie in the region: a pixel whose neighbours
// toward the light are outside is bright, one whose lower right is outside is
// dark, the rest shade down with the depth.
void paint(Image& p, const Region& in, int16_t band, int shades = 16) {
  const auto inside = [&](int x, int y) { return in(x + 0.5, y + 0.5); };
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      if (!inside(x, y)) continue;
      int level = 10 - 4 * y / std::max(1, p.height());
      if (!inside(x - 1, y - 1) || !inside(x - 2, y)) level += 4;
      else if (!inside(x - 3, y - 3)) level += 2;
      if (!inside(x + 1, y + 1) || !inside(x + 1, y)) level = 2;
      else if (!inside(x + 3, y + 3)) level -= 3;
      p.set(x, y, static_cast<int16_t>(band + std::clamp(level, 1, shades - 1)));
    }
  }
}

Region oval(double cx, double cy, double rx, double ry) {
  return [=](double x, double y) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
  };
}

Region rect(double x0, double y0, double w, double h) {
  return [=](double x, double y) { return x >= x0 && x < x0 + w && y >= y0 && y < y0 + h; };
}

// A thick line between two points.
Region bar(double x0, double y0, double x1, double y1, double r) {
  return [=](double x, double y) {
    const double dx = x1 - x0, dy = y1 - y0, len = dx * dx + dy * dy;
    const double t = len > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len, 0.0, 1.0) : 0.0;
    const double ex = x - x0 - t * dx, ey = y - y0 - t * dy;
    return ex * ex + ey * ey <= r * r;
  };
}

// A triangle by its corners.
Region wedge(double ax, double ay, double bx, double by, double cx, double cy) {
  return [=](double x, double y) {
    const auto side = [&](double px, double py, double qx, double qy) { return (qx - px) * (y - py) - (qy - py) * (x - px); };
    const double a = side(ax, ay, bx, by), b = side(bx, by, cx, cy), c = side(cx, cy, ax, ay);
    return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
  };
}

void dot(Image& p, double cx, double cy, double r, int16_t colour) {
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= r * r) p.set(x, y, colour);
    }
  }
}

// A glowing eye: a dark socket and a bright pupil.
void eye(Image& p, double cx, double cy, double r, int16_t band) {
  dot(p, cx, cy, r, static_cast<int16_t>(band + 1));
  dot(p, cx - r / 3, cy - r / 3, std::max(1.0, r / 2), static_cast<int16_t>(band + 15));
}

// The unit step of direction d (1 up, clockwise to 8 up-left).
void direction(int d, double& dx, double& dy) {
  const double a = (d - 1) * kPi / 4;
  dx = std::sin(a);
  dy = -std::cos(a);
}

Image flipped(const Image& p) {
  Image q(p.width(), p.height());
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) q.set(x, p.height() - 1 - y, p.at(x, y));
  }
  return q;
}

// The snake's head looking along direction d: a scaled skull with jaws and an
// eye toward its front.
Image head(int d) {
  Image p(24, 24);
  double dx = 0, dy = 0;
  direction(d, dx, dy);
  paint(p, oval(12 - 2 * dx, 12 - 2 * dy, 8.5, 8.5), kGreen);
  paint(p, oval(12 + 5 * dx, 12 + 5 * dy, 5, 5), kGreen);
  // Jaws: a dark notch at the front, fangs either side.
  for (double t = 6; t <= 11; t += 0.5) dot(p, 12 + t * dx, 12 + t * dy, 1.0, static_cast<int16_t>(kGreen + 1));
  dot(p, 12 + 8 * dx - 3 * dy, 12 + 8 * dy + 3 * dx, 1.2, static_cast<int16_t>(kPink + 13));
  dot(p, 12 + 8 * dx + 3 * dy, 12 + 8 * dy - 3 * dx, 1.2, static_cast<int16_t>(kPink + 13));
  eye(p, 12 + 2 * dx - 4 * dy, 12 + 2 * dy + 4 * dx, 2.2, kRed);
  eye(p, 12 + 2 * dx + 4 * dy, 12 + 2 * dy - 4 * dx, 2.2, kRed);
  return p;
}

// A body ring of the snake, swelling in three steps.
Image ring(int step) {
  Image p(18, 18);
  const double r = 6.5 + step;
  paint(p, oval(9, 9, r, r), kGreen);
  paint(p, oval(9, 9, r - 3, r - 3), kAmber);
  dot(p, 8, 8, 1.5, static_cast<int16_t>(kAmber + 15));
  return p;
}

// The tail: a tapering spike pointing away from direction d.
Image tail(int d) {
  Image p(20, 20);
  double dx = 0, dy = 0;
  direction(d, dx, dy);
  paint(p, oval(10 + 2 * dx, 10 + 2 * dy, 5.5, 5.5), kGreen);
  paint(p, wedge(10 + 2 * dx - 4 * dy, 10 + 2 * dy + 4 * dx, 10 + 2 * dx + 4 * dy, 10 + 2 * dy - 4 * dx, 10 - 9 * dx,
                 10 - 9 * dy),
        kGreen);
  dot(p, 10 - 8 * dx, 10 - 8 * dy, 1.3, static_cast<int16_t>(kAmber + 14));
  return p;
}

// A floor hatch opening in five steps: a steel lid that slides apart over a
// glowing pit.
Image hatch(int step) {
  Image p(28, 12);
  paint(p, rect(0, 6, 28, 6), kSteel);
  paint(p, oval(14, 7, 9, 4), kRed);
  const double gap = 2.0 * step;
  paint(p, rect(2, 3, 12 - gap, 5), kSteel);
  paint(p, rect(14 + gap, 3, 12 - gap, 5), kSteel);
  if (step > 0) dot(p, 14, 6, 1.0 + step * 0.6, static_cast<int16_t>(kAmber + 15));
  for (int x : {3, 24}) dot(p, x, 9, 1.0, static_cast<int16_t>(kAmber + 12));
  return p;
}

// A wall turret: a dome on its base plate with a barrel, shut or opening; the
// barrel points to the open side (right for the left-hand variants).
Image turret(int step, bool barrel_right) {
  Image p(24, 20);
  paint(p, rect(0, 15, 24, 5), kSteel);
  paint(p, oval(12, 15, 9, 9), kViolet);
  if (step > 0) {
    const double len = 6.0 * step, sx = barrel_right ? 1 : -1;
    paint(p, bar(12, 11, 12 + sx * (4 + len), 11 - len / 3, 2.0), kSteel);
    eye(p, 12, 11, 2.5, kRed);
  } else {
    paint(p, rect(6, 11, 12, 2), kSteel);
  }
  return p;
}

// The item carrier: a capsule with a band of lights that runs round it.
Image carrier(int step) {
  Image p(30, 18);
  paint(p, oval(15, 9, 14, 7.5), kAmber);
  paint(p, rect(4, 8, 22, 3), kSteel);
  for (int i = 0; i < 4; ++i) {
    const double x = 6 + 5.5 * i + 1.4 * step;
    dot(p, x, 9.5, 1.3, static_cast<int16_t>((i + step) % 2 == 0 ? kGreen + 15 : kGreen + 8));
  }
  paint(p, oval(9, 6, 3, 2), kSteel);
  return p;
}

// A block of ice-bound rock, more cracked at each step.
Image block3(int step) {
  Image p(24, 24);
  paint(p, rect(1, 1, 22, 22), kSteel);
  paint(p, rect(4, 4, 16, 16), kViolet);
  const int16_t crack = kViolet + 1;
  for (int c = 0; c < step; ++c) {
    const double a = 0.7 + 1.6 * c;
    for (double t = 0; t < 11; t += 0.5) p.set(static_cast<int>(12 + t * std::cos(a)), static_cast<int>(12 + t * std::sin(a)), crack);
  }
  dot(p, 12, 12, 2.0, static_cast<int16_t>(kAmber + 15));
  return p;
}

// A diver: a dart-shaped fish with fins that beat.
Image diver(int step) {
  Image p(20, 16);
  paint(p, oval(10, 8, 9, 4.5), kPink, 14);
  const double fin = 3.0 + step * 1.5;
  paint(p, wedge(12, 6, 17, 6, 16, 6 - fin), kPink, 14);
  paint(p, wedge(12, 10, 17, 10, 16, 10 + fin), kPink, 14);
  eye(p, 5, 7, 1.6, kRed);
  return p;
}

// A crawler: a shell on six legs that step in turn; hurt, it lies on its back.
Image crawler(int step) {
  Image p(24, 14);
  if (step == 3) {
    paint(p, oval(12, 9, 10, 5), kAmber);
    for (int i = 0; i < 3; ++i) paint(p, bar(6 + 6 * i, 6, 4 + 6 * i, 1, 1.0), kAmber);
    return p;
  }
  for (int i = 0; i < 3; ++i) {
    const double lift = ((i + step) % 3) * 1.5;
    paint(p, bar(6 + 6 * i, 8, 3 + 6 * i, 13 - lift, 1.0), kAmber);
    paint(p, bar(6 + 6 * i, 8, 9 + 6 * i, 13 - (2 - lift / 1.5) * 1.5, 1.0), kAmber);
  }
  paint(p, oval(12, 6, 10, 5.5), kRed);
  paint(p, rect(3, 7, 18, 2), kAmber);
  eye(p, 4, 5, 1.5, kGreen);
  return p;
}

// A homing drone pointing along direction d: a round body with a beak.
Image drone(int d) {
  Image p(14, 14);
  double dx = 0, dy = 0;
  direction(d, dx, dy);
  paint(p, wedge(7 + 7 * dx, 7 + 7 * dy, 7 - 4 * dy, 7 + 4 * dx, 7 + 4 * dy, 7 - 4 * dx), kSteel);
  paint(p, oval(7, 7, 4.5, 4.5), kRed);
  dot(p, 7 + 2 * dx, 7 + 2 * dy, 1.2, static_cast<int16_t>(kAmber + 15));
  return p;
}

// The drone launcher: an armoured pod with a gun at its front and a hangar
// mouth at its back.
Image launcher() {
  Image p(36, 30);
  paint(p, oval(19, 15, 16, 13), kViolet);
  paint(p, rect(2, 17, 14, 5), kSteel);
  paint(p, oval(27, 15, 5, 7), kSteel);
  dot(p, 27, 15, 3.5, static_cast<int16_t>(kRed + 2));
  eye(p, 13, 10, 3, kAmber);
  for (int x : {10, 18, 26}) paint(p, rect(x, 2, 3, 4), kSteel);
  return p;
}

// The launcher's fireball in four growing, fading steps.
Image fireball(int step) {
  Image p(32, 32);
  const double r = 7 + 3.5 * step;
  paint(p, oval(16, 16, r, r), step < 3 ? kAmber : kRed);
  if (step < 3) paint(p, oval(15, 15, r * 0.55, r * 0.55), kAmber);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3 + step;
    dot(p, 16 + (r + 1) * std::cos(a), 16 + (r + 1) * std::sin(a), 1.5, static_cast<int16_t>(kRed + 6));
  }
  return p;
}

// A dart: an ice needle with a glowing tail.
Image dart(int step) {
  Image p(12, 6);
  paint(p, wedge(0, 3, 9, 0.5, 9, 5.5), kSteel);
  dot(p, 10, 3, 1.5 + step * 0.6, static_cast<int16_t>(kAmber + 15));
  return p;
}

// The boss's body: a carapace with a great eye and the muzzle of its beam at
// the front, plates along its back.
Image body() {
  Image p(80, 96);
  paint(p, oval(44, 48, 34, 46), kViolet);
  paint(p, oval(30, 48, 14, 22), kSteel);
  for (int i = 0; i < 5; ++i) paint(p, oval(60, 12 + 18 * i, 8, 7), kViolet);
  paint(p, rect(2, 44, 14, 9), kSteel);
  eye(p, 30, 48, 8, kRed);
  dot(p, 4, 48, 2.5, static_cast<int16_t>(kAmber + 15));
  return p;
}

// A dart launcher: a turret whose three tubes open and shut; the frames keep
// the base's size.
Image boss_launcher(int step, bool upper) {
  Image p(32, 24);
  paint(p, oval(18, 12, 13, 11), kRed);
  for (int i = 0; i < 3; ++i) {
    const double y = 6 + 6 * i;
    paint(p, rect(1, y - 2, 14, 4), kSteel);
    if (step > 0) dot(p, 3, y, 0.8 + 0.5 * step, static_cast<int16_t>(kAmber + 15));
  }
  eye(p, 22, upper ? 8 : 16, 2.5, kGreen);
  return p;
}

// An arm mount: a shoulder joint; the lower one hangs the other way.
Image mount(bool upper) {
  Image p(20, 16);
  paint(p, oval(10, 8, 9.5, 7.5), kAmber);
  dot(p, 10, upper ? 6 : 10, 3.0, static_cast<int16_t>(kRed + 4));
  dot(p, 9, upper ? 5 : 9, 1.2, static_cast<int16_t>(kRed + 14));
  return p;
}

// The arm's claw and a segment of the arm.
Image claw() {
  Image p(14, 14);
  paint(p, oval(8, 7, 5, 5), kAmber);
  paint(p, wedge(5, 4, 0, 1, 4, 7), kSteel);
  paint(p, wedge(5, 10, 0, 13, 4, 7), kSteel);
  return p;
}

Image segment() {
  Image p(10, 10);
  paint(p, oval(5, 5, 4.7, 4.7), kAmber);
  dot(p, 4, 4, 1.2, static_cast<int16_t>(kAmber + 15));
  return p;
}

}  // namespace

Bytes enemies() {
  SpriteFile f;
  for (int d = 1; d <= 8; ++d) f.add(head(d));
  for (int s = 0; s < 3; ++s) f.add(ring(s));
  for (int d = 1; d <= 8; ++d) f.add(tail(d));
  for (int s = 0; s < 5; ++s) f.add(hatch(s));
  // Right-hand variants (barrels to the left), then left-hand; upper ones are
  // drawn flipped by the program.
  for (int s = 0; s < 3; ++s) f.add(turret(s, false));
  for (int s = 0; s < 3; ++s) f.add(turret(s, true));
  for (int s = 0; s < 4; ++s) f.add(carrier(s));
  for (int s = 0; s < 4; ++s) f.add(block3(s));
  for (int s = 0; s < 3; ++s) f.add(diver(s));
  for (int s = 0; s < 4; ++s) f.add(crawler(s));
  for (int d = 1; d <= 8; ++d) f.add(drone(d));
  f.add(launcher());
  for (int s = 0; s < 4; ++s) f.add(fireball(s));
  for (int s = 0; s < 2; ++s) f.add(dart(s));
  f.add(body());
  for (int s = 0; s < 4; ++s) f.add(boss_launcher(s, true));
  for (int s = 0; s < 4; ++s) f.add(boss_launcher(s, false));
  f.add(mount(true));
  f.add(flipped(mount(true)));
  f.add(claw());
  f.add(segment());
  return f.bytes();
}

namespace {

// A glowing shot of radius r in a band.
Image orb(int w, int h, int16_t band) {
  Image p(w, h);
  paint(p, oval(w / 2.0, h / 2.0, w / 2.0, h / 2.0), band);
  dot(p, w / 2.0 - 0.5, h / 2.0 - 0.5, std::max(1.0, w / 5.0), static_cast<int16_t>(band + 15));
  return p;
}

// The wide beam in four widening steps: a bar of light with a bright core.
Image wide_beam(int step) {
  const int h = 8 + 8 * step;
  Image p(48, h);
  paint(p, rect(0, 0, 48, h), kPink, 14);
  for (int x = 0; x < 48; ++x) p.fill_rect(x, h / 2 - 1 - step / 2, 1, 2 + step, static_cast<int16_t>(kPink + 13));
  return p;
}

}  // namespace

// stage302.qva: entry 0, two unused records, entries 2-12 and 18-20.
Bytes shots2() {
  SpriteFile f;
  f.add(orb(8, 8, kAmber));
  f.add(orb(6, 6, kRed));
  f.add(orb(6, 6, kRed));
  for (int i = 0; i < 11; ++i) f.add(orb(6 + i % 3 * 2, 6 + i % 3 * 2, kRed));
  for (int i = 0; i < 3; ++i) f.add(orb(10, 6 + 2 * i, kViolet));
  return f.bytes();
}

// stage303.qva: entry 1 (the round shot), 17 (its blink), 13 (the launcher's
// burst), then 21-36: the spinners 27-30, the standing shots 31-32 and the wide
// beam 33-36.
Bytes shots3() {
  SpriteFile f;
  f.add(orb(7, 7, kAmber));
  f.add(orb(7, 7, kRed));
  f.add(orb(12, 8, kGreen));
  for (int e = 21; e <= 32; ++e) f.add(orb(8 + (e % 4) * 2, 8, e >= 27 && e <= 30 ? kViolet : kSteel));
  for (int s = 0; s < 4; ++s) f.add(wide_beam(s));
  return f.bytes();
}

}  // namespace datagen::stage3
