#include "sounds.h"

#include <cmath>
#include <string>

#include "datagen/formats/bnk.h"
#include "datagen/formats/midi.h"
#include "datagen/formats/rol.h"
#include "datagen/formats/voc.h"

namespace datagen {

namespace {

constexpr uint16_t kDivision = 96;
constexpr char kInstrument[] = "piano1";

Bytes bytes_of(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

Bytes midi_song(const std::vector<uint8_t>& notes, uint8_t program) {
  formats::MidiTrack track = {formats::midi_tempo(0, 500000), {0, {0xC0, program}}};
  for (uint8_t n : notes) {
    track.push_back({0, {0x90, n, 100}});
    track.push_back({kDivision, {0x80, n, 0}});
  }
  track.push_back(formats::midi_end_of_track());
  return bytes_of(formats::midi_file(kDivision, {track}));
}

Bytes fm_song(const std::vector<uint8_t>& notes) {
  formats::RolSongFile song;
  formats::RolVoice voice;
  for (uint8_t n : notes) voice.notes.push_back({static_cast<int16_t>(n), 4});
  voice.last_tick = static_cast<uint16_t>(4 * notes.size());
  voice.instruments.push_back({0, kInstrument});
  voice.volumes.push_back({0, 1.0f});
  voice.pitches.push_back({0, 1.0f});
  song.voices.push_back(voice);
  return bytes_of(formats::rol_file(song));
}

Bytes fm_bank() {
  formats::BankInstrument piano{kInstrument, {}};
  // Modulator then carrier: attack, decay, sustain, release, level and multiple
  // chosen for a plain plucked sound.
  piano.params = {1, 1, 3, 15, 5, 0, 1, 3, 15, 0, 0, 0, 1, 0, 0, 1, 2, 13, 7, 4, 1, 0, 0, 0, 0, 0, 0, 0};
  return bytes_of(formats::bnk_file({piano}));
}

Bytes effect(int pitch, int len) {
  std::vector<uint8_t> samples(static_cast<size_t>(len));
  uint32_t seed = 12345;
  for (int i = 0; i < len; ++i) {
    const double fade = 1.0 - static_cast<double>(i) / len;
    double v;
    if (pitch > 0) {
      v = std::sin(i * 2.0 * M_PI * pitch * (1.0 - 0.5 * i / len) / 11025.0);
    } else {
      seed = seed * 1103515245u + 12345u;
      v = static_cast<double>((seed >> 16) & 0xFF) / 127.5 - 1.0;
    }
    samples[static_cast<size_t>(i)] = static_cast<uint8_t>(128 + 100 * fade * v);
  }
  return bytes_of(formats::voc_file(static_cast<uint8_t>(256 - 1000000 / 11025), samples));
}

}  // namespace datagen
