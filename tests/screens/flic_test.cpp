// The FLI player: its palette stage with effects in force, and its chunk
// decoders against the tests' own reader, on long lines and on damaged data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "datagen/formats/fli.h"
#include "fixtures.h"
#include "fli_reference.h"
#include "pc/context.h"
#include "pc/vga.h"
#include "screens/flic.h"
#include "support/dos_folder.h"

namespace {

using Pixels = std::vector<uint8_t>;

flic::PaletteStage grey_ramp() {
  flic::PaletteStage s{};
  flic::ResetPaletteEffect(s);
  for (int i = 0; i < 256; ++i) s.base[i][0] = s.base[i][1] = s.base[i][2] = static_cast<uint8_t>(i);
  s.base[10][0] = 200, s.base[10][1] = 100, s.base[10][2] = 40;
  return s;
}

TEST(FlicPalette, NeutralEffectsWriteTheBaseOverFour) {
  const flic::PaletteStage s = grey_ramp();
  uint8_t dac[768];
  flic::StagePalette(s, dac);
  for (int i = 0; i < 768; ++i) EXPECT_EQ(dac[i], s.base[i / 3][i % 3] / 4) << i;
}

TEST(FlicPalette, EachEffectActsOnItsOwnRange) {
  struct Case {
    const char* what;
    void (*set)(flic::PaletteStage&);
    int entry;
    uint8_t r, g, b;  // 6-bit
  };
  const Case cases[] = {
      // Half way to the fade colour (100, 0, 252): (128*200 + 128*100) >> 8 = 150, 50, 146.
      {"fade", [](flic::PaletteStage& s) { s.fadeLevel = 128, s.fadeColour[0] = 100, s.fadeColour[2] = 252; }, 10,
       150 / 4, 50 / 4, 146 / 4},
      {"fade outside its range", [](flic::PaletteStage& s) { s.fadeLevel = 0, s.fadeFirst = 11; }, 10, 50, 25, 10},
      {"fade past 256 is clamped", [](flic::PaletteStage& s) { s.fadeLevel = 512; }, 10, 63, 50, 20},
      // grey (600 + 600 + 40) / 10 = 124; none at all: every component 124.
      {"no saturation", [](flic::PaletteStage& s) { s.saturationLevel = 0; }, 10, 31, 31, 31},
      // Twice the saturation: 2*200 - 124 = 276 (clamped), 76, -44 (clamped).
      {"double saturation", [](flic::PaletteStage& s) { s.saturationLevel = 512; }, 10, 63, 19, 0},
      {"saturation outside its range", [](flic::PaletteStage& s) { s.saturationLevel = 0, s.saturationLast = 9; }, 10,
       50, 25, 10},
      // Cycle 20..29 turned by 3: entry 20 shows entry 23, entry 28 shows 21.
      {"cycle", [](flic::PaletteStage& s) { s.cycleFirst = 20, s.cycleLast = 29, s.cycleShift = 3; }, 28, 21 / 4,
       21 / 4, 21 / 4},
      {"cycle backward", [](flic::PaletteStage& s) { s.cycleFirst = 20, s.cycleLast = 29, s.cycleShift = -3; }, 21,
       28 / 4, 28 / 4, 28 / 4},
      {"cycle outside its range", [](flic::PaletteStage& s) { s.cycleFirst = 20, s.cycleLast = 29, s.cycleShift = 3; },
       30, 30 / 4, 30 / 4, 30 / 4},
      // The fade works on the cycled colour: entry 10 shows 12, then half way to black.
      {"cycle then fade", [](flic::PaletteStage& s) { s.cycleFirst = 8, s.cycleLast = 12, s.cycleShift = 2, s.fadeLevel = 128; },
       10, 6 / 4, 6 / 4, 6 / 4},
  };
  for (const Case& c : cases) {
    flic::PaletteStage s = grey_ramp();
    c.set(s);
    uint8_t dac[768];
    flic::StagePalette(s, dac);
    EXPECT_EQ(dac[3 * c.entry], c.r) << c.what;
    EXPECT_EQ(dac[3 * c.entry + 1], c.g) << c.what;
    EXPECT_EQ(dac[3 * c.entry + 2], c.b) << c.what;
  }
}

class FlicDac : public test::MachineTest {};

TEST_F(FlicDac, CaptureTakesTheDacTimesFourWithNeutralEffects) {
  flic::Flic f;
  for (int i = 0; i < 768; ++i) machine().vga.dac[i] = static_cast<uint8_t>((i * 7) % 64);
  f.stage.fadeLevel = 3;
  flic::CapturePalette(f);
  EXPECT_EQ(f.stage.fadeLevel, 256);
  EXPECT_EQ(f.stage.cycleLast, 255);
  for (int i = 0; i < 768; ++i) ASSERT_EQ(f.stage.base[i / 3][i % 3], (i * 7) % 64 * 4) << i;
}

// Four blocks of 64 entries, each from its own write index, each begun in a
// new vertical retrace when waiting is asked for.
TEST_F(FlicDac, ApplyUploadsFourBlocksEachAtARetrace) {
  flic::Flic f;
  flic::ResetPaletteEffect(f.stage);
  for (int i = 0; i < 256; ++i) f.stage.base[i][0] = f.stage.base[i][1] = f.stage.base[i][2] = static_cast<uint8_t>(i);
  for (const bool wait : {false, true}) {
    screenstest::DacSpy spy;
    const uint64_t before = pc::ctx().timebase.now();
    flic::ApplyPalette(f, wait);
    std::vector<uint8_t> indices;
    for (const auto& a : spy.log)
      if (a.port == 0x3C8) indices.push_back(a.value);
    EXPECT_EQ(indices, (std::vector<uint8_t>{0, 64, 128, 192}));
    const uint64_t took = pc::ctx().timebase.now() - before;
    const uint64_t frame = pc::kPitHz / pc::Vga::kRefreshHz;
    if (wait) {
      EXPECT_GT(took, 3 * frame) << "three whole retrace periods between the first block and the last";
      EXPECT_LT(took, 5 * frame);
    } else {
      EXPECT_LT(took, frame / 10);
    }
  }
  for (int i = 0; i < 256; ++i) ASSERT_EQ(machine().vga.dac[3 * i], i / 4);
}

// A picture of diagonal stripes, different for every seed.
Pixels stripes(int seed) {
  Pixels p(64000);
  for (int i = 0; i < 64000; ++i) p[static_cast<size_t>(i)] = static_cast<uint8_t>(((i % 320) + (i / 320) * seed) / 3 % 200 + 1);
  return p;
}

std::vector<uint8_t> grey6() {
  std::vector<uint8_t> c(768);
  for (int i = 0; i < 768; ++i) c[static_cast<size_t>(i)] = static_cast<uint8_t>(i / 3 / 4);
  return c;
}

class FlicReader : public test::DosFolderTest {
 protected:
  // Plays the file and keeps each frame's picture and the answers.
  std::vector<Pixels> play(const std::string& file, std::vector<int16_t>* answers = nullptr) {
    write("game/a.fli", file);
    EXPECT_EQ(flic::OpenFlic(f_, "a.fli"), 0);
    std::vector<Pixels> shown;
    Pixels picture(64000, 0);
    while (!flic::FlicDone(f_)) {
      const int16_t a = flic::PlayFlicFrame(f_, picture.data());
      if (answers) answers->push_back(a);
      shown.push_back(picture);
    }
    flic::CloseFlic(f_);
    return shown;
  }
  flic::Flic f_;
};

TEST_F(FlicReader, FramesMatchAStandardReader) {
  std::vector<std::string> frames;
  frames.push_back(formats::fli_frame({formats::fli_colours(0, grey6()), formats::fli_byte_run(stripes(1).data())}));
  frames.push_back(formats::fli_frame({formats::fli_line_delta(stripes(1).data(), stripes(2).data())}));
  frames.push_back(formats::fli_frame({formats::fli_black()}));
  frames.push_back(formats::fli_frame({formats::fli_copy(stripes(3).data())}));
  frames.push_back(formats::fli_frame({formats::fli_line_delta(stripes(3).data(), stripes(5).data())}));
  const std::string file = formats::fli_file(frames, 4);
  std::string fault;
  const auto expected = screenstest::read_fli(file, fault);
  ASSERT_EQ(fault, "");
  const auto shown = play(file);
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(shown[k], expected[k].pixels) << "frame " << k + 1;
  EXPECT_EQ(f_.stage.base[255][0], 252);
  EXPECT_TRUE(f_.paletteChanged);
}

// Lines of 255 one-byte packets (766 bytes each): longer than the reserve the
// buffer keeps before a line, and across the 16 KB buffer's refills.
TEST_F(FlicReader, LongLinesDecodeFromTheirOwnBytes) {
  std::string data;
  formats::put_le16(data, 0);
  formats::put_le16(data, 40);
  Pixels expected(64000, 0);
  for (int y = 0; y < 40; ++y) {
    formats::put_u8(data, 255);
    for (int x = 0; x < 255; ++x) {
      const auto v = static_cast<uint8_t>(x + y + 1);
      formats::put_u8(data, 0);  // no skip
      formats::put_u8(data, 1);
      formats::put_u8(data, v);
      expected[static_cast<size_t>(y * 320 + x)] = v;
    }
  }
  const std::string file = formats::fli_file({formats::fli_frame({formats::fli_chunk(12, data)})}, 4);
  const auto shown = play(file);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], expected);
}

TEST_F(FlicReader, DamagedChunksStayInsideThePictureAndThePalette) {
  // Colours from entry 250, 20 of them: 250..255 kept, the rest read and dropped.
  std::string colours;
  formats::put_le16(colours, 1);
  formats::put_u8(colours, 250);
  formats::put_u8(colours, 20);
  for (int i = 0; i < 60; ++i) formats::put_u8(colours, 40);
  // Line deltas from line 190 for 30 lines, each a run of 10 bytes; and a run
  // of 80 from column 250 that goes on into the next row.
  std::string delta;
  formats::put_le16(delta, 190);
  formats::put_le16(delta, 30);
  for (int y = 0; y < 30; ++y) {
    formats::put_u8(delta, 1);
    formats::put_u8(delta, y == 0 ? 250 : 20);
    formats::put_u8(delta, static_cast<uint8_t>(y == 0 ? -80 : -10));
    formats::put_u8(delta, 77);
  }
  // A byte run of 64100 pixels, and a copy of 64100 bytes: both cut at 64000.
  std::string run;
  for (int i = 0; i < 520; ++i) {
    formats::put_u8(run, 1);
    formats::put_u8(run, 127);
    formats::put_u8(run, 9);
  }
  const std::string file = formats::fli_file(
      {formats::fli_frame({formats::fli_chunk(11, colours), formats::fli_chunk(12, delta)}),
       formats::fli_frame({formats::fli_chunk(15, run)}),
       formats::fli_frame({formats::fli_chunk(16, std::string(64100, '\5'))})},
      4);
  const auto shown = play(file);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(f_.stage.base[255][1], 160);
  EXPECT_EQ(shown[0][190 * 320 + 250], 77);
  EXPECT_EQ(shown[0][191 * 320 + 9], 77);  // the run past column 319
  EXPECT_EQ(shown[0][191 * 320 + 10], 0);
  EXPECT_EQ(shown[0][199 * 320 + 29], 77);
  EXPECT_EQ(shown[1], Pixels(64000, 9));
  EXPECT_EQ(shown[2], Pixels(64000, 5));
}

TEST_F(FlicReader, BrokenFramesEndThemselvesAndACutEndsThePlay) {
  const std::string good = formats::fli_frame({formats::fli_byte_run(stripes(1).data())});
  const std::string next = formats::fli_frame({formats::fli_line_delta(stripes(1).data(), stripes(2).data())});
  struct Case {
    const char* what;
    std::string frame2;
    std::vector<int16_t> answers;
  };
  std::string tiny_colour = formats::fli_frame({formats::fli_chunk(11, "\1\0\0")});
  std::string past_frame = formats::fli_frame({formats::fli_black()});
  past_frame[16] = 100;  // the chunk claims 100 bytes of a 22-byte frame
  std::string small_chunk = formats::fli_frame({formats::fli_black()});
  small_chunk[16] = 3;
  const Case cases[] = {
      {"an unknown type", formats::fli_frame({formats::fli_chunk(99, "xyz"), formats::fli_black()}), {0, 1, 0}},
      {"a colour chunk under 10 bytes", tiny_colour, {0, 1, 0}},
      {"a chunk past its frame", past_frame, {0, 1, 0}},
      {"a chunk under its header", small_chunk, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    std::vector<int16_t> answers;
    const auto shown = play(formats::fli_file({good, c.frame2, next}, 4), &answers);
    EXPECT_EQ(answers, c.answers) << c.what;
    ASSERT_EQ(shown.size(), 3u) << c.what;
    EXPECT_EQ(shown[2], stripes(2)) << c.what << ": the next frame is read from its own offset";
  }
  std::string cut = formats::fli_file({good, next, next}, 4);
  cut.resize(cut.size() - next.size() / 2);
  std::vector<int16_t> answers;
  const auto shown = play(cut, &answers);
  EXPECT_EQ(answers, (std::vector<int16_t>{0, 0, 1}));
  EXPECT_EQ(shown[1], stripes(2));
}

// A frame and its colour chunk that claim about 4 GB, cut after four colours
// from entry 250: the palette's last entries read as past the end, the play
// ends, and the reader never goes on through the billion triples the size
// promises.
TEST_F(FlicReader, AColourChunkClaimingGigabytesReadsNoMoreThanThePalette) {
  std::string frame = formats::fli_frame({formats::fli_colours(250, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})});
  frame.replace(0, 4, "\xFF\xFF\xFF\xFF");
  frame.replace(16, 4, std::string("\0\xFF\xFF\xFF", 4));
  std::vector<int16_t> answers;
  const auto shown = play(formats::fli_file({frame}, 4), &answers);
  EXPECT_EQ(answers, (std::vector<int16_t>{1}));
  EXPECT_EQ(f_.stage.base[250][0], 4);
  EXPECT_EQ(f_.stage.base[253][2], 48);
  EXPECT_EQ(f_.stage.base[255][2], 252);
  EXPECT_EQ(flic::FlicDone(f_), 1);
}

TEST_F(FlicReader, OpenRefusesAWrongMagicAndAMissingFile) {
  std::string file = formats::fli_file({formats::fli_frame({formats::fli_black()})}, 4);
  file[4] = 0x12;
  write("game/a.fli", file);
  EXPECT_EQ(flic::OpenFlic(f_, "a.fli"), 1);
  EXPECT_EQ(f_.file, nullptr);
  EXPECT_EQ(flic::OpenFlic(f_, "none.fli"), 1);
  EXPECT_EQ(flic::FlicDone(f_), 1);
}

}  // namespace
