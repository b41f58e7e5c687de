// best.ovp run whole: the table over laid files, name entry, the record file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "screen_run.h"
#include "support/png_reader.h"

namespace {

using screens_test::run;
using screens_test::Words;

std::string hex(const std::string& bytes) {
  static const char* kDigits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

std::string bytes_of(const std::string& hex_text) {
  std::string out;
  for (size_t i = 0; i + 1 < hex_text.size(); i += 3)
    out += static_cast<char>(std::stoi(hex_text.substr(i, 2), nullptr, 16));
  return out;
}

const std::string kDefault =
    "A0 0F 00 00 51 56 41 03 AC 0D 00 00 51 56 41 03 B8 0B 00 00 51 56 41 02 C4 09 00 00 51 56 41 02 "
    "D0 07 00 00 51 56 41 02 DC 05 00 00 51 56 41 01 E8 03 00 00 51 56 41 01";

// The table's record n of 8 in hex.
std::string record(const std::string& file, int n) { return hex(file.substr(static_cast<size_t>(8 * n), 8)); }

std::string state_with(int32_t score) {
  std::string s(60, '\0');
  for (int b = 0; b < 4; ++b)
    s[static_cast<size_t>(12 + b)] = static_cast<char>(static_cast<uint32_t>(score) >> (8 * b));
  return s;
}

test::RunResult best(const test::GameFolder& f, const std::string& keys, const Words& words,
                     const Words& options = {}) {
  Words program = {"best.ovp"};
  program.insert(program.end(), words.begin(), words.end());
  Words o = {"--limit-ms", "20000"};
  o.insert(o.end(), options.begin(), options.end());
  return run(f, keys, o, program);
}

TEST(Best, WithoutARecordFileTheDefaultTableIsWritten) {
  test::GameFolder f;
  const test::RunResult r = best(f, "", {"DEMO"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(hex(f.read("vorlask.rcd")), kDefault);
  EXPECT_EQ(r.err, "");
}

TEST(Best, AGoodScoreGetsARowAndTheTypedName) {
  test::GameFolder f;
  f.write("vorlask.stt", state_with(2750));
  const test::RunResult r =
      best(f, "300 tap A\n600 tap B\n900 tap C\n1200 down Enter\n1500 up Enter\n", {"3", "NONE"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string file = f.read("vorlask.rcd");
  ASSERT_EQ(file.size(), 56u);
  const std::string old = bytes_of(kDefault);
  EXPECT_EQ(file.substr(0, 24), old.substr(0, 24));
  EXPECT_EQ(record(file, 3), "BE 0A 00 00 41 42 43 03");
  EXPECT_EQ(file.substr(32), old.substr(24, 24));  // the rows below one down, 1000 gone
}

// The shape of the rank digit of row i (glyph colours only, no stars).
std::vector<bool> rank_shape(const test::GameFolder& f, const pc::Picture& p, int row) {
  const int y = 60 + 20 * row;
  return screens_test::shape(p, f.read("best.cpt"), 16, 47, 20, y - 8, 34, y + 8);  // the digits
}

TEST(Best, EnterAtOnceKeepsThreeSpacesAboveTheEqualScoreWhichSharesItsRank) {
  test::GameFolder f;
  f.write("vorlask.stt", state_with(2000));
  const test::RunResult r =
      best(f, "100 down Enter\n400 up Enter\n", {"2"}, {"--snap", "1000:" + f.file("s.png")});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string file = f.read("vorlask.rcd");
  EXPECT_EQ(record(file, 4), "D0 07 00 00 20 20 20 02");
  EXPECT_EQ(record(file, 5), "D0 07 00 00 51 56 41 02");
  // Ranks 5, 5, 7: the same digits as the plain table's rows 4 and 6.
  const pc::Picture s = test::read_png(f.file("s.png"));
  test::GameFolder plain;
  ASSERT_EQ(best(plain, "", {"DEMO"}, {"--snap", "1000:" + plain.file("s.png")}).exit_code, 0);
  const pc::Picture t = test::read_png(plain.file("s.png"));
  ASSERT_EQ(s.width, 320);
  ASSERT_EQ(t.width, 320);
  EXPECT_EQ(rank_shape(f, s, 4), rank_shape(plain, t, 4));
  EXPECT_EQ(rank_shape(f, s, 5), rank_shape(plain, t, 4));
  EXPECT_EQ(rank_shape(f, s, 6), rank_shape(plain, t, 6));
}

TEST(Best, OneLetterIsEndedByA0AndTheAllClearStageIsKept) {
  test::GameFolder f;
  f.write("vorlask.stt", state_with(5000));
  const test::RunResult r = best(f, "300 tap A\n600 down Enter\n900 up Enter\n", {"7"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(record(f.read("vorlask.rcd"), 0), "88 13 00 00 41 00 20 07");
}

TEST(Best, BackspaceAtTheStartAndAFourthLetterDoNothingAndTheDotIs91) {
  test::GameFolder f;
  f.write("vorlask.stt", state_with(5000));
  const std::string keys =
      "200 tap Backspace\n400 tap A\n600 tap B\n800 tap Backspace\n1000 tap B\n1200 tap Period\n"
      "1400 tap C\n1600 down Enter\n1900 up Enter\n";
  const test::RunResult r = best(f, keys, {"1"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(record(f.read("vorlask.rcd"), 0), "88 13 00 00 41 42 5B 01");
}

TEST(Best, ALowScoreOrADemoLeavesTheFileAsItWas) {
  for (const Words& words : {Words{"1"}, Words{"DEMO"}, Words{}}) {
    test::GameFolder f;
    f.write("vorlask.stt", state_with(999));
    const std::string laid = bytes_of(kDefault).replace(4, 3, "XYZ");
    f.write("vorlask.rcd", laid);
    // No name is asked: the table shows for 300 ticks (2.06 s) and ends.
    const test::RunResult r = best(f, "", words, {"--limit-ms", "2500"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(f.read("vorlask.rcd"), laid);
  }
}

TEST(Best, CdKeepsTheFilesInTheInstallFolder) {
  test::GameFolder f;
  std::filesystem::create_directories(f.file("drive-c/vorlask"));
  f.write("drive-c/vorlask/vorlask.stt", state_with(2750));
  const test::RunResult r = best(f, "300 tap A\n600 down Enter\n900 up Enter\n", {"3", "CD"},
                                 {"--drive-c", f.file("drive-c")});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(record(f.read("drive-c/vorlask/vorlask.rcd"), 3), "BE 0A 00 00 41 00 20 03");
  EXPECT_FALSE(f.exists("vorlask.rcd"));
}

TEST(Best, ShortOrMissingFilesAreReportedAndCostNoEntry) {
  {  // a state file too short for the score
    test::GameFolder f;
    f.write("vorlask.stt", std::string(15, '\x7F'));
    const test::RunResult r = best(f, "", {"3"}, {"--limit-ms", "2500"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "vorlask.stt: no score to rank\n");
    EXPECT_EQ(hex(f.read("vorlask.rcd")), kDefault);
  }
  {  // a short record file is no table
    test::GameFolder f;
    f.write("vorlask.rcd", std::string(55, 'A'));
    EXPECT_EQ(best(f, "", {"DEMO"}).exit_code, 0);
    EXPECT_EQ(hex(f.read("vorlask.rcd")), kDefault);
  }
  for (const char* name : {"bestfont.qva", "best.cpt"}) {
    test::GameFolder f;
    f.write("vorlask.stt", state_with(9000));
    f.write(name, "\x01");
    const test::RunResult r = best(f, "", {"3"});
    EXPECT_EQ(r.exit_code, 0) << name;
    EXPECT_EQ(r.err.rfind(std::string(name) + ": ", 0), 0u) << r.err;
    EXPECT_FALSE(f.exists("vorlask.rcd")) << name;
  }
}

TEST(Best, AFailedWriteNamesTheFileAndLeavesWhatWasThere) {
  test::GameFolder f;
  std::filesystem::create_directories(f.file("vorlask.rcd"));  // no file can take its place
  const test::RunResult r = best(f, "", {"DEMO"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err.rfind("vorlask.rcd: ", 0), 0u) << r.err;
  EXPECT_TRUE(std::filesystem::is_directory(f.file("vorlask.rcd")));
}

TEST(Best, NameBytesWithoutAGlyphAndOddStagesAreShownBlankAndKept) {
  test::GameFolder f;
  std::string laid = bytes_of(kDefault);
  laid.replace(4, 4, std::string("\x01\xFF\x2B\x09", 4));   // row 0: no glyphs, stage 9
  laid.replace(12, 4, std::string("\x62\x2C\x20\x00", 4));  // row 1: just past Z, the first glyph; stage 0
  f.write("vorlask.rcd", laid);
  f.write("vorlask.stt", state_with(2750));
  const test::RunResult r = best(f, "100 down Enter\n400 up Enter\n", {"3"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string file = f.read("vorlask.rcd");
  EXPECT_EQ(file.substr(0, 16), laid.substr(0, 16));
}

int count(const std::vector<bool>& shape) { return static_cast<int>(std::count(shape.begin(), shape.end(), true)); }

TEST(Best, StageMarksTheAllClearMarkAndAZeroScore) {
  test::GameFolder f;
  std::string laid = bytes_of(kDefault);
  laid[7] = 7;                                  // row 0: through the ending
  laid.replace(48, 4, std::string(4, '\0'));   // row 6: score 0
  f.write("vorlask.rcd", laid);
  ASSERT_EQ(best(f, "", {"DEMO"}, {"--snap", "500:" + f.file("s.png")}).exit_code, 0);
  const pc::Picture p = test::read_png(f.file("s.png"));
  ASSERT_EQ(p.width, 320);
  const std::string palette = f.read("best.cpt");
  // Pixels of the entries lo..hi in columns x0..x1 of the row, half rows above and below.
  const auto pixels = [&](int lo, int hi, int row, int half, int x0, int x1) {
    const int y = 60 + 20 * row;
    return count(screens_test::shape(p, palette, lo, hi, x0, y - half, x1, y + half));
  };
  const auto marks = [&](int row, int x0, int x1) { return pixels(64, 79, row, 5, x0, x1); };
  const auto gold = [&](int row, int x0, int x1) { return pixels(16, 31, row, 9, x0, x1); };
  EXPECT_EQ(marks(0, 270, 319), 0) << "the all-clear mark stands alone";
  EXPECT_GT(gold(0, 282, 302), 50) << "the all-clear mark";
  // Stage 3: marks at 280, 286 and 292, none at 298.
  for (int x : {280, 286, 292}) EXPECT_GT(marks(1, x - 2, x + 2), 5) << x;
  EXPECT_EQ(marks(1, 296, 319), 0);
  EXPECT_EQ(pixels(16, 47, 6, 8, 40, 165), 0) << "a score of 0 is ten blank places";
}

TEST(Best, TheScreenShowsTheHeadingTheRowsAndStarsAndRepeats) {
  test::GameFolder f;
  const Words snap = {"--snap", "1000:" + f.file("a.png")};
  ASSERT_EQ(best(f, "", {"DEMO"}, snap).exit_code, 0);
  const pc::Picture a = test::read_png(f.file("a.png"));
  ASSERT_EQ(a.width, 320);
  EXPECT_GT(screens_test::lit(a, 60, 4, 260, 27), 800) << "heading";
  for (int i = 0; i < 7; ++i) {
    const int y = 60 + 20 * i;
    EXPECT_GT(screens_test::lit(a, 100, y - 7, 200, y + 7), 100) << "row " << i;
  }
  EXPECT_GT(screens_test::lit(a, 0, 30, 319, 50), 0) << "stars between the heading and the rows";
  const std::string first = f.read("a.png");
  ASSERT_EQ(best(f, "", {"DEMO"}, snap).exit_code, 0);
  EXPECT_EQ(f.read("a.png"), first);
}

}  // namespace
