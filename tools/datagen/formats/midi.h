// Standard MIDI files (the MIDI songs, ".mdz" and ".cvz"): a header chunk and
// one track chunk per track. Events are written as given, so a track ends with
// its end-of-track event only when the caller puts one there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"

namespace formats {

struct MidiEvent {
  uint32_t delta;              // ticks since the event before
  std::vector<uint8_t> bytes;  // the event as it is stored (status may be left out)
};
using MidiTrack = std::vector<MidiEvent>;

inline void put_varlen(std::string& out, uint32_t v) {
  uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = static_cast<uint8_t>(v & 0x7F);
    v >>= 7;
  } while (v);
  while (n-- > 0) put_u8(out, static_cast<uint8_t>(groups[n] | (n ? 0x80 : 0)));
}

inline MidiEvent midi_end_of_track(uint32_t delta = 0) { return {delta, {0xFF, 0x2F, 0x00}}; }
inline MidiEvent midi_tempo(uint32_t delta, uint32_t us_per_quarter) {
  return {delta, {0xFF, 0x51, 0x03, static_cast<uint8_t>(us_per_quarter >> 16),
                  static_cast<uint8_t>(us_per_quarter >> 8), static_cast<uint8_t>(us_per_quarter)}};
}

inline std::string midi_track_data(const MidiTrack& track) {
  std::string data;
  for (const MidiEvent& e : track) {
    put_varlen(data, e.delta);
    data.append(e.bytes.begin(), e.bytes.end());
  }
  return data;
}

inline std::string midi_file(uint16_t division, const std::vector<MidiTrack>& tracks,
                             uint16_t format = 1) {
  std::string out = "MThd";
  put_be32(out, 6);
  put_be16(out, format);
  put_be16(out, static_cast<uint16_t>(tracks.size()));
  put_be16(out, division);
  for (const MidiTrack& t : tracks) {
    const std::string data = midi_track_data(t);
    out += "MTrk";
    put_be32(out, static_cast<uint32_t>(data.size()));
    out += data;
  }
  return out;
}

}  // namespace formats
