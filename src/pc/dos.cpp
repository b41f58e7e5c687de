#include "pc/dos.h"

#include <ctime>

#include "pc/context.h"
#include "pc/runtime.h"

namespace pc {

namespace {

constexpr uint16_t kInt21Offset = 0x0210;
constexpr uint8_t kDosMajor = 5, kDosMinor = 0;
constexpr uint16_t kInvalidFunction = 1;

tm local_time() {
  const time_t t = static_cast<time_t>(machine_unix_time());
  tm local{};
  localtime_r(&t, &local);
  return local;
}

}  // namespace

void dos_int21(REGS& r, SREGS& s) {
  r.x.cflag = 0;
  r.x.flags &= static_cast<uint16_t>(~kCarryFlag);
  switch (r.h.ah) {
    case 0x25:
      ctx().cpu.set_vector(r.h.al, far_isr(s.ds, r.x.dx));
      break;
    case 0x35: {
      const far_isr v = ctx().cpu.vector(r.h.al);
      s.es = v.seg();
      r.x.bx = v.off();
      break;
    }
    case 0x30:
      r.h.al = kDosMajor;
      r.h.ah = kDosMinor;
      r.x.bx = 0;
      r.x.cx = 0;
      break;
    case 0x2A: {
      const tm t = local_time();
      r.x.cx = static_cast<uint16_t>(t.tm_year + 1900);
      r.h.dh = static_cast<uint8_t>(t.tm_mon + 1);
      r.h.dl = static_cast<uint8_t>(t.tm_mday);
      r.h.al = static_cast<uint8_t>(t.tm_wday);
      break;
    }
    case 0x2C: {
      const tm t = local_time();
      r.h.ch = static_cast<uint8_t>(t.tm_hour);
      r.h.cl = static_cast<uint8_t>(t.tm_min);
      r.h.dh = static_cast<uint8_t>(t.tm_sec);
      r.h.dl = 0;  // the clock counts whole seconds
      break;
    }
    default:
      r.x.ax = kInvalidFunction;
      r.x.cflag = 1;
      r.x.flags |= kCarryFlag;
      break;
  }
}

void dos_init() {
  Cpu& cpu = ctx().cpu;
  cpu.place(kDosSegment, kInt21Offset, dos_int21);
  cpu.set_vector(0x21, far_isr(kDosSegment, kInt21Offset));
}

}  // namespace pc
