// The virtual disc in the folder "disc": a data track first, then an audio
// track for each track number the programs play, each a two-second opening of
// the song it stands for (the stage's repeating song, the boss's, the intro's
// two and the ending's).
#include "formats/disc.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "datasets.h"
#include "music/catalogue.h"
#include "pc/disc.h"
#include "synth/synth.h"

namespace datagen {

namespace {

constexpr uint32_t kDataSectors = 300;
constexpr uint32_t kAudioSectors = 150;  // two seconds
constexpr double kCdRate = 44100;

// Tracks 2, 3, ... in order.
constexpr const char* kTrackSongs[] = {
    "stage1", "boss1",    "stage2-2", "boss2",  "stage3-2", "boss3", "stage4-2",
    "boss4",  "stage5-2", "boss5",    "stage6", "open",     "rosk",  "ending",
};

// The notes of the song's lead and bass that start within the track, as tones.
std::vector<synth::Layer> opening(const music::Score& score, double seconds) {
  const double step = 60.0 / score.bpm / music::kStepsPerBeat;
  std::vector<synth::Layer> layers;
  const struct {
    music::Part part;
    synth::Wave wave;
    double level, pan;
  } voices[] = {{music::kLead, synth::Wave::kSine, 0.35, -0.3}, {music::kBass, synth::Wave::kSaw, 0.2, 0.3}};
  for (const auto& v : voices) {
    for (const music::Note& n : score.parts[v.part]) {
      if (n.start * step >= seconds) break;
      synth::Layer l;
      l.wave = v.wave;
      l.from = l.to = 440 * std::pow(2.0, (n.pitch - 69) / 12.0);
      l.start = n.start * step;
      l.length = std::min(n.length * step, seconds - l.start);
      l.level = v.level;
      l.pan = v.pan;
      layers.push_back(l);
    }
  }
  return layers;
}

std::string track_wav(const std::string& song) {
  constexpr size_t kFrames = kAudioSectors * formats::kFramesPerSector;
  const synth::Stereo s = synth::render_stereo(
      opening(music::compose(music::style_of(song)), kFrames / kCdRate), kCdRate, kFrames);
  return formats::cd_track_wav(s.left, s.right);
}

}  // namespace

bool disc_files(const Folder& out) {
  const std::optional<Folder> disc = out.folder("disc");
  if (!disc) return false;
  std::vector<formats::DiscTrackSpec> tracks = {{false, kDataSectors, ""}};
  bool ok = true;
  for (size_t i = 0; i < std::size(kTrackSongs); ++i) {
    const std::string file = "track" + std::to_string(i + 2) + ".wav";
    tracks.push_back({true, kAudioSectors, file});
    ok = disc->write(file, track_wav(kTrackSongs[i])) && ok;
  }
  return disc->write(pc::kDiscDescription, formats::disc_description(tracks)) && ok;
}

}  // namespace datagen
