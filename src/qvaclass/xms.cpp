#include "qvaclass/xms.h"

#include <cstring>

#include "pc/farheap.h"
#include "pc/memory.h"
#include "pc/runtime.h"
#include "qvaclass/fatal.h"

namespace {

constexpr int kMultiplex = 0x2F;
constexpr uint32_t kKb = 1024;

uint32_t far_address(const void* p) {
  return (static_cast<uint32_t>(pc::FP_SEG(p)) << 16) | pc::FP_OFF(p);
}

// The driver reads the move block from conventional memory.
movestruct* conventional_block() {
  static auto* block = static_cast<movestruct*>(pc::farmalloc(sizeof(movestruct)));
  if (!block) qva::fatal("Out of Memory!!!");
  return block;
}

}  // namespace

int16_t XMSLIBRARY::xms_install() {
  pc::REGS r{};
  r.x.ax = 0x4300;
  pc::int86(kMultiplex, &r, &r);
  if (r.h.al != 0x80) return 0;
  pc::SREGS s{};
  r.x.ax = 0x4310;
  pc::int86x(kMultiplex, &r, &r, &s);
  driver = pc::far_isr(s.es, r.x.bx);
  return 1;
}

pc::REGS XMSLIBRARY::Call(uint8_t fn, uint16_t dx) {
  pc::REGS r{};
  pc::SREGS s{};
  r.h.ah = fn;
  r.x.dx = dx;
  pc::far_call(driver, r, s);
  return r;
}

void XMSLIBRARY::xms_version(uint16_t& version, uint16_t& revision) {
  const pc::REGS r = Call(0x00);
  version = r.x.ax;
  revision = r.x.bx;
}

void XMSLIBRARY::xms_size(uint16_t& largest, uint16_t& total) {
  const pc::REGS r = Call(0x08);
  largest = r.x.ax;
  total = r.x.dx;
}

uint16_t XMSLIBRARY::xms_alloc(uint16_t kb) { return Call(0x09, kb).x.dx; }
uint16_t XMSLIBRARY::xms_free(uint16_t handle) { return Call(0x0A, handle).h.al; }
uint16_t XMSLIBRARY::xms_lock(uint16_t handle) { return Call(0x0C, handle).x.bx; }
uint16_t XMSLIBRARY::xms_unlock(uint16_t handle) { return Call(0x0D, handle).x.ax; }

uint16_t XMSLIBRARY::xms_Move(const movestruct* m) {
  movestruct* block = conventional_block();
  std::memcpy(block, m, sizeof *block);
  pc::REGS r{};
  pc::SREGS s{};
  r.h.ah = 0x0B;
  s.ds = pc::FP_SEG(block);
  r.x.si = pc::FP_OFF(block);
  pc::far_call(driver, r, s);
  return r.x.ax;
}

void XMSLIBRARY::Transfer() {
  if (xms_Move(&move) == 0) pc::perror("XMS is not MOVED!!!\n");
}

void XMSLIBRARY::main2xms(uint16_t handle, const uint8_t* src, uint32_t offset, uint16_t kb) {
  xms_lock(handle);
  move = movestruct{kb * kKb, 0, far_address(src), handle, offset};
  Transfer();
  xms_unlock(handle);
}

void XMSLIBRARY::xms2main(uint16_t handle, uint8_t* dst, uint32_t offset, uint16_t kb) {
  move = movestruct{kb * kKb, handle, offset, 0, far_address(dst)};
  Transfer();
}
