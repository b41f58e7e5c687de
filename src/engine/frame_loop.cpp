#include "engine/frame_loop.h"

#include <cstdlib>

#include "engine/audio.h"
#include "engine/cockpit.h"
#include "engine/object_pass.h"
#include "engine/player.h"
#include "engine/world.h"
#include "pc/context.h"
#include "pc/ports.h"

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

#ifdef VORLASK_TEST_KEYS
constexpr bool kTestKeys = true;
#else
constexpr bool kTestKeys = false;
#endif

void frame([[maybe_unused]] Cycle& cycle, int16_t (&flags)[3]) {
  const int32_t start = FrameStart();
  PlayerMove();
  SpriteETC();
#ifndef VORLASK_COPY_AT_ONCE
  wait_for_no_retrace();
  colour_cycle(cycle);
  wait_for_no_retrace();
#endif
  FrameEnd(start, flags, kTestKeys);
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
  return RunStagePasses(stage_pass, music);
}

int16_t VerticalRetrace() { return (pc::inportb(0x3DA) & 0x08) == 0; }

void ChangePalette(uint8_t index, uint8_t r, uint8_t g, uint8_t b) {
  pc::outportb(0x3C8, index);
  pc::outportb(0x3C9, r);
  pc::outportb(0x3C9, g);
  pc::outportb(0x3C9, b);
}
