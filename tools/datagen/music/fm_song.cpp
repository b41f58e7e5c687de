#include "music/fm_song.h"

#include <algorithm>
#include <vector>

#include "formats/rol.h"
#include "music/fm_bank.h"

namespace music {

namespace {

constexpr int kVoices = 11;
// Voices of percussive mode: the parts on 0..2, the drums by kind.
constexpr int kDrumVoice[] = {6, 7, 10, 9};  // kick, snare, hat, crash
constexpr int16_t kDrumNote[] = {36, 60, 72, 72};
constexpr float kPartVolume[kParts] = {0.9f, 0.65f, 0.85f};
constexpr float kDrumVolume = 0.8f;

// A voice playing the notes in turn, with rests in the gaps and to the end.
formats::RolVoice voice_of(const std::vector<Note>& notes, uint16_t end, const char* timbre, float volume) {
  formats::RolVoice v;
  v.last_tick = end;
  uint16_t at = 0;
  for (size_t i = 0; i < notes.size(); ++i) {
    const Note& n = notes[i];
    if (n.start > at) v.notes.push_back({0, static_cast<uint16_t>(n.start - at)});
    const uint16_t until = i + 1 < notes.size() ? std::min<uint16_t>(notes[i + 1].start, n.start + n.length)
                                                : static_cast<uint16_t>(n.start + n.length);
    v.notes.push_back({n.pitch, static_cast<uint16_t>(until - n.start)});
    at = until;
  }
  if (at < end) v.notes.push_back({0, static_cast<uint16_t>(end - at)});
  v.instruments.push_back({0, timbre});
  v.volumes.push_back({0, volume});
  return v;
}

}  // namespace

std::string fm_song(const Score& score) {
  formats::RolSongFile song;
  song.ticks_per_beat = kStepsPerBeat;
  song.percussive = true;
  song.base_tempo = score.bpm;
  song.tempos.push_back({0, 1.0f});
  song.voices.resize(kVoices);
  for (int part = 0; part < kParts; ++part)
    song.voices[static_cast<size_t>(part)] =
        voice_of(score.parts[static_cast<size_t>(part)], score.steps,
                 names_of(score.instruments[static_cast<size_t>(part)]).timbre, kPartVolume[part]);
  for (const Drum drum : {Drum::kKick, Drum::kSnare, Drum::kHat, Drum::kCrash}) {
    std::vector<Note> hits;
    for (const Hit& h : score.drums)
      if (h.drum == drum)
        hits.push_back({h.step, 1, static_cast<uint8_t>(kDrumNote[static_cast<int>(drum)]), h.velocity});
    song.voices[static_cast<size_t>(kDrumVoice[static_cast<int>(drum)])] =
        voice_of(hits, score.steps, drum_timbre(drum), kDrumVolume);
  }
  return formats::rol_file(song);
}

}  // namespace music
