#include "pc/cpu.h"

#include <cstdio>
#include <cstdlib>

#include "pc/context.h"
#include "pc/memory.h"

namespace pc {

namespace {
// Programs' own handlers are placed one segment each from here on.
constexpr uint16_t kHandlerSegments = 0xC800;
constexpr int kMaxHandlers = 0x400;
}  // namespace

void far_isr::operator()() const {
  REGS r{};
  SREGS s{};
  ctx().cpu.call(*this, r, s, false);
}

void Cpu::reset() {
  if_ = true;
  next_handler_seg_ = 0;
  code_.clear();
  placed_.clear();
}

void Cpu::set_interrupt_flag(bool on) {
  const bool was = if_;
  if_ = on;
  if (on && !was) ctx().timebase.service();  // sti opens an interrupt window
}

void Cpu::place(uint16_t seg, uint16_t off, isr_fn fn) {
  code_[(static_cast<uint32_t>(seg) << 4) + off] = Code{fn, nullptr};
}

void Cpu::place(uint16_t seg, uint16_t off, service_fn fn) {
  code_[(static_cast<uint32_t>(seg) << 4) + off] = Code{nullptr, fn};
}

far_isr Cpu::address_of(isr_fn fn) {
  auto it = placed_.find(fn);
  if (it != placed_.end()) return it->second;
  if (next_handler_seg_ >= kMaxHandlers) {
    fprintf(stderr, "vorlask: too many interrupt handlers\n");
    abort();
  }
  const far_isr where(static_cast<uint16_t>(kHandlerSegments + next_handler_seg_++), 0);
  place(where.seg(), where.off(), fn);
  placed_[fn] = where;
  return where;
}

far_isr Cpu::vector(int n) const {
  const uint32_t a = static_cast<uint32_t>(n & 0xFF) * 4;
  return far_isr(peek16(a + 2), peek16(a));
}

void Cpu::set_vector(int n, far_isr where) {
  const uint32_t a = static_cast<uint32_t>(n & 0xFF) * 4;
  poke16(a, where.off());
  poke16(a + 2, where.seg());
}

const Cpu::Code& Cpu::code_at(far_isr where) const {
  auto it = code_.find(where.linear());
  if (it == code_.end()) {
    fprintf(stderr, "vorlask: jump to %04X:%04X, where there is no code\n", where.seg(),
            where.off());
    abort();
  }
  return it->second;
}

void Cpu::call(far_isr where, REGS& r, SREGS& s, bool as_interrupt) {
  const Code& code = code_at(where);
  const bool saved_if = if_;
  if (as_interrupt) if_ = false;  // INT clears the interrupt flag
  if (code.isr) {
    code.isr();
  } else {
    code.service(r, s);
  }
  if_ = saved_if;  // IRET (or the pushed flags of a chained call) restores it
}

void Cpu::window() {
  if (!if_) return;
  Pic& pic = ctx().pic;
  while (if_ && pic.deliverable()) {
    const int vec = pic.acknowledge();
    if (vec < 0) return;
    REGS r{};
    SREGS s{};
    call(vector(vec), r, s, true);
  }
}

void disable() { ctx().cpu.set_interrupt_flag(false); }
void enable() { ctx().cpu.set_interrupt_flag(true); }

far_isr getvect(int n) { return ctx().cpu.vector(n); }

void setvect(int n, isr_fn handler) {
  Cpu& cpu = ctx().cpu;
  cpu.set_vector(n, cpu.address_of(handler));
}

void setvect(int n, far_isr handler) { ctx().cpu.set_vector(n, handler); }

int int86x(int n, REGS* in, REGS* out, SREGS* segs) {
  Cpu& cpu = ctx().cpu;
  REGS r = *in;
  cpu.call(cpu.vector(n), r, *segs, true);
  *out = r;
  return out->x.ax;
}

int int86(int n, REGS* in, REGS* out) {
  SREGS s{};
  return int86x(n, in, out, &s);
}

void far_call(far_isr where, REGS& r, SREGS& s) { ctx().cpu.call(where, r, s, false); }

}  // namespace pc
