// The launcher run whole through pcrun with the fake child under every child's
// name: which children it starts, with which words, what it does with their
// answers, the modes it sets and its own exit code.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fakes.h"

namespace {

namespace fs = std::filesystem;
using test::Lines;

Lines operator+(Lines a, const std::string& b) {
  a.push_back(b);
  return a;
}

// The log lines of the children, with the shipped configuration's words.
const std::string kFx = "SOUNDBLASTER", kMusic = "MIDI";

std::string W(const std::string& word) { return " [" + word + "]"; }
Lines Intro(const std::string& music = kMusic, const std::string& fx = kFx) {
  return {"[emsprobe.ovp]", "[logo.ovp]", "[jov.ovp]", "[rosk.ovp]" + W(music) + W(fx)};
}
std::string Title(const std::string& music = kMusic, const std::string& fx = kFx) {
  return "[title.ovp] [TITLE]" + W(music) + W(fx);
}
const char* const kStageWords[] = {"0", "STAGE2", "0", "STAGE4", "STAGE5", "STAGE6"};
std::string Stage(int n, const std::string& cont, const std::string& fx = kFx, const std::string& music = kMusic) {
  return "[stage" + std::to_string(n) + ".ovp]" + W(kStageWords[n - 1]) + W(fx) + W(music) + W(cont);
}
std::string Demo(int n) { return "[stage" + std::to_string(n) + ".ovp] [2]" + W(kFx) + W(kMusic) + W("NOTCONT."); }
std::string Continue(int credits) { return "[continue.ovp]" + W(std::to_string(credits)); }
std::string Best(const std::string& word, const std::string& music = kMusic) {
  return "[best.ovp]" + W(word) + W(music);
}

using Lay = std::function<void(const test::GameFolder&)>;

Lay config(std::vector<uint8_t> bytes) {
  return [bytes](const test::GameFolder& g) { test::lay_bytes(g, "vorlask.cfg", bytes); };
}
void no_config(const test::GameFolder& g) { fs::remove(g.file("vorlask.cfg")); }
Lay without(std::vector<std::string> names) {
  return [names](const test::GameFolder& g) {
    for (const auto& n : names) fs::remove(g.file(n));
  };
}
Lay state(const std::string& where, int32_t score) {
  return [where, score](const test::GameFolder& g) {
    fs::create_directories(fs::path(g.file(where)).parent_path());
    g.write(where, test::state_with_score(score));
  };
}
Lay both(Lay a, Lay b) {
  return [a, b](const test::GameFolder& g) {
    a(g);
    b(g);
  };
}

struct Case {
  const char* name;
  std::string script;  // fake.txt
  Lines log;           // fake.log
  int exit_code = 0;
  Lay lay = nullptr;
  std::string err = "";  // the whole error stream
  const char* program = "vorlask";
  bool ends_in_text_mode = true;  // false: it ended before it hooked anything
};

const std::string kCannotStart = "vorlask: cannot start ";
const std::string kNoFile = ": No such file or directory\n";

const Case kCases[] = {
    {"ShippedConfigurationThenQuit", "title.ovp 1", Intro() + Title()},
    {"ProbeAnswersOne", "emsprobe.ovp 1", {"[emsprobe.ovp]"}, 1, nullptr, "", "vorlask", false},
    {"ProbeAnswersThree", "emsprobe.ovp 3", {"[emsprobe.ovp]"}, 3, nullptr, "", "vorlask", false},
    {"ProbeMissing", "", {}, 127, without({"emsprobe.ovp"}), kCannotStart + "emsprobe.ovp" + kNoFile, "vorlask",
     false},

    // Game overs, the continue screen and the bonus credits.
    {"AScoreOfAThresholdEarnsNothing", "title.ovp 0 1\nstage1.ovp 2@150000\ncontinue.ovp 0",
     Intro() + Title() + Stage(1, "NOTCONT") + Continue(2) + Best("1") + Title()},
    {"OnePointMoreEarnsACredit", "title.ovp 0 1\nstage1.ovp 2@150001\ncontinue.ovp 0",
     Intro() + Title() + Stage(1, "NOTCONT") + Continue(3) + Best("1") + Title()},
    {"FourBonusesAtOnceAndNoMore",
     "title.ovp 0 1\nstage1.ovp 1@1000001\nstage2.ovp 2@2000000\ncontinue.ovp 1 0",
     Intro() + Title() + Stage(1, "NOTCONT") + Stage(2, "NOTCONT.") + Continue(6) + Stage(2, "CONTINUE") +
         Continue(5) + Best("2") + Title()},
    {"ContinuesDownToNoCredits", "title.ovp 0 1\nstage1.ovp 2@0\ncontinue.ovp 1 1 0",
     Intro() + Title() + Stage(1, "NOTCONT") + Continue(2) + Stage(1, "CONTINUE") + Continue(1) +
         Stage(1, "CONTINUE") + Continue(0) + Best("1") + Title()},
    {"ARefusalShowsTheTableForTheStageReached",
     "title.ovp 0 1\nstage1.ovp 1\nstage2.ovp 1\nstage3.ovp 2\ncontinue.ovp 0",
     Intro() + Title() + Stage(1, "NOTCONT") + Stage(2, "NOTCONT.") + Stage(3, "NOTCONT.") + Continue(2) +
         Best("3") + Title()},
    {"AStaleScoreBeforeARerunEarnsNothing", "title.ovp 0 1\nstage1.ovp 9 2@100\ncontinue.ovp 0",
     Intro() + Title() + Stage(1, "NOTCONT") + Stage(1, "NOTCONT") + Continue(2) + Best("1") + Title(), 0,
     state("vorlask.stt", 700000)},
    {"AShortStateFileReadsAsScoreZero", "title.ovp 0 1\nstage1.ovp 2\ncontinue.ovp 0",
     Intro() + Title() + Stage(1, "NOTCONT") + Continue(2) + Best("1") + Title(), 0,
     [](const test::GameFolder& g) { g.write("vorlask.stt", test::state_with_score(700000).substr(0, 15)); }},

    // Quits, reruns, demos and the ending.
    {"AQuitReturnsToTheTitleAndTheNextGameStartsAtStageOne",
     "title.ovp 0 0 1\nstage1.ovp 1 0\nstage2.ovp 0",
     Intro() + Title() + Stage(1, "NOTCONT") + Stage(2, "NOTCONT.") + Title() + Stage(1, "NOTCONT.") + Title()},
    {"OtherAnswersRunTheSameProgramAgain", "title.ovp 7 0 1\nstage1.ovp 9 255 0",
     Intro() + Title() + Title() + Stage(1, "NOTCONT") + Stage(1, "NOTCONT") + Stage(1, "NOTCONT") + Title()},
    {"IdleTitlesPlayTheDemosByTurnsAndAGameStartsAgainAtStageOne", "title.ovp 2 2 0 2 1",
     Intro() + Title() + Demo(1) + Best("DEMO") + Title() + Demo(3) + Best("DEMO") + Title() +
         Stage(1, "NOTCONT.") + Title() + Demo(1) + Best("DEMO") + Title()},
    {"SixClearsThenTheEndingAndTheTable", "title.ovp 0 1\nstage1.ovp 1\nstage2.ovp 1\nstage3.ovp 1\n"
                                          "stage4.ovp 1\nstage5.ovp 1\nstage6.ovp 1",
     Intro() + Title() + Stage(1, "NOTCONT") + Stage(2, "NOTCONT.") + Stage(3, "NOTCONT.") + Stage(4, "NOTCONT.") +
         Stage(5, "NOTCONT.") + Stage(6, "NOTCONT.") + "[ending.ovp] [MIDI]" + Best("7") + Title()},

    // The configuration's words, each in its own place, empty ones too.
    {"EffectsByteThreeGivesAnEmptyWord", "title.ovp 0 1",
     Intro(kMusic, "") + Title(kMusic, "") + Stage(1, "NOTCONT", "", kMusic) + Title(kMusic, ""), 0,
     config({3, 5, 1, 1, 2})},
    {"MusicByteSevenGivesAnEmptyWord", "title.ovp 0 1",
     Intro("", kFx) + Title("", kFx) + Stage(1, "NOTCONT", kFx, "") + Title("", kFx), 0, config({1, 5, 1, 1, 7})},
    {"NoConfigurationIsNoSound", "title.ovp 0 1",
     Intro("NONE", "NONE") + Title("NONE", "NONE") + Stage(1, "NOTCONT", "NONE", "NONE") + Title("NONE", "NONE"), 0,
     no_config},
    {"AOneByteConfigurationHasNoMusic", "title.ovp 1", Intro("NONE", kFx) + Title("NONE", kFx), 0, config({1})},
    {"TheOtherMusicCards", "title.ovp 1", Intro("ADLIB", "NONE") + Title("ADLIB", "NONE"), 0, config({0, 0, 0, 0, 1})},
    {"TheSecondMidiCard", "title.ovp 1", Intro("MIDI2", kFx) + Title("MIDI2", kFx), 0, config({2, 0, 0, 0, 3})},

    // The CD edition.
    {"CdEditionReadsDriveCAndPassesCdEverywhere",
     "title.ovp 0 1\nstage1.ovp 2@150001\ncontinue.ovp 0",
     Lines{"[emsprobe.ovp]", "[discscan.ovp] [CD]", "[logo.ovp]", "[jov.ovp]", "[rosk.ovp] [CD] [NONE]",
           Title("CD", "NONE"), Stage(1, "NOTCONT", "NONE", "CD"), Continue(3), Best("1", "CD"), Title("CD", "NONE")},
     0,
     both(both(config({2, 5, 1, 1, 2}), state("vorlask.stt", 2000000)),
          [](const test::GameFolder& g) {
            fs::create_directories(g.file("drive-c/vorlask"));
            test::lay_bytes(g, "drive-c/vorlask/vorlask.cfg", {0, 5, 1, 1, 1});
          }),
     "", "vorlaskcd"},
    {"CdEditionFallsBackToTheCurrentFoldersConfiguration", "title.ovp 1",
     Lines{"[emsprobe.ovp]", "[discscan.ovp] [CD]", "[logo.ovp]", "[jov.ovp]", "[rosk.ovp] [CD] [SOUNDBLASTER]",
           Title("CD", kFx)},
     0, nullptr, "", "vorlaskcd"},

    // Children that cannot be started, or die.
    {"NoTitleEndsTheLauncher", "", Intro(), 127, without({"title.ovp"}), kCannotStart + "title.ovp" + kNoFile},
    {"NoStageEndsTheLauncher", "title.ovp 0\nstage1.ovp 1", Intro() + Title() + Stage(1, "NOTCONT"), 127,
     without({"stage2.ovp"}), kCannotStart + "stage2.ovp" + kNoFile},
    {"NoContinueScreenEndsTheLauncher", "title.ovp 0\nstage1.ovp 2", Intro() + Title() + Stage(1, "NOTCONT"), 127,
     without({"continue.ovp"}), kCannotStart + "continue.ovp" + kNoFile},
    {"MissingLogosAndTablesAreSkipped", "title.ovp 2 1",
     Lines{"[emsprobe.ovp]", "[jov.ovp]", "[rosk.ovp] [MIDI] [SOUNDBLASTER]", Title(), Demo(1), Title()},
     0, without({"logo.ovp", "best.ovp"}), kCannotStart + "logo.ovp" + kNoFile + kCannotStart + "best.ovp" + kNoFile},
    {"AStageEndedByASignalEndsTheLauncher", "title.ovp 0\nstage1.ovp signal9",
     Intro() + Title() + Stage(1, "NOTCONT"), 128 + 9, nullptr,
     "vorlask: stage1.ovp was ended by signal 9 (Killed)\n"},
    {"ALogoEndedByASignalEndsTheLauncher", "logo.ovp signal15", Lines{"[emsprobe.ovp]", "[logo.ovp]"}, 128 + 15,
     nullptr, "vorlask: logo.ovp was ended by signal 15 (Terminated)\n"},
    {"ACdErrorQuitsTheStage", "title.ovp 0 0 0 1\nstage1.ovp 100 116 117 0",
     Intro() + Title() + Stage(1, "NOTCONT") + Title() + Stage(1, "NOTCONT.") + Title() + Stage(1, "NOTCONT.") +
         Stage(1, "NOTCONT.") + Title(),
     0, nullptr,
     "vorlask: stage1.ovp ended on CD-ROM error 100: back to the title\n"
     "vorlask: stage1.ovp ended on CD-ROM error 116: back to the title\n"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FakeChain : public testing::TestWithParam<Case> {};

TEST_P(FakeChain, Runs) {
  const Case& c = GetParam();
  test::GameFolder game;
  test::lay_fakes(game);
  game.write("fake.txt", c.script + "\n");
  if (c.lay) c.lay(game);
  // The fake child answers after 50 ms: a loop of answers meets the limit, a loop
  // of failed starts the wall-time limit.
  const pid_t run =
      game.start_pcrun({"--virtual", "--headless", "--limit-ms", "5000", "--capture", "cap", c.program});
  const test::RunResult r = game.finish(run, 60);
  EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
  EXPECT_EQ(r.err, c.err);
  EXPECT_EQ(test::lines_of(game.read("fake.log")), c.log);

  // exec.log: every start, the fake's own words, and each end's code.
  const std::vector<test::Exec> runs = test::parse_exec_log(game.read("cap/exec.log"));
  Lines started;
  for (const auto& e : runs) {
    EXPECT_GE(e.end_ms, e.start_ms) << e.name;
    if (e.code != -1) started.push_back("[" + e.name + "]" + e.words);
  }
  EXPECT_EQ(started, c.log);

  // Mode 13h before every title but the first, set after the title before it
  // ended; text mode last when the launcher ends in order.
  std::vector<test::Mode> modes = test::parse_mode_log(game.read("cap/mode.log"));
  if (c.ends_in_text_mode) {
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes.back().mode, "03h");
    EXPECT_GE(modes.back().ms, runs.back().end_ms);
    modes.pop_back();
  }
  std::vector<test::Exec> titles;
  for (const auto& e : runs)
    if (e.name == "title.ovp") titles.push_back(e);
  ASSERT_EQ(modes.size(), titles.empty() ? 0 : titles.size() - 1);
  for (size_t k = 0; k < modes.size(); ++k) {
    EXPECT_EQ(modes[k].mode, "13h");
    EXPECT_GE(modes[k].ms, titles[k].end_ms) << k;
    EXPECT_LE(modes[k].ms, titles[k + 1].start_ms) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Launcher, FakeChain, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Waits up to seconds of wall time for the condition; whether it came true.
bool within(int seconds, const std::function<bool()>& condition) {
  for (int i = 0; i < seconds * 100; ++i) {
    if (condition()) return true;
    usleep(10000);
  }
  return condition();
}

TEST(LauncherChain, KillingPcrunLeavesNothingOfTheChain) {
  test::GameFolder game;
  test::lay_fakes(game);
  game.write("fake.txt", "title.ovp 2\n");  // demos without end, in real time
  const pid_t run = game.start_pcrun({"--headless", "vorlask"});
  // Once the chain is under way, most of the time a child runs.
  ASSERT_TRUE(within(30, [&] { return test::lines_of(game.read("fake.log")).size() >= 6; }));
  kill(run, SIGKILL);
  EXPECT_EQ(game.finish(run).exit_code, 128 + SIGKILL);
  const bool gone = within(10, [&] { return kill(-run, 0) != 0 && errno == ESRCH; });
  EXPECT_TRUE(gone);
  if (!gone) kill(-run, SIGKILL);
}

}  // namespace
