// logo.ovp: the first logo. A piece drops into place, a glassy shape slides in
// over the background, the logo is built layer by layer on the same spot, held,
// and the palette fades to black. No words and no sound; the keyboard handler
// only keeps keys from piling up.
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "pc/farheap.h"
#include "qvaclass/fatal.h"
#include "qvaclass/keyboard.h"
#include "qvaclass/packedmode.h"
#include "screens/pace.h"
#include "sound/timer.h"

namespace {

constexpr int kLogoSprites = 6;
constexpr int kPiece = 5;
constexpr uint8_t kBackground = 255;

}  // namespace

// Built before main in this order: the drawing object loads the digit set.
PACKEDMODE GR;
uint8_t* saveBuffer = static_cast<uint8_t*>(pc::farmalloc(PACKEDMODE::kLayout.size));
uint8_t* logo[kLogoSprites];
int16_t logoWidth[kLogoSprites];
int16_t logoHeight[kLogoSprites];

namespace {

void OpenLogoPicture() {
  GR.InitGraphic();
  GR.backBuffer = static_cast<uint8_t*>(pc::farmalloc(PACKEDMODE::kLayout.size));
  GR.Init();
  if (!saveBuffer) {
    errno = ENOMEM;
    qva::fatal("Out of Memory!!!");
  }
  GR.LoadPalette("logo.cpt");
  std::memset(GR.backBuffer, kBackground, PACKEDMODE::kLayout.size);
  std::memset(saveBuffer, kBackground, PACKEDMODE::kLayout.size);
}

void OpenLogoSprite() {
  GR.OpenCompQVA("logo.qva");
  for (int i = 0; i < kLogoSprites; ++i) logo[i] = GR.LoadCompQVA(nullptr, logoWidth[i], logoHeight[i]);
  GR.CloseCompQVA();
}

// Every sprite is drawn with its record's width and height less one.
int16_t w(int n) { return static_cast<int16_t>(logoWidth[n] - 1); }
int16_t h(int n) { return static_cast<int16_t>(logoHeight[n] - 1); }

// The whole back buffer, so that a tall glassy shape leaves no trail below.
void save_back() { std::memcpy(saveBuffer, GR.backBuffer, PACKEDMODE::kLayout.size); }
void restore_back() { std::memcpy(GR.backBuffer, saveBuffer, PACKEDMODE::kLayout.size); }

void AnimateLogo() {
  for (int16_t y = 0; y <= 96; y = static_cast<int16_t>(y + 4)) {
    const uint32_t start = sound::getclock();
    GR.PutSprite(200, y, w(kPiece), h(kPiece), logo[kPiece]);
    GR.Display();
    GR.PutSpriteSingle(200, y, w(kPiece), h(kPiece), kBackground, logo[kPiece]);
    screens::WaitFrom(start, static_cast<uint32_t>(5 - y / 20));
  }
  GR.PutSprite(200, 100, w(kPiece), h(kPiece), logo[kPiece]);
  save_back();
  for (int16_t x = 320; x >= 82; x = static_cast<int16_t>(x - 2)) {
    const uint32_t start = sound::getclock();
    GR.PutSpriteH(x, 100, w(0), h(0), logo[0]);
    GR.Display();
    restore_back();
    screens::WaitFrom(start, 3);
  }
  for (int n = 4; n >= 0; --n) {
    const uint32_t start = sound::getclock();
    GR.PutSprite(80, 100, w(n), h(n), logo[n]);
    GR.Display();
    screens::WaitFrom(start, 20);
  }
  screens::WaitFrom(sound::getclock(), 200);
  FadeOut();
}

}  // namespace

int main() {
  setNewKBDInt();
  sound::initint8();
  OpenLogoPicture();
  OpenLogoSprite();
  AnimateLogo();
  sound::closeint8();
  setOldKBDInt();
  return 0;
}
