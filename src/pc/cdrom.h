// The CD-ROM drive: the CD-ROM extensions on int 2Fh (AH = 15h; AL = 00h gives
// the drive count in BX and the first drive letter in CX, AL = 01h writes the
// device list at ES:BX) and the drive's device driver, whose header lies at
// kCdDriverSegment:0000. Its strategy entry takes the request packet at ES:BX,
// its interrupt entry carries the request out.
//
// Requests: PLAY AUDIO (84h, HSG or Red Book start, sector count), STOP AUDIO
// (85h: pauses a play, stops a paused one), IOCTL INPUT (03h) with control block
// codes 10 (audio disk information), 11 (audio track information) and 15 (audio
// status). The answer's status word has the done bit, the busy bit while audio
// plays, or the error bit with a code: 1 unknown unit, 2 drive not ready (the
// disc folder has no readable description), 3 unknown command, 8 sector not found.
//
// The disc is the folder of the machine's settings (see disc.h); without one
// there is no drive and nobody answers AH = 15h. Audio plays on the time base and
// its state lives in the machine, so a track goes on playing into the next
// program; the commands go to the machine's CD stream (and to --capture).
#pragma once
#include <cstdint>

#include "pc/disc.h"
#include "pc/regs.h"

namespace pc {

struct Machine;

inline constexpr uint8_t kCdMultiplexId = 0x15;
inline constexpr uint16_t kCdDriverSegment = 0xD200;
inline constexpr uint16_t kCdStrategy = 0x0020;
inline constexpr uint16_t kCdInterrupt = 0x0030;
inline constexpr uint16_t kCdFirstDrive = 3;  // D:

// Request status bits.
inline constexpr uint16_t kCdError = 0x8000;
inline constexpr uint16_t kCdBusy = 0x0200;
inline constexpr uint16_t kCdDone = 0x0100;

class CdRom {
 public:
  void init(Machine* m);
  bool present() const { return present_; }
  const Disc& disc() const { return disc_; }

 private:
  static void multiplex(REGS& r, SREGS& s);
  static void strategy(REGS& r, SREGS& s);
  static void interrupt(REGS& r, SREGS& s);
  void place_header();
  uint16_t serve(uint32_t request);
  uint16_t play(uint32_t request, uint64_t now);
  uint16_t stop(uint64_t now);
  uint16_t ioctl_input(uint32_t request, uint64_t now);
  void refresh(uint64_t now);
  void command(uint8_t op, uint32_t start, uint32_t length, uint64_t now);

  Machine* m_ = nullptr;
  bool present_ = false;
  bool readable_ = false;
  Disc disc_;
  uint32_t request_ = 0;
};

}  // namespace pc
