// The extended-memory (XMS) driver: found through int 2Fh (AX=4300h answers
// AL=80h, AX=4310h gives its entry point in ES:BX) and called there with AH =
// function. A fixed store of extended memory handed out in kilobytes.
#pragma once
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "pc/firstfit.h"
#include "pc/regs.h"

namespace pc {

inline constexpr uint8_t kXmsMultiplexId = 0x43;
inline constexpr uint16_t kXmsSegment = 0xD100;
inline constexpr uint16_t kXmsEntry = 0x0000;
inline constexpr uint32_t kXmsKb = 1024;
// Extended memory starts above the high memory area.
inline constexpr uint32_t kXmsLinear = 0x110000;
inline constexpr int kXmsHandles = 32;

// Error codes in BL when AX = 0.
inline constexpr uint8_t kXmsNotImplemented = 0x80;
inline constexpr uint8_t kXmsNoMemory = 0xA0;
inline constexpr uint8_t kXmsNoHandles = 0xA1;
inline constexpr uint8_t kXmsInvalidHandle = 0xA2;
inline constexpr uint8_t kXmsInvalidSourceHandle = 0xA3;
inline constexpr uint8_t kXmsInvalidSourceOffset = 0xA4;
inline constexpr uint8_t kXmsInvalidDestHandle = 0xA5;
inline constexpr uint8_t kXmsInvalidDestOffset = 0xA6;
inline constexpr uint8_t kXmsInvalidLength = 0xA7;
inline constexpr uint8_t kXmsNotLocked = 0xAA;
inline constexpr uint8_t kXmsLocked = 0xAB;
inline constexpr uint8_t kXmsLockOverflow = 0xAC;

class Xms {
 public:
  // Places the entry point and claims its number on the multiplex interrupt.
  void init();

 private:
  struct Block {
    bool used = false;
    uint32_t first_kb = 0;
    uint32_t kb = 0;
    uint8_t locks = 0;
  };

  static void multiplex(REGS& r, SREGS& s);
  static void entry(REGS& r, SREGS& s);
  void call(REGS& r, SREGS& s);
  uint8_t allocate(uint16_t kb, uint16_t* handle);
  uint8_t release(uint16_t handle);
  uint8_t move(uint32_t structure);
  uint8_t lock(uint16_t handle, uint32_t* address);
  uint8_t unlock(uint16_t handle);
  Block* block(uint16_t handle);
  uint8_t* place(uint16_t handle, uint32_t offset, uint32_t length, uint8_t bad_handle,
                 uint8_t bad_offset, uint8_t* error);

  struct Free {
    void operator()(uint8_t* p) const { std::free(p); }
  };
  // Zeroed by calloc, so pages no program touches are never made.
  std::unique_ptr<uint8_t[], Free> store_;
  FirstFit space_{0, kXmsKb};
  std::array<Block, kXmsHandles> blocks_{};  // handle = index + 1
};

}  // namespace pc
