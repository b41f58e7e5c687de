// The generated virtual disc, read by a reader of the test's own: a data track,
// then an audio track for every track number a program plays, each a WAVE file
// of 16-bit stereo at 44100 Hz as long as its track, with sound in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "game_files.h"

namespace {

struct Line {
  int track = 0;
  std::string kind, file;
  uint32_t sectors = 0;
};

std::vector<Line> read_description() {
  std::istringstream in(datagentest::game_file("disc/disc.txt"));
  std::vector<Line> lines;
  std::string text;
  while (std::getline(in, text)) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream words(text);
    Line l;
    words >> l.track >> l.kind >> l.sectors >> l.file;
    lines.push_back(l);
  }
  return lines;
}

uint32_t le(const std::string& f, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(f[at + static_cast<size_t>(i)]);
  return v;
}

TEST(Disc, HasAnAudioTrackForEveryTrackTheProgramsPlay) {
  const std::vector<Line> lines = read_description();
  // Stages 1..6, the intro's two and the ending's: tracks 2 to 15.
  ASSERT_EQ(lines.size(), 15u);
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].track, static_cast<int>(i) + 1);
  EXPECT_EQ(lines[0].kind, "data");
  for (size_t i = 1; i < lines.size(); ++i) {
    const Line& l = lines[i];
    EXPECT_EQ(l.kind, "audio") << l.track;
    EXPECT_GE(l.sectors, 75u) << l.track;
    EXPECT_LE(l.sectors, 5u * 75) << l.track << ": a few seconds";
    const std::string wav = datagentest::game_file("disc/" + l.file);
    ASSERT_GE(wav.size(), 44u) << l.file;
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(wav, 20, 2), 1u) << "PCM";
    EXPECT_EQ(le(wav, 22, 2), 2u) << "stereo";
    EXPECT_EQ(le(wav, 24, 4), 44100u);
    EXPECT_EQ(le(wav, 34, 2), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    const uint32_t bytes = le(wav, 40, 4);
    EXPECT_EQ(bytes, l.sectors * 588 * 4) << l.file << ": as long as the track";
    ASSERT_EQ(wav.size(), 44 + bytes) << l.file;
    int peak = 0;
    for (size_t at = 44; at < wav.size(); at += 2)
      peak = std::max(peak, std::abs(static_cast<int16_t>(le(wav, at, 2))));
    EXPECT_GE(peak, 4000) << l.file;
  }
}

}  // namespace
