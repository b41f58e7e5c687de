// The briefing's files: "briefdem.qva" (the briefing room, sixty frames: two
// officers at either side, stars drifting past the window, the desk's lights,
// and from frame 25 to 52 the screen at the place it slides down to),
// "mendemo.qva" (the officers' eyes and mouths, each sprite in colours of its
// own) and "screen.qva" (the screen that slides down into the window).
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "briefing/layout.h"
#include "canvas.h"
#include "datasets.h"
#include "font.h"
#include "palette_design.h"
#include "shapes.h"

namespace datagen {

namespace {

constexpr int kFrames = 60;

// Colour bands of the briefing palette.
constexpr int kGrey = 1;  // 1..15
constexpr int kWall = 16, kDesk = 32;
constexpr int kSkinLeft = 48, kSkinRight = 64;
constexpr int kHairLeft = 80, kHairRight = 96;
constexpr int kUniformLeft = 112, kUniformRight = 128;
constexpr int kGlow = 144;   // the screen's picture
constexpr int kStar = 160;
constexpr int kLamp = 176;
constexpr int kEyeWhite = 192, kIrisLeft = 193, kIrisRight = 194, kLipLeft = 195, kLipRight = 196;
// The sprites' own colours, from 200 on (see man_sprites).
constexpr int kSpriteColours = 200;

Bytes briefing_palette() {
  Palette p;
  p.ramp(kGrey, 15, Rgb{36, 36, 44}, Rgb{252, 252, 252});
  p.ramp(kWall, 16, Rgb{8, 12, 24}, Rgb{70, 90, 120});
  p.ramp(kDesk, 16, Rgb{16, 12, 12}, Rgb{130, 110, 96});
  p.ramp(kSkinLeft, 16, Rgb{60, 28, 16}, Rgb{252, 204, 168});
  p.ramp(kSkinRight, 16, Rgb{52, 32, 20}, Rgb{236, 196, 150});
  p.ramp(kHairLeft, 16, Rgb{20, 8, 0}, Rgb{150, 90, 40});
  p.ramp(kHairRight, 16, Rgb{50, 50, 56}, Rgb{236, 236, 240});
  p.ramp(kUniformLeft, 16, Rgb{4, 8, 36}, Rgb{80, 120, 220});
  p.ramp(kUniformRight, 16, Rgb{28, 4, 4}, Rgb{200, 60, 48});
  p.ramp(kGlow, 16, Rgb{0, 20, 8}, Rgb{160, 255, 170});
  p.ramp(kStar, 16, Rgb{40, 40, 70}, Rgb{252, 252, 252});
  p.ramp(kLamp, 16, Rgb{80, 30, 0}, Rgb{255, 230, 120});
  p.set(kEyeWhite, Rgb{224, 224, 216});
  p.set(kIrisLeft, Rgb{96, 56, 24});
  p.set(kIrisRight, Rgb{80, 88, 96});
  p.set(kLipLeft, Rgb{150, 70, 60});
  p.set(kLipRight, Rgb{140, 76, 64});
  // The sprites' colours: whites, irises, lids and lashes, lips, mouths, teeth.
  constexpr Rgb kOwn[] = {
      {248, 248, 240}, {40, 120, 220},                  // 0: open
      {240, 244, 248}, {56, 136, 236}, {212, 150, 120}, // 1: half
      {72, 28, 20},                                     // 2: closed
      {176, 60, 72}, {188, 64, 80},                     // 3, 4: nothing draws them
      {168, 48, 48}, {64, 8, 8},                        // 5: the mouth nearly shut
      {200, 52, 60}, {40, 0, 4}, {252, 244, 236},       // 6: the mouth open
      {244, 248, 236}, {36, 168, 72},                   // 7: open
      {236, 240, 232}, {52, 184, 88}, {196, 148, 112},  // 8: half
      {60, 32, 24},                                     // 9: closed
      {160, 56, 44}, {72, 12, 4},                       // 10
      {192, 64, 52}, {48, 4, 0}, {248, 248, 228},       // 11
  };
  for (size_t i = 0; i < std::size(kOwn); ++i) p.set(kSpriteColours + static_cast<int>(i), kOwn[i]);
  return p.bytes();
}

// One officer: where the face is and the bands it is drawn in.
struct Officer {
  int cx, cy, rx, ry;  // the face
  int eye_y, mouth_x, mouth_y;
  int skin, hair, uniform, iris, lip;
  double light;  // from the side of the window: -1 left .. 1 right
};
constexpr Officer kLeft{38, 127, 17, 22, briefing::kLeftEyeY, briefing::kLeftMouthX, briefing::kLeftMouthY,
                        kSkinLeft, kHairLeft, kUniformLeft, kIrisLeft, kLipLeft, 0.6};
constexpr Officer kRight{281, 126, 17, 22, briefing::kRightEyeY, briefing::kRightMouthX, briefing::kRightMouthY,
                         kSkinRight, kHairRight, kUniformRight, kIrisRight, kLipRight, -0.6};

// The skin's colour at (x, y) of the picture: the face as a lit ellipsoid.
int skin_at(const Officer& o, int x, int y) {
  const double nx = double(x - o.cx) / o.rx, ny = double(y - o.cy) / o.ry;
  const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
  const double light = std::clamp(0.2 + 0.8 * (nx * o.light * 0.6 - ny * 0.45 + nz * 0.66), 0.0, 0.99);
  return o.skin + static_cast<int>(light * 16);
}

// The two eyes, each 8 pixels wide, 5 apart, across a 24 x 7 patch.
constexpr int kEyesWidth = 24, kEyesHeight = 7;
constexpr int kEyeLeft[2] = {3, 13};

enum class Lid { kOpen, kHalf, kShut };

// The eye patch as drawn centred on (cx, eye_y): skin, and the eyes with the
// lids as asked, in the colours given.
Image eyes(const Officer& o, Lid lid, int white, int iris, int lid_colour, int lash) {
  Image p(kEyesWidth, kEyesHeight);
  const int left = o.cx - (kEyesWidth - 1) / 2, top = o.eye_y - kEyesHeight / 2;
  for (int y = 0; y < kEyesHeight; ++y)
    for (int x = 0; x < kEyesWidth; ++x) p.set(x, y, static_cast<int16_t>(skin_at(o, left + x, top + y)));
  for (const int ex : kEyeLeft) {
    for (int y = 1; y < 6; ++y)
      for (int x = 0; x < 8; ++x) {
        const double dx = (x - 3.5) / 4.0, dy = (y - 3.0) / 2.2;
        if (dx * dx + dy * dy > 1.0) continue;
        int c = (std::abs(x - 4) <= 1 && y >= 2 && y <= 4) ? (x == 4 && y == 3 ? 0 : iris) : white;
        if (lid == Lid::kHalf && y <= 3) c = lid_colour;
        if (lid == Lid::kShut) c = y == 3 || (y == 4 && (x == 1 || x == 6)) ? lash : skin_at(o, left + ex + x, top + y);
        p.set(ex + x, y, static_cast<int16_t>(c));
      }
    if (lid != Lid::kShut)
      for (int x = 1; x < 7; ++x) p.set(ex + x, 0, static_cast<int16_t>(o.hair + 3));  // the brow
  }
  return p;
}

// The mouth patch centred on the mouth: skin, lips, and as far open as asked
// (0 shut, 1 nearly, 2 open with the teeth showing).
constexpr int kMouthWidth = 14, kMouthHeight = 6;
Image mouth(const Officer& o, int open, int lip, int inside, int teeth) {
  Image p(kMouthWidth, kMouthHeight);
  const int left = o.mouth_x - (kMouthWidth - 1) / 2, top = o.mouth_y - kMouthHeight / 2;
  for (int y = 0; y < kMouthHeight; ++y)
    for (int x = 0; x < kMouthWidth; ++x) p.set(x, y, static_cast<int16_t>(skin_at(o, left + x, top + y)));
  const int half = 1 + open;  // rows of the opening
  for (int x = 2; x < kMouthWidth - 2; ++x) {
    const bool corner = x == 2 || x == kMouthWidth - 3;
    p.set(x, 1, static_cast<int16_t>(lip));
    if (open == 0 || corner) {
      p.set(x, 2, static_cast<int16_t>(lip));
      continue;
    }
    for (int y = 2; y < 2 + half; ++y) p.set(x, y, static_cast<int16_t>(open == 2 && y == 2 && x > 3 && x < 10 ? teeth : inside));
    p.set(x, 2 + half, static_cast<int16_t>(lip));
  }
  return p;
}

void officer(Canvas& c, const Officer& o) {
  // Shoulders and the uniform's collar, the neck, the hair behind the head.
  for (int y = o.cy + 18; y < 200; ++y)
    for (int x = o.cx - 48; x <= o.cx + 48; ++x) {
      const double nx = double(x - o.cx) / 48.0, ny = double(y - (o.cy + 80)) / 58.0;
      if (nx * nx + ny * ny > 1.0) continue;
      const double light = std::clamp(0.55 + nx * o.light * 0.4 - ny * 0.3, 0.0, 0.99);
      c.set(x, y, o.uniform + static_cast<int>(light * 16));
    }
  c.fill(o.cx - 8, o.cy + 16, 17, 12, o.skin + 5);  // the neck
  for (int y = o.cy + 26; y < o.cy + 32; ++y)        // the collar
    c.fill(o.cx - 14 + (y - o.cy - 26), y, 29 - 2 * (y - o.cy - 26), 1, o.uniform + 13);
  for (int x = o.cx - 3; x <= o.cx + 3; ++x) c.set(x, o.cy + 34, kLamp + 14);  // the badge
  c.ball(o.cx, o.cy - 6, o.rx + 3, o.ry + 2, o.hair, 16, o.light * 0.5, -0.6);
  for (int y = o.cy - o.ry; y <= o.cy + o.ry; ++y)
    for (int x = o.cx - o.rx; x <= o.cx + o.rx; ++x) {
      const double nx = double(x - o.cx) / o.rx, ny = double(y - o.cy) / o.ry;
      if (nx * nx + ny * ny <= 1.0 && !(ny < -0.55 && std::fabs(nx) < 0.95 + ny * 0.2)) c.set(x, y, skin_at(o, x, y));
    }
  for (int y = o.cy - 2; y <= o.cy + 6; ++y) c.set(o.cx + (o.light > 0 ? 1 : -1), y, o.skin + 3);  // the nose
  c.put_sprite(eyes(o, Lid::kOpen, kEyeWhite, o.iris, 0, 0), o.cx, o.eye_y);
  c.put_sprite(mouth(o, 0, o.lip, o.lip, o.lip), o.mouth_x, o.mouth_y);
}

// The screen: a monitor on two struts, a green chart of the target system.
Image screen_picture() {
  constexpr int kW = 120, kH = 90, kGlass = 12;
  Image p(kW, kH);
  p.fill_rect(28, 0, 4, kGlass, kGrey + 6);
  p.fill_rect(88, 0, 4, kGlass, kGrey + 6);
  p.fill_rect(0, kGlass, kW, kH - kGlass, kGrey + 4);
  p.fill_rect(1, kGlass + 1, kW - 2, 1, kGrey + 10);
  for (int y = kGlass + 4; y < kH - 4; ++y)
    for (int x = 4; x < kW - 4; ++x) {
      const bool grid = (x - 4) % 12 == 0 || (y - kGlass - 4) % 12 == 0;
      p.set(x, y, static_cast<int16_t>(kGlow + 1 + (grid ? 4 : 0) + (y - kGlass) / 30));
    }
  // The target's planet, a moon's orbit and the fleet's course.
  const int px = 70, py = 50;
  for (int y = -14; y <= 14; ++y)
    for (int x = -14; x <= 14; ++x) {
      const int d = x * x + y * y;
      if (d <= 196) p.set(px + x, py + y, static_cast<int16_t>(kGlow + (d > 150 ? 15 : 7 + (x + y < 0 ? 3 : 0))));
    }
  for (int a = 0; a < 360; a += 4) {
    const double t = a * 3.14159265358979 / 180.0;
    p.set(px + static_cast<int>(28 * std::cos(t)), py + static_cast<int>(18 * std::sin(t)), kGlow + 12);
  }
  for (int x = 10; x < 52; x += 3) p.set(x, 78 - (x - 10) / 2, kGlow + 15);
  p.fill_rect(48, 55, 4, 4, kLamp + 15);  // the fleet
  constexpr std::string_view kLabel = "TARGET";
  for (size_t i = 0; i < kLabel.size(); ++i)
    draw_glyph(p, 8 + static_cast<int>(i) * (kGlyphWidth + 1), kGlass + 6, kLabel[i], kGlow + 15);
  return p;
}

Canvas room(int k, const Image& screen) {
  Canvas c;
  c.vertical_ramp(kWall + 2, 12);
  for (int x = 20; x < 320; x += 40) c.fill(x, 0, 1, 150, kWall + 1);
  c.fill(0, 104, 320, 1, kWall + 13);
  // The window and the stars drifting past it.
  c.fill(86, 2, 148, 100, kGrey + 5);
  c.fill(88, 4, 144, 96, 0);
  uint32_t seed = 2024;
  for (int i = 0; i < 70; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int x = static_cast<int>((seed >> 8) % 144), y = static_cast<int>((seed >> 16) % 96);
    const int speed = 1 + static_cast<int>((seed >> 4) % 3);
    c.set(88 + ((x - k * speed / 2) % 144 + 144) % 144, 4 + y, kStar + 4 + speed * 3 + static_cast<int>((seed >> 24) % 3));
  }
  // The desk and its lamps, blinking in turns.
  c.fill(64, 150, 192, 50, kDesk + 6);
  c.fill(64, 150, 192, 2, kDesk + 13);
  for (int y = 152; y < 200; ++y) c.fill(64, y, 3, 1, kDesk + 3);
  for (int i = 0; i < 10; ++i) {
    const bool on = ((k / 3 + i * 7) % 5) < 2;
    c.fill(84 + i * 16, 162, 8, 4, on ? kLamp + 15 : kLamp + 2);
    c.fill(84 + i * 16, 176, 8, 2, kDesk + 9);
  }
  if (k >= briefing::kSlideInStep && k < briefing::kSlideOutStep)
    c.put_sprite(screen, briefing::kScreenX, briefing::ScreenLastY(static_cast<int16_t>(screen.height() + 1)));
  officer(c, kLeft);
  officer(c, kRight);
  return c;
}

Bytes man_sprites() {
  int own = kSpriteColours;
  const auto take = [&own] { return own++; };
  SpriteFile file;
  for (const Officer* o : {&kLeft, &kRight}) {
    const int w0 = take(), i0 = take();
    file.add(eyes(*o, Lid::kOpen, w0, i0, 0, 0));
    const int w1 = take(), i1 = take(), l1 = take();
    file.add(eyes(*o, Lid::kHalf, w1, i1, l1, 0));
    file.add(eyes(*o, Lid::kShut, 0, 0, 0, take()));
    if (o == &kLeft) {  // the second pair nothing draws
      file.add(mouth(*o, 1, take(), 0, 0));
      file.add(mouth(*o, 2, take(), 0, 0));
    }
    const int l5 = take(), m5 = take();
    file.add(mouth(*o, 1, l5, m5, m5));
    const int l6 = take(), m6 = take(), t6 = take();
    file.add(mouth(*o, 2, l6, m6, t6));
  }
  return file.bytes();
}

}  // namespace

bool briefing_files(const Folder& out) {
  const Image screen = screen_picture();
  std::vector<Canvas> frames;
  for (int k = 0; k < kFrames; ++k) frames.push_back(room(k, screen));
  SpriteFile screen_file;
  screen_file.add(screen);
  bool ok = out.write("briefdem.qva", delta_animation(briefing_palette(), frames));
  ok = out.write("mendemo.qva", man_sprites()) && ok;
  return out.write("screen.qva", screen_file.bytes()) && ok;
}

}  // namespace datagen
