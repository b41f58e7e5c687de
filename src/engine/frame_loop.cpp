#include "engine/frame_loop.h"

#include <cstdlib>

#include "engine/audio.h"
#include "engine/cockpit.h"
#include "engine/graphics.h"
#include "engine/object_pass.h"
#include "engine/player.h"
#include "engine/stage.h"
#include "engine/state_file.h"
#include "engine/world.h"
#include "pc/context.h"
#include "pc/ports.h"
#include "stage5/enemy_math.h"

namespace {

struct Cycle {
  int a = 0, k = 0;
};

#ifndef VORLASK_COPY_AT_ONCE
void wait_for_no_retrace() {
  while (!VerticalRetrace()) pc::ctx().timebase.idle();
}

void colour_cycle(Cycle& c) {
  const auto r = static_cast<uint8_t>(std::abs(40 - c.a) + 23);
  const auto b = static_cast<uint8_t>(std::abs(20 - c.k) + 43);
  ChangePalette(11, r, r, b);
  ChangePalette(12, b, r, r);
  c.a = (c.a + 2) % 80;
  c.k = (c.k + 1) % 40;
}
#endif

void frame([[maybe_unused]] Cycle& cycle, int16_t (&flags)[3]) {
  const int32_t start = Clock();
  CentreVoiceWhenIdle();
  oldenergy = Player.energy;
  oldpsenergy = Player.psychoenergy;
  SecondPlayer.oldenergy = SecondPlayer.energy;
  PutBG();
  RestoreBack();
  Stage();
  SpriteEnemy();
  PlayerMove();
  SpriteETC();
#ifndef VORLASK_COPY_AT_ONCE
  wait_for_no_retrace();
  colour_cycle(cycle);
  wait_for_no_retrace();
#endif
  GR.Display();
  PutMessage();
  PutOutBar();
  Pause();
#ifdef VORLASK_TEST_KEYS
  TestKeys();
#endif
  SpecialKey();
  if (Player.energy != oldenergy) PutEnergyBar();
  if (Player.psychoenergy != oldpsenergy) PutPsychoEnergyBar();
  PlayerPart(flags[0], flags[1], flags[2]);
  random(10);
  if (musicon == 6) KeepCdPlaying();
  while (Clock() < start + 7) pc::ctx().timebase.idle();
}

// Frames until the stage is cleared, lost or quit.
PassEnd stage_pass(int16_t music) {
  SelectStage(stagenumber);
  OpenVoice();
  StartStageSongs(music);
  Cycle cycle;
  int16_t flags[3] = {0, 0, 0};
  for (;;) {
    if (const PassEnd end = EndOfFrames(); end != PassEnd::kNone) return end;
    frame(cycle, flags);
  }
}

}  // namespace

int16_t PeluMain(int16_t music) {
  InitPeluMain();
  PutEnergyBar();
  PutPsychoEnergyBar();
  while (!Break() && !GameOver()) {
    switch (stage_pass(music)) {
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

int16_t VerticalRetrace() { return (pc::inportb(0x3DA) & 0x08) == 0; }

void ChangePalette(uint8_t index, uint8_t r, uint8_t g, uint8_t b) {
  pc::outportb(0x3C8, index);
  pc::outportb(0x3C9, r);
  pc::outportb(0x3C9, g);
  pc::outportb(0x3C9, b);
}
