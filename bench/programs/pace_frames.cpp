// Paces 7-tick frames on a 145.65 Hz timer, as a stage program does, for the
// number of seconds given (default 10); prints the frames and ticks.
#include <cstdio>
#include <cstdlib>

#include "pc/context.h"
#include "support/timer.h"

namespace {

uint32_t ticks = 0;

void timer() {
  ++ticks;
  pc::outportb(0x20, 0x20);
}


}  // namespace

int main(int argc, char** argv) {
  const uint32_t seconds = argc > 1 ? static_cast<uint32_t>(atoi(argv[1])) : 10;
  const pc::far_isr old8 = pc::getvect(8);
  pc::setvect(8, timer);
  test::set_timer_divisor(8192);
  const uint64_t total = uint64_t{seconds} * 1193182u / 8192u;
  uint32_t frames = 0;
  while (ticks < total) {
    const uint32_t start = ticks;
    while (ticks - start < 7) pc::ctx().timebase.idle();
    ++frames;
  }
  test::set_timer_divisor(0);
  pc::setvect(8, old8);
  printf("frames %u ticks %u\n", frames, ticks);
  return 0;
}
