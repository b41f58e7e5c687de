// rosk.ovp run whole: its length, its pictures against the tests' decoding
// of the clips, keys, the CD track log, songs and effects, missing files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "pc/screen.h"
#include "screen_run.h"
#include "screens/delta.h"
#include "support/png_reader.h"

namespace {

using screens_test::ends_between;
using screens_test::run;
using screens_test::Words;

constexpr double kTickMs = 8192.0 * 1000 / 1193182;
constexpr int kClips = 9;
// Where a voice file's samples begin: its header, the block's header, the
// time constant and the packing byte.
constexpr size_t kVoiceSamples = 26 + 4 + 2;

std::string game_file(const std::string& name) {
  std::ifstream in(std::string(VORLASK_GAME_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string clip_name(int c) { return "rosk" + std::to_string(c) + ".qva"; }

// The clips decoded in a row, with each frame's start tick by the intro's pace.
struct Intro {
  // Each frame is kept as a full 64000-byte picture, since a frame can be compared only after all
  // earlier ones have been applied.
  std::vector<std::vector<std::vector<uint8_t>>> pictures;  // clip, frame
  std::vector<std::vector<uint32_t>> start;
  uint8_t dac[768];
  uint32_t end = 0;  // the tick the fade ends

  Intro() {
    // The picture is cleared once and then carried from clip to clip, so a clip's first frame
    // builds on the last one of the clip before it.
    std::vector<uint8_t> picture(64000, 0);
    uint32_t t = 0;
    for (int c = 0; c < kClips; ++c) {
      const std::string file = game_file(clip_name(c));
      // The stream reads straight from the string's memory, so file must outlive it; fclose below
      // comes before the string goes out of scope.
      FILE* f = fmemopen(const_cast<char*>(file.data()), file.size(), "rb");
      const int frames = static_cast<uint8_t>(file[0]) | static_cast<uint8_t>(file[1]) << 8;
      // Only the first clip's colours are taken, cut from 8 to 6 bits. This is enough because
      // RoskData checks that the other clips carry the same palette.
      if (c == 0)
        for (int i = 0; i < 768; ++i) dac[i] = static_cast<uint8_t>(static_cast<uint8_t>(file[2 + i]) >> 2);
      std::fseek(f, delta::kHeaderBytes, SEEK_SET);
      pictures.emplace_back();
      start.emplace_back();
      for (int k = 0; k < frames; ++k) {
        // An EXPECT is needed here, as a failing ASSERT returns a value-less return that a
        // constructor can't contain. Each call continues where the last one left the stream, so
        // frames must be decoded in order.
        EXPECT_TRUE(delta::Decoder(picture.data(), f)) << clip_name(c) << " frame " << k;
        pictures.back().push_back(picture);
        start.back().push_back(t);
        const bool last = c == kClips - 1 && k == frames - 1;
        // The very first frame lasts 300 ticks, frames 6, 14, 22, 30, 38 and 46 of the first clip
        // 715 each, the very last frame 303, and all others 15. Frame 50 of the first clip
        // therefore starts at 300 + 6 * 715 + 43 * 15 = 5235, the tick the music tests look for.
        t += last ? 303 : c == 0 && k == 0 ? 300 : c == 0 && k % 8 == 6 && k <= 46 ? 715 : 15;
      }
      std::fclose(f);
    }
    end = t;
  }
  pc::Picture shown(int c, int k) const {
    return pc::render_screen(0x13, dac, pictures[static_cast<size_t>(c)][static_cast<size_t>(k)].data(), nullptr, nullptr);
  }
  int ms(uint32_t tick) const { return static_cast<int>(tick * kTickMs); }
};

const Intro& intro() {
  // The clips are decoded on first use and shared by the later tests in the same process. A
  // decoding failure is reported in whichever test asks first.
  static const Intro i;
  return i;
}

TEST(RoskData, EveryClipHasTheFramesItsCuesNeedAndRosk0sPalette) {
  const int least[kClips] = {95, 26, 8, 17, 33, 38, 8, 23, 32};
  const std::string palette = game_file("rosk0.qva").substr(2, 768);
  for (int c = 0; c < kClips; ++c) {
    EXPECT_GE(intro().pictures[static_cast<size_t>(c)].size(), static_cast<size_t>(least[c])) << clip_name(c);
    EXPECT_EQ(game_file(clip_name(c)).substr(2, 768), palette) << clip_name(c);
  }
  // Decoding starts from a picture of zeros, so a 0 left in the first frame is taken as a pixel
  // that no run has covered.
  for (uint8_t p : intro().pictures[0][0]) ASSERT_NE(p, 0) << "rosk0's first frame leaves a pixel unwritten";
  for (const char* name : {"flight1.wvz", "flight2.wvz", "flight3.wvz", "laser1.wvz", "laser2.wvz", "laser3.wvz",
                           "exp1.wvz", "exp2.wvz", "exp3.wvz", "missile.wvz", "rosk.rlz", "open.rlz", "rosk.mdz",
                           "open.mdz", "rosk.cvz", "open.cvz", "stage5.bkz", "vorlask.cfg"})
    EXPECT_FALSE(game_file(name).empty()) << name;
}

TEST(Rosk, WithoutKeysItLastsEveryFramesPaceAndShowsTheClipsAsDecoded) {
  const Intro& i = intro();
  test::GameFolder f;
  EXPECT_TRUE(ends_between(f, "", {}, {"rosk.ovp", "NONE", "NONE"}, 0, i.ms(i.end - 3), i.ms(i.end + 3)));
  const struct {
    int clip, frame;
  } shots[] = {{0, 59}, {3, 11}, {8, 21}};
  Words snaps;
  for (const auto& s : shots) {
    // Five ticks after the start lies well inside a frame of 15 ticks, which leaves room for small
    // timing differences on both sides.
    const int ms = i.ms(i.start[static_cast<size_t>(s.clip)][static_cast<size_t>(s.frame)] + 5);
    snaps.insert(snaps.end(), {"--snap", std::to_string(ms) + ":" + f.file(clip_name(s.clip) + ".png")});
  }
  snaps.insert(snaps.end(), {"--snap", std::to_string(i.ms(i.end + 50)) + ":" + f.file("end.png")});
  ASSERT_EQ(run(f, "", snaps, {"rosk.ovp", "NONE", "NONE"}).exit_code, 0);
  for (const auto& s : shots)
    EXPECT_TRUE(test::read_png(f.file(clip_name(s.clip) + ".png")).rgb == i.shown(s.clip, s.frame).rgb)
        << clip_name(s.clip) << " frame " << s.frame;
  const int last = static_cast<int>(i.pictures[8].size()) - 1;
  EXPECT_TRUE(test::read_png(f.file("end.png")).rgb == i.shown(8, last).rgb) << "the last picture";
  // The second run writes to the same names, so the first picture is read before it. Equal bytes
  // show that the run is repeatable.
  const std::string first = f.read("rosk3.qva.png");
  ASSERT_EQ(run(f, "", snaps, {"rosk.ovp", "NONE", "NONE"}).exit_code, 0);
  EXPECT_EQ(f.read("rosk3.qva.png"), first);
}

TEST(Rosk, AHeldKeyEndsItAtOnceButNotDuringTheFirstHold) {
  const Intro& i = intro();
  test::GameFolder f;
  // 20000 ms is tick 2913, inside the long hold of frame 30, which lasts from tick 2835 to 3550.
  // The key must cut that hold short within two ticks.
  EXPECT_TRUE(ends_between(f, "20000 down Esc\n", {}, {"rosk.ovp", "NONE", "NONE"}, 0, 20000,
                           20000 + static_cast<int>(2 * kTickMs) + 1));
  // 500 ms is about tick 72, inside the opening hold of 300 ticks. The key takes effect only when
  // that hold is over, at about 2059 ms.
  EXPECT_TRUE(ends_between(f, "500 down Esc\n", {}, {"rosk.ovp", "NONE", "NONE"}, 0, i.ms(300 - 2), i.ms(300 + 3)));
}

struct CdEvent {
  uint32_t tick;
  std::string op;
  int track;
};

// The plays, and the stops that are not the stop every play starts with.
std::vector<CdEvent> cd_log(const test::GameFolder& f) {
  std::vector<CdEvent> events;
  std::istringstream log(f.read("cap/cd.log"));
  for (std::string line; std::getline(log, line);) {
    std::istringstream words(line);
    unsigned long long clocks = 0;
    CdEvent e{0, "", 0};
    words >> clocks >> e.op;
    if (e.op == "pause") e.op = "stop";
    if (e.op == "play") words >> e.track;
    e.tick = static_cast<uint32_t>(clocks / 8192);
    // Only a stop directly before the play and in the same tick is dropped. A stop in any other
    // tick stays in the list and is checked as one of its own.
    if (e.op == "play" && !events.empty() && events.back().op == "stop" && events.back().tick == e.tick)
      events.pop_back();
    events.push_back(e);
  }
  return events;
}

// True when the ticks differ by at most 2: 5233 and 5235 match, 5232 and 5235 do not. Adding on
// both sides avoids a subtraction, which would wrap in unsigned numbers.
bool near(uint32_t a, uint32_t b) { return a + 2 >= b && b + 2 >= a; }

TEST(Rosk, OnCdTrack13PlaysThen14FromFrame50AndSilenceFromTheLastClipsFrame22) {
  const Intro& i = intro();
  test::GameFolder f;
  const Words cd = {"--cd", std::string(VORLASK_GAME_DIR) + "/disc", "--capture", f.file("cap")};
  ASSERT_EQ(run(f, "", cd, {"rosk.ovp", "CD", "NONE"}).exit_code, 0);
  const std::vector<CdEvent> e = cd_log(f);
  ASSERT_GE(e.size(), 5u);
  EXPECT_EQ(e[0].track, 13);
  EXPECT_EQ(e[1].track, 13);
  EXPECT_LT(e[1].tick, 10u) << "again once the first picture is shown";
  // The start ticks of all frames in one list. A track may be started again only at one of them,
  // within the tolerance of near.
  std::vector<uint32_t> boundaries;
  for (const auto& clip : i.start) boundaries.insert(boundaries.end(), clip.begin(), clip.end());
  const uint32_t silence = i.start[8][22];
  bool fourteen = false;
  size_t stops = 0;
  for (size_t k = 2; k < e.size(); ++k) {
    if (e[k].op == "stop") {
      ++stops;
      // The first stop has to come at the silence and the second at the end of the intro; the
      // count after the loop rules out a third.
      EXPECT_TRUE(stops == 1 ? near(e[k].tick, silence) : near(e[k].tick, i.end)) << "stop at " << e[k].tick;
      continue;
    }
    ASSERT_EQ(e[k].op, "play");
    EXPECT_LT(e[k].tick, silence) << "no play after the silence";
    // The first play of track 14 flips the flag, and from then on each play must be 14. A return
    // to 13 would fail the check below.
    if (!fourteen && e[k].track == 14) {
      fourteen = true;
      EXPECT_TRUE(near(e[k].tick, 5235)) << e[k].tick;
    }
    EXPECT_EQ(e[k].track, fourteen ? 14 : 13);
    EXPECT_TRUE(std::any_of(boundaries.begin(), boundaries.end(), [&](uint32_t b) { return near(e[k].tick, b); }))
        << "a restart at " << e[k].tick << " between frames";
  }
  EXPECT_TRUE(fourteen);
  EXPECT_EQ(stops, 2u);
}

TEST(Rosk, OnCdWithoutADriveItEndsAtOnce) {
  test::GameFolder f;
  // No --cd option is given, so the run has no disc to play from although CD music is asked for.
  const test::RunResult r = run(f, "", {"--limit-ms", "100"}, {"rosk.ovp", "CD", "NONE"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
}

struct Note {
  uint32_t tick;
  unsigned status, key;
  // The tick is left out, so two passages are equal when they hold the same notes, whenever they
  // were played. The std::search further down depends on this.
  bool operator==(const Note& o) const { return status == o.status && key == o.key; }
};

// The notes started on the MPU-401 (every message goes out with its status).
std::vector<Note> notes_played(const test::GameFolder& f) {
  std::vector<std::pair<uint32_t, unsigned>> bytes;
  std::istringstream log(f.read("cap/midi.log"));
  for (std::string line; std::getline(log, line);) {
    unsigned long long clocks = 0;
    unsigned byte = 0;
    // The log holds a clock count in decimal and a byte in hex; lines of any other shape are
    // passed over.
    if (std::sscanf(line.c_str(), "%llu %x", &clocks, &byte) == 2) bytes.emplace_back(clocks / 8192, byte);
  }
  std::vector<Note> notes;
  // A note-on has the status 0x90 to 0x9F, then key and velocity, and velocity 0 means the note
  // ends. So 90 3C 40 is counted and 90 3C 00 is not. Writing k + 2 < size avoids an unsigned wrap
  // when the log is empty.
  for (size_t k = 0; k + 2 < bytes.size(); ++k)
    if ((bytes[k].second & 0xF0) == 0x90 && bytes[k + 2].second != 0)
      notes.push_back({bytes[k].first, bytes[k].second, bytes[k + 1].second});
  return notes;
}

TEST(Rosk, WithMidiAndEffectsTheSongsPlayUntilTheSilenceAndTheEffectsAreHeard) {
  const Intro& i = intro();
  test::GameFolder f;
  const Words cap = {"--capture", f.file("cap")};
  EXPECT_TRUE(ends_between(f, "", cap, {"rosk.ovp", "MIDI", "SOUNDBLASTER"}, 0, i.ms(i.end - 3), i.ms(i.end + 3)));
  const std::vector<Note> notes = notes_played(f);
  ASSERT_FALSE(notes.empty());
  EXPECT_LT(notes.front().tick, 20u) << "the opening from the first frame";
  EXPECT_LE(notes.back().tick, i.start[8][22] + 1) << "silence from the last clip's frame 22";
  // From frame 50 the main song starts again: the notes from there are the
  // ones the main song began with when it first followed the opening.
  const auto restart = std::find_if(notes.begin(), notes.end(), [](const Note& n) { return n.tick >= 5235; });
  // This must be an ASSERT, as the next lines step 12 notes on from restart and would run past the
  // end if there were fewer.
  ASSERT_GE(notes.end() - restart, 12);
  EXPECT_LE(restart->tick, 5237u);
  const std::vector<Note> main_song(restart, restart + 12);
  // The search covers only the notes before frame 50, so it can't find the restarted passage
  // itself. It returns restart when there is no match.
  const auto first = std::search(notes.begin(), restart, main_song.begin(), main_song.end());
  ASSERT_NE(first, restart) << "the main song played before frame 50";
  EXPECT_GT(first->tick, 20u) << "after the opening";
  // The effects that start alone, in their order: their first samples stand
  // in the played sound as they are in the files.
  const std::string pcm = f.read("cap/effects-1.wav");
  ASSERT_GT(pcm.size(), 44u);
  size_t at = 44;
  for (const char* name : {"flight1.wvz", "missile.wvz", "exp1.wvz", "exp2.wvz"}) {
    // The 200 bytes start after the voice file's 32 bytes of headers, at the first sample.
    const std::string opening = game_file(name).substr(kVoiceSamples, 200);
    const size_t found = pcm.find(opening, at);
    ASSERT_NE(found, std::string::npos) << name << " after byte " << at;
    // The next search begins behind this match, which is what enforces the order of the effects.
    at = found + opening.size();
  }
}

TEST(Rosk, OnTheFmChipOrAnMt32TheSongsPlayAndACardAtAnotherIrqStillEnds) {
  const Intro& i = intro();
  test::GameFolder f;
  const Words cap = {"--capture", f.file("cap")};
  EXPECT_TRUE(ends_between(f, "", cap, {"rosk.ovp", "ADLIB", "SOUNDBLASTER"}, 0, i.ms(i.end - 3), i.ms(i.end + 3)));
  EXPECT_GT(f.read("cap/fm.log").size(), 1000u);
  EXPECT_TRUE(ends_between(f, "", cap, {"rosk.ovp", "MIDI2", "NONE"}, 0, i.ms(i.end - 3), i.ms(i.end + 3)));
  EXPECT_FALSE(notes_played(f).empty());
  // The card is placed at IRQ 7 and the run gets 2000 ticks, about 13.7 seconds, beyond the usual
  // end. Only its ending is checked, not the sound.
  const test::RunResult r =
      run(f, "", {"--sound-card", "220,7", "--limit-ms", std::to_string(i.ms(i.end + 2000))}, {"rosk.ovp", "NONE", "SOUNDBLASTER"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
}

TEST(Rosk, AMissingOrShortFileEndsItInOrderNamingTheFile) {
  // One clip, one effect and one song, so a missing file of each kind is covered.
  for (const std::string name : {"rosk3.qva", "laser1.wvz", "open.mdz"}) {
    test::GameFolder f;
    std::filesystem::remove(f.file(name));
    const test::RunResult r = run(f, "", {"--limit-ms", "70000"}, {"rosk.ovp", "MIDI", "SOUNDBLASTER"});
    EXPECT_EQ(r.exit_code, 0) << name;
    EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
  }
  test::GameFolder f;
  // 5000 bytes keep the frame count and the whole palette, which end at byte 770, so the file
  // breaks off later, among the frames.
  f.write("rosk5.qva", game_file("rosk5.qva").substr(0, 5000));
  const test::RunResult r = run(f, "", {"--limit-ms", "70000"}, {"rosk.ovp", "NONE", "NONE"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.err.find("rosk5.qva"), std::string::npos) << r.err;
}

}  // namespace
