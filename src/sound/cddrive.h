// CD audio through the CD-ROM extensions: the drive found on int 2Fh, its table
// of contents read, and audio tracks started and stopped by device requests sent
// straight to the driver's strategy and interrupt entries. The programs keep a
// track playing by restarting it whenever the drive has gone idle.
#pragma once
#include <cstdint>

namespace sound {

#pragma pack(push, 1)
// One drive of the device list: subunit, and the far address of the driver's header.
struct DevTblEntry {
  uint8_t subunit;
  uint16_t header_off;
  uint16_t header_seg;
};
// IOCTL code 10: the audio disk information.
struct DiskInfoBlock {
  uint8_t code;
  uint8_t lowest;
  uint8_t highest;
  uint32_t lead_out;  // Red Book
};
// IOCTL code 11: one track's information.
struct TnoInfoBlock {
  uint8_t code;
  uint8_t track;
  uint32_t start;  // Red Book
  uint8_t control;
};
#pragma pack(pop)

inline constexpr int kMaxDrives = 26;
// Indexed by track number 0..99, with room for the lead-out after track 99.
inline constexpr int kTnoEntries = 101;

// The blocks the driver reads and writes lie in conventional memory, set up by
// install_cdrom (null before).
extern int16_t Num_Drives;
extern DevTblEntry* Dev_Tbl;
extern DiskInfoBlock* DiskInfo;
extern TnoInfoBlock* TnoInfo;
extern int16_t _track;  // the track the program keeps playing
// The driver's error codes with a text; AbortError ends a program with
// kCdErrorExit + the code, or kCdErrorExit + kErrorCodes for any other code.
inline constexpr int kErrorCodes = 16;
inline constexpr int kCdErrorExit = 100;
extern const char* const ErrorMessage[kErrorCodes];

// 1 when a CD-ROM drive is present, 0 when none is. Called once, at the start.
int16_t install_cdrom();
int16_t mscdex_drives();
void read_toc();
// 0 stops; n plays track n to the start of track n + 1 (the last to the lead-out).
void play_track(int16_t n);
// 1 while audio plays or is paused.
int16_t cd_busy();
int16_t play(int32_t start, int32_t count, int16_t mode);
// 0 done, 200h when the drive is busy.
int16_t _ioctl(uint8_t* block, uint8_t code, uint16_t length);
void send_req(uint8_t* request, const DevTblEntry& drive);
int32_t red2hsg(uint32_t red_book);
// Writes the error's text (codes outside the table: "Unknown Error.") and a line
// break, puts back every hook of the program, and ends it with exit code 100 +
// the code (116 for a code outside the table).
[[noreturn]] void AbortError(int16_t code);

}  // namespace sound
