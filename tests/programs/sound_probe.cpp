// For the speakers' tests: waits for a key, plays one kind of sound for 400 ms,
// then 400 ms of nothing, and ends. "effect": a 500 Hz square through the Sound
// Blaster by DMA; "effect-left": the same with the mixer's voice volume at 7 on
// the left and 1 on the right; "fm": a 310 Hz sine on the FM chip; "midi": a
// note on the MPU-401's MIDI line; "none": nothing. "songs" plays FM and MIDI
// notes by turns, without waiting for a key, until the chain ends.
#include <cstring>

#include "pc/clock.h"
#include "pc/context.h"
#include "pc/keyboard.h"
#include "pc/memory.h"
#include "pc/ports.h"
#include "support/sb_ports.h"
#include "support/wait.h"

namespace {

constexpr uint16_t kSb = 0x220;
constexpr uint8_t kTc = 165;  // 10989 Hz
constexpr uint16_t kSamples = 4400;

void effect() {
  test::reset_dsp(kSb);
  uint8_t* buffer = pc::MK_FP(0x2000, 0);
  for (int i = 0; i < kSamples; ++i) buffer[i] = (i / 11) % 2 ? 0xC0 : 0x40;  // 500 Hz
  test::program_dma(0x20000, kSamples);
  test::play_block(kSb, kTc, kSamples);
  test::wait_ms(400);
}

void fm(uint8_t reg, uint8_t value) {
  pc::outportb(0x388, reg);
  pc::outportb(0x389, value);
}

void fm_note(bool on) {
  if (on) {
    const uint8_t voice[][2] = {{0x20, 0x01}, {0x40, 0x3F}, {0x60, 0xF0}, {0x80, 0x77},
                                {0x23, 0x01}, {0x43, 0x00}, {0x63, 0xF0}, {0x83, 0x77},
                                {0xA0, 0x98}};
    for (const auto& rv : voice) fm(rv[0], rv[1]);
  }
  fm(0xB0, on ? 0x31 : 0x11);
}

void midi(uint8_t b) { pc::outportb(0x330, b); }

void midi_note(bool on) {
  if (on) {
    pc::outportb(0x331, 0x3F);  // UART mode
    midi(0xC0);
    midi(0x00);
  }
  midi(on ? 0x90 : 0x80);
  midi(0x3C);
  midi(0x64);
}

void play(void (*note)(bool)) {
  note(true);
  test::wait_ms(400);
  note(false);
}

}  // namespace

int main(int argc, char** argv) {
  const char* what = argc > 1 ? argv[1] : "none";
  if (strcmp(what, "songs") == 0) {
    for (;;) {  // the chain's end ends it
      play(fm_note);
      play(midi_note);
    }
  }
  pc::bioskey(0);
  if (strcmp(what, "effect-left") == 0) {
    pc::outportb(kSb + 4, 0x04);
    pc::outportb(kSb + 5, 0xE2);
    pc::outportb(kSb + 4, 0x22);
    pc::outportb(kSb + 5, 0xEE);
  }
  if (strncmp(what, "effect", 6) == 0) effect();
  if (strcmp(what, "fm") == 0) play(fm_note);
  if (strcmp(what, "midi") == 0) play(midi_note);
  if (strcmp(what, "none") == 0) test::wait_ms(400);
  test::wait_ms(400);
  return 0;
}
