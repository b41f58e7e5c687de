// The expanded-memory manager behind int 67h: a store of 16 KB logical pages in
// a memory file, of which the four physical pages of the page frame at E000:0000
// show the ones mapped there (true aliases: the frame is the store).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "pc/machine.h"
#include "pc/regs.h"

namespace pc {

// The manager's own segment: its device name at 000Ah, its int 67h routine.
inline constexpr uint16_t kEmsSegment = 0xD000;
inline constexpr uint16_t kEmsNameOffset = 0x000A;
inline constexpr uint16_t kEmsEntry = 0x0020;
inline constexpr char kEmsName[] = "EMMXXXX0";  // 8 bytes, no terminator in memory

inline constexpr uint16_t kPageFrameSegment = 0xE000;
inline constexpr uint32_t kEmsPageSize = 0x4000;
inline constexpr int kPhysicalPages = 4;
inline constexpr int32_t kMaxEmsPages = 2048;
inline constexpr int kEmsHandles = 255;  // handle 0 is the system's and never handed out

// Status bytes in AH.
inline constexpr uint8_t kEmsOk = 0x00;
inline constexpr uint8_t kEmsInvalidHandle = 0x83;
inline constexpr uint8_t kEmsUndefinedFunction = 0x84;
inline constexpr uint8_t kEmsNoHandles = 0x85;
inline constexpr uint8_t kEmsMoreThanTotal = 0x87;
inline constexpr uint8_t kEmsMoreThanFree = 0x88;
inline constexpr uint8_t kEmsZeroPages = 0x89;
inline constexpr uint8_t kEmsLogicalPageRange = 0x8A;
inline constexpr uint8_t kEmsIllegalPhysicalPage = 0x8B;

class Ems {
 public:
  Ems() = default;
  Ems(const Ems&) = delete;
  Ems& operator=(const Ems&) = delete;
  ~Ems();

  // Installs the manager as the settings ask; without one int 67h stays at the
  // BIOS's stub.
  void init(const Settings& settings);

 private:
  static void int67(REGS& r, SREGS& s);
  uint8_t allocate(uint16_t count, uint16_t* handle);
  uint8_t map(uint8_t physical, uint16_t logical, uint16_t handle);
  uint8_t release(uint16_t handle);
  uint16_t free_pages() const;
  bool valid(uint16_t handle) const;
  void show(int physical, std::optional<uint32_t> store_page);

  int fd_ = -1;
  uint32_t total_ = 0;
  std::vector<bool> page_used_;  // per store page
  // The store pages of each handle, in logical page order; nothing = handle free.
  std::vector<std::optional<std::vector<uint32_t>>> handles_;
  std::array<std::optional<uint32_t>, kPhysicalPages> frame_{};  // store page shown
};

}  // namespace pc
