// The generated MIDI songs, read by a reader of the test's own: well-formed
// chunks, every track closed by its end-of-track event, the tempo set at the
// start, and all tracks ending together on a bar line so that a follow-up song
// repeats in time.
#include <gtest/gtest.h>

#include <map>

#include "game_files.h"

namespace {

struct Track {
  uint32_t end_tick = 0;
  bool ended = false;        // an end-of-track event, and nothing after it
  int64_t first_tempo = -1;  // microseconds a quarter, when set at tick 0 before any note
  std::map<int, int> notes;  // note-ons by channel
  int unbalanced = 0;        // note-ons without their note-off
};

struct Song {
  bool header_ok = false;
  int tracks_declared = 0;
  int division = 0;
  std::vector<Track> tracks;
  std::string error;
};

uint32_t be(const std::string& f, size_t at, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | static_cast<uint8_t>(f[at + static_cast<size_t>(i)]);
  return v;
}

Track read_track(const std::string& d, std::string* error) {
  Track t;
  size_t at = 0;
  uint8_t status = 0;
  std::map<std::pair<int, int>, int> held;
  const auto byte = [&]() -> int {
    if (at >= d.size()) {
      *error = "event past the chunk's end";
      return -1;
    }
    return static_cast<uint8_t>(d[at++]);
  };
  const auto varlen = [&]() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const int b = byte();
      if (b < 0) return 0u;
      v = v << 7 | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    *error = "a number longer than four bytes";
    return 0u;
  };
  bool any_note = false;
  while (at < d.size() && error->empty()) {
    if (t.ended) {
      *error = "events after the end of the track";
      break;
    }
    t.end_tick += varlen();
    int b = byte();
    if (b < 0) break;
    if (b < 0x80) {
      if (status == 0 || status >= 0xF0) {
        *error = "running status without a channel message before it";
        break;
      }
      --at;
      b = status;
    }
    if (b == 0xFF) {
      const int type = byte();
      const uint32_t n = varlen();
      if (at + n > d.size()) {
        *error = "meta event past the chunk's end";
        break;
      }
      if (type == 0x2F) t.ended = true;
      if (type == 0x51 && n == 3 && t.end_tick == 0 && !any_note) t.first_tempo = be(d, at, 3);
      at += n;
      status = 0xFF;
      continue;
    }
    if (b == 0xF0 || b == 0xF7) {
      at += varlen();
      status = static_cast<uint8_t>(b);
      continue;
    }
    status = static_cast<uint8_t>(b);
    const int kind = b >> 4, channel = b & 15;
    const int count = kind == 0xC || kind == 0xD ? 1 : 2;
    int data[2] = {0, 0};
    for (int i = 0; i < count; ++i) data[i] = byte();
    if (kind == 0x9 && data[1] > 0) {
      any_note = true;
      ++t.notes[channel];
      ++held[{channel, data[0]}];
    } else if (kind == 0x8 || kind == 0x9) {
      --held[{channel, data[0]}];
    }
  }
  for (const auto& [key, n] : held) t.unbalanced += n != 0;
  return t;
}

Song read_song(const std::string& f) {
  Song s;
  if (f.size() < 14 || f.compare(0, 4, "MThd") != 0 || be(f, 4, 4) != 6) return s;
  s.header_ok = true;
  s.tracks_declared = static_cast<int>(be(f, 10, 2));
  s.division = static_cast<int>(be(f, 12, 2));
  for (size_t at = 14; at < f.size() && s.error.empty();) {
    if (at + 8 > f.size() || f.compare(at, 4, "MTrk") != 0) {
      s.error = "a chunk that is no track at " + std::to_string(at);
      break;
    }
    const uint32_t length = be(f, at + 4, 4);
    if (at + 8 + length > f.size()) {
      s.error = "a track past the file's end";
      break;
    }
    s.tracks.push_back(read_track(f.substr(at + 8, length), &s.error));
    at += 8 + length;
  }
  return s;
}

constexpr int kDrumChannel = 9;

class MidiFiles : public ::testing::TestWithParam<std::string> {};

TEST_P(MidiFiles, AreWellFormedSongsThatRepeatInTime) {
  const std::string name = GetParam();
  const Song s = read_song(datagentest::game_file(name));
  ASSERT_TRUE(s.header_ok) << name;
  ASSERT_EQ(s.error, "") << name;
  ASSERT_EQ(s.tracks_declared, static_cast<int>(s.tracks.size())) << name;
  EXPECT_LE(s.tracks.size(), 20u) << name;
  EXPECT_GT(s.division, 0) << name;
  EXPECT_EQ(s.division & 0x8000, 0) << name;
  // The tempo is set before the first note, at the start of the first track.
  ASSERT_FALSE(s.tracks.empty());
  EXPECT_GE(s.tracks[0].first_tempo, 300000) << name;
  EXPECT_LE(s.tracks[0].first_tempo, 700000) << name;
  const uint32_t bar = 4u * static_cast<uint32_t>(s.division);
  std::map<int, int> notes;
  for (const Track& t : s.tracks) {
    EXPECT_TRUE(t.ended) << name;
    EXPECT_EQ(t.unbalanced, 0) << name;
    EXPECT_EQ(t.end_tick, s.tracks[0].end_tick) << name << ": the tracks end together";
    for (const auto& [channel, n] : t.notes) notes[channel] += n;
  }
  // Short but whole: 8 to 16 bars, ending on a bar line.
  EXPECT_EQ(s.tracks[0].end_tick % bar, 0u) << name;
  EXPECT_GE(s.tracks[0].end_tick, 8 * bar) << name;
  EXPECT_LE(s.tracks[0].end_tick, 16 * bar) << name;
  // Drums on channel 10 and at least a melody and a bass besides them.
  EXPECT_GT(notes[kDrumChannel], 0) << name;
  EXPECT_GE(notes.size(), 3u) << name;
  // The MT-32-compatible module listens from channel 2 on.
  if (name.ends_with(".cvz")) {
    EXPECT_EQ(notes.count(0), 0u) << name;
  }
}

std::vector<std::string> midi_names() {
  std::vector<std::string> loaded;
  for (const std::string& song : datagentest::kSongs)
    for (const char* ext : {".mdz", ".cvz"}) loaded.push_back(song + ext);
  std::vector<std::string> names = datagentest::files_ending(loaded, ".mdz");
  for (const std::string& n : datagentest::files_ending(loaded, ".cvz")) names.push_back(n);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Generated, MidiFiles, ::testing::ValuesIn(midi_names()), datagentest::param_name);

}  // namespace
