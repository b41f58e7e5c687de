// For the window's tests: shows a known picture ("graphics": sixteen blocks of
// colour in mode 13h; "text": a blue text screen with a line of white text;
// "change": the blocks, whose two lowest rows change places at each press of
// Space) and writes every byte the keyboard controller delivers to "keys.log",
// one hex byte a line, until Esc is released.
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "pc/context.h"
#include "pc/cpu.h"
#include "pc/memory.h"
#include "pc/ports.h"

namespace {

std::vector<uint8_t> bytes;

void keyboard_isr() {
  bytes.push_back(pc::inportb(0x60));
  pc::outportb(0x20, 0x20);
}

void set_mode(uint8_t mode) {
  pc::REGS r{};
  r.h.al = mode;
  int86(0x10, &r, &r);
}

void show_blocks() {
  set_mode(0x13);
  pc::outportb(0x3C8, 1);
  for (int b = 0; b < 16; ++b) {
    pc::outportb(0x3C9, static_cast<uint8_t>(b * 4 + 3));
    pc::outportb(0x3C9, static_cast<uint8_t>(63 - b * 4));
    pc::outportb(0x3C9, static_cast<uint8_t>((b % 4) * 20 + 3));
  }
  uint8_t* screen = pc::MK_FP(0xA000, 0);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) screen[y * 320 + x] = static_cast<uint8_t>(1 + x / 80 + 4 * (y / 50));
}

// The lower half of the screen: its two rows of blocks change places.
void swap_lower_rows() {
  uint8_t* screen = pc::MK_FP(0xA000, 0);
  for (int y = 100; y < 150; ++y)
    for (int x = 0; x < 320; ++x) std::swap(screen[y * 320 + x], screen[(y + 50) * 320 + x]);
}

void show_text() {
  set_mode(0x03);
  uint8_t* text = pc::MK_FP(0xB800, 0);
  for (int i = 0; i < 80 * 25; ++i) {
    text[2 * i] = ' ';
    text[2 * i + 1] = 0x1F;
  }
  const char line[] = "VORLASK TEXT MODE";
  for (size_t i = 0; i < strlen(line); ++i) text[2 * (12 * 80 + 30 + i)] = static_cast<uint8_t>(line[i]);
}

}  // namespace

int main(int argc, char** argv) {
  // The handler is in place before the picture shows, so a test that has seen the
  // picture may type.
  const pc::far_isr old = pc::getvect(9);
  pc::setvect(9, keyboard_isr);
  const bool change = argc > 1 && strcmp(argv[1], "change") == 0;
  if (argc > 1 && strcmp(argv[1], "text") == 0) {
    show_text();
  } else {
    show_blocks();
  }
  FILE* log = fopen("keys.log", "w");
  bool done = false;
  size_t written = 0;
  while (!done) {
    pc::ctx().timebase.idle();
    pc::disable();
    for (; written < bytes.size(); ++written) {
      fprintf(log, "%02X\n", bytes[written]);
      done = done || bytes[written] == 0x81;
      if (change && bytes[written] == 0x39) swap_lower_rows();
    }
    pc::enable();
    fflush(log);
  }
  fclose(log);
  pc::setvect(9, old);
  return 0;
}
