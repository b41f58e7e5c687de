#include "pc/cdrom.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "pc/capture.h"
#include "pc/context.h"
#include "pc/machine.h"
#include "pc/memory.h"

namespace pc {

namespace {

constexpr uint8_t kUnknownUnit = 1, kNotReady = 2, kUnknownCommand = 3, kSectorNotFound = 8;
constexpr uint8_t kIoctlInput = 0x03, kPlayAudio = 0x84, kStopAudio = 0x85;
constexpr uint8_t kDiskInfo = 10, kTrackInfo = 11, kAudioStatus = 15;
constexpr uint8_t kDataTrack = 0x40;
constexpr char kDeviceName[] = "VORCD001";
constexpr uint32_t kRequestSize = 26;
constexpr uint32_t kControlBlockSize = 11;

bool inside(uint32_t linear, uint32_t size) { return linear + size <= kMemorySize; }
uint8_t* at(uint32_t linear) { return memory_base() + linear; }

uint64_t sectors_to_clocks(uint64_t sectors) { return sectors * kPitHz / kSectorsPerSecond; }

}  // namespace

void CdRom::init(Machine* m) {
  m_ = m;
  present_ = m->settings.cd_dir[0] != 0;
  if (!present_) return;
  std::string error;
  readable_ = read_disc(m->settings.cd_dir, &disc_, &error);
  place_header();
  Cpu& cpu = ctx().cpu;
  cpu.place(kCdDriverSegment, kCdStrategy, strategy);
  cpu.place(kCdDriverSegment, kCdInterrupt, interrupt);
  ctx().multiplex.claim(kCdMultiplexId, multiplex);
}

void CdRom::place_header() {
  const uint32_t h = static_cast<uint32_t>(kCdDriverSegment) << 4;
  poke32(h, 0xFFFFFFFF);  // the last driver of the chain
  poke16(h + 4, 0xC800);  // character device with IOCTL, open and close
  poke16(h + 6, kCdStrategy);
  poke16(h + 8, kCdInterrupt);
  memcpy(at(h + 10), kDeviceName, 8);
  poke16(h + 18, 0);
  at(h)[20] = kCdFirstDrive + 1;
  at(h)[21] = 1;  // units
}

void CdRom::multiplex(REGS& r, SREGS& s) {
  if (r.h.al == 0x00) {
    r.x.bx = 1;
    r.x.cx = kCdFirstDrive;
  } else if (r.h.al == 0x01) {
    const uint32_t list = (static_cast<uint32_t>(s.es) << 4) + r.x.bx;
    if (!inside(list, 5)) return;
    at(list)[0] = 0;  // subunit
    poke16(list + 1, 0x0000);
    poke16(list + 3, kCdDriverSegment);
  }
}

void CdRom::strategy(REGS& r, SREGS& s) {
  ctx().cdrom.request_ = (static_cast<uint32_t>(s.es) << 4) + r.x.bx;
}

void CdRom::interrupt(REGS&, SREGS&) {
  CdRom& cd = ctx().cdrom;
  if (!inside(cd.request_, kRequestSize)) return;
  poke16(cd.request_ + 3, cd.serve(cd.request_));
}

void CdRom::refresh(uint64_t now) {
  CdState& c = m_->cd;
  if (c.status == kCdPlaying && now >= c.began + sectors_to_clocks(c.length)) c.status = kCdIdle;
}

uint16_t CdRom::serve(uint32_t request) {
  const uint64_t now = ctx().timebase.now();
  uint16_t status;
  if (at(request)[1] != 0) {
    status = kCdError | kUnknownUnit;
  } else if (!readable_) {
    status = kCdError | kNotReady;
  } else {
    switch (at(request)[2]) {
      case kPlayAudio:
        status = play(request, now);
        break;
      case kStopAudio:
        status = stop(now);
        break;
      case kIoctlInput:
        status = ioctl_input(request, now);
        break;
      default:
        status = kCdError | kUnknownCommand;
        break;
    }
  }
  refresh(now);
  if (m_->cd.status == kCdPlaying) status |= kCdBusy;
  return status | kCdDone;
}

void CdRom::command(uint8_t op, uint32_t start, uint32_t length, uint64_t now) {
  CdCommand c{};
  c.time = now;
  c.op = op;
  c.start = start;
  c.length = length;
  const auto time = static_cast<unsigned long long>(now);
  if (op == kCdPlay) {
    const DiscTrack* t = disc_.track_at(std::max(start, disc_.tracks.front().start));
    c.track = static_cast<uint8_t>(t->number);
    c.offset = start > t->start ? start - t->start : 0;
    capture_line("cd.log", "%llu play %d %u %u\n", time, t->number, c.offset, length);
  } else {
    capture_line("cd.log", "%llu %s\n", time, op == kCdPause ? "pause" : "stop");
  }
  m_->streams.cd.push(c);
}

uint16_t CdRom::play(uint32_t request, uint64_t now) {
  const uint32_t address = peek32(request + 14);
  const uint32_t start = at(request)[13] == 1 ? red_book_to_sector(address) : address;
  const uint32_t count = peek32(request + 18);
  if (start >= disc_.lead_out) return kCdError | kSectorNotFound;
  if (count == 0) return 0;
  CdState& c = m_->cd;
  c.status = kCdPlaying;
  c.start = start;
  c.length = std::min(count, disc_.lead_out - start);
  c.began = now;
  command(kCdPlay, c.start, c.length, now);
  return 0;
}

uint16_t CdRom::stop(uint64_t now) {
  refresh(now);
  CdState& c = m_->cd;
  if (c.status == kCdPlaying) {
    c.status = kCdPaused;
    command(kCdPause, 0, 0, now);
  } else {
    c.status = kCdIdle;
    command(kCdStop, 0, 0, now);
  }
  return 0;
}

uint16_t CdRom::ioctl_input(uint32_t request, uint64_t now) {
  const uint32_t block = (static_cast<uint32_t>(peek16(request + 16)) << 4) + peek16(request + 14);
  if (!inside(block, kControlBlockSize)) return kCdError | kSectorNotFound;
  uint8_t* b = at(block);
  switch (b[0]) {
    case kDiskInfo:
      b[1] = static_cast<uint8_t>(disc_.tracks.front().number);
      b[2] = static_cast<uint8_t>(disc_.tracks.back().number);
      poke32(block + 3, sector_to_red_book(disc_.lead_out));
      return 0;
    case kTrackInfo: {
      const DiscTrack* t = disc_.track(b[1]);
      if (!t) return kCdError | kSectorNotFound;
      poke32(block + 2, sector_to_red_book(t->start));
      b[6] = t->audio ? 0x00 : kDataTrack;
      return 0;
    }
    case kAudioStatus: {
      refresh(now);
      const CdState& c = m_->cd;
      poke16(block + 1, c.status == kCdPaused ? 1 : 0);
      poke32(block + 3, sector_to_red_book(c.start));
      poke32(block + 7, sector_to_red_book(c.start + c.length));
      return 0;
    }
    default:
      return kCdError | kUnknownCommand;
  }
}

}  // namespace pc
