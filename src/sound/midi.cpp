#include "sound/midi.h"

#include <algorithm>

#include "pc/cpu.h"
#include "pc/ports.h"
#include "sound/convert.h"

namespace sound {

int16_t ifmidi = 0;
int16_t Numtrack = 0;
int16_t Division = 0;
int32_t tempo = 600000;
int32_t ctick = -1;
const uint8_t* trackp[kMaxTracks] = {};
int32_t t_tick[kMaxTracks] = {};
uint8_t t_prev[kMaxTracks] = {};
FileImage* midinext = nullptr;

namespace {

constexpr uint16_t kData = 0x330, kStatus = 0x331;
constexpr int32_t kStartTempo = 600000;
// Data bytes of the channel messages 8x..Ex.
constexpr int kDataBytes[7] = {2, 2, 2, 2, 1, 1, 2};

// Where each track's data ends (its chunk's end, or the file's when sooner).
const uint8_t* trackend[kMaxTracks] = {};

uint32_t be32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
int16_t be16(const uint8_t* p) { return static_cast<int16_t>((p[0] << 8) | p[1]); }

// The track's next byte; at its end the track ends and false is returned.
bool next_byte(int16_t i, uint8_t* b) {
  if (!trackp[i]) return false;
  if (trackp[i] >= trackend[i]) {
    trackp[i] = nullptr;
    return false;
  }
  *b = *trackp[i]++;
  return true;
}

void send_bytes(int16_t i, uint32_t n) {
  uint8_t b;
  for (uint32_t k = 0; k < n && next_byte(i, &b); ++k) writemidi(b);
}

void meta_event(int16_t i) {
  uint8_t type = 0;
  if (!next_byte(i, &type)) return;
  const uint32_t n = static_cast<uint32_t>(readvarlen(i));
  t_prev[i] = type;
  if (!trackp[i]) return;
  if (type == 0x2F) {
    trackp[i] = nullptr;
  } else if (type == 0x51) {
    uint8_t b[3];
    if (!next_byte(i, &b[0]) || !next_byte(i, &b[1]) || !next_byte(i, &b[2])) return;
    const int32_t t = (b[0] << 16) | (b[1] << 8) | b[2];
    if (t != 0) tempo = t;  // a tempo of 0 would stop time: the old one goes on
  } else {
    const uint32_t left = static_cast<uint32_t>(trackend[i] - trackp[i]);
    if (n >= left) {
      trackp[i] = nullptr;
    } else {
      trackp[i] += n;
    }
  }
}

}  // namespace

int16_t loadMID(const char* name, FileImage** song) { return load_image(name, song); }

void writemidi(uint8_t byte) {
  for (int i = 0; i < 1024; ++i) {
    if (!(pc::inportb(kStatus) & 0x40)) {
      pc::outportb(kData, byte);
      return;
    }
  }
}

uint8_t cmdmidi(uint8_t byte) {
  uint8_t last = 0xFF;
  bool ready = false;
  for (int i = 0; i < 256 && !ready; ++i) {
    last = pc::inportb(kStatus);
    ready = !(last & 0x40);
  }
  if (!ready) return last;
  pc::disable();
  pc::outportb(kStatus, byte);
  for (int i = 0; i < 256; ++i) {
    last = pc::inportb(kStatus);
    if (!(last & 0x80)) {
      last = pc::inportb(kData);
      break;
    }
  }
  pc::enable();
  return last;
}

void initmidi() {
  cmdmidi(0xFF);
  cmdmidi(0x3F);
}

int16_t stopMID() {
  ifmidi = 0;
  for (int ch = 0; ch < 16; ++ch) {
    writemidi(static_cast<uint8_t>(0xB0 | ch));
    writemidi(0x7B);  // all notes off
    writemidi(0x00);
  }
  return 0;
}

int16_t ifMID() { return ifmidi; }

int32_t readvarlen(int16_t track) {
  uint32_t value = 0;
  uint8_t b = 0;
  do {
    if (!next_byte(track, &b)) return 0;
    value = (value << 7) | (b & 0x7F);
  } while (b & 0x80);
  return static_cast<int32_t>(value);
}

int16_t startMID(FileImage* song, FileImage* next) {
  stopMID();
  midinext = next;
  if (!song || song->size < 14) return 1;
  const uint8_t* b = song->bytes();
  Numtrack = be16(b + 10);
  Division = be16(b + 12);
  if (Numtrack > kMaxTracks) return 1;
  uint64_t p = 0;  // the chunk before track i
  for (int16_t i = 0; i < Numtrack; ++i) {
    trackp[i] = nullptr;
    t_prev[i] = 0;
    if (p + 8 <= song->size) p += 8 + be32(b + p + 4);
    if (p + 8 > song->size) continue;  // the track's chunk lies past the file's end
    trackp[i] = b + p + 8;
    trackend[i] = b + std::min<uint64_t>(song->size, p + 8 + be32(b + p + 4));
    t_tick[i] = readvarlen(i);
  }
  ctick = -1;
  tempo = kStartTempo;
  ifmidi = 1;
  return 0;
}

void do_event(int16_t i) {
  uint8_t b = 0;
  if (!next_byte(i, &b)) return;
  uint8_t status = b;
  bool have_data = false;
  if (b < 0x80) {  // running status: b is the first data byte
    status = t_prev[i];
    have_data = true;
  }
  if (status >= 0x80 && status <= 0xEF) {
    writemidi(status);
    int sent = 0;
    if (have_data) {
      writemidi(b);
      sent = 1;
    }
    send_bytes(i, static_cast<uint32_t>(kDataBytes[(status >> 4) - 8] - sent));
    t_prev[i] = status;
  } else if (status == 0xF0 || status == 0xF7) {
    const uint32_t n = static_cast<uint32_t>(readvarlen(i));
    if (status == 0xF0) writemidi(0xF0);
    send_bytes(i, n);
    t_prev[i] = status;
  } else if (status == 0xFF) {
    meta_event(i);
  } else {
    t_prev[i] = status;
  }
}

void playMID() {
  if (!ifmidi) return;
  if (ctick == -1) {
    ctick = 0;
  } else {
    ctick = truncate_to<int32_t>(ctick + kTickSeconds / (tempo / 1000000.0) * Division * 256);
  }
  bool playing = false;
  for (int16_t i = 0; i < Numtrack; ++i) {
    while (trackp[i] && (ctick >> 8) >= t_tick[i]) {
      do_event(i);
      if (trackp[i]) t_tick[i] = static_cast<int32_t>(static_cast<uint32_t>(t_tick[i]) + readvarlen(i));
    }
    playing = playing || trackp[i];
  }
  if (!playing) {
    ifmidi = 0;
    if (midinext) startMID(midinext, midinext);
  }
}

}  // namespace sound
