#include "pc/disc.h"

#include <gtest/gtest.h>

namespace {

TEST(Disc, TracksFollowOneAnotherFromTwoSeconds) {
  pc::Disc d;
  std::string error;
  ASSERT_TRUE(pc::parse_disc("# the game disc\n1 data 3000\n\n2 audio 750 two.wav\n3 audio 80 three.wav\n",
                             &d, &error))
      << error;
  ASSERT_EQ(d.tracks.size(), 3u);
  EXPECT_EQ(d.tracks[0].start, 150u);
  EXPECT_FALSE(d.tracks[0].audio);
  EXPECT_EQ(d.tracks[1].start, 3150u);
  EXPECT_EQ(d.tracks[1].file, "two.wav");
  EXPECT_EQ(d.tracks[2].start, 3900u);
  EXPECT_EQ(d.lead_out, 3980u);
  EXPECT_EQ(d.track_at(3979)->number, 3);
  EXPECT_EQ(d.track_at(3980), nullptr);
}

TEST(Disc, AWrongLineIsNamed) {
  const char* const bad[] = {
      "2 audio 10 a.wav\n",       // does not start at track 1
      "1 data 10\n1 data 10\n",   // track 2 expected
      "1 audio 10\n",             // no file
      "1 data 0\n",               // no length
      "1 video 10\n",             // unknown kind
      "1 data 10 extra\n",        // a word too many
      "one data 10\n",            // not a number
      "# nothing\n",              // no tracks
  };
  for (const char* text : bad) {
    pc::Disc d;
    std::string error;
    EXPECT_FALSE(pc::parse_disc(text, &d, &error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

TEST(Disc, RedBookAddressesAndSectors) {
  EXPECT_EQ(pc::red_book_to_sector(0x00020000), 9000u);  // 02:00:00
  EXPECT_EQ(pc::red_book_to_sector(0x00000205), 155u);   // 00:02:05
  EXPECT_EQ(pc::sector_to_red_book(155), 0x00000205u);
  EXPECT_EQ(pc::sector_to_red_book(4500 * 61 + 75 * 59 + 74), 0x003D3B4Au);
}

}  // namespace
