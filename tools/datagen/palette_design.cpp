#include "palette_design.h"

#include "qvaclass/sprite_format.h"

namespace datagen {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{252, 252, 252};

Rgb scale(Rgb c, int percent) {
  const auto s = [&](uint8_t v) { return static_cast<uint8_t>(v * percent / 100); };
  return Rgb{s(c.r), s(c.g), s(c.b)};
}

// From the tint at a quarter of its strength up to a pale form of it.
void tint_ramp(Palette& p, int first, int count, Rgb tint) {
  const Rgb pale{static_cast<uint8_t>((tint.r + 252) / 2), static_cast<uint8_t>((tint.g + 252) / 2),
                 static_cast<uint8_t>((tint.b + 252) / 2)};
  p.ramp(first, count, scale(tint, 25), pale);
}

}  // namespace

Bytes stage_palette(const StageTint& tint) {
  Palette p;
  p.ramp(1, 7, Rgb{36, 36, 40}, Rgb{200, 200, 208});  // cockpit metal
  constexpr Rgb kLamps[] = {{220, 32, 32},  {32, 200, 48}, {48, 96, 232}, {236, 220, 40},
                            {40, 220, 220}, {216, 48, 216}, {240, 140, 24}};
  for (int i = 0; i < 7; ++i) p.set(8 + i, kLamps[i]);
  p.set(kDigitColour, kWhite);
  p.ramp(16, 16, Rgb{24, 40, 88}, Rgb{200, 224, 252});   // the player's steel blue
  p.ramp(32, 16, Rgb{160, 96, 0}, Rgb{252, 252, 200});   // shots: orange to white
  p.ramp(48, 8, Rgb{0, 80, 16}, Rgb{140, 252, 140});     // items: green
  p.ramp(56, 8, Rgb{0, 64, 96}, Rgb{140, 240, 252});     // items: cyan
  tint_ramp(p, 64, 16, tint.ground);
  tint_ramp(p, 80, 16, tint.rock);
  tint_ramp(p, 96, 16, scale(tint.rock, 70));
  p.set(kSky, tint.sky);
  p.ramp(113, 15, tint.sky, kWhite);
  p.ramp(128, 32, scale(tint.back, 20), scale(tint.back, 60));
  p.ramp(160, 16, Rgb{64, 0, 0}, Rgb{252, 120, 96});     // enemies: red
  p.ramp(176, 16, Rgb{72, 36, 0}, Rgb{252, 200, 64});    // amber
  p.ramp(192, 16, Rgb{40, 0, 64}, Rgb{232, 128, 252});   // violet
  p.ramp(208, 16, Rgb{0, 48, 24}, Rgb{160, 252, 120});   // green
  p.ramp(224, 16, Rgb{24, 32, 72}, Rgb{200, 220, 252});  // steel, lightning at the top
  p.set(kFlash, kWhite);
  p.ramp(241, 14, Rgb{96, 24, 48}, Rgb{252, 160, 200});  // pink
  p.set(255, kBlack);
  return p.bytes();
}

}  // namespace datagen
