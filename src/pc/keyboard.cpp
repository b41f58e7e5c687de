#include "pc/keyboard.h"

#include <algorithm>

#include "pc/context.h"
#include "pc/machine.h"
#include "pc/memory.h"

namespace pc {

namespace {

// BIOS data area.
constexpr uint32_t kShiftFlags = 0x417;
constexpr uint32_t kBufferHead = 0x41A;
constexpr uint32_t kBufferTail = 0x41C;
constexpr uint16_t kBufferStart = 0x1E;
constexpr uint16_t kBufferEnd = 0x3E;
constexpr uint32_t kExtendedFlag = 0x496;

// ASCII of the make codes 00h..39h, plain and shifted.
constexpr char kPlain[] =
    "\0\x1b"
    "1234567890-=\b\tqwertyuiop[]\r\0asdfghjkl;'`\0\\zxcvbnm,./\0*\0 ";
constexpr char kShifted[] =
    "\0\x1b"
    "!@#$%^&*()_+\b\tQWERTYUIOP{}\r\0ASDFGHJKL:\"~\0|ZXCVBNM<>?\0*\0 ";

int pending_scan = -1;  // getch's second half of an extended key

}  // namespace

void Keyboard::init(Machine* m) { m_ = m; }

void Keyboard::push(uint8_t byte) {
  KeyboardState& k = m_->keyboard;
  if (k.queue_head - k.queue_tail >= kKbcQueueSize) return;  // the keyboard's buffer overran
  k.queue[k.queue_head++ % kKbcQueueSize] = byte;
}

void Keyboard::send_key(uint8_t code, uint8_t flags) {
  if (flags & kKeyPause) {
    if (flags & kKeyRelease) return;  // Pause sends its whole sequence on the press
    for (uint8_t b : {0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5}) push(b);
    return;
  }
  if (flags & kKeyExtended) push(0xE0);
  push(static_cast<uint8_t>((code & 0x7F) | ((flags & kKeyRelease) ? 0x80 : 0)));
}

void Keyboard::press(uint8_t code, uint8_t flags) {
  KeyboardState& k = m_->keyboard;
  const int slot = (code & 0x7F) | ((flags & kKeyExtended) ? 0x80 : 0);
  const uint64_t now = ctx().timebase.now();
  if (flags & kKeyRelease) {
    if (!k.held[slot] && !(flags & kKeyPause)) return;
    k.held[slot] = 0;
    send_key(code, flags);
    if (k.repeat_time != kNever && k.repeat_code == code &&
        (k.repeat_flags & kKeyExtended) == (flags & kKeyExtended))
      k.repeat_time = kNever;
  } else {
    if (flags & kKeyPause) {
      send_key(code, flags);
      return;
    }
    if (k.held[slot]) return;
    k.held[slot] = 1;
    send_key(code, flags);
    // Only the key pressed last repeats.
    k.repeat_code = code;
    k.repeat_flags = flags & kKeyExtended;
    k.repeat_time = now + kRepeatDelay;
  }
  ctx().timebase.reschedule();
}

void Keyboard::take_over() {
  if (m_->keyboard.output_full) ctx().pic.raise(1);
}

uint64_t Keyboard::next_event() const {
  const KeyboardState& k = m_->keyboard;
  uint64_t t = k.repeat_time;
  if (k.script_next < k.script_count) t = std::min(t, k.script[k.script_next].time);
  if (k.ring_head.load(std::memory_order_acquire) != k.ring_tail.load()) return 0;
  if (k.queue_head != k.queue_tail && !k.output_full) t = std::min(t, k.next_byte_time);
  return t;
}

void Keyboard::fire(uint64_t now) {
  KeyboardState& k = m_->keyboard;
  while (k.script_next < k.script_count && k.script[k.script_next].time <= now) {
    const KeyEvent& e = k.script[k.script_next++];
    press(e.code, e.flags);
  }
  for (uint32_t tail = k.ring_tail.load(); tail != k.ring_head.load(std::memory_order_acquire);) {
    const KeyEvent e = k.ring[tail % kKeyRingSize];
    k.ring_tail.store(++tail, std::memory_order_release);
    press(e.code, e.flags);
  }
  if (k.repeat_time <= now) {
    send_key(k.repeat_code, k.repeat_flags);
    k.repeat_time += kRepeatPeriod;
    if (k.repeat_time <= now) k.repeat_time = now + kRepeatPeriod;
  }
  if (k.queue_head != k.queue_tail && !k.output_full && k.next_byte_time <= now) {
    k.output = k.queue[k.queue_tail++ % kKbcQueueSize];
    k.output_full = 1;
    ctx().pic.raise(1);
  }
}

uint8_t Keyboard::in(uint16_t port) {
  KeyboardState& k = m_->keyboard;
  if (port == 0x64) return k.output_full ? 0x1D : 0x1C;
  if (port != 0x60) return 0xFF;
  if (k.output_full) {
    k.output_full = 0;
    k.next_byte_time = ctx().timebase.now() + kByteClocks;
    ctx().timebase.reschedule();
  }
  return k.output;
}

void Keyboard::bios_int9() {
  const uint8_t b = inportb(0x60);
  uint8_t* mem = memory_base();
  uint8_t& shift = mem[kShiftFlags];
  if (b == 0xE0 || b == 0xE1) {
    mem[kExtendedFlag] |= 0x02;
    outportb(0x20, 0x20);
    return;
  }
  const bool extended = mem[kExtendedFlag] & 0x02;
  mem[kExtendedFlag] &= static_cast<uint8_t>(~0x02);
  const uint8_t code = b & 0x7F;
  const bool release = b & 0x80;
  uint8_t bit = 0;
  if (code == 0x2A) bit = 0x02;
  if (code == 0x36) bit = 0x01;
  if (code == 0x1D) bit = 0x04;
  if (code == 0x38) bit = 0x08;
  if (bit) {
    // The fake shifts around grey keys are not shift presses.
    if (!(extended && (code == 0x2A || code == 0x36))) {
      if (release) {
        shift &= static_cast<uint8_t>(~bit);
      } else {
        shift |= bit;
      }
    }
  } else if (!release) {
    uint8_t ascii = 0;
    if (!extended && code < sizeof kPlain - 1) {
      ascii = static_cast<uint8_t>((shift & 0x03) ? kShifted[code] : kPlain[code]);
      if ((shift & 0x04) && ascii >= 'a' && ascii <= 'z') ascii = static_cast<uint8_t>(ascii - 0x60);
      if ((shift & 0x04) && ascii >= 'A' && ascii <= 'Z') ascii = static_cast<uint8_t>(ascii - 0x40);
    }
    if (extended && code == 0x1C) ascii = '\r';
    const uint16_t head = peek16(kBufferHead);
    const uint16_t tail = peek16(kBufferTail);
    uint16_t next = static_cast<uint16_t>(tail + 2);
    if (next >= kBufferEnd) next = kBufferStart;
    if (next != head) {  // a full buffer drops the key
      poke16(0x400 + tail, static_cast<uint16_t>((code << 8) | ascii));
      poke16(kBufferTail, next);
    }
  }
  outportb(0x20, 0x20);
}

void Keyboard::int16(REGS& r, SREGS&) {
  const uint8_t fn = r.h.ah & 0xEF;  // 10h..12h are the extended forms of 00h..02h
  if (fn == 0x02) {
    r.h.al = memory_base()[kShiftFlags];
    return;
  }
  if (fn != 0x00 && fn != 0x01) return;
  for (;;) {
    const uint16_t head = peek16(kBufferHead);
    if (head != peek16(kBufferTail)) {
      r.x.ax = peek16(0x400 + head);
      r.x.flags &= static_cast<uint16_t>(~0x40);  // ZF clear: a key is there
      if (fn == 0x00) {
        uint16_t next = static_cast<uint16_t>(head + 2);
        if (next >= kBufferEnd) next = kBufferStart;
        poke16(kBufferHead, next);
      }
      return;
    }
    if (fn == 0x01) {
      r.x.flags |= 0x40;  // ZF set: no key
      r.x.ax = 0;
      return;
    }
    // The BIOS waits with interrupts on for the keyboard handler to store a key.
    Cpu& cpu = ctx().cpu;
    const bool was = cpu.interrupts_enabled();
    cpu.set_interrupt_flag(true);
    ctx().timebase.idle();
    cpu.set_interrupt_flag(was);
  }
}

int bioskey(int cmd) {
  REGS r{};
  r.h.ah = static_cast<uint8_t>(cmd);
  int86(0x16, &r, &r);
  if ((cmd & 0xEF) == 0x01) return (r.x.flags & 0x40) ? 0 : r.x.ax;
  if ((cmd & 0xEF) == 0x02) return r.h.al;
  return r.x.ax;
}

int kbhit() { return pending_scan >= 0 || bioskey(1) != 0; }

int getch() {
  if (pending_scan >= 0) {
    const int s = pending_scan;
    pending_scan = -1;
    return s;
  }
  const int key = bioskey(0);
  if ((key & 0xFF) == 0) pending_scan = (key >> 8) & 0xFF;
  return key & 0xFF;
}

}  // namespace pc
