// The sound library as a program uses it, for runs through pcrun:
//   sound_run effect FILE      plays one effect file with the card of vorlask.cfg
//   sound_run midi FILE        plays one MIDI song to its end
//   sound_run cd N [PROGRAM]   starts CD track N, then runs PROGRAM (if named) and
//                              says whether the drive is busy after it
//   sound_run cdbusy           says whether the drive is busy
//   sound_run abort CODE       ends through the CD module's error exit
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pc/context.h"
#include "pc/exec.h"
#include "pc/farheap.h"
#include "sound/cddrive.h"
#include "sound/sound.h"

namespace {

void wait_while(const int16_t& flag) {
  while (flag) pc::ctx().timebase.idle();
}

int effect(const char* file) {
  int16_t irq = 0, base = 0;
  sound::GetFXSetting(&irq, &base);
  const int16_t init = sound::initSB(irq, base);
  sound::StartControl();
  sound::FileImage* temp = nullptr;
  uint8_t* voice = nullptr;
  const int16_t loaded = sound::loadVOC(file, &temp);
  const int16_t converted = sound::VOC2ZUB(temp, &voice);
  pc::farfree(temp);
  printf("init %d load %d convert %d\n", init, loaded, converted);
  sound::playZUB(voice);
  wait_while(sound::ifmulti);
  wait_while(sound::ifvoc);
  sound::stopvoice();
  sound::EndControl();
  if (init == 0) sound::closeSB();
  pc::farfree(voice);
  return 0;
}

int midi(const char* file) {
  sound::initint8();
  sound::initmidi();
  sound::FileImage* song = nullptr;
  printf("load %d\n", sound::loadMID(file, &song));
  printf("start %d\n", sound::startMID(song, nullptr));
  wait_while(sound::ifmidi);
  sound::closeint8();
  sound::stopMID();
  pc::farfree(song);
  return 0;
}

int cd(int track, const char* program) {
  if (!sound::install_cdrom()) {
    printf("no drive\n");
    return 0;
  }
  sound::read_toc();
  sound::_track = static_cast<int16_t>(track);
  sound::play_track(sound::_track);
  printf("busy %d\n", sound::cd_busy());
  if (program) pc::spawnl(pc::P_WAIT, program, program, "cdbusy", nullptr);
  return 0;
}

int cd_busy() {
  if (!sound::install_cdrom()) return 1;
  printf("child busy %d\n", sound::cd_busy());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && !strcmp(argv[1], "effect")) return effect(argv[2]);
  if (argc >= 3 && !strcmp(argv[1], "midi")) return midi(argv[2]);
  if (argc >= 3 && !strcmp(argv[1], "cd")) return cd(atoi(argv[2]), argc >= 4 ? argv[3] : nullptr);
  if (argc >= 2 && !strcmp(argv[1], "cdbusy")) return cd_busy();
  if (argc >= 3 && !strcmp(argv[1], "abort")) {
    sound::initint8();
    sound::AbortError(static_cast<int16_t>(atoi(argv[2])));
  }
  return 99;
}
