// The configuration file: read as a stage reads it, the effects card started
// with its settings and its mixer set, then all put back; then read by the setup
// program over its defaults and saved back.
#include "setup/config.h"
#include "sound/mixer.h"
#include "sound/voice.h"
#include "support.h"

namespace {

void setup_defaults() {
  setup::musiccard = setup::fxcard = 0;
  setup::irq = 1;
  setup::base = 1;
  setup::dma = 1;
}

}  // namespace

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
  setup_defaults();
  setup::Open();
  setup::Save();
  return 0;
}
