// One program's view of the machine: the shared machine and the devices and
// memory of this process, built by boot() before the program's own globals.
#pragma once
#include <array>
#include <map>
#include <memory>

#include "pc/cdrom.h"
#include "pc/cpu.h"
#include "pc/dma.h"
#include "pc/ems.h"
#include "pc/farheap.h"
#include "pc/firstfit.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "pc/memory.h"
#include "pc/mpu401.h"
#include "pc/multiplex.h"
#include "pc/opl.h"
#include "pc/pic.h"
#include "pc/pit.h"
#include "pc/ports.h"
#include "pc/sb.h"
#include "pc/timebase.h"
#include "pc/vga.h"
#include "pc/xms.h"

namespace pc {

struct Context {
  Machine* machine = nullptr;
  int machine_fd = -1;
  bool root = false;  // this program created the machine
  Memory memory;
  Timebase timebase;
  Cpu cpu;
  Pic pic;
  Pit pit;
  Ports ports;
  Vga vga;
  Keyboard keyboard;
  FirstFit far_heap{kFarHeapStart / 16, kConventionalEnd / 16};  // in paragraphs
  std::map<uint32_t, uint32_t> far_sizes;  // a far block's linear start -> bytes asked for
  // Blocks far_block_end found lately, by address; emptied whenever a block
  // goes. The blitters ask for the same few sprites every frame.
  struct FarSpan {
    uint32_t start = 0, end = 0;  // end 0: empty
  };
  std::array<FarSpan, 1024> far_found{};
  Ems ems;
  Multiplex multiplex;
  Xms xms;
  Dma dma;
  SoundBlaster sb;
  Mpu401 mpu;
  Opl opl;
  CdRom cdrom;

  // Ends this program and every program of the chain above it with that code.
  [[noreturn]] void end_chain(int code);
};

namespace detail {
extern std::unique_ptr<Context> current;  // set up by boot()
}  // namespace detail

// Where far_found keeps the block at linear address at: blocks lie a few
// paragraphs apart, often the same few, so the paragraph is hashed.
inline uint32_t far_found_slot(uint32_t at) { return (at / 16 * 2654435761u) >> 22; }

inline Context& ctx() { return *detail::current; }
// Whether this process has a machine (code tested on its own may run without).
inline bool has_ctx() { return detail::current != nullptr; }

}  // namespace pc
