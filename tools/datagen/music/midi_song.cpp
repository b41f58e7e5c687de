#include "music/midi_song.h"

#include <algorithm>
#include <vector>

#include "formats/midi.h"

namespace music {

namespace {

constexpr uint32_t kTicksPerStep = kDivision / kStepsPerBeat;
constexpr uint8_t kDrumChannel = 9;
constexpr uint8_t kDrumKeys[] = {36, 38, 42, 49};  // kick, snare, closed hat, crash
constexpr uint8_t kPartVolume[kParts] = {110, 80, 100};

struct Timed {
  uint32_t tick;
  int order;  // at the same tick: set-up, then notes ending, then notes starting
  std::vector<uint8_t> bytes;
};

// The events in time order as a track, each status left out when it repeats the
// one before (running status), ending at the song's end.
formats::MidiTrack to_track(std::vector<Timed> events, uint32_t end) {
  std::stable_sort(events.begin(), events.end(), [](const Timed& a, const Timed& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  formats::MidiTrack track;
  uint32_t at = 0;
  uint8_t status = 0;
  for (Timed& e : events) {
    if (e.bytes[0] == status && status < 0xF0) {
      e.bytes.erase(e.bytes.begin());
    } else {
      status = e.bytes[0];
    }
    track.push_back({e.tick - at, e.bytes});
    at = e.tick;
  }
  track.push_back(formats::midi_end_of_track(end - at));
  return track;
}

void add_note(std::vector<Timed>* events, uint8_t channel, uint32_t start, uint32_t length, uint8_t key,
              uint8_t velocity) {
  const auto on = static_cast<uint8_t>(0x90 | channel);
  events->push_back({start, 2, {on, key, velocity}});
  events->push_back({start + length, 1, {on, key, 0}});
}

}  // namespace

std::string midi_song(const Score& score, Module module) {
  const uint32_t end = score.steps * kTicksPerStep;
  const uint8_t first_channel = module == Module::kMt32 ? 1 : 0;
  std::vector<formats::MidiTrack> tracks;
  const uint32_t us_per_quarter = 60000000u / score.bpm;
  tracks.push_back(to_track(
      {{0, 0, formats::midi_tempo(0, us_per_quarter).bytes}, {0, 0, {0xFF, 0x58, 0x04, 4, 2, 24, 8}}},  // 4/4
      end));
  for (int part = 0; part < kParts; ++part) {
    const auto channel = static_cast<uint8_t>(first_channel + part);
    const InstrumentNames& names = names_of(score.instruments[static_cast<size_t>(part)]);
    const uint8_t program = module == Module::kMt32 ? names.mt32 : names.general_midi;
    std::vector<Timed> events = {{0, 0, {static_cast<uint8_t>(0xC0 | channel), program}},
                                 {0, 0, {static_cast<uint8_t>(0xB0 | channel), 7, kPartVolume[part]}}};
    for (const Note& n : score.parts[static_cast<size_t>(part)])
      add_note(&events, channel, n.start * kTicksPerStep, n.length * kTicksPerStep, n.pitch, n.velocity);
    tracks.push_back(to_track(std::move(events), end));
  }
  std::vector<Timed> drums;
  for (const Hit& h : score.drums)
    add_note(&drums, kDrumChannel, h.step * kTicksPerStep, kTicksPerStep / 2,
             kDrumKeys[static_cast<int>(h.drum)], h.velocity);
  tracks.push_back(to_track(std::move(drums), end));
  return formats::midi_file(kDivision, tracks);
}

}  // namespace music
