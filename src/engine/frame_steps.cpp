// The steps every stage's frame loop shares: a frame's start and end, the
// stage passes until the loop's result, and the choice of the stage routine.
#include "engine/audio.h"
#include "engine/cockpit.h"
#include "engine/frame_loop.h"
#include "engine/graphics.h"
#include "engine/object_pass.h"
#include "engine/player.h"
#include "engine/stage.h"
#include "engine/state_file.h"
#include "engine/world.h"
#include "pc/context.h"
#include "stage5/enemy_math.h"

int32_t FrameStart() {
  const int32_t start = Clock();
  if constexpr (Play::kCentreVoiceWhenIdle) CentreVoiceWhenIdle();
  oldenergy = Player.energy;
  oldpsenergy = Player.psychoenergy;
  SecondPlayer.oldenergy = SecondPlayer.energy;
  PutBG();
  RestoreBack();
  Stage();
  SpriteEnemy();
  return start;
}

void FrameEnd(int32_t start, int16_t (&flags)[3], bool test_keys) {
  GR.Display();
  PutMessage();
  PutOutBar();
  Pause();
  if (test_keys) TestKeys();
  SpecialKey();
  if (Player.energy != oldenergy) PutEnergyBar();
  if (Player.psychoenergy != oldpsenergy) PutPsychoEnergyBar();
  PlayerPart(flags[0], flags[1], flags[2]);
  random(10);
  if (musicon == 6) KeepCdPlaying();
  while (Clock() < start + 7) pc::ctx().timebase.idle();
}

int16_t RunStagePasses(PassEnd (*pass)(int16_t), int16_t music) {
  while (!Break() && !GameOver()) {
    switch (pass(music)) {
      case PassEnd::kCleared: SaveData(); return 1;
      case PassEnd::kLost: SaveData(); return 2;
      case PassEnd::kQuit: case PassEnd::kNone: return 0;
    }
  }
  return 0;
}

void SelectStage(int16_t n) {
  if (n != 1) return;
  Stage = Stage2;
  InitStage1();
}
