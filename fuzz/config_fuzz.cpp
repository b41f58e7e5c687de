// The configuration file: the effects card's settings read as a stage reads
// them, the card started with them and its mixer set, then all put back.
#include "sound/mixer.h"
#include "sound/voice.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write("vorlask.cfg", data, size);
  fuzz::Run run;
  int16_t irq = 0, port = 0;
  sound::GetFXSetting(&irq, &port);
  if (sound::voicecard != sound::NONE && sound::initSB(irq, port) == 0) {
    sound::StartControl();
    sound::SetPanning(100);
    run.wait_ms(100);
    sound::EndControl();
    sound::closeSB();
  }
  return 0;
}
