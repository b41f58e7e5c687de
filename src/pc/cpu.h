// The CPU side of the machine: the interrupt flag, the 256-entry vector table at
// 0000:0000, the code behind far addresses (BIOS and driver routines, and the
// program's own interrupt handlers), hardware interrupt delivery and software
// interrupts with register blocks.
#pragma once
#include <cstdint>
#include <unordered_map>

#include "pc/regs.h"

namespace pc {

using isr_fn = void (*)();                     // an interrupt routine
using service_fn = void (*)(REGS&, SREGS&);  // a routine called with registers

// A far code address, as interrupt vectors hold them. Calling it runs the routine
// there as an interrupt routine is called by a chaining handler (flags pushed:
// the interrupt flag is as it was when the routine returns).
class far_isr {
 public:
  far_isr() = default;
  far_isr(uint16_t seg, uint16_t off) : seg_(seg), off_(off) {}
  uint16_t seg() const { return seg_; }
  uint16_t off() const { return off_; }
  uint32_t linear() const { return (static_cast<uint32_t>(seg_) << 4) + off_; }
  void operator()() const;
  bool operator==(const far_isr&) const = default;

 private:
  uint16_t seg_ = 0, off_ = 0;
};

class Cpu {
 public:
  void reset();

  bool interrupts_enabled() const { return if_; }
  void set_interrupt_flag(bool on);

  // Places a routine at a far address (BIOS and drivers choose theirs).
  void place(uint16_t seg, uint16_t off, isr_fn fn);
  void place(uint16_t seg, uint16_t off, service_fn fn);
  // The far address of a program's handler, placed on first use.
  far_isr address_of(isr_fn fn);

  far_isr vector(int n) const;
  void set_vector(int n, far_isr where);

  // Runs the routine at a far address: an interrupt routine, or a service routine
  // with the register blocks.
  void call(far_isr where, REGS& r, SREGS& s, bool as_interrupt);
  // Delivers pending hardware interrupts while the interrupt flag allows.
  void window();

 private:
  struct Code {
    isr_fn isr = nullptr;
    service_fn service = nullptr;
  };
  const Code& code_at(far_isr where) const;

  bool if_ = true;
  uint16_t next_handler_seg_ = 0;
  std::unordered_map<uint32_t, Code> code_;
  std::unordered_map<isr_fn, far_isr> placed_;
};

// The run-time library's calls on the CPU.
void disable();
void enable();
far_isr getvect(int n);
void setvect(int n, isr_fn handler);
void setvect(int n, far_isr handler);
int int86(int n, REGS* in, REGS* out);
int int86x(int n, REGS* in, REGS* out, SREGS* segs);
// A far call into driver code (the XMS entry, a device driver's entry points).
void far_call(far_isr where, REGS& r, SREGS& s);

}  // namespace pc
