// The opening's and the briefing's generated files: animations the players
// read to their last byte with the frames the programs count on, a captioned
// loop whose first frame covers everything, numbered slides, the briefing's
// screen where its slide leaves it, and sprites each in colours of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "briefing/layout.h"
#include "expected.h"
#include "screens/delta.h"

namespace {

using namespace briefing_test;

// Every frame's picture, the file read to its last byte.
std::vector<Bytes> frames_of(const std::string& name) {
  const Bytes file = game_file(name);
  const int n = file[0] | file[1] << 8;
  std::vector<Bytes> out;
  // One picture is carried through the whole loop, because a frame is decoded on top of the one
  // before it.
  Bytes p(64000, 0);
  size_t at = delta::kHeaderBytes;
  for (int k = 0; k < n; ++k) {
    // Past the end the reader yields -1 instead of a byte, so a cut-off file is not read out of
    // bounds.
    EXPECT_TRUE(delta::decode(p.data(), [&] { return at < file.size() ? file[at++] : -1; })) << name << " " << k;
    out.push_back(p);
  }
  EXPECT_EQ(at, file.size()) << name << ": nothing after the last frame";
  return out;
}

TEST(BriefingData, TheAnimationsHoldTheFramesTheProgramsCountOn) {
  // Equal bounds demand an exact count, such as 10 for start4.qva; the first three files may hold
  // 15 to 25 frames.
  struct Case {
    std::string name;
    size_t lo, hi;
  };
  for (const Case& c : {Case{"start1.qva", 15, 25}, Case{"start2.qva", 15, 25}, Case{"start3.qva", 15, 25},
                        Case{"start4.qva", 10, 10}, Case{"start5.qva", 16, 16}, Case{"briefdem.qva", 60, 60}}) {
    const std::vector<Bytes> frames = frames_of(c.name);
    EXPECT_GE(frames.size(), c.lo) << c.name;
    EXPECT_LE(frames.size(), c.hi) << c.name;
    for (size_t k = 1; k < frames.size(); ++k) EXPECT_TRUE(frames[k] != frames[k - 1]) << c.name << " frame " << k + 1;
  }
}

// Decoding starts from an all-zero picture, so a pixel still 0 counts as not written; it would let
// the last frame show through when the loop restarts.
TEST(BriefingData, TheLoopsFirstFrameWritesEveryPixel) {
  const Bytes first = frames_of("start4.qva")[0];
  EXPECT_EQ(std::count(first.begin(), first.end(), 0), 0);
}

TEST(BriefingData, EachSlideShowsItsOwnNumber) {
  const std::vector<Bytes> slides = frames_of("start5.qva");
  std::set<Bytes> panels;
  for (const Bytes& s : slides) {
    Bytes panel;
    // The compared panel is 64 by 44 pixels, columns 8 to 71 and rows 8 to 51. The set drops equal
    // panels, so the sizes agree only if all slides differ.
    for (int y = 8; y < 52; ++y) panel.insert(panel.end(), s.begin() + y * 320 + 8, s.begin() + y * 320 + 72);
    panels.insert(panel);
  }
  EXPECT_EQ(panels.size(), slides.size());
}

TEST(BriefingData, TheCaptionsDifferInWidthAndStandApartAtTheBottom) {
  const std::vector<Record> c = records("sentence.qva");
  ASSERT_EQ(c.size(), 2u);
  EXPECT_NE(c[0].width, c[1].width);
  // Captions are placed by their centres, so half the width is added to find the left one's right
  // end and taken off to find the right one's left end.
  const int left_end = briefing::CaptionLeftX(c[0].width) + c[0].width / 2;
  const int right_start = briefing::CaptionRightX(c[1].width) - c[1].width / 2;
  EXPECT_LT(left_end, right_start);
  EXPECT_GT(briefing::CaptionLeftY(c[0].height) - c[0].height / 2, 150);
}

TEST(BriefingData, TheBriefingShowsTheScreenWhereItsSlideLeavesItInFrames25To52) {
  const Record screen = records("screen.qva")[0];
  const int16_t h = screen.height;
  EXPECT_GE((briefing::ScreenLastY(h) - briefing::ScreenFirstY(h)) / briefing::kScreenStep, 5)
      << "each slide takes several steps";
  // In the mask 255 marks pixels the screen does not cover; a frame shows the screen when all the
  // others match.
  const Bytes mask = alone(screen, briefing::kScreenX, briefing::ScreenLastY(h));
  const std::vector<Bytes> frames = frames_of("briefdem.qva");
  const auto shows_screen = [&](const Bytes& p) {
    for (size_t i = 0; i < mask.size(); ++i)
      if (mask[i] != 255 && p[i] != mask[i]) return false;
    return true;
  };
  // The test works both ways: the screen must be there from kSlideInStep up to but not including
  // kSlideOutStep, and absent in the other frames. k starts at 0, so the message adds 1.
  for (size_t k = 0; k < frames.size(); ++k)
    EXPECT_EQ(shows_screen(frames[k]), k >= briefing::kSlideInStep && k < briefing::kSlideOutStep) << "frame " << k + 1;
}

TEST(BriefingData, TheEyesAndMouthsEachHaveColoursOfTheirOwn) {
  const std::vector<Record> man = records("mendemo.qva");
  ASSERT_EQ(man.size(), static_cast<size_t>(briefing::kManSprites));
  std::vector<std::set<uint8_t>> own;
  for (const Record& r : man) {
    const Bytes p = alone(r, 160, 100);
    std::set<uint8_t> colours(p.begin(), p.end());
    // 255 is the background that alone fills in, not a colour of the sprite.
    colours.erase(255);
    // Skin and pupils are the faces' own; the rest is the sprite's.
    std::erase_if(colours, [](uint8_t c) { return c < 200; });
    own.push_back(colours);
  }
  for (size_t a = 0; a < own.size(); ++a) {
    // An empty set would pass every pair test below, so it is refused first. The sets are sorted,
    // which set_intersection needs.
    EXPECT_FALSE(own[a].empty()) << "sprite " << a;
    for (size_t b = a + 1; b < own.size(); ++b) {
      std::vector<uint8_t> both;
      std::set_intersection(own[a].begin(), own[a].end(), own[b].begin(), own[b].end(), std::back_inserter(both));
      EXPECT_TRUE(both.empty()) << "sprites " << a << " and " << b;
    }
  }
}

}  // namespace
