// main: the command line, the start-up order, the frame loop and the shutdown.
#include "engine/startup.h"

#include <cstring>

#include "engine/audio.h"
#include "engine/frame_loop.h"
#include "engine/graphics.h"
#include "engine/stage_files.h"
#include "engine/state_file.h"
#include "engine/world.h"
#include "launcher/launch_words.h"
#include "pc/farheap.h"
#include "qvaclass/keyboard.h"

namespace {

bool is(const char* word, const char* value) { return std::strcmp(word, value) == 0; }

int16_t music_of(const char* effects, const char* music) {
  int16_t kind = is(music, "NoMUSIC") || is(effects, "NoMUSIC") ? 0 : 1;
  if (is(music, "ADLIB")) kind = 2;
  if (is(music, "MIDI")) kind = 4;
  if (is(music, "MIDI2")) kind = 5;
  if (is(music, "CD")) kind = 6;
  return kind;
}

}  // namespace

int main(int argc, char** argv) {
  const auto word = [&](int i) { return i < argc ? argv[i] : ""; };
  if (!is(word(1), kStageFiles.launchword)) return 0;
  const bool ems = !is(word(2), "NoEMS");
  musicon = music_of(word(2), word(3));
  voiceon = is(word(2), "SOUNDBLASTER") ? 1 : 0;
  if (musicon == 6 && !StartCd()) return 0;
  if (ems) {
    Start();
  } else {
    PlayBuffer = static_cast<uint8_t*>(pc::farmalloc(64000));
    if (!PlayBuffer) return 255;
  }
  GR.backBuffer = PlayBuffer;
  scrollx = back_scrollx = enemy_scrollx = 0;
  LoadSavedData(is(word(4), launch::kContinue) ? 1 : 0);
  setNewKBDInt();
  GR.Init();
  GR.InitGraphic();
  GR.LoadPalette(kStageFiles.palette);
  InstallTimer();
  LoadSongs();
  PlayerTable.Init();
  Player.Init();
  musicmode = musicon;
  const int16_t code = PeluMain(musicmode);

  StopFmSongs();
  CloseVoice();
  RemoveTimer();
  StopMidiSongs();
  if (ems) EMM.FreeHandle(static_cast<uint16_t>(emm_handle));
  else pc::farfree(PlayBuffer);
  setOldKBDInt();
  if (musicon == 6) StopCd();
  return code;
}
