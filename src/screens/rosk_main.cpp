// rosk.ovp: word 1 the music word, word 2 "SOUNDBLASTER" for effects. Exit
// code 0, whether it played through, a key ended it or no CD drive answered.
#include <cerrno>
#include <cstring>

#include "qvaclass/fatal.h"
#include "qvaclass/keyboard.h"
#include "screens/graphic_library.h"
#include "screens/rosk.h"
#include "sound/sound.h"

namespace {

screens::GraphicLibrary GR;  // for the mode set only

void OpenEffects() {
  int16_t irq = 0, port = 0;
  sound::GetFXSetting(&irq, &port);
  sound::initSB(irq, port);
  sound::StartControl();
  sound::SetVolume(7, 7);
  rosk::voiceon = 1;
}

}  // namespace

int main(int argc, char** argv) {
  const char* music = argc > 1 ? argv[1] : "";
  const bool effects = argc > 2 && std::strcmp(argv[2], "SOUNDBLASTER") == 0;
  GR.InitGraphic();
  sound::initint8();
  if (!rosk::OpenMusic(music)) {
    sound::closeint8();
    return 0;
  }
  if (effects) OpenEffects();
  setNewKBDInt();
  if (!rosk::buffer) {
    errno = ENOMEM;
    qva::fatal("rosk: the picture");
  }
  std::memset(rosk::buffer, 0, screens::kPictureBytes);
  for (int16_t clip = 0; clip < rosk::kClips; ++clip)
    if (rosk::Extract(clip) == 1) break;
  setOldKBDInt();
  sound::closeint8();
  rosk::CloseVoice();
  rosk::CloseMusic();
  return 0;
}
