#include "pc/boot.h"

#include <sys/prctl.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "pc/bios.h"
#include "pc/capture.h"
#include "pc/context.h"
#include "pc/dos.h"
#include "pc/frontend_process.h"
#include "pc/snapshot.h"

namespace pc {

std::unique_ptr<Context> detail::current;

namespace {

using detail::current;
Snapshots snapshots;

void bring_up(Machine* m, int fd, bool root) {
  current = std::make_unique<Context>();
  Context& c = *current;
  c.machine = m;
  c.machine_fd = fd;
  c.root = root;
  if (root) m->real_epoch_ns = monotonic_ns();
  c.memory.init(fd, offsetof(Machine, vram), offsetof(Machine, text));
  c.timebase.init(m);
  c.cpu.reset();
  c.pic.reset();
  c.pit.reset(c.timebase.now());
  c.vga.init(m);
  c.keyboard.init(m);
  c.keyboard.take_over();
  snapshots.init(m);
  bios_init();
  dos_init();
  c.ems.init(m->settings);
  c.multiplex.init();
  c.xms.init();
  c.dma.reset();
  c.mpu.init(m);
  c.opl.init(m);
  c.cdrom.init(m);

  c.ports.map(0x20, 0x21, &c.pic);
  c.ports.map(0xA0, 0xA1, &c.pic);
  c.ports.map(0x40, 0x43, &c.pit);
  c.ports.map(0x60, 0x60, &c.keyboard);
  c.ports.map(0x64, 0x64, &c.keyboard);
  c.ports.map(0x3C7, 0x3C9, &c.vga);
  c.ports.map(0x3DA, 0x3DA, &c.vga);
  c.ports.map(0x00, 0x0F, &c.dma);
  c.ports.map(0x81, 0x83, &c.dma);
  c.ports.map(0x87, 0x87, &c.dma);
  c.ports.map(Mpu401::kData, Mpu401::kStatus, &c.mpu);
  c.ports.map(Opl::kIndex, Opl::kData, &c.opl);
  if (m->settings.sound_card) {
    c.sb.init(m, &c.dma);
    c.ports.map(c.sb.base(), static_cast<uint16_t>(c.sb.base() + 0x0F), &c.sb);
    c.timebase.add(&c.sb);
  }

  c.timebase.add(&c.pit);
  c.timebase.add(&c.keyboard);
  c.timebase.add(&c.vga);
  c.timebase.add(&snapshots);
  c.timebase.add(&c.opl);

  if (root && m->vga.mode == 0) c.vga.set_mode(0x03);  // as the machine boots
}

// The machine this program created, if it did. A plain pointer: at_exit runs
// after the destructors of statics built later than its registration, current's
// among them.
Machine* own_machine = nullptr;

void at_exit() {
  capture_close();
  if (own_machine) stop_frontend(own_machine);
}

}  // namespace

void Context::end_chain(int code) {
  capture_close();
  if (root) stop_frontend(machine);
  fflush(stdout);
  fflush(stderr);
  _exit(code);
}

Settings default_settings() {
  Settings s{};
  s.virtual_time = 0;
  s.headless = 0;
  s.sound_card = 1;
  s.sb_base = 0x220;
  s.sb_irq = 5;
  s.ems_present = 1;
  s.ems_pages = 512;
  s.start_unix_time = ::time(nullptr);
  return s;
}

void boot_program() {
  int fd = -1;
  Machine* m = attach_machine(&fd);
  bool root = false;
  if (!m) {
    Settings s = default_settings();
    m = create_machine(s, &fd);
    if (!m) {
      perror("vorlask: creating the machine");
      exit(70);
    }
    root = true;
  } else {
    // A program of a chain ends with the program that started it, so that a
    // chain whose parent was killed is not left running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
  }
  bring_up(m, fd, root);
  atexit(at_exit);
  if (root) own_machine = m;
  // A program started on its own opens the window itself.
  if (root && !m->settings.headless && display_available()) start_frontend(m);
}

void boot_standalone(const Settings& settings) {
  int fd = -1;
  Machine* m = create_machine(settings, &fd);
  if (!m) {
    perror("vorlask: creating the machine");
    abort();
  }
  bring_up(m, fd, true);
}

void shutdown() {
  if (!current) return;
  capture_close();
  current->memory.release();
  detach_machine(current->machine);
  close(current->machine_fd);
  unsetenv(kMachineEnv);
  current.reset();
}

void resume_after_child() {
  Context& c = ctx();
  c.pit.resync(c.timebase.now());
  c.keyboard.take_over();
  c.timebase.reschedule();
  c.timebase.service();  // the child may have been ended by the chain's limit
}

}  // namespace pc
