// continue.ovp: word 1 is the number of credits left, one digit. Exit code 1
// when the player takes a credit, 0 for game over.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "pc/farheap.h"
#include "qvaclass/keyboard.h"
#include "screens/continue_screen.h"
#include "screens/zoom.h"
#include "sound/timer.h"

namespace {

// Anything but a digit gives no credits: the game-over picture only.
int16_t credits_of(int argc, char** argv) {
  const char* word = argc > 1 ? argv[1] : nullptr;
  if (word && std::isdigit(static_cast<unsigned char>(word[0]))) return static_cast<int16_t>(word[0] - '0');
  std::fprintf(stderr, "continue: no credits digit in word 1 (%s)\n", word ? word : "missing");
  return 0;
}

void restore() {
  sound::closeint8();
  setOldKBDInt();
}

}  // namespace

int main(int argc, char** argv) {
  const int16_t credits = credits_of(argc, argv);
  setNewKBDInt();
  sound::initint8();
  FadeOutPalette();
  GR.backBuffer = static_cast<uint8_t*>(pc::farmalloc(kZoomBufferBytes));
  GR.Init();
  std::memset(GR.screen, 0, 64000);
  OpenContinueSprite();
  GR.LoadPalette("continue.cpt");
  std::memset(_KE, 0, sizeof _KE);
  if (credits > 0 && CountDown(credits) == 1) {
    restore();
    ShowCreditTaken(credits);
    return 1;
  }
  ShowGameOver();
  restore();
  return 0;
}
