// ending.ovp run whole: the cards' timing, the pictures, the music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "screen_run.h"
#include "support/png_reader.h"

namespace {

using screens_test::ends_between;
using screens_test::lit;
using screens_test::run;
using screens_test::Words;

// A tick is 8192 counts of the PC timer's 1193182 Hz clock, about 6.87 ms.
constexpr double kTickMs = 8192 * 1000.0 / 1193182;

// The height bytes of the records of the staff-card file.
std::vector<int> card_heights(const std::string& file) {
  std::vector<int> heights;
  // A record's length leaves out its 4 header bytes: with length bytes 1 and 2 the next record
  // starts 4 + 258 = 262 bytes on.
  for (size_t at = 0; at + 4 <= file.size();) {
    const auto b = [&](size_t i) { return static_cast<uint8_t>(file[at + i]); };
    heights.push_back(b(2));
    at += 4 + (b(0) << 8 | b(1));
  }
  return heights;
}

// Steps at y = h/2 + 200, 4 less each, while y >= limit; the first y below.
int scroll_steps(int from, int limit, int* rest) {
  int n = 0, y = from;
  // From 220 with limit 119 this counts 26 steps, 220 down to 120, and leaves 116 in rest.
  for (; y >= limit; y -= 4) ++n;
  *rest = y;
  return n;
}

struct Timing {
  double total_ms;
  double card0_held_ms;  // the middle of card 0's hold
  double last_held_ms;   // the middle of card 14's hold
};

// Two ticks a step, the holds by the clock, the fade-up a tick a step.
Timing timing(const std::vector<int>& h) {
  Timing t{};
  int ticks = 0;
  for (int card = 0; card <= 11; ++card) {
    int rest = 0;
    // Card 11 comes to rest 20 lines further up, which costs five more steps, or ten ticks.
    ticks += 2 * scroll_steps(h[card] / 2 + 200, card == 11 ? 99 : 119, &rest);
    if (card == 0) {
      // Card 0 alone pays for the fade-up, before its hold; the middle is then 150 of the 300
      // ticks added below.
      ticks += 101;
      t.card0_held_ms = (ticks + 150) * kTickMs;
    }
    ticks += 300;
    int end = 0;
    // The way out starts from where the card really stopped, not from the limit: at height 40 it
    // goes from 116 past -20 in 35 steps, 70 ticks.
    ticks += 2 * scroll_steps(rest, -(h[card] / 2), &end);
  }
  int rest = 0;
  // The closing card scrolls in but not out, and its middle is 400 of the 800 ticks held. Cards 12
  // and 13 add no time, yet h must reach index 14.
  ticks += 2 * scroll_steps(h[14] / 2 + 200, 119, &rest);
  t.last_held_ms = (ticks + 400) * kTickMs;
  ticks += 800 + 2 * 101;
  t.total_ms = ticks * kTickMs;
  return t;
}

Timing game_timing(const test::GameFolder& f) {
  const std::vector<int> h = card_heights(f.read("staffnm.qva"));
  EXPECT_EQ(h.size(), 15u);
  return timing(h);
}

// The log's lines after the clock column.
std::vector<std::string> log_events(const std::string& text, std::vector<uint64_t>* clocks = nullptr) {
  std::vector<std::string> events;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The first space splits the line, so an event keeps any later spaces of its own.
    const size_t space = line.find(' ');
    if (clocks) clocks->push_back(std::stoull(line.substr(0, space)));
    events.push_back(line.substr(space + 1));
  }
  return events;
}

// Whether the events of the song's seconds 1..4 come again after 15 s.
bool repeats(const std::string& log) {
  std::vector<uint64_t> clocks;
  const std::vector<std::string> e = log_events(log, &clocks);
  // One clock was stored for each event, so an index into clocks fits e too; the binary search
  // relies on the log being in time order.
  const auto first_at = [&](double seconds) {
    const auto at = std::lower_bound(clocks.begin(), clocks.end(), static_cast<uint64_t>(seconds * 1193182));
    return e.begin() + (at - clocks.begin());
  };
  const std::vector<std::string> head(first_at(1), first_at(4));
  // A short head could turn up again by chance, and std::search finds an empty one right where it
  // starts.
  if (head.size() < 20) return false;
  // Text is compared without clocks, so the repeat may start at any moment from 15 s on, but its
  // events must follow one another without a gap.
  return std::search(first_at(15), e.end(), head.begin(), head.end()) != e.end();
}

TEST(Ending, EndsAtTheLengthTheCardsGive) {
  test::GameFolder f;
  const Timing t = game_timing(f);
  EXPECT_TRUE(ends_between(f, "", {}, {"ending.ovp", "NONE"}, 0, static_cast<int>(t.total_ms * 0.98),
                           static_cast<int>(t.total_ms * 1.02)));
}

TEST(Ending, TheCardsRestOverTheStarsUnderTheBlinkingEmblemAndAllEndsBlack) {
  test::GameFolder f;
  const Timing t = game_timing(f);
  const int card0 = static_cast<int>(t.card0_held_ms), last = static_cast<int>(t.last_held_ms);
  // The second snap comes 14 ms, about two ticks, after the first, so both are meant to fall
  // inside the 300-tick hold: the emblem changes while the card stays still.
  const Words snaps = {"--snap", std::to_string(card0) + ":" + f.file("c0.png"),
                       "--snap", std::to_string(card0 + 14) + ":" + f.file("c0b.png"),
                       "--snap", std::to_string(last) + ":" + f.file("c14.png"),
                       "--snap", std::to_string(static_cast<int>(t.total_ms) + 1000) + ":" + f.file("end.png")};
  ASSERT_EQ(run(f, "", snaps, {"ending.ovp", "NONE"}).exit_code, 0);
  const pc::Picture c0 = test::read_png(f.file("c0.png")), c0b = test::read_png(f.file("c0b.png"));
  const pc::Picture c14 = test::read_png(f.file("c14.png")), end = test::read_png(f.file("end.png"));
  ASSERT_EQ(c0.width, 320);
  EXPECT_GT(lit(c0, 100, 96, 220, 136), 600) << "card 0's text";
  EXPECT_GT(lit(c0, 112, 40, 208, 80), 1000) << "the emblem";
  EXPECT_GT(lit(c0, 0, 0, 90, 199) + lit(c0, 230, 0, 319, 199), 5) << "stars";
  EXPECT_NE(screens_test::area(c0, 112, 40, 208, 80), screens_test::area(c0b, 112, 40, 208, 80))
      << "the other emblem frame";
  const std::string palette = f.read("ending.cpt");
  EXPECT_EQ(screens_test::shape(c0, palette, 16, 47, 100, 96, 220, 136),
            screens_test::shape(c0b, palette, 16, 47, 100, 96, 220, 136))
      << "card 0 held";
  EXPECT_GT(lit(c14, 100, 96, 220, 136), 600) << "the closing card";
  EXPECT_NE(screens_test::area(c0, 100, 96, 220, 136), screens_test::area(c14, 100, 96, 220, 136));
  EXPECT_EQ(lit(end, 0, 0, 319, 199), 0);
  // The second run writes the same file names, so the first picture's bytes must be kept before
  // it.
  const std::string first = f.read("c14.png");
  ASSERT_EQ(run(f, "", snaps, {"ending.ovp", "NONE"}).exit_code, 0);
  EXPECT_EQ(f.read("c14.png"), first);
}

TEST(Ending, CdPlaysTrack15OnceAndStopsAtTheEnd) {
  test::GameFolder f;
  const Words drive = {"--cd", std::string(VORLASK_GAME_DIR) + "/disc", "--capture", f.file("cap")};
  ASSERT_EQ(run(f, "", drive, {"ending.ovp", "CD"}).exit_code, 0);
  std::vector<uint64_t> clocks;
  const std::vector<std::string> cd = log_events(f.read("cap/cd.log"), &clocks);
  int plays = 0;
  for (const std::string& e : cd) {
    // With position 0 rfind can match at the start alone, which makes it a prefix test; the space
    // after 15 below keeps a track such as 150 from passing.
    if (e.rfind("play ", 0) != 0) continue;
    ++plays;
    EXPECT_EQ(e.rfind("play 15 ", 0), 0u) << e;
  }
  EXPECT_EQ(plays, 1);
  ASSERT_FALSE(cd.empty());
  EXPECT_EQ(cd.back(), "stop");
  EXPECT_GT(clocks.back(), 1193182u * 30) << "the stop comes at the end";
}

TEST(Ending, CdWithoutADriveEndsAtOnceBeforeAnyMode) {
  test::GameFolder f;
  const test::RunResult r = run(f, "", {"--capture", f.file("cap"), "--limit-ms", "100"}, {"ending.ovp", "CD"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_FALSE(f.exists("cap/mode.log"));
}

TEST(Ending, TheSongPlaysAndRepeatsOnEveryKind) {
  struct Case {
    const char* word;
    const char* log;
  };
  for (const Case c : {Case{"MIDI", "midi.log"}, Case{"MIDI2", "midi.log"}, Case{"ADLIB", "fm.log"}}) {
    // MIDI and MIDI2 are both checked in midi.log, so a folder made anew for each word keeps one
    // run's log out of the next check.
    test::GameFolder f;
    const test::RunResult r = run(f, "", {"--capture", f.file("cap")}, {"ending.ovp", c.word});
    ASSERT_EQ(r.exit_code, 0) << c.word;
    EXPECT_TRUE(repeats(f.read(std::string("cap/") + c.log))) << c.word;
    EXPECT_EQ(r.err, "") << c.word;
  }
}

TEST(Ending, AMissingPictureEndsItInOrder) {
  for (const char* name : {"staffnm.qva", "star1.qva", "ending.cpt"}) {
    test::GameFolder f;
    std::remove(f.file(name).c_str());
    const test::RunResult r = run(f, "", {"--limit-ms", "5000"}, {"ending.ovp", "MIDI"});
    EXPECT_EQ(r.exit_code, 0) << name;
    // The whole error text is compared, so a second message after the first missing file would
    // fail here.
    EXPECT_EQ(r.err, std::string(name) + ": No such file or directory\n");
  }
}

}  // namespace
