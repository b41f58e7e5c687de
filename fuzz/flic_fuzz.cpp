// FLI animations: the input played as the second logo plays "jov.qva", every
// frame straight onto the screen and the palette staged to the DAC on each
// change; then rewound and played again through a faded, greyed, cycled stage.
#include "pc/memory.h"
#include "screens/flic.h"
#include "support.h"

namespace {

flic::Flic animation;

void play(bool wait) {
  uint8_t* const screen = pc::MK_FP(0xA000, 0);
  while (!flic::FlicDone(animation)) {
    flic::PlayFlicFrame(animation, screen);
    if (animation.paletteChanged) flic::ApplyPalette(animation, wait);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write("jov.qva", data, size);
  fuzz::Run run;
  animation = flic::Flic{};
  if (flic::OpenFlic(animation, "jov.qva") != 0) return 0;
  play(true);
  flic::RewindFlic(animation);
  flic::PaletteStage& s = animation.stage;
  s.fadeLevel = 100;
  s.saturationLevel = 30;
  s.cycleShift = -7;
  s.cycleFirst = 16;
  s.cycleLast = 47;
  play(false);
  flic::CloseFlic(animation);
  return 0;
}
