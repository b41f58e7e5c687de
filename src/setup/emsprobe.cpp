/*
 * Checks expanded memory in three steps, each relying on the one before: the driver's name in
 * memory, the manager's status, then its free pages. Probe stops at the first step that fails and
 * prints its message.
 */
#include "setup/emsprobe.h"

#include <cstdio>
#include <cstring>

#include "pc/cpu.h"
#include "pc/memory.h"

namespace emsprobe {

namespace {

// The position of a text is its status less 80h, so the order must not change.
const char* const kStatusTexts[] = {
    "Internal error in Expanded Memory Manager software.",
    "Expanded Memory Hardware malfunction.",
    "Expanded Memory Manager busy.",
    "Invalid handle.",
    "Invalid function requested.",
    "No more handles available.",
    "Error when saving or restoring mapping context",
    "Application requested more logical pages than are logically available.",
    "Zero pages requested; cannot be allocated.",
    "Logical page mapping request outside range of logical pages assigned to handle.",
    "Illegal physical page request.",
    "Page-mapping, hardware-state save area full.",
    "Save of mapping context failed; save area already contains context associated with specified handle.",
    "Restore of mapping context failed; save area contains no context for specified handle.",
    "Subfunction parameter not defined.",
};
constexpr uint8_t kFirstStatus = 0x80;
constexpr size_t kStatusCount = sizeof kStatusTexts / sizeof kStatusTexts[0];

pc::REGS ems_call(uint8_t function) {
  pc::REGS r{};
  r.h.ah = function;
  pc::int86(0x67, &r, &r);
  return r;
}

}  // namespace

// DOS function 35h returns the vector in ES:BX. Only the segment is used, because a device
// driver's header starts at offset 0 and keeps its name at 0Ah.
bool EmsDriverMissing() {
  pc::REGS r{};
  pc::SREGS s{};
  r.h.ah = 0x35;
  r.h.al = 0x67;
  pc::int86x(0x21, &r, &r, &s);
  return memcmp(pc::MK_FP(s.es, 0x000A), "EMMXXXX0", 8) != 0;
}

uint8_t EmsStatus() { return ems_call(0x40).h.ah; }

std::string EmsStatusText(uint8_t status) {
  // Status 84h gives index 4, "Invalid function requested."; 8Fh and above fall through to the
  // unknown text.
  if (status >= kFirstStatus && status - kFirstStatus < static_cast<int>(kStatusCount))
    return kStatusTexts[status - kFirstStatus];
  char unknown[64];
  snprintf(unknown, sizeof unknown, "Unknown Expanded Memory Manager status %02Xh.", status);
  return unknown;
}

uint16_t EmsFreePages() {
  const pc::REGS r = ems_call(0x42);
  return r.h.ah == 0 ? r.x.bx : 0;
}

int Probe() {
  // This comes first because int 67h may lead nowhere useful when no manager has set it.
  if (EmsDriverMissing()) {
    printf("EMS is not available.");
    return 1;
  }
  if (const uint8_t status = EmsStatus()) {
    printf("%s", EmsStatusText(status).c_str());
    return 1;
  }
  if (EmsFreePages() < kPagesNeeded) {
    printf("EMS Memory is not enough.");
    return 1;
  }
  return 0;
}

}  // namespace emsprobe
