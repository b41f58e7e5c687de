// Extended memory through the XMS driver's entry point. No program of the
// game uses it.
#pragma once
#include <cstdint>

#include "pc/cpu.h"
#include "qvaclass/library_base.h"

// The driver's move parameter block. Handle 0 is conventional memory, whose
// offset field then holds a segment:offset address (offset in the low word).
#pragma pack(push, 1)
struct movestruct {
  uint32_t length;
  uint16_t sourceHandle;
  uint32_t sourceOffset;
  uint16_t destHandle;
  uint32_t destOffset;
};
#pragma pack(pop)
static_assert(sizeof(movestruct) == 16);

class XMSLIBRARY : public MEMORYLIBRARYBASE {
 public:
  movestruct move{};
  pc::far_isr driver;

  // Finds the driver through interrupt 2Fh; 1 when there is one.
  int16_t xms_install();
  void xms_version(uint16_t& version, uint16_t& revision);
  void xms_size(uint16_t& largest, uint16_t& total);  // in KB
  uint16_t xms_alloc(uint16_t kb);                    // the driver's handle, unchecked
  uint16_t xms_free(uint16_t handle);
  uint16_t xms_lock(uint16_t handle);  // low word of the block's linear address
  uint16_t xms_unlock(uint16_t handle);
  uint16_t xms_Move(const movestruct* m);
  void main2xms(uint16_t handle, const uint8_t* src, uint32_t offset, uint16_t kb);
  void xms2main(uint16_t handle, uint8_t* dst, uint32_t offset, uint16_t kb);

 private:
  pc::REGS Call(uint8_t fn, uint16_t dx = 0);
  void Transfer();
};
