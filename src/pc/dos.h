// DOS's own services (int 21h): interrupt vectors, the version, the date and the
// time of day. Files and programs are the run-time library's calls (dosfile.h,
// exec.h).
#pragma once
#include <cstdint>

#include "pc/regs.h"

namespace pc {

// Where the DOS kernel's code sits.
inline constexpr uint16_t kDosSegment = 0x0070;

// Places the service and points vector 21h at it.
void dos_init();
void dos_int21(REGS& r, SREGS& s);

}  // namespace pc
