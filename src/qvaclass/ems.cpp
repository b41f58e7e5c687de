#include "qvaclass/ems.h"

#include "pc/cpu.h"
#include "pc/memory.h"
#include "qvaclass/fatal.h"

namespace {
constexpr int kEmmVector = 0x67;
constexpr uint16_t kFramePages = 4;
}  // namespace

EMSLIBRARY::EMSLIBRARY() {
  if (!Installed()) qva::end_program(0);
  error = 0;
}

bool EMSLIBRARY::Call(uint8_t fn, bool record) {
  regsIn.h.ah = fn;
  pc::int86(kEmmVector, &regsIn, &regsOut);
  if (regsOut.h.ah == 0) return true;
  if (record) error = regsOut.h.ah;
  return false;
}

int16_t EMSLIBRARY::Installed() { return Call(0x40) ? 1 : 0; }

int16_t EMSLIBRARY::GetVersion(int16_t* v) {
  *v = 0;
  return 1;
}

uint16_t EMSLIBRARY::GetFreePages() { return Call(0x42, false) ? regsOut.x.bx : 0; }

uint16_t EMSLIBRARY::GetTotalPages() { return Call(0x42, false) ? regsOut.x.dx : 0; }

uint16_t EMSLIBRARY::GetSegment() { return Call(0x41) ? regsOut.x.bx : 0; }

uint16_t EMSLIBRARY::AllocPages(uint16_t n) {
  regsIn.x.bx = n;
  return Call(0x43) ? regsOut.x.dx : 0;
}

int16_t EMSLIBRARY::FreeHandle(uint16_t handle) {
  regsIn.x.dx = handle;
  return Call(0x45) ? 1 : 0;
}

int16_t EMSLIBRARY::MapPages(uint16_t handle, uint16_t physical, uint16_t logical) {
  regsIn.h.al = static_cast<uint8_t>(physical);
  regsIn.x.bx = logical;
  regsIn.x.dx = handle;
  return Call(0x44) ? 1 : 0;
}

uint8_t* MapBackBuffer(EMSLIBRARY& emm, int16_t* handle) {
  *handle = static_cast<int16_t>(emm.AllocPages(kFramePages));
  bool mapped = *handle != 0;
  for (uint16_t k = 0; k < kFramePages && mapped; ++k)
    mapped = emm.MapPages(static_cast<uint16_t>(*handle), k, k) != 0;
  if (!mapped) return nullptr;
  const uint16_t frame = emm.GetSegment();
  if (frame == 0) return nullptr;
  return pc::MK_FP(frame, 0);
}
