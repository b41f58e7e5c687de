// FM songs in the ROL layout (".rlz"), little-endian: the header with ticks per
// beat (offset 44), the mode (53: 0 percussive with 11 voices, 1 melodic with 9)
// and the base tempo (197, beats a minute); the tempo events; then one block per
// voice: its last tick and notes (note 0 a rest; 60 middle C), then instrument,
// volume (0..1) and pitch (0..2, 1 no bend) events. Voices the song leaves out
// are written empty.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"

namespace formats {

struct RolNote {
  int16_t note;
  uint16_t duration;
};
struct RolValue {
  uint16_t tick;
  float value;
};
struct RolInstrument {
  uint16_t tick;
  std::string name;
};
struct RolVoice {
  uint16_t last_tick = 0;
  std::vector<RolNote> notes;  // durations add up to at least last_tick
  std::vector<RolInstrument> instruments;
  std::vector<RolValue> volumes;
  std::vector<RolValue> pitches;
};
struct RolSongFile {
  uint16_t ticks_per_beat = 4;
  bool percussive = false;
  float base_tempo = 120;
  std::vector<RolValue> tempos;  // multipliers of the base tempo
  std::vector<RolVoice> voices;
};

inline std::string rol_file(const RolSongFile& song) {
  std::string out;
  put_le16(out, 0);  // version 0.4
  put_le16(out, 4);
  put_text(out, "\\roll\\default", 40);
  put_le16(out, song.ticks_per_beat);
  put_le16(out, 4);   // beats a measure
  put_le16(out, 48);  // the editor's scales
  put_le16(out, 56);
  put_u8(out, 0);
  put_u8(out, song.percussive ? 0 : 1);
  put_text(out, "", 90 + 38);
  put_text(out, "Tempo", 15);
  put_float(out, song.base_tempo);
  put_le16(out, static_cast<uint16_t>(song.tempos.size()));
  for (const RolValue& t : song.tempos) {
    put_le16(out, t.tick);
    put_float(out, t.value);
  }
  const size_t count = song.percussive ? 11 : 9;
  for (size_t v = 0; v < count; ++v) {
    const RolVoice voice = v < song.voices.size() ? song.voices[v] : RolVoice{};
    put_text(out, "Voix " + std::to_string(v), 15);
    put_le16(out, voice.last_tick);
    for (const RolNote& n : voice.notes) {
      put_le16(out, static_cast<uint16_t>(n.note));
      put_le16(out, n.duration);
    }
    put_text(out, "Timbre " + std::to_string(v), 15);
    put_le16(out, static_cast<uint16_t>(voice.instruments.size()));
    for (const RolInstrument& i : voice.instruments) {
      put_le16(out, i.tick);
      put_text(out, i.name, 9);
      put_text(out, "", 3);
    }
    const struct {
      const char* name;
      const std::vector<RolValue>& values;
    } tracks[] = {{"Volume ", voice.volumes}, {"Pitch ", voice.pitches}};
    for (const auto& t : tracks) {
      put_text(out, t.name + std::to_string(v), 15);
      put_le16(out, static_cast<uint16_t>(t.values.size()));
      for (const RolValue& e : t.values) {
        put_le16(out, e.tick);
        put_float(out, e.value);
      }
    }
  }
  return out;
}

}  // namespace formats
