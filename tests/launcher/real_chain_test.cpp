// The launcher with the real programs that stand and the fake child for the
// others.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "fakes.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kRecordFileBytes = 56;  // seven records: score, name, stage

// In every run; a flow adds its title, stages and ending.
const std::vector<std::string> kReal = {"emsprobe.ovp", "discscan.ovp", "logo.ovp", "jov.ovp",
                                        "rosk.ovp",     "continue.ovp", "best.ovp"};

void lay_chain(const test::GameFolder& game) {
  test::lay_fakes(game);
  for (const auto& name : kReal) test::lay_real(game, name);
}

// "<name> [w1] .. -> <code>" for each program started, from the first of that name on.
std::vector<std::string> runs_from(const test::GameFolder& game, const std::string& log, const std::string& first) {
  std::vector<std::string> out;
  for (const auto& e : test::parse_exec_log(game.read(log))) {
    if (out.empty() && e.name != first) continue;
    out.push_back(e.name + e.words + " -> " + std::to_string(e.code));
  }
  return out;
}

TEST(RealChain, AFailingProbeEndsTheLauncherWithItsCodeAndMessage) {
  const struct {
    const char* ems;
    const char* message;
  } cases[] = {{"none", "EMS is not available."}, {"1", "EMS Memory is not enough."}};
  for (const auto& c : cases) {
    test::GameFolder game;
    lay_chain(game);
    const test::RunResult r = game.pcrun(
        {"--virtual", "--headless", "--limit-ms", "60000", "--capture", "cap", "--ems-pages", c.ems, "vorlask"});
    EXPECT_EQ(r.exit_code, 1) << c.ems << ": " << r.err;
    EXPECT_EQ(r.out, c.message);
    EXPECT_EQ(runs_from(game, "cap/exec.log", "emsprobe.ovp"), std::vector<std::string>{"emsprobe.ovp -> 1"});
    EXPECT_EQ(game.read("cap/mode.log"), "") << c.ems;
  }
}

// Keys at times after a program's start ("tap Enter", "down Enter").
struct KeyStep {
  const char* program;
  int occurrence;  // 0 for its first start
  std::vector<std::pair<long, const char*>> keys;
};
// The Enter at the title's animation latches a start; Down, Down, Enter at the
// next title's menu quit.
const KeyStep kStart = {"title.ovp", 0, {{500, "tap Enter"}}};
const KeyStep kQuit = {"title.ovp", 1, {{3000, "tap Down"}, {3200, "tap Down"}, {3400, "tap Enter"}}};
// A Space at the first continue screen takes a credit.
const KeyStep kTakeACredit = {"continue.ovp", 0, {{1500, "tap Space"}}};
// "ABC" and Enter held 300 ms at the high-score table.
const KeyStep kName = {"best.ovp", 0,
                       {{300, "tap A"}, {600, "tap B"}, {900, "tap C"}, {1200, "down Enter"}, {1500, "up Enter"}}};

// A run of the launcher over the real programs that stand and the fake child
// for the rest.
struct Flow {
  const char* name;
  const char* program;
  std::vector<std::string> options;
  std::vector<std::string> real;  // besides kReal
  std::string script;             // the fakes' answers
  std::vector<KeyStep> steps;
  std::vector<std::string> runs;  // from the first title on: "<name> [w1] .. -> <code>"
  const char* state_file;         // where the last stage kept it (nullptr: none written)
  const char* not_there;          // where it is not
  int cd_track = 0;  // the CD track the stage plays (the CD edition)
  bool zero_records = false;  // a record file of seven 0 scores laid, the new first entry checked
};

void PrintTo(const Flow& f, std::ostream* os) { *os << f.name; }

const std::string kSb = " [SOUNDBLASTER]";
std::string StageRun(int n, const char* word, const std::string& music, const char* cont, int code) {
  return "stage" + std::to_string(n) + ".ovp [" + word + "]" + kSb + " [" + music + "] [" + cont + "] -> " +
         std::to_string(code);
}
std::string TitleRun(const std::string& music, int code) {
  return "title.ovp [TITLE] [" + music + "]" + kSb + " -> " + std::to_string(code);
}
// The title's start, then stages before n cleared (fakes) and the real stage n
// lost, and what follows.
std::vector<std::string> LostAt(int n, const char* word, const std::string& music, std::vector<std::string> rest) {
  const char* const early[] = {"0", "STAGE2", "0", "STAGE4", "STAGE5"};
  std::vector<std::string> runs = {TitleRun(music, 0)};
  for (int k = 1; k < n; ++k) runs.push_back(StageRun(k, early[k - 1], music, k == 1 ? "NOTCONT" : "NOTCONT.", 1));
  runs.push_back(StageRun(n, word, music, n == 1 ? "NOTCONT" : "NOTCONT.", 2));
  runs.insert(runs.end(), rest.begin(), rest.end());
  runs.push_back("best.ovp [" + std::to_string(n) + "] [" + music + "] -> 0");
  runs.push_back(TitleRun(music, 1));
  return runs;
}
// A credit taken, the stage resumed and lost again, the next continue screen run out.
std::vector<std::string> LostTwiceAt(int n, const char* word, const std::string& music) {
  return LostAt(n, word, music,
                {"continue.ovp [2] -> 1", StageRun(n, word, music, "CONTINUE", 2), "continue.ovp [1] -> 0"});
}

const std::string kBefore2 = "stage1.ovp 1";
const std::string kBefore3 = kBefore2 + "\nstage2.ovp 1";
const std::string kBefore4 = kBefore3 + "\nstage3.ovp 1";
const std::string kBefore5 = kBefore4 + "\nstage4.ovp 1";
const std::string kBefore6 = kBefore5 + "\nstage5.ovp 1";
// Esc 4 s into stage 1 quits it.
const KeyStep kEscInStageOne = {"stage1.ovp", 0, {{4000, "tap Esc"}}};
const std::vector<std::string> kSixCleared = {
    TitleRun("MIDI", 0),
    StageRun(1, "0", "MIDI", "NOTCONT", 1),
    StageRun(2, "STAGE2", "MIDI", "NOTCONT.", 1),
    StageRun(3, "0", "MIDI", "NOTCONT.", 1),
    StageRun(4, "STAGE4", "MIDI", "NOTCONT.", 1),
    StageRun(5, "STAGE5", "MIDI", "NOTCONT.", 1),
    StageRun(6, "STAGE6", "MIDI", "NOTCONT.", 1),
    "ending.ovp [MIDI] -> 0",
    "best.ovp [7] [MIDI] -> 0",
    TitleRun("MIDI", 1)};
const Flow kFlows[] = {
    {"StageTwo", "vorlask", {}, {"title.ovp", "stage2.ovp"}, kBefore2, {kStart, kTakeACredit, kQuit},
     LostTwiceAt(2, "STAGE2", "MIDI"), "vorlask.stt", "drive-c/vorlask/vorlask.stt"},
    // Stage 3's score makes the table: a name is entered.
    {"StageThree", "vorlask", {}, {"title.ovp", "stage3.ovp"}, kBefore3, {kStart, kTakeACredit, kName, kQuit},
     LostTwiceAt(3, "0", "MIDI"), "vorlask.stt", "drive-c/vorlask/vorlask.stt"},
    {"StageFour", "vorlask", {}, {"title.ovp", "stage4.ovp"}, kBefore4, {kStart, kTakeACredit, kQuit},
     LostTwiceAt(4, "STAGE4", "MIDI"), "vorlask.stt", "drive-c/vorlask/vorlask.stt"},
    {"StageFive", "vorlask", {}, {"title.ovp", "stage5.ovp"}, kBefore5, {kStart, kTakeACredit, kQuit},
     LostTwiceAt(5, "STAGE5", "MIDI"), "vorlask.stt", "drive-c/vorlask/vorlask.stt"},
    {"StageFiveOnTheCdEdition", "vorlaskcd", {"--cd", VORLASK_GAME_DIR "/disc"}, {"title.ovp", "stage5.ovp"},
     kBefore5, {kStart, kTakeACredit, kQuit}, LostTwiceAt(5, "STAGE5", "CD"), "drive-c/vorlask/vorlask.stt",
     "vorlask.stt", 10},
    {"StageSix", "vorlask", {}, {"title.ovp", "stage6.ovp"}, kBefore6, {kStart, kTakeACredit, kQuit},
     LostTwiceAt(6, "STAGE6", "MIDI"), "vorlask.stt", "drive-c/vorlask/vorlask.stt"},
    {"ANameEnteredAtTheTable", "vorlask", {}, {"title.ovp", "stage1.ovp"}, "", {kStart, kName, kQuit},
     LostAt(1, "0", "MIDI", {"continue.ovp [2] -> 0"}), "vorlask.stt", "drive-c/vorlask/vorlask.stt", 0, true},
    {"EscInStageOneBackToTheTitle", "vorlask", {}, {"title.ovp", "stage1.ovp"}, "", {kStart, kEscInStageOne, kQuit},
     {TitleRun("MIDI", 0), StageRun(1, "0", "MIDI", "NOTCONT", 0), TitleRun("MIDI", 1)}, nullptr, "vorlask.stt"},
    {"EscInStageOneOnTheCdEdition", "vorlaskcd", {"--cd", VORLASK_GAME_DIR "/disc"}, {"title.ovp", "stage1.ovp"}, "",
     {kStart, kEscInStageOne, kQuit}, {TitleRun("CD", 0), StageRun(1, "0", "CD", "NOTCONT", 0), TitleRun("CD", 1)},
     nullptr, "vorlask.stt", 2},
    {"TheEndingAfterSixClears", "vorlask", {}, {"title.ovp", "ending.ovp"}, kBefore5 + "\nstage5.ovp 1\nstage6.ovp 1@500",
     {kStart, kQuit}, kSixCleared, "vorlask.stt", "drive-c/vorlask/vorlask.stt"},
};

class RealChain : public testing::TestWithParam<Flow> {};

TEST_P(RealChain, Plays) {
  const Flow& f = GetParam();
  test::GameFolder game;
  lay_chain(game);
  for (const auto& name : f.real) test::lay_real(game, name);
  game.write("fake.txt", f.script + "\n");
  // Each run starts afresh: the fakes' answers from the first, no state file, and
  // for the CD edition drive C as the installer leaves it.
  const auto run = [&](const std::string& keys, long limit_ms) {
    fs::remove(game.file("fake.log"));
    fs::remove_all(game.file("drive-c"));
    fs::remove_all(game.file("cap"));
    fs::remove(game.file("vorlask.stt"));
    if (f.zero_records) game.write("vorlask.rcd", std::string(kRecordFileBytes, '\0'));
    if (std::string(f.program) == "vorlaskcd") {
      EXPECT_EQ(game.pcrun({"--virtual", "--headless", "install.ovp", "CD"}).exit_code, 0);
    }
    game.write("keys.txt", keys);
    std::vector<std::string> args = {"--virtual", "--headless", "--limit-ms", std::to_string(limit_ms),
                                     "--capture", "cap",        "--keys",     "keys.txt"};
    args.insert(args.end(), f.options.begin(), f.options.end());
    args.push_back(f.program);
    return game.finish(game.start_pcrun(args), 120);
  };
  constexpr long kLimitMs = 300000;
  // Each step's time from the run with the keys before it (a key changes nothing
  // before its time), run no longer than it takes to get there.
  std::string keys;
  for (const KeyStep& step : f.steps) {
    long start = -1;
    for (long limit = 20000;; limit = std::min(2 * limit, kLimitMs)) {
      run(keys, limit);
      int seen = 0;
      for (const auto& e : test::parse_exec_log(game.read("cap/exec.log")))
        if (e.name == step.program && seen++ == step.occurrence) start = e.start_ms;
      if (start >= 0 || limit == kLimitMs) break;
    }
    ASSERT_GE(start, 0) << step.program << " " << step.occurrence;
    for (const auto& [offset, key] : step.keys) keys += std::to_string(start + offset) + " " + key + "\n";
  }
  const test::RunResult r = run(keys, kLimitMs);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Nothing prints: on the CD edition the data-file check passes the full folder.
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(runs_from(game, "cap/exec.log", "title.ovp"), f.runs);
  EXPECT_EQ(runs_from(game, "cap/exec.log", "emsprobe.ovp").front(), "emsprobe.ovp -> 0");
  if (f.state_file) {
    EXPECT_EQ(fs::file_size(game.file(f.state_file)), 60u);
  }
  EXPECT_FALSE(game.exists(f.not_there));
  const std::string cd = game.read("cap/cd.log");
  if (f.cd_track) {
    EXPECT_NE(cd.find(" play " + std::to_string(f.cd_track) + " "), std::string::npos) << cd;
  } else {
    EXPECT_EQ(cd, "");
  }
  if (f.zero_records) {
    const std::string state = game.read(f.state_file), records = game.read("vorlask.rcd");
    ASSERT_EQ(records.size(), kRecordFileBytes);
    EXPECT_EQ(records.substr(0, 4), state.substr(12, 4));  // the score
    EXPECT_EQ(records.substr(4, 4), std::string("ABC\x01", 4));
    EXPECT_EQ(records.substr(8), std::string(kRecordFileBytes - 8, '\0'));
  }
}

INSTANTIATE_TEST_SUITE_P(Launcher, RealChain, testing::ValuesIn(kFlows),
                         [](const testing::TestParamInfo<Flow>& info) { return std::string(info.param.name); });

// Left alone, the real title answers idle: the demos of stages 1 and 3 by turns, each followed by the real table's demo showing;
// the same twice.
TEST(RealChain, LeftAloneTheTitlePlaysTheDemosByTurnsAndTwoRunsAreAlike) {
  test::GameFolder game;
  lay_chain(game);
  test::lay_real(game, "title.ovp");
  test::lay_real(game, "stage1.ovp");
  test::lay_real(game, "stage3.ovp");
  const auto run = [&](long limit_ms, std::vector<std::string> snaps) {
    fs::remove(game.file("fake.log"));
    fs::remove_all(game.file("cap"));
    std::vector<std::string> args = {"--virtual", "--headless", "--limit-ms", std::to_string(limit_ms),
                                     "--capture", "cap"};
    for (const auto& s : snaps) args.insert(args.end(), {"--snap", s});
    args.push_back("vorlask");
    return game.pcrun(args);
  };
  // The screens' times from a first run, until the second table has shown.
  ASSERT_EQ(run(300000, {}).exit_code, 124);
  const std::vector<test::Exec> first = test::parse_exec_log(game.read("cap/exec.log"));
  std::vector<const test::Exec*> demos, demos3, tables, titles;
  for (const auto& e : first) {
    if (e.name == "stage1.ovp") demos.push_back(&e);
    if (e.name == "stage3.ovp") demos3.push_back(&e);
    if (e.name == "best.ovp") tables.push_back(&e);
    if (e.name == "title.ovp") titles.push_back(&e);
  }
  ASSERT_GE(tables.size(), 2u);
  ASSERT_GE(titles.size(), 2u);
  ASSERT_FALSE(demos.empty());
  ASSERT_FALSE(demos3.empty());
  const long end = tables[1]->end_ms + 500;
  const std::vector<std::string> snaps = {std::to_string(demos[0]->start_ms + 20000) + ":demo.png",
                                          std::to_string(demos3[0]->start_ms + 20000) + ":demo3.png",
                                          std::to_string(tables[0]->start_ms + 1000) + ":best.png",
                                          std::to_string(titles[1]->start_ms + 6000) + ":title.png"};
  std::string first_log, first_snaps;
  for (int k = 0; k < 2; ++k) {
    ASSERT_EQ(run(end, snaps).exit_code, 124);
    std::vector<std::string> expected = {
        "title.ovp [TITLE] [MIDI] [SOUNDBLASTER] -> 2",
        "stage1.ovp [2] [SOUNDBLASTER] [MIDI] [NOTCONT.] -> 0",
        "best.ovp [DEMO] [MIDI] -> 0",
        "title.ovp [TITLE] [MIDI] [SOUNDBLASTER] -> 2",
        "stage3.ovp [2] [SOUNDBLASTER] [MIDI] [NOTCONT.] -> 0",
        "best.ovp [DEMO] [MIDI] -> 0"};
    // The probe, the logos and the intro, then the idle titles; the next title
    // starts as the chain's time runs out.
    std::vector<std::string> runs = runs_from(game, "cap/exec.log", "emsprobe.ovp");
    ASSERT_GE(runs.size(), 4 + expected.size());
    runs.resize(4 + expected.size());
    expected.insert(expected.begin(), {"emsprobe.ovp -> 0", "logo.ovp -> 0", "jov.ovp -> 0",
                                       "rosk.ovp [MIDI] [SOUNDBLASTER] -> 0"});
    EXPECT_EQ(runs, expected);
    const std::string log = game.read("cap/exec.log"),
                      shots = game.read("demo.png") + game.read("demo3.png") + game.read("best.png") + game.read("title.png");
    if (k == 0) {
      first_log = log;
      first_snaps = shots;
    } else {
      EXPECT_EQ(log, first_log);
      EXPECT_TRUE(shots == first_snaps);
    }
  }
}

}  // namespace
