// The delta animation format: the encoder's records, round trips, frames cut
// short or running past the picture, and the playback loop's pace, palette
// policies, key test and hooks.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "pc/memory.h"
#include "screens/delta.h"
#include "screens/delta_player.h"
#include "sound/timer.h"
#include "support/dos_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Picture = std::vector<uint8_t>;

Picture blank() { return Picture(64000, 0); }

Bytes frame(const Picture& from, const Picture& to) {
  Bytes out;
  delta::Encoder(from.data(), to.data(), out);
  return out;
}

// Decodes frames one after another from the bytes, as a player reads a file.
class Reader {
 public:
  explicit Reader(const Bytes& bytes) : bytes_(bytes) {
    file_ = fmemopen(bytes_.empty() ? nullptr : bytes_.data(), bytes_.size(), "rb");
  }
  ~Reader() {
    if (file_) std::fclose(file_);
  }
  bool next(uint8_t* picture) { return delta::Decoder(picture, file_); }
  long at() const { return std::ftell(file_); }

 private:
  Bytes bytes_;
  FILE* file_;
};

TEST(DeltaFormat, AFrameThatChangesNothingIs251EmptyRecords) {
  const Bytes f = frame(blank(), blank());
  ASSERT_EQ(f.size(), 502u);
  for (size_t r = 0; r < 250; ++r) {
    EXPECT_EQ(f[2 * r], 255) << "record " << r;
    EXPECT_EQ(f[2 * r + 1], 0) << "record " << r;
  }
  EXPECT_EQ(f[500], 250);
  EXPECT_EQ(f[501], 0);
}

TEST(DeltaFormat, AFrameThatChangesEveryPixelAlternatesFullRecords) {
  Picture all(64000);
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(1 + i % 200);
  const Bytes f = frame(blank(), all);
  ASSERT_EQ(f.size(), 64502u);
  size_t at = 0;
  for (int r = 0; r < 251; ++r) {
    const int n = r < 250 ? 255 : 250;
    ASSERT_EQ(f[at], 0) << "record " << r;
    ASSERT_EQ(f[at + 1], n) << "record " << r;
    ASSERT_EQ(f[at + 2], all[static_cast<size_t>(r) * 255]) << "record " << r;
    at += 2 + static_cast<size_t>(n);
  }
}

TEST(DeltaFormat, DecodingTheEncodedSequenceGivesBackEachPicture) {
  std::vector<Picture> pictures;
  Picture p = blank();
  uint32_t seed = 7;
  for (int n = 0; n < 6; ++n) {
    // Runs of changed and unchanged pixels of every length, some over 255.
    for (size_t i = 0; i < p.size();) {
      seed = seed * 1103515245 + 12345;
      const size_t run = (seed >> 16) % 600;
      if ((seed >> 8) & 1)
        for (size_t k = i; k < std::min(i + run, p.size()); ++k) p[k] = static_cast<uint8_t>(seed >> (k % 24));
      i += run + 1;
    }
    pictures.push_back(p);
  }
  Bytes file;
  Picture previous = blank();
  for (const Picture& next : pictures) {
    const Bytes f = frame(previous, next);
    file.insert(file.end(), f.begin(), f.end());
    previous = next;
  }
  Reader r(file);
  Picture shown = blank();
  for (size_t n = 0; n < pictures.size(); ++n) {
    ASSERT_TRUE(r.next(shown.data()));
    ASSERT_EQ(shown, pictures[n]) << "picture " << n;
  }
  EXPECT_EQ(r.at(), static_cast<long>(file.size()));
}

TEST(DeltaFormat, PixelsPastThePictureAreReadAndDropped) {
  Bytes file;
  for (int r = 0; r < 250; ++r) file.insert(file.end(), {255, 0});  // to 63750
  file.insert(file.end(), {200, 100});                              // 63950: 50 in, 50 past
  for (int i = 0; i < 100; ++i) file.push_back(static_cast<uint8_t>(i + 1));
  file.insert(file.end(), {0, 1, 99, 255, 0});  // the next frame: byte 0, then on
  for (int r = 0; r < 249; ++r) file.insert(file.end(), {255, 0});
  file.insert(file.end(), {255, 0});
  std::vector<uint8_t> memory(64000 + 256, 0xEE);
  std::memset(memory.data(), 0, 64000);
  Reader r(file);
  ASSERT_TRUE(r.next(memory.data()));
  EXPECT_EQ(memory[63950], 1);
  EXPECT_EQ(memory[63999], 50);
  for (size_t i = 64000; i < memory.size(); ++i) ASSERT_EQ(memory[i], 0xEE) << "byte " << i;
  ASSERT_TRUE(r.next(memory.data()));
  EXPECT_EQ(memory[0], 99) << "the frame after starts right after the dropped bytes";
}

TEST(DeltaFormat, AFrameCutShortIsReported) {
  const Bytes whole = frame(blank(), Picture(64000, 3));
  for (size_t cut : {size_t{0}, size_t{1}, size_t{2}, size_t{100}, whole.size() - 1}) {
    Bytes part(whole.begin(), whole.begin() + static_cast<long>(cut));
    Picture p = blank();
    Reader r(part);
    EXPECT_FALSE(r.next(p.data())) << "cut at " << cut;
  }
}

class DeltaPlayer : public test::DosFolderTest {
 protected:
  void SetUp() override {
    test::DosFolderTest::SetUp();
    sound::initint8();
  }
  void TearDown() override {
    sound::closeint8();
    test::DosFolderTest::TearDown();
  }
  // An animation of n frames, frame k filling rows 0..k with colour k + 1,
  // and a palette of byte i = i.
  std::string animation(int n) {
    std::string file = {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)};
    for (int i = 0; i < 768; ++i) file += static_cast<char>(i);
    Picture previous = blank();
    for (int k = 0; k < n; ++k) {
      Picture next = previous;
      std::memset(next.data(), k + 1, static_cast<size_t>(320 * (k + 1)));
      const Bytes f = frame(previous, next);
      file.append(f.begin(), f.end());
      previous = next;
    }
    return file;
  }
  uint8_t* vram() { return pc::MK_FP(0xA000, 0); }
  Picture picture_ = blank();
};

TEST_F(DeltaPlayer, EachFrameIsShownWholeAndHeldForItsPace) {
  write("game/anim.qva", animation(5));
  std::vector<delta::Step> steps;
  std::vector<uint16_t> begun;
  std::vector<uint8_t> on_screen;
  delta::Playback how;
  how.pace = 12;
  how.before = [&](uint16_t k) { begun.push_back(k); };
  how.shown = [&](delta::Step& s) {
    steps.push_back(s);
    on_screen.push_back(vram()[320 * s.index]);
  };
  const uint32_t t0 = sound::getclock();
  EXPECT_EQ(delta::Play("ANIM.QVA", picture_.data(), how), delta::End::kPlayed);
  EXPECT_EQ(begun, (std::vector<uint16_t>{0, 1, 2, 3, 4}));
  ASSERT_EQ(steps.size(), 5u);
  for (size_t k = 0; k < steps.size(); ++k) {
    EXPECT_EQ(steps[k].index, k);
    EXPECT_EQ(steps[k].pace, 12u);
    EXPECT_EQ(steps[k].start - t0, 12 * k) << "frame " << k;
    EXPECT_EQ(on_screen[k], k + 1) << "frame " << k << " was on the screen when shown";
  }
  EXPECT_GE(sound::getclock() - t0, 60u);
  EXPECT_LE(sound::getclock() - t0, 61u);
  EXPECT_EQ(std::memcmp(vram(), picture_.data(), 64000), 0);
  for (int i = 0; i < 768; ++i) ASSERT_EQ(machine().vga.dac[i], (i & 0xFF) >> 2) << "DAC byte " << i;
}

TEST_F(DeltaPlayer, ThePaletteIsWrittenKeptOrSkipped) {
  write("game/anim.qva", animation(1));
  for (delta::Palette policy : {delta::Palette::kKeep, delta::Palette::kSkip}) {
    for (int i = 0; i < 768; ++i) machine().vga.dac[i] = 9;
    uint8_t kept[768] = {};
    delta::Playback how;
    how.palette = policy;
    how.kept = kept;
    EXPECT_EQ(delta::Play("anim.qva", picture_.data(), how), delta::End::kPlayed);
    for (int i = 0; i < 768; ++i) ASSERT_EQ(machine().vga.dac[i], 9) << "DAC byte " << i;
    for (int i = 0; i < 768; ++i)
      ASSERT_EQ(kept[i], policy == delta::Palette::kKeep ? (i & 0xFF) : 0) << "kept byte " << i;
  }
}

TEST_F(DeltaPlayer, AHookMayHoldAFrameLongerFromItsOwnStart) {
  write("game/anim.qva", animation(2));
  delta::Playback how;
  how.pace = 15;
  how.shown = [](delta::Step& s) {
    if (s.index == 0) s.pace = 300;
  };
  const uint32_t t0 = sound::getclock();
  EXPECT_EQ(delta::Play("anim.qva", picture_.data(), how), delta::End::kPlayed);
  EXPECT_EQ(sound::getclock() - t0, 315u);
}

TEST_F(DeltaPlayer, MoreStepsThanFramesGoRoundFromTheFirstFrameWithADrawingHook) {
  write("game/anim.qva", animation(3));
  delta::Playback how;
  how.steps = 7;
  std::vector<int> decoded, on_screen;
  // The hook sees the frame decoded and not yet shown; what it draws is shown.
  how.decoded = [&](delta::Step& s) {
    decoded.push_back(picture_[0]);
    picture_[63999] = static_cast<uint8_t>(s.index + 100);
  };
  how.shown = [&](delta::Step& s) { on_screen.push_back(vram()[63999] - 100 == s.index ? vram()[0] : -1); };
  EXPECT_EQ(delta::Play("anim.qva", picture_.data(), how), delta::End::kPlayed);
  EXPECT_EQ(decoded, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
  EXPECT_EQ(on_screen, decoded);
  EXPECT_EQ(picture_[320 * 2], 3);  // frame 1 again over frame 3 changes only what frame 1 writes
}

TEST_F(DeltaPlayer, TheKeyTestEndsItAfterAFrameIsShownAndWhileItIsHeld) {
  write("game/anim.qva", animation(4));
  static int tests;
  static int16_t answer_from;
  delta::Playback how;
  how.pace = 12;
  how.key = [] { return static_cast<int16_t>(++tests >= answer_from ? 1 : 0); };
  int shown = 0;
  how.shown = [&](delta::Step&) { ++shown; };
  for (int16_t from : {1, 3}) {
    tests = 0;
    answer_from = from;
    shown = 0;
    EXPECT_EQ(delta::Play("anim.qva", picture_.data(), how), delta::End::kKey);
    EXPECT_EQ(shown, 1) << "from test " << from;
  }
}

TEST_F(DeltaPlayer, NoFramesPlaysNothing) {
  write("game/anim.qva", animation(0));
  int shown = 0;
  delta::Playback how;
  how.shown = [&](delta::Step&) { ++shown; };
  EXPECT_EQ(delta::Play("anim.qva", picture_.data(), how), delta::End::kPlayed);
  EXPECT_EQ(shown, 0);
}

TEST_F(DeltaPlayer, AMissingOrShortFileIsToldToTheCaller) {
  delta::Playback how;
  errno = 0;
  EXPECT_EQ(delta::Play("none.qva", picture_.data(), how), delta::End::kMissing);
  EXPECT_EQ(errno, ENOENT);
  const std::string whole = animation(3);
  int shown = 0;
  how.shown = [&](delta::Step&) { ++shown; };
  struct Case {
    size_t cut;
    int shown;
  };
  for (Case c : {Case{1, 0}, Case{769, 0}, Case{770, 0}, Case{whole.size() - 1, 2}}) {
    write("game/short.qva", whole.substr(0, c.cut));
    shown = 0;
    errno = 0;
    EXPECT_EQ(delta::Play("short.qva", picture_.data(), how), delta::End::kShort) << "cut at " << c.cut;
    EXPECT_EQ(errno, ENODATA);
    EXPECT_EQ(shown, c.shown) << "cut at " << c.cut;
  }
}

}  // namespace
