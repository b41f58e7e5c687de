// jov.ovp and its animation: the file keeps the published format's rules,
// the player shows what a standard reader shows, and damaged copies end in
// order.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "datagen/formats/fli.h"
#include "fli_reference.h"
#include "pc/screen.h"
#include "screen_run.h"
#include "support/png_reader.h"

namespace {

using screens_test::run;

std::string game_file(const std::string& name) {
  std::ifstream in(std::string(VORLASK_GAME_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Reads four bytes from the highest down; at + 3 must lie inside the string. The cast to uint8_t
// keeps bytes above 0x7F from extending their sign. The bytes 0A 03 00 00 give 778.
uint32_t le32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

constexpr double kFrameMs = 4000.0 / 70;  // four retraces
// One tick is 8192 clocks of the 1193182 Hz timer, about 6.87 ms.
constexpr double kTickMs = 8192.0 * 1000 / 1193182;

pc::Picture expected(const screenstest::FliFrame& f) {
  return pc::render_screen(0x13, f.dac.data(), f.pixels.data(), nullptr, nullptr);
}

TEST(JovData, KeepsThePublishedFormatAndHoldsEveryChunkKind) {
  const std::string file = game_file("jov.qva");
  std::string fault;
  const auto frames = screenstest::read_fli(file, fault);
  EXPECT_EQ(fault, "");
  ASSERT_GE(frames.size(), 40u);
  ASSERT_LE(frames.size(), 60u);
  EXPECT_EQ(frames[0].chunk_types, (std::vector<uint16_t>{11, 15}));
  // The first chunk follows the 128-byte file header and the 16-byte frame header. Its size is 6
  // for the chunk header, 2 for the packet count, 2 for skip and count, and 3 * 256 colour bytes:
  // 778.
  EXPECT_EQ(le32(file, 128 + 16), 778u);  // the whole palette
  int partial = 0, black = -1, copy = -1, deltas = 0;
  size_t at = 128;
  for (size_t k = 0; k < frames.size(); ++k) {
    const auto& types = frames[k].chunk_types;
    if (k > 0 && !types.empty() && types[0] == 11) {
      const uint32_t size = le32(file, at + 16);
      const auto first = static_cast<uint8_t>(file[at + 16 + 8]), count = static_cast<uint8_t>(file[at + 16 + 9]);
      EXPECT_GT(first, 0);
      EXPECT_EQ(size, 10u + 3u * count);
      ++partial;
    }
    if (types == std::vector<uint16_t>{13}) black = static_cast<int>(k);
    if (types == std::vector<uint16_t>{16}) copy = static_cast<int>(k);
    // Type 12 is a line delta. The three frames allowed to lack one are the first, the black one
    // and the full copy after it.
    for (uint16_t t : types) deltas += t == 12;
    // A frame starts with its own size, so this step leads to the next one. It must run for every
    // frame, or the offsets read above would belong to another frame.
    at += le32(file, at);
  }
  EXPECT_EQ(partial, 1);
  EXPECT_GT(black, 0);
  EXPECT_EQ(copy, black + 1);
  EXPECT_GE(deltas, static_cast<int>(frames.size()) - 3);
}

TEST(Jov, PlaysEveryFrameThenHoldsFadesAndStaysBlack) {
  std::string fault;
  const auto frames = screenstest::read_fli(game_file("jov.qva"), fault);
  // Every frame lasts four retraces, and 430 ticks of hold and fade follow. With 50 frames that is
  // 2857 + 2952 = 5809 ms, checked to within 2 percent.
  const double total = static_cast<double>(frames.size()) * kFrameMs + 430 * kTickMs;
  test::GameFolder f;
  EXPECT_TRUE(screens_test::ends_between(f, "", {}, {"jov.ovp"}, 0, static_cast<int>(total * 0.98),
                                         static_cast<int>(total * 1.02)));
  const size_t n = frames.size();
  screens_test::Words snaps;
  for (const size_t k : {size_t{2}, n / 2, n}) {
    ASSERT_NE(frames[k - 1].chunk_types[0], 11) << "frame " << k;
    // Frame k, counted from 1, is on screen from (k - 1) to k frame times, so the snapshot falls
    // in its middle: for k 2 at 85 ms, between 57 and 114.
    const int ms = static_cast<int>((static_cast<double>(k) - 0.5) * kFrameMs);
    snaps.insert(snaps.end(), {"--snap", std::to_string(ms) + ":" + f.file("f" + std::to_string(k) + ".png")});
  }
  snaps.insert(snaps.end(), {"--snap", std::to_string(static_cast<int>(total) + 100) + ":" + f.file("end.png")});
  const test::RunResult r = run(f, "", snaps, {"jov.ovp"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  for (const size_t k : {size_t{2}, n / 2, n}) {
    const pc::Picture p = test::read_png(f.file("f" + std::to_string(k) + ".png"));
    EXPECT_TRUE(p.rgb == expected(frames[k - 1]).rgb) << "frame " << k;
  }
  EXPECT_EQ(screens_test::lit(test::read_png(f.file("end.png")), 0, 0, 319, 199), 0);
}

// A small animation of four frames: grey, half of it darker, grey again.
std::string four_frames(const std::string& frame2) {
  std::vector<uint8_t> grey(768);
  // Four neighbouring entries share a level, entry e having e / 4. Colour 200 is thus level 50 and
  // colour 100 is level 25, half as bright.
  for (size_t i = 0; i < grey.size(); ++i) grey[i] = static_cast<uint8_t>(i / 12);
  std::vector<uint8_t> a(64000, 200), b(64000, 200);
  for (int i = 0; i < 64000 / 2; ++i) b[static_cast<size_t>(i)] = 100;
  // The last two frames are deltas between a and b, so they build on whatever picture the caller's
  // second frame leaves.
  return formats::fli_file({formats::fli_frame({formats::fli_colours(0, grey), formats::fli_byte_run(a.data())}), frame2,
                            formats::fli_frame({formats::fli_line_delta(a.data(), b.data())}),
                            formats::fli_frame({formats::fli_line_delta(b.data(), a.data())})},
                           4);
}

TEST(Jov, DamagedCopiesShowTheirGoodFramesAndEndInOrder) {
  std::string colours, lines;
  formats::put_le16(colours, 1);
  // Twenty colours from entry 250 would reach entry 269, past the last one, 255.
  formats::put_u8(colours, 250);
  formats::put_u8(colours, 20);
  colours.append(60, '\x30');
  formats::put_le16(lines, 190);
  formats::put_le16(lines, 30);
  for (int y = 0; y < 30; ++y) lines += std::string("\x01\x00\xF6\x07", 4);
  struct Case {
    const char* what;
    std::string file;
    bool first_frame_shown;
  };
  std::string wrong_magic = four_frames(formats::fli_frame({formats::fli_black()}));
  wrong_magic[5] = 0x12;
  std::string cut = four_frames(formats::fli_frame({}));
  cut.resize(cut.size() - 200);
  const Case cases[] = {
      {"wrong magic", wrong_magic, false},
      {"colours from entry 250", four_frames(formats::fli_frame({formats::fli_chunk(11, colours)})), true},
      {"deltas from line 190", four_frames(formats::fli_frame({formats::fli_chunk(12, lines)})), true},
      {"an unknown type", four_frames(formats::fli_frame({formats::fli_chunk(77, "abcd")})), true},
      {"cut in frame 3", cut, true},
  };
  for (const Case& c : cases) {
    test::GameFolder f;
    f.write("jov.qva", c.file);
    const test::RunResult r = run(f, "", {"--snap", "100:first.png", "--snap", "9000:end.png"}, {"jov.ovp"});
    EXPECT_EQ(r.exit_code, 0) << c.what << ": " << r.err;
    const pc::Picture first = test::read_png(f.file("first.png"));
    EXPECT_EQ(screens_test::lit(first, 0, 0, 319, 199) > 0, c.first_frame_shown) << c.what;
    EXPECT_EQ(screens_test::lit(test::read_png(f.file("end.png")), 0, 0, 319, 199), 0) << c.what;
    // Only the file refused from the start has to be named on the error output; the others must
    // merely exit with 0 and leave a black screen.
    if (!c.first_frame_shown) {
      EXPECT_NE(r.err.find("jov.qva"), std::string::npos) << c.what;
    }
  }
}

}  // namespace
