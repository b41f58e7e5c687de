// continue.ovp run whole: the countdown, taking a credit, Esc and game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "screen_run.h"
#include "support/png_reader.h"

namespace {

using screens_test::ends_between;
using screens_test::run;
using screens_test::Words;

// The status window's credit plate (rows 154..179, columns 190..209).
std::vector<uint8_t> credit_plate(const pc::Picture& p) { return screens_test::area(p, 190, 154, 209, 179); }

// dos_exec sets mode 13h as a stage leaves it, and shows the screen for half a
// second after the program has ended.
pc::Picture snap_in_chain(const test::GameFolder& f, const std::string& keys, int ms, const Words& words) {
  Words program = {"dos_exec", "continue.ovp"};
  program.insert(program.end(), words.begin(), words.end());
  const test::RunResult r = run(f, keys, {"--snap", std::to_string(ms) + ":" + f.file("s.png")}, program);
  EXPECT_GE(r.exit_code, 0) << r.err;
  return test::read_png(f.file("s.png"));
}

TEST(Continue, ATappedKeyTakesACreditAndShowsOneLess) {
  test::GameFolder f;
  EXPECT_TRUE(ends_between(f, "1000 tap Space\n", {}, {"continue.ovp", "3"}, 1, 1000, 1300));
  const pc::Picture taken = snap_in_chain(f, "1000 tap Space\n", 1300, {"3"});
  const pc::Picture two = snap_in_chain(f, "", 500, {"2"});
  ASSERT_EQ(taken.width, 320);
  ASSERT_EQ(two.width, 320);
  EXPECT_EQ(credit_plate(taken), credit_plate(two));
  EXPECT_GT(screens_test::lit(two, 190, 154, 209, 179), 100);
}

TEST(Continue, SetsNoModeAndPlaysNothing) {
  test::GameFolder f;
  const test::RunResult r = run(f, "1000 tap Space\n", {"--capture", f.file("cap")}, {"continue.ovp", "3"});
  EXPECT_EQ(r.exit_code, 1) << r.err;
  for (const char* log : {"cap/mode.log", "cap/fm.log", "cap/midi.log", "cap/cd.log"})
    EXPECT_FALSE(f.exists(log)) << log;
}

TEST(Continue, AKeyHeldFromTheStartIsTakenByItsRepeat) {
  test::GameFolder f;
  const test::RunResult r = run(f, "0 down Space\n", {"--limit-ms", "700"}, {"continue.ovp", "3"});
  EXPECT_EQ(r.exit_code, 1) << r.err;
}

TEST(Continue, HeldEscShowsGameOverAndEndsWhileHeld) {
  test::GameFolder f;
  const std::string keys = "1000 down Esc\n3000 up Esc\n";
  const test::RunResult r = run(f, keys, {"--limit-ms", "2000"}, {"continue.ovp", "3"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const pc::Picture after = snap_in_chain(f, keys, 1800, {"3"});
  const pc::Picture over = snap_in_chain(f, "", 1500, {"0"});
  ASSERT_EQ(after.width, 320);
  EXPECT_EQ(after.rgb, over.rgb);
  EXPECT_GT(screens_test::lit(over, 0, 60, 319, 140), 2000);
  EXPECT_EQ(screens_test::lit(over, 0, 0, 319, 40), 0);
}

TEST(Continue, ATappedEscLeavesTheCountdownAndBlocksEveryKeyAfterIt) {
  test::GameFolder f;
  const std::string keys = "1000 down Esc\n1005 up Esc\n1500 tap Space\n";
  EXPECT_TRUE(ends_between(f, keys, {}, {"continue.ovp", "3"}, 0, 7000, 9000));
}

TEST(Continue, WithoutKeysTheCountdownRunsOutIntoGameOver) {
  test::GameFolder f;
  EXPECT_TRUE(ends_between(f, "", {}, {"continue.ovp", "3"}, 0, 13500, 14600));
  EXPECT_TRUE(ends_between(f, "", {}, {"continue.ovp", "9"}, 0, 13500, 14600));
}

TEST(Continue, TheDigitShrinksEveryTenTicks) {
  test::GameFolder f;
  // Digit 8 from 100 ticks after the first step (at about 40 ms), one scale less every 10 ticks (68.7 ms).
  int last = 1 << 30;
  for (int step = 0; step < 10; step += 3) {
    const int ms = 770 + step * 69;
    const pc::Picture p = snap_in_chain(f, "", ms, {"3"});
    ASSERT_EQ(p.width, 320);
    const int now = screens_test::lit(p, 100, 50, 220, 142);
    EXPECT_LT(now, last) << "step " << step;
    last = now;
  }
}

TEST(Continue, NoCreditsGoesStraightToGameOver) {
  test::GameFolder f;
  EXPECT_TRUE(ends_between(f, "", {}, {"continue.ovp", "0"}, 0, 6500, 7500));
  const test::RunResult key = run(f, "2000 tap Space\n", {"--limit-ms", "2100"}, {"continue.ovp", "0"});
  EXPECT_EQ(key.exit_code, 0) << key.err;
  EXPECT_EQ(key.err, "");
}

TEST(Continue, AWordThatIsNoDigitGivesNoCredits) {
  for (const Words& words : {Words{"continue.ovp", "x"}, Words{"continue.ovp"}}) {
    test::GameFolder f;
    EXPECT_TRUE(ends_between(f, "", {}, words, 0, 6500, 7500)) << words.size();
    const test::RunResult r = run(f, "", {}, words);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST(Continue, ADigitAboveSixCountsDownWithoutACreditPlate) {
  test::GameFolder f;
  const pc::Picture p = snap_in_chain(f, "", 500, {"9"});
  ASSERT_EQ(p.width, 320);
  EXPECT_EQ(screens_test::lit(p, 190, 154, 209, 179), 0);
  // Taking one of seven shows the plate for six.
  const pc::Picture taken = snap_in_chain(f, "1000 tap Space\n", 1300, {"7"});
  const pc::Picture six = snap_in_chain(f, "", 500, {"6"});
  EXPECT_EQ(credit_plate(taken), credit_plate(six));
}

TEST(Continue, AMissingOrShortFileEndsItAsARefusal) {
  for (const char* name : {"continue.qva", "continue.cpt"}) {
    test::GameFolder f;
    f.write(name, "\x01\x02");
    const test::RunResult r = run(f, "", {"--limit-ms", "2000"}, {"continue.ovp", "3"});
    EXPECT_EQ(r.exit_code, 0) << name;
    EXPECT_EQ(r.err.rfind(name, 0), 0u) << r.err;
    std::remove(f.file(name).c_str());
    const test::RunResult missing = run(f, "", {"--limit-ms", "2000"}, {"continue.ovp", "3"});
    EXPECT_EQ(missing.exit_code, 0) << name;
    EXPECT_EQ(missing.err, std::string(name) + ": No such file or directory\n");
  }
}

}  // namespace
