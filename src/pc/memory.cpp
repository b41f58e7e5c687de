#include "pc/memory.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pc/context.h"
#include "pc/machine.h"

namespace pc {

void Memory::init(int machine_fd, size_t vram_offset, size_t text_offset) {
  void* p = mmap(nullptr, kMemorySize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) {
    perror("vorlask: address space");
    exit(70);
  }
  base_ = static_cast<uint8_t*>(p);
  map(kVideoLinear, machine_fd, vram_offset, 0x10000);
  map(kTextLinear, machine_fd, text_offset, 0x8000);
}

void Memory::release() {
  if (base_) munmap(base_, kMemorySize);
  base_ = nullptr;
}

void Memory::map(uint32_t linear, int fd, size_t offset, size_t len) {
  void* want = base_ + linear;
  void* got = fd >= 0 ? mmap(want, len, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED, fd,
                             static_cast<off_t>(offset))
                      : mmap(want, len, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
  if (got != want) {
    perror("vorlask: mapping memory");
    exit(70);
  }
}

uint8_t* memory_base() { return ctx().memory.base(); }

uint32_t linear(const void* p) {
  const uint8_t* b = memory_base();
  const uint8_t* q = static_cast<const uint8_t*>(p);
  if (q < b || q >= b + kMemorySize) {
    fprintf(stderr, "vorlask: a far address outside the address space was taken\n");
    abort();
  }
  return static_cast<uint32_t>(q - b);
}

uint16_t FP_SEG(const void* p) { return static_cast<uint16_t>(linear(p) >> 4); }
uint16_t FP_OFF(const void* p) { return static_cast<uint16_t>(linear(p) & 0xF); }

uint16_t peek16(uint32_t a) {
  const uint8_t* b = memory_base() + a;
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

void poke16(uint32_t a, uint16_t v) {
  uint8_t* b = memory_base() + a;
  b[0] = static_cast<uint8_t>(v);
  b[1] = static_cast<uint8_t>(v >> 8);
}

uint32_t peek32(uint32_t a) { return peek16(a) | (static_cast<uint32_t>(peek16(a + 2)) << 16); }

void poke32(uint32_t a, uint32_t v) {
  poke16(a, static_cast<uint16_t>(v));
  poke16(a + 2, static_cast<uint16_t>(v >> 16));
}

}  // namespace pc
