// Expanded memory through the manager's interrupt 67h. Every call treats AH = 0
// afterwards as success; most failures leave the manager's status in error.
#pragma once
#include <cstdint>

#include "pc/regs.h"
#include "qvaclass/library_base.h"

class EMSLIBRARY : public MEMORYLIBRARYBASE {
 public:
  pc::REGS regsIn{};
  pc::REGS regsOut{};
  int16_t error = 0;

  // Without a manager the program ends at once with code 0, silently.
  EMSLIBRARY();

  int16_t Installed();
  int16_t GetVersion(int16_t* v);
  int16_t Error() const { return error; }
  // The page counts record no failure.
  uint16_t GetFreePages();
  uint16_t GetTotalPages();
  uint16_t GetSegment();
  uint16_t AllocPages(uint16_t n);
  int16_t FreeHandle(uint16_t handle);
  int16_t MapPages(uint16_t handle, uint16_t physical, uint16_t logical);

 private:
  // Calls function fn; true when the manager answers AH = 0, else records AH
  // in error when record is set.
  bool Call(uint8_t fn, bool record = true);
};

// The stage programs' play buffer: four pages mapped onto the four physical
// pages of the frame, as one 64000-byte block at the frame's offset 0. Null
// when the manager refuses any step, so that the drawing object's Init
// reports it instead of drawing into an unmapped frame.
uint8_t* MapBackBuffer(EMSLIBRARY& emm, int16_t* handle);
