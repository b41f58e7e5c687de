// The virtual disc: the description "disc.txt" (see src/pc/disc.h) and the audio
// files of its tracks, 16-bit stereo PCM WAVE at 44100 Hz, 588 frames a sector.
#pragma once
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

// A track of a sine tone (0 Hz: silence) at a quarter of full scale.
inline std::string cd_track_wav(uint32_t sectors, double hz) {
  constexpr uint32_t kFramesPerSector = 588;
  const uint32_t frames = sectors * kFramesPerSector;
  const auto header = pc::wav_header(44100, 2, 16, frames * 4);
  std::string out(header.begin(), header.end());
  for (uint32_t i = 0; i < frames; ++i) {
    const auto v = static_cast<int16_t>(8191 * std::sin(2 * M_PI * hz * i / 44100.0));
    put_le16(out, static_cast<uint16_t>(v));
    put_le16(out, static_cast<uint16_t>(v));
  }
  return out;
}

}  // namespace formats
