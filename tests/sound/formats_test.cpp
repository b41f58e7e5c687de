// The format writers that the tests (and the data generator) share, read back by
// readers of the test's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datagen/formats/bnk.h"
#include "datagen/formats/midi.h"
#include "datagen/formats/voc.h"

namespace {

uint32_t le(const std::string& s, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + i]);
  return v;
}
uint32_t be(const std::string& s, size_t at, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<uint8_t>(s[at + i]);
  return v;
}

TEST(Formats, AVoiceFileHasItsHeaderOneSoundBlockAndTheTerminator) {
  const std::vector<uint8_t> samples = {0x80, 0x90, 0x70, 0xFF, 0x00};
  const std::string f = formats::voc_file(0xA5, samples);
  ASSERT_EQ(f.size(), 26u + 4 + 2 + samples.size() + 1);
  EXPECT_EQ(f.substr(0, 19), "Creative Voice File");
  EXPECT_EQ(static_cast<uint8_t>(f[19]), 0x1A);
  EXPECT_EQ(le(f, 20, 2), 26u);                              // where the first block is
  EXPECT_EQ(le(f, 22, 2), 0x010Au);                          // version 1.10
  EXPECT_EQ(le(f, 24, 2), ((~0x010Au + 0x1234u) & 0xFFFF));  // its check word
  EXPECT_EQ(static_cast<uint8_t>(f[26]), 1);                 // sound data
  EXPECT_EQ(le(f, 27, 3), samples.size() + 2);
  EXPECT_EQ(static_cast<uint8_t>(f[30]), 0xA5);
  EXPECT_EQ(static_cast<uint8_t>(f[31]), 0);  // unpacked 8-bit
  EXPECT_EQ(f.substr(32, samples.size()), std::string(samples.begin(), samples.end()));
  EXPECT_EQ(static_cast<uint8_t>(f.back()), 0);
}

// A reader of standard MIDI files: each track's events as (absolute tick, bytes).
struct ReadEvent {
  uint32_t tick;
  std::vector<uint8_t> bytes;
};
std::vector<std::vector<ReadEvent>> read_midi(const std::string& f, uint16_t* division) {
  EXPECT_EQ(f.substr(0, 4), "MThd");
  EXPECT_EQ(be(f, 4, 4), 6u);
  const uint32_t tracks = be(f, 10, 2);
  *division = static_cast<uint16_t>(be(f, 12, 2));
  std::vector<std::vector<ReadEvent>> out;
  size_t p = 14;
  for (uint32_t t = 0; t < tracks; ++t) {
    EXPECT_EQ(f.substr(p, 4), "MTrk");
    const size_t end = p + 8 + be(f, p + 4, 4);
    p += 8;
    std::vector<ReadEvent> events;
    uint32_t tick = 0;
    uint8_t running = 0;
    while (p < end) {
      uint32_t delta = 0;
      uint8_t b;
      do {
        b = static_cast<uint8_t>(f[p++]);
        delta = (delta << 7) | (b & 0x7F);
      } while (b & 0x80);
      tick += delta;
      ReadEvent e{tick, {}};
      uint8_t status = static_cast<uint8_t>(f[p]);
      if (status < 0x80) {
        status = running;
        e.bytes.push_back(status);
      } else {
        ++p;
        e.bytes.push_back(status);
      }
      size_t n;
      if (status == 0xFF) {
        e.bytes.push_back(static_cast<uint8_t>(f[p++]));
        n = static_cast<uint8_t>(f[p]) + 1;  // lengths below 128 here
      } else {
        running = status;
        n = (status & 0xE0) == 0xC0 ? 1 : 2;
      }
      for (size_t k = 0; k < n; ++k) e.bytes.push_back(static_cast<uint8_t>(f[p++]));
      events.push_back(e);
    }
    EXPECT_EQ(p, end);
    out.push_back(events);
  }
  EXPECT_EQ(p, f.size());
  return out;
}

TEST(Formats, AMidiFileReadsBackAsItsTracksAndEvents) {
  const std::string f = formats::midi_file(
      480, {{formats::midi_tempo(0, 500000), {200, {0x90, 0x3C, 0x64}}, {300, {0x3C, 0x00}},
             formats::midi_end_of_track()},
            {{0x4000, {0xC5, 0x13}}, formats::midi_end_of_track(1)}});
  uint16_t division = 0;
  const auto tracks = read_midi(f, &division);
  EXPECT_EQ(division, 480);
  ASSERT_EQ(tracks.size(), 2u);
  ASSERT_EQ(tracks[0].size(), 4u);
  EXPECT_EQ(tracks[0][0].bytes, (std::vector<uint8_t>{0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}));
  EXPECT_EQ(tracks[0][1].tick, 200u);
  EXPECT_EQ(tracks[0][2].tick, 500u);
  EXPECT_EQ(tracks[0][2].bytes, (std::vector<uint8_t>{0x90, 0x3C, 0x00}));
  EXPECT_EQ(tracks[1][0].tick, 0x4000u);  // a delta of three bytes
  EXPECT_EQ(tracks[1][1].tick, 0x4001u);
  EXPECT_EQ(tracks[1][1].bytes, (std::vector<uint8_t>{0xFF, 0x2F, 0x00}));
}

TEST(Formats, ABankListsItsNamesSortedInCapitals) {
  const std::string f = formats::bnk_file({{"piano", {}}, {"Bass_2", {}}, {"BASSA", {}}});
  EXPECT_EQ(f.substr(2, 6), "ADLIB-");
  ASSERT_EQ(le(f, 8, 2), 3u);
  const uint32_t names = le(f, 12, 4), data = le(f, 16, 4);
  std::vector<std::string> order;
  for (int i = 0; i < 3; ++i) order.push_back(f.substr(names + 12 * i + 3, 9).c_str());
  EXPECT_EQ(order, (std::vector<std::string>{"BASSA", "Bass_2", "piano"}));  // 'A' < '_'
  EXPECT_EQ(le(f, names + 12 * 2, 2), 0u);  // piano's data is the first entry
  EXPECT_EQ(f.size(), data + 3 * 30);
}

}  // namespace
