// The two logos' files. "jov.qva" is an FLI animation: the wordmark "JOV" in
// steel on a violet glow, a light sweeping across it, the steel turning gold
// half way, a dark blink and the picture back whole.
//
// The first logo: "logo.cpt" and "logo.qva". Record 5 is a ruby that
// drops in; records 4..1 build an emblem (a dark disc, a gold ring, blue
// swooshes, the wordmark's shadow); record 0 is the glassy wordmark "QVA",
// whose bytes both bend the background (as a displacement sprite, column
// offset 1 or 2 and a small row offset) and, drawn plainly, are its colours.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "formats/fli.h"

#include "datasets.h"
#include "lettering.h"
#include "palette_design.h"
#include "shapes.h"

namespace datagen {

namespace {

constexpr int16_t kOutline = 1, kShadow = 2;
// Wordmark colours are displacement bytes too: 16..31 shift one column right,
// 32..47 two, each with its own row offset.
constexpr Ramp kGlass{16, 32};
constexpr Ramp kGold{64, 16}, kSteel{80, 16}, kRuby{96, 16}, kSwoosh{112, 16};
constexpr int16_t kBackground = 255;
constexpr int kEmblem = 84;

Bytes palette() {
  Palette p;
  p.set(kOutline, Rgb{8, 12, 40});
  p.set(kShadow, Rgb{4, 4, 16});
  p.ramp(16, 32, Rgb{236, 252, 252}, Rgb{40, 120, 220});    // glass: ice white to clear blue
  p.ramp(64, 16, Rgb{252, 236, 150}, Rgb{140, 70, 0});      // the ring
  p.ramp(80, 16, Rgb{60, 70, 110}, Rgb{8, 10, 30});         // the disc: lit rim to dark core
  p.ramp(96, 16, Rgb{252, 200, 200}, Rgb{100, 0, 20});      // the ruby
  p.ramp(112, 16, Rgb{120, 200, 252}, Rgb{10, 40, 120});    // the swooshes
  p.set(kBackground, Rgb{24, 28, 60});
  return p.bytes();
}

// Pixels of a disc of radius r around the picture's centre, by a shade 0..1
// from the distance (0 at the centre).
template <class Shade>
Image disc(int size, double r, Shade shade) {
  Image p(size, size);
  const double c = (size - 1) / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double d = std::hypot(x - c, y - c) / r;
      const int16_t colour = shade(d, x - c, y - c);
      if (d <= 1.0 && colour != kClear) p.set(x, y, colour);
    }
  return p;
}

Image back_disc() {
  return disc(kEmblem, kEmblem / 2.0 - 6, [](double d, double, double) {
    return kSteel.at(static_cast<int>((1.0 - d) * 16), 17);
  });
}

Image ring() {
  return disc(kEmblem, kEmblem / 2.0, [](double d, double dx, double dy) {
    if (d < 0.86) return kClear;
    const double light = std::clamp(0.5 - 0.5 * (dx + dy) / kEmblem * 2, 0.0, 0.99);
    return kGold.at(static_cast<int>(light * 16), 16);
  });
}

// Two swooshes across the disc, bright at their edges.
Image swooshes() {
  return disc(kEmblem, kEmblem / 2.0 - 8, [](double, double dx, double dy) {
    const double band = dy - 0.25 * dx;
    const double a = std::abs(band - 15), b = std::abs(band + 17);
    const double m = std::min(a, b);
    if (m > 4) return kClear;
    return kSwoosh.at(static_cast<int>(m * 3.5), 16);
  });
}

Image wordmark() { return lettering("QVA", 4, kGlass, kOutline + 15); }

// The wordmark's shape in the shadow colour, a little down and right, on a
// picture as wide as the wordmark so that both centre on the same point.
Image wordmark_shadow() {
  const Image w = wordmark();
  Image p(w.width(), w.height());
  for (int y = 0; y < w.height(); ++y)
    for (int x = 0; x < w.width(); ++x)
      if (w.at(x, y) != kClear) p.set(x + 2, y + 2, kShadow);
  return p;
}

// A cut ruby: facets by the quarter a pixel lies in, lit from the upper left.
Image ruby() {
  constexpr int kSize = 33;
  Image p(kSize, kSize);
  const int c = kSize / 2;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const int dx = x - c, dy = y - c;
      if (std::abs(dx) + std::abs(dy) > c) continue;
      int facet = (dx < 0 ? 0 : 1) + (dy < 0 ? 0 : 2);
      if (std::abs(dx) + std::abs(dy) < c / 3) facet = -1;  // the table
      static constexpr int kShades[] = {2, 6, 9, 13};
      const int shade = facet < 0 ? 0 : kShades[facet];
      p.set(x, y, kRuby.at(shade, 16));
    }
  outline(p, kOutline);
  return p;
}

// The second logo's frames.
namespace jov {

constexpr int kFrames = 48;
constexpr int kGoldFrom = 12, kBlackFrame = 36;  // frame numbers counted from 1
constexpr int16_t kLetters = 16, kLetterShades = 64;
constexpr int16_t kGlow = 128, kGlowShades = 32;

std::vector<uint8_t> colours6(int first, int count, Rgb from, Rgb to) {
  Palette p;
  p.ramp(first, count, from, to);
  std::vector<uint8_t> out;
  for (int i = 3 * first; i < 3 * (first + count); ++i) out.push_back(static_cast<uint8_t>(p.bytes()[i] >> 2));
  return out;
}

std::vector<uint8_t> whole_palette() {
  std::vector<uint8_t> all(768, 0);
  const auto put = [&](int first, const std::vector<uint8_t>& c) {
    std::copy(c.begin(), c.end(), all.begin() + 3 * first);
  };
  put(kLetters, colours6(kLetters, kLetterShades, Rgb{20, 24, 40}, Rgb{252, 252, 252}));
  put(kGlow, colours6(kGlow, kGlowShades, Rgb{4, 0, 12}, Rgb{150, 60, 200}));
  return all;
}

std::vector<uint8_t> gold_letters() {
  return colours6(kLetters, kLetterShades, Rgb{40, 20, 0}, Rgb{252, 248, 200});
}

// Frame k (from 0): the light at a column sweeping left to right and back.
std::vector<uint8_t> picture(int k) {
  const Image word = lettering("JOV", 10, Ramp{0, 1}, 1);
  const int left = (formats::kFliWidth - word.width()) / 2, top = (formats::kFliRows - word.height()) / 2;
  const double phase = static_cast<double>(k) / (kFrames - 1);
  const double light_x = 20 + 280 * (phase < 0.5 ? phase * 2 : 2 - phase * 2), light_y = 60 + 80 * phase;
  std::vector<uint8_t> p(formats::kFliBytes);
  for (int y = 0; y < formats::kFliRows; ++y)
    for (int x = 0; x < formats::kFliWidth; ++x) {
      const double d = std::hypot(x - light_x, (y - light_y) * 1.3);
      const double glow = std::clamp(1.0 - d / 160, 0.0, 1.0);
      const int wx = x - left, wy = y - top;
      const bool letter = wx >= 0 && wy >= 0 && wx < word.width() && wy < word.height() && word.at(wx, wy) != kClear;
      const bool edge = letter && word.at(wx, wy) == 1;
      int colour;
      if (edge) {
        colour = kLetters;
      } else if (letter) {
        const double steel = 0.2 + 0.5 * (1.0 - static_cast<double>(wy) / word.height());
        colour = kLetters + std::clamp(static_cast<int>((steel + glow * 0.6) * kLetterShades), 1, kLetterShades - 1);
      } else {
        colour = kGlow + static_cast<int>(glow * glow * (kGlowShades - 1));
      }
      p[static_cast<size_t>(y * formats::kFliWidth + x)] = static_cast<uint8_t>(colour);
    }
  return p;
}

std::string animation() {
  std::vector<std::string> frames;
  std::vector<uint8_t> shown = picture(0);
  frames.push_back(formats::fli_frame({formats::fli_colours(0, whole_palette()), formats::fli_byte_run(shown.data())}));
  for (int n = 2; n <= kFrames; ++n) {
    const std::vector<uint8_t> next = picture(n - 1);
    if (n == kBlackFrame) {
      frames.push_back(formats::fli_frame({formats::fli_black()}));
      shown.assign(shown.size(), 0);
      continue;
    }
    if (n == kBlackFrame + 1) {
      frames.push_back(formats::fli_frame({formats::fli_copy(next.data())}));
    } else {
      std::vector<std::string> chunks;
      if (n == kGoldFrom) chunks.push_back(formats::fli_colours(kLetters, gold_letters()));
      chunks.push_back(formats::fli_line_delta(shown.data(), next.data()));
      frames.push_back(formats::fli_frame(chunks));
    }
    shown = next;
  }
  return formats::fli_file(frames, 4);
}

}  // namespace jov

}  // namespace

bool logos_files(const Folder& out) {
  SpriteFile f;
  f.add(wordmark());
  f.add(wordmark_shadow());
  f.add(swooshes());
  f.add(ring());
  f.add(back_disc());
  f.add(ruby());
  const bool ok = out.write("logo.cpt", palette()) && out.write("logo.qva", f.bytes());
  return out.write("jov.qva", jov::animation()) && ok;
}

}  // namespace datagen
