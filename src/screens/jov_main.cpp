// jov.ovp: the second logo. The FLI animation "jov.qva" plays straight on the
// screen at 5 ticks a frame, is held, fades out, and the screen stays black a
// while. No words, keys or sound.
#include <cstdio>

#include "pc/memory.h"
#include "screens/flic.h"
#include "screens/graphic_library.h"
#include "screens/pace.h"
#include "screens/palette.h"
#include "sound/timer.h"

namespace {

constexpr const char* kAnimation = "jov.qva";
constexpr uint32_t kFrameTicks = 5, kHoldTicks = 30, kBlackTicks = 400;

screens::GraphicLibrary GR;  // for the mode set only
flic::Flic Animation;

}  // namespace

int main() {
  sound::initint8();
  GR.InitGraphic();
  // A missing or foreign file plays nothing; the logo's pauses still follow.
  if (flic::OpenFlic(Animation, kAnimation) != 0) std::fprintf(stderr, "%s: not an FLI animation\n", kAnimation);
  screens::SetBlack();
  uint8_t* const screen = pc::MK_FP(0xA000, 0);
  while (!flic::FlicDone(Animation)) {
    const uint32_t start = sound::getclock();
    flic::PlayFlicFrame(Animation, screen);
    if (Animation.paletteChanged) flic::ApplyPalette(Animation, true);
    screens::WaitFrom(start, kFrameTicks);
  }
  screens::WaitFrom(sound::getclock(), kHoldTicks);
  flic::CloseFlic(Animation);
  flic::FadeOutPalette();
  screens::SetBlack();
  screens::WaitFrom(sound::getclock(), kBlackTicks);
  sound::closeint8();
  return 0;
}
