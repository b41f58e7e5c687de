// Waits, with interrupts disabled, for a key byte to reach the keyboard
// controller, and without reading it exits, or runs the program its words name.
#include <cstdio>

#include "pc/context.h"
#include "pc/exec.h"
#include "pc/ports.h"

int main(int argc, char** argv) {
  pc::disable();
  while (!(pc::inportb(0x64) & 0x01)) pc::ctx().timebase.idle();
  if (argc < 2) return 0;
  printf("spawn: %d\n", pc::spawnv(pc::P_WAIT, argv[1], argv + 1));
  return 0;
}
