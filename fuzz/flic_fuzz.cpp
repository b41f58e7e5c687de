// FLI animations: opened and played frame by frame as the second logo plays
// them, the palette stage uploaded after every frame.
#include <vector>

#include "screens/flic.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write("jov.qva", data, size);
  fuzz::Run run;
  static flic::Flic animation;
  std::vector<uint8_t> picture(flic::kPictureBytes);
  if (flic::OpenFlic(animation, "jov.qva") == 0) {
    while (!flic::FlicDone(animation)) {
      flic::PlayFlicFrame(animation, picture.data());
      if (animation.paletteChanged) flic::ApplyPalette(animation, false);
    }
    flic::CloseFlic(animation);
  }
  return 0;
}
