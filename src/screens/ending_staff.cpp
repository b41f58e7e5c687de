/*
 * Builds the ending one step at a time: MoveStars starts Work afresh from Background, adds stars,
 * emblem and card, copies the result to video memory and waits. The scrolls, the holds and the
 * last fade choose the card's y and call it, so the stars keep drifting throughout them. OpenStaff
 * has to run first, as it loads the sprites and hands them to the stars. The palette must be saved
 * and the DAC black before card 0, which fades up after its first step.
 */
#include "screens/ending_staff.h"

#include <cstring>

#include "pc/farheap.h"
#include "pc/memory.h"
#include "qvaclass/fatal.h"
#include "screens/pace.h"
#include "screens/palette.h"
#include "sound/timer.h"
#include "stage5/enemy_math.h"

namespace {

// Runs while the globals below are initialised, before main.
uint8_t* picture() {
  auto* p = static_cast<uint8_t*>(pc::farcalloc(screens::kPictureBytes, 1));
  if (!p) qva::fatal("Insufficient Memory!!!");
  return p;
}

constexpr int16_t kRestLimit = 119, kTallRestLimit = 99;  // card 11 rests higher
constexpr int16_t kTallCard = 11;
constexpr int16_t kScrollStep = 4;
constexpr uint32_t kStepTicks = 2;
constexpr uint32_t kHoldTicks = 300, kLastHoldTicks = 800;
constexpr int16_t kStarWrap = 330;
constexpr int16_t kUsedStarSprites = 7;

void load(EndingSprite& s) { s.data = GR.LoadCompQVA(nullptr, s.width, s.height); }

// The rows from y down to the limit; returns the first y below it.
int16_t scroll_in(int16_t card, int16_t limit) {
  // y is the card's centre, so a 40-row card starts at 220 with its top just below the screen. It
  // is drawn down to y 120 for limit 119, and 116 is returned as the place to hold it.
  int16_t y = static_cast<int16_t>(Card[card].height / 2 + 200);
  for (bool first = true; y >= limit; y = static_cast<int16_t>(y - kScrollStep), first = false) {
    MoveStars(card, y);
    if (first && card == 0) FadeUp();
  }
  return y;
}

void hold(int16_t card, int16_t y, uint32_t ticks) {
  const uint32_t start = sound::getclock();
  while (sound::getclock() - start < ticks) MoveStars(card, y);
}

}  // namespace

screens::GraphicLibrary GR;
uint8_t* Background = picture();
uint8_t* Work = picture();
EndingSprite Card[kCards];
EndingSprite StarSprite[kStarSprites];
EndingStar Star[kEndingStars];
int16_t EmblemFrame = 0;

void OpenStaff() {
  GR.OpenCompQVA("staffnm.qva");
  for (EndingSprite& c : Card) load(c);
  GR.CloseCompQVA();
  GR.OpenCompQVA("star1.qva");
  for (EndingSprite& s : StarSprite) load(s);
  GR.CloseCompQVA();
  for (EndingStar& s : Star) {
    // All 12 star records are loaded, but the stars pick from the first 7.
    const EndingSprite& k = StarSprite[random(kUsedStarSprites)];
    s = EndingStar{k.data, random(330), random(200), k.width, k.height, static_cast<int16_t>(random(3) + 1)};
  }
}

void MoveStars(int16_t card, int16_t y) {
  std::memcpy(Work, Background, screens::kPictureBytes);
  for (EndingStar& s : Star) {
    s.x = static_cast<int16_t>(s.x - s.speed);
    // The wrap lands right of the screen, where the test below hides the star until it has drifted
    // back in. A star 10 wide is drawn for x from 10 to 309, which keeps its rows from wrapping
    // into the next ones.
    if (s.x < 0) s.x = kStarWrap;
    if (s.width <= s.x && s.x < 320 - s.width)
      GR.PutSprite(s.x, s.y, static_cast<int16_t>(s.width - 1), static_cast<int16_t>(s.height - 1), s.sprite, Work);
  }
  const EndingSprite& emblem = Card[12 + EmblemFrame];
  // Card 12's size centres both frames, so the emblem does not shift as it blinks.
  GR.PutSprite(160, 60, Card[12].width, Card[12].height, emblem.data, Work);
  EmblemFrame ^= 1;
  // The card's own skips place its text; its rows start 5 columns left of the screen.
  GR.PutSprite(0, y, 10, static_cast<int16_t>(Card[card].height - 1), Card[card].data, Work);
  std::memcpy(pc::MK_FP(0xA000, 0), Work, screens::kPictureBytes);
  screens::WaitFrom(sound::getclock(), kStepTicks);
}

void FadeUp() {
  // Nothing is redrawn here, so the first picture stands still while it brightens.
  for (int i = 0; i <= 100; ++i) {
    screens::WriteScaled(i);
    screens::WaitFrom(sound::getclock(), 1);
  }
}

void ShowName(int16_t card) {
  int16_t y = scroll_in(card, card == kTallCard ? kTallRestLimit : kRestLimit);
  hold(card, y, kHoldTicks);
  // Goes on from the held y without a jump. A 40-row card is last drawn at y -20, wholly above the
  // screen, so the final step leaves no trace of it.
  for (; y >= -Card[card].height / 2; y = static_cast<int16_t>(y - kScrollStep)) MoveStars(card, y);
}

void ShowLastName(int16_t card) {
  // The DAC is at full brightness here, and this copy is what the fade below scales down.
  screens::ReadPalette();
  const int16_t y = scroll_in(card, kRestLimit);
  hold(card, y, kLastHoldTicks);
  // MoveStars brings its own 2-tick wait, which paces the fade.
  for (int n = 100; n >= 0; --n) {
    MoveStars(card, y);
    screens::WriteScaled(n);
  }
}
