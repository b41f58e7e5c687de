#include "sound/timer.h"

#include "pc/ports.h"
#include "qvaclass/fatal.h"
#include "sound/midi.h"
#include "sound/rol.h"

namespace sound {

uint32_t timecount = 0;
int16_t intrflag = 0;
pc::far_isr oldint8;

namespace {

void set_divisor(uint8_t low, uint8_t high) {
  pc::outportb(0x43, 0x34);  // channel 0, low then high byte, mode 2, binary
  pc::outportb(0x40, low);
  pc::outportb(0x40, high);
}

}  // namespace

void initint8() {
  timecount = 0;
  intrflag = 0;
  ifmidi = 0;
  ifrol = 0;
  oldint8 = pc::getvect(8);
  pc::setvect(8, int8);
  qva::hold(closeint8);  // a fatal end puts the vector and the rate back too
  pc::disable();
  set_divisor(0x00, 0x20);  // 2000h = 8192
  pc::enable();
}

void closeint8() {
  pc::disable();
  set_divisor(0x00, 0x00);
  pc::setvect(8, oldint8);
  qva::release(closeint8);
  pc::enable();
}

uint32_t getclock() {
  pc::disable();
  const uint32_t t = timecount;
  pc::enable();
  return t;
}

void int8() {
  if (++intrflag > 1) {  // a song step of an earlier tick is running: it takes this one
    pc::outportb(0x20, 0x20);
    return;
  }
  while (intrflag != 0) {
    pc::disable();
    const uint32_t t = timecount++;
    if (t % 8 == 0) {
      oldint8();  // sends the end of interrupt itself
    } else {
      pc::outportb(0x20, 0x20);
    }
    pc::enable();
    playMID();
    playROL();
    --intrflag;
  }
}

}  // namespace sound
