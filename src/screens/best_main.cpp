// best.ovp: word 1 the stage reached, "1".."7" (any other, "DEMO" after a
// demo, only shows the table); word 2 the music word, of which "CD" puts the
// record and state files in the install folder.
#include <cstring>

#include "qvaclass/keyboard.h"
#include "screens/best_screen.h"
#include "screens/keys.h"
#include "screens/pace.h"
#include "screens/stars3d.h"
#include "sound/timer.h"

// Built in this order before main: the glyphs are loaded through the picture.
screens::compact::GraphicLibrary GR;
FontTable Font(GR);
BestFiles Files{"vorlask.rcd", "vorlask.stt"};

namespace {
constexpr uint32_t kShowTicks = 300;
}  // namespace

int main(int argc, char** argv) {
  const char* stage = argc > 1 ? argv[1] : "DEMO";
  if (argc > 2 && std::strcmp(argv[2], "CD") == 0) Files = {"c:\\vorlask\\vorlask.rcd", "c:\\vorlask\\vorlask.stt"};
  sound::initint8();
  GR.InitGraphic();
  GR.LoadPalette("best.cpt");
  setNewKBDInt();
  InitStars3D();
  ShowRanking(static_cast<int16_t>(stage[0] - '0'));
  // One step a tick.
  const uint32_t start = sound::getclock();
  while (sound::getclock() - start < kShowTicks && !screens::compact::HitAnyKey()) {
    MoveStars3D(GR);
    GR.Display();
    screens::WaitTick();
  }
  setOldKBDInt();
  sound::closeint8();
  return 0;
}
