// The virtual disc: the description "disc.txt" (see src/pc/disc.h) and the audio
// files of its tracks, 16-bit stereo PCM WAVE at 44100 Hz, 588 frames a sector.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"
#include "pc/wav.h"

namespace formats {

struct DiscTrackSpec {
  bool audio = true;
  uint32_t sectors = 0;
  std::string file;  // audio tracks
};

inline std::string disc_description(const std::vector<DiscTrackSpec>& tracks) {
  std::string out;
  for (size_t i = 0; i < tracks.size(); ++i) {
    const DiscTrackSpec& t = tracks[i];
    out += std::to_string(i + 1) + (t.audio ? " audio " : " data ") + std::to_string(t.sectors);
    if (t.audio) out += " " + t.file;
    out += "\n";
  }
  return out;
}

inline constexpr uint32_t kFramesPerSector = 588;

// A track of the samples (-1..1) of its two channels, a whole number of sectors.
inline std::string cd_track_wav(const std::vector<double>& left, const std::vector<double>& right) {
  const auto frames = static_cast<uint32_t>(left.size());
  const auto header = pc::wav_header(44100, 2, 16, frames * 4);
  std::string out(header.begin(), header.end());
  for (uint32_t i = 0; i < frames; ++i) {
    for (const double v : {left[i], right[i]})
      put_le16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(32767 * std::clamp(v, -1.0, 1.0)))));
  }
  return out;
}

}  // namespace formats
