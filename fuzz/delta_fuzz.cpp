// Delta animations: the input played as the intro plays its clips (the file's
// palette to the DAC, its frames once), then as the title keeps the palette and
// goes round the file a second time.
#include <cstdint>
#include <cstring>

#include "screens/delta_player.h"
#include "sound/timer.h"
#include "support.h"

namespace {

uint8_t picture[64000];
uint8_t kept[768];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write("rosk0.qva", data, size);
  fuzz::Run run;
  sound::initint8();  // the clock the frames are held by
  std::memset(picture, 0, sizeof picture);
  delta::Playback once;
  once.pace = 1;
  delta::Play("rosk0.qva", picture, once);
  delta::Playback twice;
  twice.palette = delta::Palette::kKeep;
  twice.kept = kept;
  uint16_t frames = 0;
  twice.opened = [&](uint16_t n) { frames = n; };
  delta::Play("rosk0.qva", picture, twice);
  if (frames > 0 && frames < 0x8000) {
    twice.steps = static_cast<uint16_t>(2 * frames);
    delta::Play("rosk0.qva", picture, twice);
  }
  sound::closeint8();
  return 0;
}
