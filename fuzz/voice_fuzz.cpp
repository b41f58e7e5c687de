// Voice files: loaded and converted as a stage loads its effects, then played on
// the Sound Blaster, twice over so that the two voices mix, to their end.
#include "pc/farheap.h"
#include "sound/voice.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write("fuzz.wvz", data, size);
  fuzz::Run run;
  sound::FileImage* file = nullptr;
  uint8_t* voice = nullptr;
  sound::loadVOC("fuzz.wvz", &file);
  sound::VOC2ZUB(file, &voice);
  if (voice && sound::initSB(5, 0x220) == 0) {
    sound::playZUB(voice);
    run.wait_ms(40);
    sound::playZUB(voice);
    for (int i = 0; i < 100 && sound::ifmulti; ++i) run.wait_ms(100);
    sound::closeSB();
  }
  pc::farfree(voice);
  pc::farfree(file);
  return 0;
}
