// The real-mode address space: 1 MB plus the 64 KB reachable above it from
// segment FFFFh. Video and text memory are the machine's own pages, mapped in;
// the expanded-memory page frame is mapped onto the manager's store.
#pragma once
#include <cstddef>
#include <cstdint>

namespace pc {

inline constexpr uint32_t kMemorySize = 0x110000;
inline constexpr uint32_t kVideoLinear = 0xA0000;
inline constexpr uint32_t kTextLinear = 0xB8000;
inline constexpr uint32_t kConventionalEnd = 0xA0000;

class Memory {
 public:
  void init(int machine_fd, size_t vram_offset, size_t text_offset);
  void release();
  uint8_t* base() const { return base_; }
  // Maps len bytes of fd at offset onto the linear range (page-aligned); fd < 0
  // maps fresh zeroed memory instead.
  void map(uint32_t linear, int fd, size_t offset, size_t len);

 private:
  uint8_t* base_ = nullptr;
};

uint8_t* memory_base();

inline uint8_t* MK_FP(uint16_t seg, uint16_t off) {
  return memory_base() + (static_cast<uint32_t>(seg) << 4) + off;
}
// The linear (physical) address of a pointer into the address space.
uint32_t linear(const void* p);
// Segment and offset of a pointer, normalised to an offset below 16.
uint16_t FP_SEG(const void* p);
uint16_t FP_OFF(const void* p);

// Little-endian words of the address space (the BIOS data area, vector table).
uint16_t peek16(uint32_t linear);
void poke16(uint32_t linear, uint16_t value);
uint32_t peek32(uint32_t linear);
void poke32(uint32_t linear, uint32_t value);

}  // namespace pc
