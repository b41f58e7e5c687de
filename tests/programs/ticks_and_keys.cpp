// Hooks the timer at 145.65 Hz and the keyboard, counts ticks until Esc goes
// down, and prints the ticks, the virtual milliseconds and the bytes it got.
#include <cstdio>

#include "pc/context.h"
#include "support/timer.h"

namespace {

uint32_t ticks = 0;
uint8_t got[256];
int count = 0;
bool esc = false;

void timer() {
  ++ticks;
  pc::outportb(0x20, 0x20);
}

void keyboard() {
  const uint8_t b = pc::inportb(0x60);
  if (count < 256) got[count++] = b;
  if (b == 0x01) esc = true;
  pc::outportb(0x20, 0x20);
}


}  // namespace

int main() {
  const pc::far_isr old8 = pc::getvect(8), old9 = pc::getvect(9);
  pc::setvect(8, timer);
  pc::setvect(9, keyboard);
  test::set_timer_divisor(8192);
  const uint64_t start = pc::ctx().timebase.now();
  while (!esc) pc::ctx().timebase.idle();
  const uint64_t ms = pc::clocks_to_ms(pc::ctx().timebase.now() - start);
  test::set_timer_divisor(0);
  pc::setvect(8, old8);
  pc::setvect(9, old9);
  printf("ticks %u ms %llu keys", static_cast<unsigned>(ticks), static_cast<unsigned long long>(ms));
  for (int i = 0; i < count; ++i) printf(" %02X", got[i]);
  printf("\n");
  return 0;
}
