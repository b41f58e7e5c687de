/*
 * Plays CD audio by sending request blocks to the drive's DOS device driver, which MSCDEX helps to
 * find. install_cdrom must run first, as it allocates the blocks and fills the drive table that
 * each request uses; read_toc must then fill the track table before play_track can work out
 * lengths. Requests go to the first drive and share one buffer, so each must be finished before
 * the next is built. A driver error does not return to the caller: it ends the program through
 * AbortError.
 */
#include "sound/cddrive.h"

#include <cstdio>
#include <cstring>

#include "pc/cpu.h"
#include "pc/farheap.h"
#include "pc/memory.h"
#include "qvaclass/fatal.h"

namespace sound {

int16_t Num_Drives = 0;
DevTblEntry* Dev_Tbl = nullptr;
DiskInfoBlock* DiskInfo = nullptr;
TnoInfoBlock* TnoInfo = nullptr;
int16_t _track = 0;
const char* const ErrorMessage[kErrorCodes] = {
    "Write-protected violation.", "Unknown unit.",  "Drive not ready.", "Unknown command.",
    "CRC error.",                 "Bad request header length.", "Seek error.",
    "Unknown media.",             "Sector not found.", "Printer out of paper.", "Write fault.",
    "Read fault.",                "General failure.", "Unknown Error.", "Unknown Error.",
    "Invalid disk change."};

namespace {

constexpr uint8_t kIoctlInput = 0x03, kPlayAudio = 0x84, kStopAudio = 0x85;
constexpr uint16_t kError = 0x8000, kBusy = 0x0200;
constexpr uint8_t kAudioStatus = 15;
constexpr int kRequestSize = 26;
constexpr int kStatusBlockSize = 11;

// The blocks of conventional memory that the driver is handed.
struct Blocks {
  DevTblEntry drives[kMaxDrives];
  DiskInfoBlock disk;
  TnoInfoBlock tracks[kTnoEntries];
  uint8_t request[kRequestSize];
  uint8_t status[kStatusBlockSize];
};
Blocks* blocks = nullptr;

void put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void put32(uint8_t* p, uint32_t v) {
  put16(p, static_cast<uint16_t>(v));
  put16(p + 2, static_cast<uint16_t>(v >> 16));
}

// Every request starts with its length, subunit and command. Clearing the rest also removes the
// status of the request before, which the driver returns in bytes 3 and 4.
uint8_t* new_request(uint8_t length, uint8_t command) {
  uint8_t* r = blocks->request;
  memset(r, 0, kRequestSize);
  r[0] = length;
  r[1] = Dev_Tbl[0].subunit;
  r[2] = command;
  return r;
}

uint16_t status_of(const uint8_t* request) { return static_cast<uint16_t>(request[3] | (request[4] << 8)); }

[[noreturn]] void fail(const char* which, uint16_t status) {
  printf(" %s on play - status = 0x%0X", which, status);
  AbortError(static_cast<int16_t>(status & 0xFF));
}

}  // namespace

int16_t mscdex_drives() {
  pc::REGS r{};
  r.x.ax = 0x1500;
  // BX is zeroed first, so it still says no drives when MSCDEX is absent and leaves the registers
  // alone.
  r.x.bx = 0;
  pc::int86(0x2F, &r, &r);
  return static_cast<int16_t>(r.x.bx);
}

int16_t install_cdrom() {
  // Once at the program's start: the blocks live until the program ends.
  blocks = static_cast<Blocks*>(pc::farcalloc(1, sizeof(Blocks)));
  if (!blocks) return 0;
  Dev_Tbl = blocks->drives;
  DiskInfo = &blocks->disk;
  TnoInfo = blocks->tracks;
  Num_Drives = mscdex_drives();
  if (Num_Drives == 0) return 0;
  pc::REGS r{};
  pc::SREGS s{};
  r.x.ax = 0x1501;
  s.es = pc::FP_SEG(Dev_Tbl);
  r.x.bx = pc::FP_OFF(Dev_Tbl);
  pc::int86x(0x2F, &r, &r, &s);
  return 1;
}

void send_req(uint8_t* request, const DevTblEntry& drive) {
  // The linear address of the driver's header: the segment times 16 plus the offset.
  const uint32_t header = (static_cast<uint32_t>(drive.header_seg) << 4) + drive.header_off;
  pc::REGS r{};
  pc::SREGS s{};
  s.es = pc::FP_SEG(request);
  r.x.bx = pc::FP_OFF(request);
  // The header holds the strategy entry at offset 6 and the interrupt entry at 8. The first only
  // takes the request's address from ES:BX and the second carries it out, so the order is fixed.
  pc::far_call(pc::far_isr(drive.header_seg, pc::peek16(header + 6)), r, s);
  pc::far_call(pc::far_isr(drive.header_seg, pc::peek16(header + 8)), r, s);
}

int16_t _ioctl(uint8_t* block, uint8_t code, uint16_t length) {
  uint8_t* r = new_request(26, kIoctlInput);
  put16(r + 14, pc::FP_OFF(block));
  put16(r + 16, pc::FP_SEG(block));
  put16(r + 18, length);
  // The driver reads the wanted function from the first byte of the block and fills in the rest.
  block[0] = code;
  send_req(r, Dev_Tbl[0]);
  const uint16_t status = status_of(r);
  if (status & kError) fail("Error2", status);
  return (status & kBusy) ? static_cast<int16_t>(kBusy) : 0;
}

int16_t play(int32_t start, int32_t count, int16_t mode) {
  // A count of 0 sends the stop command, whatever the start.
  uint8_t* r = new_request(22, count != 0 ? kPlayAudio : kStopAudio);
  r[13] = static_cast<uint8_t>(mode);
  put32(r + 14, static_cast<uint32_t>(start));
  put32(r + 18, static_cast<uint32_t>(count));
  send_req(r, Dev_Tbl[0]);
  const uint16_t status = status_of(r);
  if (status & kError) fail("Error1", status);
  return 0;
}

void read_toc() {
  if (_ioctl(reinterpret_cast<uint8_t*>(DiskInfo), 10, sizeof(DiskInfoBlock)) != 0)
    printf("        Failed to read TOC\n");
  // Limits the last track so that the entry after it still fits in the table.
  const int highest = DiskInfo->highest < kTnoEntries - 1 ? DiskInfo->highest : kTnoEntries - 2;
  // The lead-out stands in as the start of a track after the last, which gives play_track the last
  // track's length.
  TnoInfo[highest + 1].start = DiskInfo->lead_out;
  for (int t = DiskInfo->lowest; t <= highest; ++t) {
    // Set before the call, because the driver takes the track number from the block.
    TnoInfo[t].track = static_cast<uint8_t>(t);
    _ioctl(reinterpret_cast<uint8_t*>(&TnoInfo[t]), 11, sizeof(TnoInfoBlock));
  }
}

// Packed minute, second and frame become frames at 75 a second: 020304h gives 9000 + 225 + 4 =
// 9229. The usual 150-frame offset is not taken off; it cancels out when play_track subtracts two
// results.
int32_t red2hsg(uint32_t red_book) {
  const int32_t minute = (red_book >> 16) & 0xFF, second = (red_book >> 8) & 0xFF, frame = red_book & 0xFF;
  return minute * 4500 + second * 75 + frame;
}

void play_track(int16_t n) {
  if (n == 0) {
    play(static_cast<int32_t>(TnoInfo[0].start), 0, 1);
    return;
  }
  const int32_t count = red2hsg(TnoInfo[n + 1].start) - red2hsg(TnoInfo[n].start);
  // Stops what is playing before the new play request is sent. Starts stay in minute, second and
  // frame form, which mode 1 announces; only the count is in frames.
  play(static_cast<int32_t>(TnoInfo[n].start), 0, 1);
  play(static_cast<int32_t>(TnoInfo[n].start), count, 1);
}

int16_t cd_busy() {
  uint8_t* b = blocks->status;
  const int16_t busy = _ioctl(b, kAudioStatus, kStatusBlockSize);
  // Bit 0 of the audio status marks a paused disc, which so counts as busy too.
  return (busy != 0 || (b[1] & 1)) ? 1 : 0;
}

// The exit code keeps clear of the stages' own answers (0 quit, 1 cleared, 2 game
// over), which a bare driver code would be taken for.
void AbortError(int16_t code) {
  const bool known = code >= 0 && code < kErrorCodes;
  printf("%s\n", known ? ErrorMessage[code] : "Unknown Error.");
  // Codes outside the table share one exit code, just past those of the known errors.
  qva::end_program(kCdErrorExit + (known ? code : kErrorCodes));
}

}  // namespace sound
