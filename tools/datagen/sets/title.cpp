// The title's files: "title.qva", the animation that builds the title picture
// (sky, stars, a rising planet, the logo letter by letter, the menu panel and
// its labels), and "titles.qva", the menu's cursor frames and the two states
// of the enemy-map tag.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "datasets.h"
#include "font.h"
#include "palette_design.h"
#include "screens/delta.h"
#include "shapes.h"

namespace datagen {

namespace {

constexpr int kW = 320, kH = 200;

// Colour bands of the title palette.
constexpr int16_t kSky = 16, kSkyShades = 32;      // navy at the top to violet low down
constexpr int16_t kPlanet = 48, kPlanetShades = 16;
constexpr int16_t kChrome = 64, kChromeShades = 32;  // the logo: steel, white, gold
constexpr int16_t kShadow = 100;
constexpr int16_t kStar = 112;                       // 112..127
constexpr int16_t kCursor = 128;                     // 128..143
constexpr int16_t kLabel = 144;                      // 144..159
constexpr int16_t kPanel = 160;                      // 160..175
constexpr int16_t kTag = 176;                        // 176..191

constexpr std::string_view kLogo = "VORLASK";
constexpr int kLogoScale = 6, kLogoTop = 26, kLogoPitch = 36;
constexpr int kLabelX = 106;
constexpr int kItemRows[3] = {144, 162, 181};
constexpr std::string_view kLabels[3] = {"START", "ENEMY SET", "EXIT"};

Bytes title_palette() {
  Bytes p(768, 0);
  const auto set = [&](int i, Rgb c) {
    p[static_cast<size_t>(3 * i)] = c.r & 0xFC;
    p[static_cast<size_t>(3 * i + 1)] = c.g & 0xFC;
    p[static_cast<size_t>(3 * i + 2)] = c.b & 0xFC;
  };
  const auto ramp = [&](int first, int count, Rgb a, Rgb b) {
    for (int i = 0; i < count; ++i) {
      const auto mix = [&](int x, int y) { return static_cast<uint8_t>(x + (y - x) * i / std::max(count - 1, 1)); };
      set(first + i, Rgb{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)});
    }
  };
  ramp(1, 15, Rgb{40, 40, 48}, Rgb{252, 252, 252});
  ramp(kSky, kSkyShades, Rgb{0, 0, 20}, Rgb{96, 36, 124});
  ramp(kPlanet, kPlanetShades, Rgb{20, 8, 36}, Rgb{252, 176, 96});
  ramp(kChrome, 16, Rgb{16, 40, 112}, Rgb{252, 252, 252});
  ramp(kChrome + 16, 16, Rgb{252, 236, 160}, Rgb{140, 72, 0});
  ramp(kShadow, 4, Rgb{4, 4, 16}, Rgb{16, 12, 40});
  ramp(kStar, 16, Rgb{60, 60, 90}, Rgb{252, 252, 252});
  ramp(kCursor, 16, Rgb{0, 60, 96}, Rgb{200, 252, 252});
  ramp(kLabel, 16, Rgb{64, 64, 88}, Rgb{252, 252, 236});
  ramp(kPanel, 16, Rgb{4, 8, 28}, Rgb{80, 110, 200});
  ramp(kTag, 16, Rgb{96, 40, 0}, Rgb{252, 232, 120});
  return p;
}

// A whole screen, drawn on in layers.
class Screen {
 public:
  Screen() : px_(static_cast<size_t>(kW * kH), 0) {}
  void set(int x, int y, int16_t c) {
    if (x >= 0 && x < kW && y >= 0 && y < kH) px_[static_cast<size_t>(y * kW + x)] = static_cast<uint8_t>(c);
  }
  void fill(int x, int y, int w, int h, int16_t c) {
    for (int r = y; r < y + h; ++r)
      for (int col = x; col < x + w; ++col) set(col, r, c);
  }
  const std::vector<uint8_t>& pixels() const { return px_; }

 private:
  std::vector<uint8_t> px_;
};

void sky(Screen& s, int rows) {
  for (int y = 0; y < rows; ++y)
    s.fill(0, y, kW, 1, static_cast<int16_t>(kSky + y * kSkyShades / kH));
}

// Stars from a fixed sequence; part / parts of them.
void stars(Screen& s, int part, int parts) {
  uint32_t seed = 12345;
  constexpr int kStars = 140;
  for (int i = 0; i < kStars; ++i) {
    seed = seed * 1103515245 + 12345;
    const int x = static_cast<int>((seed >> 8) % kW), y = static_cast<int>((seed >> 20) % 130);
    const auto bright = static_cast<int16_t>(kStar + (seed >> 4) % 16);
    if (i * parts >= kStars * part) continue;
    s.set(x, y, bright);
    if (bright > kStar + 12) {  // the brightest twinkle as small crosses
      for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) s.set(x + dx, y + dy, kStar + 6);
    }
  }
}

// A planet lit from the upper left, with a few darker craters.
void planet(Screen& s, int cx, int cy, int r) {
  constexpr struct { int dx, dy, r; } kCraters[] = {{-12, 8, 6}, {10, -14, 4}, {16, 14, 7}, {-20, -6, 3}};
  for (int y = cy - r; y <= cy + r; ++y) {
    for (int x = cx - r; x <= cx + r; ++x) {
      const double nx = double(x - cx) / r, ny = double(y - cy) / r, d = nx * nx + ny * ny;
      if (d > 1.0) continue;
      const double nz = std::sqrt(1.0 - d);
      double light = std::clamp(-0.55 * nx - 0.5 * ny + 0.67 * nz, 0.0, 1.0);
      for (const auto& c : kCraters) {
        const int ex = x - cx - c.dx, ey = y - cy - c.dy;
        if (ex * ex + ey * ey <= c.r * c.r) light *= 0.7;
      }
      s.set(x, y, static_cast<int16_t>(kPlanet + std::lround(light * (kPlanetShades - 1))));
    }
  }
}

// One logo letter: the glyph's pixels as bevelled blocks, chrome from steel
// at the top through white to gold at the bottom, over a drop shadow.
void logo_letter(Screen& s, int index) {
  Image glyph(kGlyphWidth, kGlyphHeight);
  draw_glyph(glyph, 0, 0, kLogo[static_cast<size_t>(index)], 1);
  const int left = (kW - (static_cast<int>(kLogo.size()) * kLogoPitch - (kLogoPitch - kGlyphWidth * kLogoScale))) / 2 +
                   index * kLogoPitch;
  const int height = kGlyphHeight * kLogoScale;
  for (int pass = 0; pass < 2; ++pass) {
    for (int gy = 0; gy < kGlyphHeight; ++gy) {
      for (int gx = 0; gx < kGlyphWidth; ++gx) {
        if (glyph.at(gx, gy) == kClear) continue;
        const int x0 = left + gx * kLogoScale, y0 = kLogoTop + gy * kLogoScale;
        for (int y = 0; y < kLogoScale; ++y) {
          for (int x = 0; x < kLogoScale; ++x) {
            if (pass == 0) {
              s.set(x0 + x + 3, y0 + y + 3, kShadow);
              continue;
            }
            int shade = (y0 + y - kLogoTop) * kChromeShades / height;
            if (x == 0 || y == 0) shade = std::max(shade - 6, 0);               // lit edges
            if (x == kLogoScale - 1 || y == kLogoScale - 1) shade = std::min(shade + 5, kChromeShades - 1);
            s.set(x0 + x, y0 + y, static_cast<int16_t>(kChrome + shade));
          }
        }
      }
    }
  }
}

void text(Screen& s, int x, int y, std::string_view t, int16_t colour) {
  Image line(static_cast<int>(t.size()) * (kGlyphWidth + 1), kGlyphHeight);
  for (size_t i = 0; i < t.size(); ++i) draw_glyph(line, static_cast<int>(i) * (kGlyphWidth + 1), 0, t[i], 1);
  for (int gy = 0; gy < line.height(); ++gy)
    for (int gx = 0; gx < line.width(); ++gx)
      if (line.at(gx, gy) != kClear) {
        s.set(x + gx + 1, y + gy + 1, kPanel);  // a dark shadow under each letter
        s.set(x + gx, y + gy, static_cast<int16_t>(colour + gy));
      }
}

// The menu panel: a dark frame with a lighter top edge.
void panel(Screen& s) {
  s.fill(78, 130, 156, 64, kPanel + 9);
  s.fill(79, 131, 154, 62, kPanel + 1);
  s.fill(79, 131, 154, 1, kPanel + 13);
}

void labels(Screen& s) {
  for (int i = 0; i < 3; ++i) text(s, kLabelX, kItemRows[i] - 3, kLabels[i], kLabel + 8);
}

Bytes animation() {
  std::vector<std::vector<uint8_t>> frames;
  const auto shot = [&](const Screen& s) { frames.push_back(s.pixels()); };
  // Each frame redraws the scene as far as it has come.
  const auto scene = [&](int sky_rows, int star_part, int planet_y, int letters, bool with_panel, bool with_labels) {
    Screen s;
    sky(s, sky_rows);
    if (star_part > 0) stars(s, star_part, 4);
    if (planet_y < 260) planet(s, 262, planet_y, 38);
    for (int i = 0; i < letters; ++i) logo_letter(s, i);
    if (with_panel) panel(s);
    if (with_labels) labels(s);
    return s;
  };
  for (int k = 1; k <= 4; ++k) shot(scene(k * kH / 4, 0, 260, 0, false, false));
  for (int k = 1; k <= 4; ++k) shot(scene(kH, k, 260, 0, false, false));
  for (int k = 0; k < 6; ++k) shot(scene(kH, 4, 236 - k * 24, 0, false, false));
  for (int k = 1; k <= static_cast<int>(kLogo.size()); ++k) shot(scene(kH, 4, 116, k, false, false));
  shot(scene(kH, 4, 116, static_cast<int>(kLogo.size()), true, false));
  shot(scene(kH, 4, 116, static_cast<int>(kLogo.size()), true, true));

  Bytes file = {static_cast<uint8_t>(frames.size()), static_cast<uint8_t>(frames.size() >> 8)};
  const Bytes pal = title_palette();
  file.insert(file.end(), pal.begin(), pal.end());
  std::vector<uint8_t> previous(static_cast<size_t>(kW * kH), 0);
  for (const auto& next : frames) {
    delta::Encoder(previous.data(), next.data(), file);
    previous = next;
  }
  return file;
}

// The cursor: an arrow pointing at the item, its glow brighter frame by frame.
Image cursor(int glow) {
  Image p(15, 11);
  for (int y = 0; y < 11; ++y) {
    const int half = 5 - std::abs(y - 5);
    for (int x = 0; x < 15; ++x) {
      const bool head = x >= 7 && x - 7 <= half * 7 / 5;
      const bool tail = x < 8 && std::abs(y - 5) <= 1;
      if (head || tail) p.set(x, y, static_cast<int16_t>(kCursor + std::min(15, glow * 5 + (head ? x - 5 : x / 2))));
    }
  }
  return p;
}

// The enemy-map tag: a rimmed box with its set's letter.
Image tag(char letter) {
  Image p(11, 11, kTag + 4);
  p.fill_rect(1, 1, 9, 9, kTag + 1);
  p.fill_rect(1, 1, 9, 1, kTag + 12);
  draw_glyph(p, 3, 2, letter, kTag + 15);
  return p;
}

}  // namespace

bool title_files(const Folder& out) {
  SpriteFile menu;
  for (int frame = 0; frame < 3; ++frame) menu.add(cursor(frame));
  menu.add(tag('B'));  // the second state
  menu.add(tag('A'));  // the default
  bool ok = out.write("title.qva", animation());
  return out.write("titles.qva", menu.bytes()) && ok;
}

}  // namespace datagen
