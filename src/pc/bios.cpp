#include "pc/bios.h"

#include <ctime>

#include "pc/context.h"
#include "pc/runtime.h"

namespace pc {

namespace {

void iret_stub(REGS&, SREGS&) {}

void bios_int8() {
  uint32_t ticks = peek32(kBiosTicks) + 1;
  if (ticks >= kTicksPerDay) {
    ticks = 0;
    memory_base()[kBiosMidnight] = 1;
  }
  poke32(kBiosTicks, ticks);
  REGS r{};
  SREGS s{};
  ctx().cpu.call(ctx().cpu.vector(0x1C), r, s, true);
  outportb(0x20, 0x20);
}

// Interrupts nobody claimed: end them so the controller goes on.
void spurious_master() { outportb(0x20, 0x20); }
void spurious_slave() {
  outportb(0xA0, 0x20);
  outportb(0x20, 0x20);
}

// IRQ 9 is the bus's IRQ 2: ended at the slave, then handled by IRQ 2's vector,
// which ends it at the master.
void bios_int71() {
  outportb(0xA0, 0x20);
  REGS r{};
  SREGS s{};
  ctx().cpu.call(ctx().cpu.vector(0x0A), r, s, true);
}

}  // namespace

void bios_set_time_of_day() {
  const time_t t = static_cast<time_t>(machine_unix_time());
  tm local{};
  localtime_r(&t, &local);
  const uint64_t secs = static_cast<uint64_t>(local.tm_hour) * 3600 + local.tm_min * 60 + local.tm_sec;
  poke32(kBiosTicks, static_cast<uint32_t>(secs * kTicksPerDay / 86400));
}

void bios_init() {
  Cpu& cpu = ctx().cpu;
  cpu.place(kBiosSegment, 0xFF53, iret_stub);
  cpu.place(kBiosSegment, 0xFEA5, bios_int8);
  cpu.place(kBiosSegment, 0xE987, Keyboard::bios_int9);
  cpu.place(kBiosSegment, 0xF065, Vga::int10);
  cpu.place(kBiosSegment, 0xE82E, Keyboard::int16);
  cpu.place(kBiosSegment, 0xFF10, spurious_master);
  cpu.place(kBiosSegment, 0xFF20, spurious_slave);
  cpu.place(kBiosSegment, 0xFF30, bios_int71);
  for (int n = 0; n < 256; ++n) cpu.set_vector(n, far_isr(kBiosSegment, 0xFF53));
  for (int n = 0x0A; n < 0x10; ++n) cpu.set_vector(n, far_isr(kBiosSegment, 0xFF10));
  for (int n = 0x70; n < 0x78; ++n) cpu.set_vector(n, far_isr(kBiosSegment, 0xFF20));
  cpu.set_vector(0x71, far_isr(kBiosSegment, 0xFF30));
  cpu.set_vector(0x08, far_isr(kBiosSegment, 0xFEA5));
  cpu.set_vector(0x09, far_isr(kBiosSegment, 0xE987));
  cpu.set_vector(0x10, far_isr(kBiosSegment, 0xF065));
  cpu.set_vector(0x16, far_isr(kBiosSegment, 0xE82E));
  // Keyboard buffer empty.
  poke16(0x41A, 0x1E);
  poke16(0x41C, 0x1E);
  poke16(0x480, 0x1E);
  poke16(0x482, 0x3E);
  bios_set_time_of_day();
}

}  // namespace pc
