// logo.ovp run whole: its length, the drop, the slide and the built logo in
// snapshots, black at the end, keys that change nothing, missing files.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "screen_run.h"
#include "support/png_reader.h"

namespace {

using screens_test::ends_between;
using screens_test::lit;
using screens_test::run;

constexpr double kTickMs = 8192.0 * 1000 / 1193182;
// Ticks are cut down to whole milliseconds: 735 ticks are 5046 ms.
int ms(double ticks) { return static_cast<int>(ticks * kTickMs); }

// How many pixels of the area differ from the background colour at (0, 0).
int drawn(const pc::Picture& p, int x0, int y0, int x1, int y1) {
  // The area comes as three bytes per pixel. Pixel (0, 0) must itself be undrawn, or every count
  // taken against it would be wrong.
  const std::vector<uint8_t> bg = screens_test::area(p, 0, 0, 0, 0);
  const std::vector<uint8_t> a = screens_test::area(p, x0, y0, x1, y1);
  int n = 0;
  for (size_t i = 0; i < a.size(); i += 3) n += a[i] != bg[0] || a[i + 1] != bg[1] || a[i + 2] != bg[2];
  return n;
}

std::string game_file(const std::string& name) {
  std::ifstream in(std::string(VORLASK_GAME_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The glassy shape's bytes bend the background by at most a few pixels and,
// drawn plainly, are the wordmark's colours.
TEST(LogoData, SixRecordsAndAGlassShapeWhoseBytesAreWordmarkColours) {
  const std::string file = game_file("logo.qva"), palette = game_file("logo.cpt");
  ASSERT_EQ(palette.size(), 768u);
  EXPECT_FALSE(game_file("digit.qva").empty());
  size_t at = 0;
  int records = 0;
  std::set<uint8_t> glass;
  // Each record has a four-byte header: a length with the high byte first, the height, and one
  // more byte. The length covers only the data after it, hence the step of 4 + length. The walk
  // must end exactly at the file's end after six records.
  while (at + 4 <= file.size()) {
    const size_t length = static_cast<uint8_t>(file[at]) << 8 | static_cast<uint8_t>(file[at + 1]);
    const int height = static_cast<uint8_t>(file[at + 2]);
    if (records == 0) {
      EXPECT_LE(height - 1, 55) << "rows drawn";
      size_t p = at + 4;
      for (int row = 0; row < height; ++row) {
        // The loop reads a skip and stops at 0xFF, so a skip can't be 255. Otherwise a count and
        // that many pixel bytes follow; only the pixels go into the set.
        for (uint8_t skip; (skip = static_cast<uint8_t>(file[p++])) != 0xFF;) {
          const int count = static_cast<uint8_t>(file[p++]);
          for (int i = 0; i < count; ++i) glass.insert(static_cast<uint8_t>(file[p++]));
        }
      }
      EXPECT_EQ(p, at + 4 + length);
    }
    at += 4 + length;
    ++records;
  }
  EXPECT_EQ(at, file.size());
  EXPECT_EQ(records, 6);
  ASSERT_FALSE(glass.empty());
  for (const uint8_t b : glass) {
    // Divided by 16, the bytes 16..31 give 1 and 32..47 give 2, which matches the offsets named in
    // the message.
    EXPECT_TRUE(b >= 16 && b < 48) << "byte " << int{b} << ": offsets of 1 or 2 columns";
    const std::string rgb = palette.substr(3u * b, 3), background = palette.substr(3u * 255, 3);
    EXPECT_NE(rgb, background) << int{b};
    EXPECT_GT(static_cast<uint8_t>(rgb[0]) + static_cast<uint8_t>(rgb[1]) + static_cast<uint8_t>(rgb[2]), 120)
        << "entry " << int{b} << " is a light glass colour";
  }
}

TEST(Logo, LastsTheDropSlideBuildAndHold) {
  test::GameFolder f;
  // The margin of 10 ticks is about 69 ms on either side of the 735.
  EXPECT_TRUE(ends_between(f, "", {}, {"logo.ovp"}, 0, ms(735 - 10), ms(735 + 10)));
}

TEST(Logo, DropsThePieceSlidesTheGlassInAndBuildsTheLogo) {
  test::GameFolder f;
  // The drop: the piece at y 24 after 30 ticks (6 steps of 5). The slide: the
  // glass over the piece around x 200, 135 + 3 * 60 ticks in. Built: 735 - 200.
  const screens_test::Words snaps = {"--snap", std::to_string(ms(32)) + ":" + f.file("drop.png"),
                                     "--snap", std::to_string(ms(75 + 3 * 60 + 1)) + ":" + f.file("slide.png"),
                                     "--snap", std::to_string(ms(600)) + ":" + f.file("built.png"),
                                     "--snap", std::to_string(ms(760)) + ":" + f.file("end.png")};
  ASSERT_EQ(run(f, "", snaps, {"logo.ovp"}).exit_code, 0);
  const pc::Picture drop = test::read_png(f.file("drop.png")), slide = test::read_png(f.file("slide.png")),
                    built = test::read_png(f.file("built.png"));
  // The three checks belong together: something is drawn high in the piece's columns, nothing yet
  // where it will come to rest, and nothing left of them.
  EXPECT_GT(drawn(drop, 180, 0, 220, 50), 300) << "the piece high up";
  EXPECT_EQ(drawn(drop, 180, 80, 220, 142), 0);
  EXPECT_EQ(drawn(drop, 0, 0, 160, 142), 0);
  EXPECT_GT(drawn(slide, 180, 80, 220, 120), 300) << "the piece in place";
  // The piece rests in this area in both pictures, so a difference here comes from the glass
  // passing over it.
  EXPECT_NE(screens_test::area(slide, 180, 80, 220, 120), screens_test::area(built, 180, 80, 220, 120))
      << "the glass bends the piece";
  // Moving pixels sideways within a single background colour changes nothing, so the count stays 0
  // although the glass covers part of this area.
  EXPECT_EQ(drawn(slide, 0, 0, 160, 142), 0) << "the glass shows nothing over the plain background";
  EXPECT_GT(drawn(built, 40, 60, 120, 140), 4000) << "the logo";
  EXPECT_GT(drawn(built, 180, 80, 220, 120), 300) << "the piece stays";
  EXPECT_EQ(drawn(built, 250, 0, 319, 142), 0);
  EXPECT_EQ(lit(test::read_png(f.file("end.png")), 0, 0, 319, 199), 0);
}

TEST(Logo, KeysChangeNothing) {
  test::GameFolder f;
  const screens_test::Words snap = {"--snap", std::to_string(ms(600)) + ":" + f.file("a.png")};
  ASSERT_EQ(run(f, "", snap, {"logo.ovp"}).exit_code, 0);
  // The picture has to be read now, because the run with keys writes its snapshot to the same
  // name.
  const std::string quiet = f.read("a.png");
  // Space stays down from 500 to 1500 ms, so a held key is covered as well as short taps. Both the
  // length of the run and the bytes of the snapshot must stay the same.
  const std::string keys = "100 tap Esc\n500 down Space\n1500 up Space\n3000 tap Enter\n";
  EXPECT_TRUE(ends_between(f, keys, {}, {"logo.ovp"}, 0, ms(735 - 10), ms(735 + 10)));
  ASSERT_EQ(run(f, keys, snap, {"logo.ovp"}).exit_code, 0);
  EXPECT_EQ(f.read("a.png"), quiet);
}


TEST(Logo, AMissingOrShortFileEndsItNamingTheFile) {
  for (const std::string name : {"logo.qva", "logo.cpt"}) {
    test::GameFolder f;
    // Both files are replaced by shorter ones: logo.qva by an empty file, logo.cpt by 100 of its
    // 768 bytes. The program still exits with 0, so the name in the error output is what shows
    // that the damage was noticed.
    f.write(name, name == "logo.cpt" ? std::string(100, '\0') : "");
    const test::RunResult r = run(f, "", {"--limit-ms", "2000"}, {"logo.ovp"});
    EXPECT_EQ(r.exit_code, 0) << name;
    EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
  }
}

}  // namespace
