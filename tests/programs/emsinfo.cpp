// Tells what a program sees of expanded memory: the manager's name, its status,
// its page counts, and whether four pages can be allocated and used through the
// page frame.
#include <cstdio>
#include <cstring>

#include "pc/cpu.h"
#include "pc/memory.h"
#include "support/ems_call.h"

using test::ems;

int main() {
  const pc::far_isr manager = pc::getvect(0x67);
  if (memcmp(pc::MK_FP(manager.seg(), 0x000A), "EMMXXXX0", 8) != 0) {
    printf("no manager\n");
    return 1;
  }
  printf("status %02X\n", ems(0x40).h.ah);
  const pc::REGS counts = ems(0x42);
  printf("pages %u free of %u\n", counts.x.bx, counts.x.dx);
  const pc::REGS allocated = ems(0x43, 4);
  printf("allocate 4: %02X\n", allocated.h.ah);
  if (allocated.h.ah != 0) return 1;
  const uint16_t handle = allocated.x.dx;
  for (uint8_t k = 0; k < 4; ++k) ems(0x44, k, handle, k);
  uint8_t* frame = pc::MK_FP(ems(0x41).x.bx, 0);
  for (uint32_t i = 0; i < 64000; ++i) frame[i] = static_cast<uint8_t>(i / 16000 + 1);
  ems(0x44, 0, handle, 3);  // logical page 0 in the last window as well
  printf("frame %s\n", frame[0xC000] == 1 && frame[0x8000] == 3 ? "aliases the pages" : "is wrong");
  printf("release: %02X\n", ems(0x45, 0, handle).h.ah);
  return 0;
}
