// Stage 1's main: the mode word, the start-up order, the frame loop between
// the demo's binding and its closing, and the shutdown.
#include <cstring>

#include "engine/audio.h"
#include "engine/frame_loop.h"
#include "engine/graphics.h"
#include "engine/key_readers.h"
#include "engine/stage_files.h"
#include "engine/startup.h"
#include "engine/state_file.h"
#include "engine/world.h"
#include "launcher/launch_words.h"
#include "pc/farheap.h"
#include "qvaclass/keyboard.h"
#include "stage1/demo.h"
#include "stage1/demo_close.h"
#include "stage1/demo_words.h"
#include "stage1/files.h"
#include "stage5/layers.h"

const char* const kDemoFile = "mdemo2.dmo";

namespace {

bool is(const char* word, const char* value) { return std::strcmp(word, value) == 0; }

// Stage 1 always starts with the ship in its second form.
void second_form(PlayerDefine& p) {
  p.form = 1;
  p.form2tilt = 6;
  p.tilt = 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A missing argument reads as an empty word. With no arguments the mode is therefore -1 and the
  // program ends at once.
  const auto word = [&](int i) { return i < argc ? argv[i] : ""; };
  const int mode = DemoModeOf(word(1));
  if (mode < 0) return 0;
  // The second word serves two questions: "NoEMS" chooses the plain buffer and leaves the voice
  // off, and any other word takes the Start path.
  const bool ems = !is(word(2), "NoEMS");
  musicon = DemoMusicOf(word(3));
  voiceon = is(word(2), "SOUNDBLASTER") ? 1 : 0;
  // Only the first build needs the drive this early; the second asks for it in its stage pass.
  if (musicon == 6 && !kSecondBuild && !StartCd()) return 0;
  if (ems) {
    Start();
  } else {
    PlayBuffer = static_cast<uint8_t*>(pc::farmalloc(64000));
    if (!PlayBuffer) return 255;
  }
  // This must follow both branches, since the one without EMS sets PlayBuffer itself.
  GR.backBuffer = PlayBuffer;
  scrollx = back_scrollx = enemy_scrollx = 0;
  second_form(Player);
  if (is(word(4), launch::kContinue))
    LoadSavedData(1);
  else
    mapenemy = OpenMapStage1_3(EnemyMapFile(), mapenemy);
  demomode = static_cast<uint8_t>(mode);
  // The keyboard handler and the timer go in after the last early return, so no exit above has to
  // take them out again.
  setNewKBDInt();
  GR.Init();
  GR.InitGraphic();
  GR.LoadPalette(kStageFiles.palette);
  InstallTimer();
  LoadSongs();
  PlayerTable.Init();
  Player.Init();
  SetDemoMode(demomode);
  // Copied before PeluMain, whose stage pass may set musicon to 0 when no drive answers.
  musicmode = musicon;
  const int16_t code = PeluMain(musicmode);
  // ems is handed on so that the closing knows which of the two memory paths was taken above.
  CloseDemoStage(demomode, ems);
  return code;
}
