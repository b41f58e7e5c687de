// A parent of a chain: sets mode 13h and a palette of its own, runs the program
// its words name with the words after it, waits half a second and exits with
// the child's exit code. Prints the result and how many timer ticks its own
// clock saw in the 50 ms (less than one tick) after the child ended.
#include <cstdio>
#include <vector>

#include "pc/bios.h"
#include "pc/context.h"
#include "pc/exec.h"
#include "pc/memory.h"
#include "pc/ports.h"
#include "support/wait.h"

int main(int argc, char** argv) {
  if (argc < 2) return 99;
  pc::REGS r{};
  r.x.ax = 0x0013;
  pc::int86(0x10, &r, &r);
  pc::outportb(0x3C8, 0);
  for (int i = 0; i < 256; ++i) {
    pc::outportb(0x3C9, static_cast<uint8_t>(i % 64));
    pc::outportb(0x3C9, static_cast<uint8_t>((i * 3) % 64));
    pc::outportb(0x3C9, static_cast<uint8_t>(63 - i % 64));
  }
  std::vector<const char*> words(argv + 1, argv + argc);
  words.push_back(nullptr);
  const int code = pc::spawnv(pc::P_WAIT, argv[1], words.data());
  const uint32_t before = pc::peek32(pc::kBiosTicks);
  test::wait_ms(50);
  printf("ticks after the child: %u\n", pc::peek32(pc::kBiosTicks) - before);
  test::wait_ms(450);
  printf("child returned %d\n", code);
  return code;
}
