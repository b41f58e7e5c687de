#include "screens/continue_screen.h"

#include <cstring>

#include "pc/context.h"
#include "qvaclass/keyboard.h"
#include "screens/pace.h"
#include "screens/palette.h"
#include "screens/zoom.h"
#include "sound/timer.h"

GraphicLibrary GR(GraphicLibrary::kContinue);
ContinueSprites Sprites;

namespace {

constexpr uint8_t kEsc = 1;
constexpr uint32_t kStepTicks = 10;
constexpr uint32_t kGameOverTicks = 1000;

void load(ContinueSprites::Sprite& s) { s.data = GR.LoadCompQVA(nullptr, s.width, s.height); }

// Sprites are drawn one row short of their records.
void put(int16_t x, int16_t y, const ContinueSprites::Sprite& s) {
  GR.PutSprite(x, y, s.width, static_cast<int16_t>(s.height - 1), s.data);
}
void put_window(int16_t x, int16_t y, const ContinueSprites::Sprite& s) {
  GR.PutSprite2Window(x, y, static_cast<int16_t>(s.height - 1), s.data);
}

void clear_back() { std::memset(GR.backBuffer, 0, kZoomBufferBytes); }

bool esc_down() { return _KS[kEsc] != 0; }

// The three heading parts stand edge to edge around x 160.
void draw_heading() {
  const int16_t wl = Sprites.headLeft.width, wm = Sprites.headMiddle.width, wr = Sprites.headRight.width;
  put(161, 41, Sprites.headMiddle);
  put(static_cast<int16_t>(161 - wm / 2 - wl / 2), 40, Sprites.headLeft);
  put(static_cast<int16_t>(160 + wm / 2 + wr / 2), 41, Sprites.headRight);
}

void draw_credits(int16_t credits) {
  if (credits >= 0 && credits < kCreditPictures) put_window(190, 10, Sprites.credit[credits]);
}

}  // namespace

void OpenContinueSprite() {
  GR.OpenCompQVA("continue.qva");
  for (auto& d : Sprites.digit) load(d);
  for (auto* s : {&Sprites.headLeft, &Sprites.headMiddle, &Sprites.headRight, &Sprites.label, &Sprites.overLeft,
                  &Sprites.overRight})
    load(*s);
  for (auto& c : Sprites.credit) load(c);
  GR.CloseCompQVA();
}

void ShowCreditTaken(int16_t credits) {
  for (int row = 154; row <= 179; ++row) std::memset(GR.screen + row * 320 + 190, 0, 20);
  draw_credits(static_cast<int16_t>(credits - 1));
}

int16_t ContinueKey() {
  if (_KE[kEsc] || _KS[kEsc]) return 0;
  for (int i = 0; i < kKeyTable; ++i)
    if (_KE[i] || _KS[i]) return 1;
  return 0;
}

void FadeOutPalette() {
  screens::ReadPalette();
  screens::FadeToBlack();
}

void ShowGameOver() {
  FadeOutPalette();
  clear_back();
  std::memset(GR.screen, 0, 64000);
  put(static_cast<int16_t>(160 - Sprites.overLeft.width / 2), 100, Sprites.overLeft);
  put(static_cast<int16_t>(160 + Sprites.overRight.width / 2), 100, Sprites.overRight);
  GR.Display();
  screens::FadeFromBlack();
  const uint32_t start = sound::getclock();
  while (sound::getclock() - start < kGameOverTicks && !ContinueKey() && !esc_down())
    pc::ctx().timebase.idle();
}

// Ten scales a digit, one every 10 ticks. A tapped Esc leaves as a held one
// does: ContinueKey refuses every key while it stays latched.
int16_t CountDown(int16_t credits) {
  for (int16_t n = 9; n >= 0; --n) {
    for (int16_t d = 100; d >= 10; d = static_cast<int16_t>(d - 10)) {
      const uint32_t start = sound::getclock();
      clear_back();
      draw_heading();
      put_window(121, 10, Sprites.label);
      const ContinueSprites::Sprite& digit = Sprites.digit[n];
      PutZoomSprite(GR.backBuffer, 160, 100, digit.width, static_cast<int16_t>(digit.height - 1), digit.data, d);
      draw_credits(credits);
      GR.Display();
      if (ContinueKey() == 1) return 1;
      if (esc_down() || _KE[kEsc]) return 0;
      screens::WaitFrom(start, kStepTicks);
    }
  }
  return 0;
}
