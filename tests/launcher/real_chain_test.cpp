// The launcher with the real programs that stand and the fake child for the
// others.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "fakes.h"

namespace {

namespace fs = std::filesystem;

// In every run; a flow adds the title and the stage it plays.
constexpr size_t kRecordFileBytes = 56;  // seven records: score, name, stage

const std::vector<std::string> kReal = {"emsprobe.ovp", "discscan.ovp", "continue.ovp", "best.ovp"};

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
  const char* state_file;         // where the last stage kept it
  const char* not_there;          // and where it does not
  bool cd_music = false;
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
  const char* const early[] = {"0", "STAGE2", "0", "STAGE4"};
  std::vector<std::string> runs = {TitleRun(music, 0)};
  for (int k = 1; k < n; ++k) runs.push_back(StageRun(k, early[k - 1], music, k == 1 ? "NOTCONT" : "NOTCONT.", 1));
  runs.push_back(StageRun(n, word, music, "NOTCONT.", 2));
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

const std::string kBefore4 = "stage1.ovp 1\nstage2.ovp 1\nstage3.ovp 1";
const std::string kBefore5 = kBefore4 + "\nstage4.ovp 1";
const Flow kFlows[] = {
    {"StageFour", "vorlask", {}, {"title.ovp", "stage4.ovp"}, kBefore4, {kStart, kTakeACredit, kQuit},
     LostTwiceAt(4, "STAGE4", "MIDI"), "vorlask.stt", "drive-c/vorlask/vorlask.stt"},
    {"StageFive", "vorlask", {}, {"title.ovp", "stage5.ovp"}, kBefore5, {kStart, kTakeACredit, kQuit},
     LostTwiceAt(5, "STAGE5", "MIDI"), "vorlask.stt", "drive-c/vorlask/vorlask.stt"},
    {"StageFiveOnTheCdEdition", "vorlaskcd", {"--cd", VORLASK_GAME_DIR "/disc"}, {"title.ovp", "stage5.ovp"},
     kBefore5, {kStart, kTakeACredit, kQuit}, LostTwiceAt(5, "STAGE5", "CD"), "drive-c/vorlask/vorlask.stt",
     "vorlask.stt", true},
    {"ANameEnteredAtTheTable", "vorlask", {}, {"title.ovp", "stage4.ovp"}, kBefore4, {kStart, kName, kQuit},
     LostAt(4, "STAGE4", "MIDI", {"continue.ovp [2] -> 0"}), "vorlask.stt", "drive-c/vorlask/vorlask.stt", false,
     true},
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
  const auto run = [&](const std::string& keys) {
    fs::remove(game.file("fake.log"));
    fs::remove_all(game.file("drive-c"));
    fs::remove_all(game.file("cap"));
    fs::remove(game.file("vorlask.stt"));
    if (f.zero_records) game.write("vorlask.rcd", std::string(kRecordFileBytes, '\0'));
    if (f.cd_music) {
      EXPECT_EQ(game.pcrun({"--virtual", "--headless", "install.ovp", "CD"}).exit_code, 0);
    }
    game.write("keys.txt", keys);
    std::vector<std::string> args = {"--virtual", "--headless", "--limit-ms", "300000", "--capture", "cap",
                                     "--keys",    "keys.txt"};
    args.insert(args.end(), f.options.begin(), f.options.end());
    args.push_back(f.program);
    return game.finish(game.start_pcrun(args), 120);
  };
  // Each step's time from the run with the keys before it: a key changes nothing
  // before its time.
  std::string keys;
  for (const KeyStep& step : f.steps) {
    run(keys);
    long start = -1;
    int seen = 0;
    for (const auto& e : test::parse_exec_log(game.read("cap/exec.log")))
      if (e.name == step.program && seen++ == step.occurrence) start = e.start_ms;
    ASSERT_GE(start, 0) << step.program << " " << step.occurrence;
    for (const auto& [offset, key] : step.keys) keys += std::to_string(start + offset) + " " + key + "\n";
  }
  const test::RunResult r = run(keys);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(runs_from(game, "cap/exec.log", "title.ovp"), f.runs);
  EXPECT_EQ(runs_from(game, "cap/exec.log", "emsprobe.ovp").front(), "emsprobe.ovp -> 0");
  EXPECT_EQ(fs::file_size(game.file(f.state_file)), 60u);
  EXPECT_FALSE(game.exists(f.not_there));
  EXPECT_EQ(game.read("cap/cd.log").find(" play ") != std::string::npos, f.cd_music);
  if (f.zero_records) {
    const std::string state = game.read(f.state_file), records = game.read("vorlask.rcd");
    ASSERT_EQ(records.size(), kRecordFileBytes);
    EXPECT_EQ(records.substr(0, 4), state.substr(12, 4));  // the score
    EXPECT_EQ(records.substr(4, 4), std::string("ABC\x04", 4));
    EXPECT_EQ(records.substr(8), std::string(kRecordFileBytes - 8, '\0'));
  }
}

INSTANTIATE_TEST_SUITE_P(Launcher, RealChain, testing::ValuesIn(kFlows),
                         [](const testing::TestParamInfo<Flow>& info) { return std::string(info.param.name); });

// Left alone, the real title answers idle: the demos of stages 1 and 3 (fakes)
// by turns, each followed by the real table's demo showing; the same twice.
TEST(RealChain, LeftAloneTheTitlePlaysTheDemosByTurnsAndTwoRunsAreAlike) {
  test::GameFolder game;
  lay_chain(game);
  test::lay_real(game, "title.ovp");
  std::string first_log, first_snaps;
  for (int run = 0; run < 2; ++run) {
    fs::remove(game.file("fake.log"));
    fs::remove_all(game.file("cap"));
    const test::RunResult r = game.pcrun({"--virtual", "--headless", "--limit-ms", "26000", "--capture", "cap",
                                          "--snap", "10000:best.png", "--snap", "14000:title.png", "vorlask"});
    ASSERT_EQ(r.exit_code, 124) << r.err;
    const std::vector<std::string> runs = runs_from(game, "cap/exec.log", "title.ovp");
    const std::vector<std::string> expected = {
        "title.ovp [TITLE] [MIDI] [SOUNDBLASTER] -> 2",
        "stage1.ovp [2] [SOUNDBLASTER] [MIDI] [NOTCONT.] -> 0",
        "best.ovp [DEMO] [MIDI] -> 0",
        "title.ovp [TITLE] [MIDI] [SOUNDBLASTER] -> 2",
        "stage3.ovp [2] [SOUNDBLASTER] [MIDI] [NOTCONT.] -> 0",
        "best.ovp [DEMO] [MIDI] -> 0"};
    ASSERT_GE(runs.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(runs.begin(), runs.begin() + static_cast<long>(expected.size())), expected);
    const std::string log = game.read("cap/exec.log"), snaps = game.read("best.png") + game.read("title.png");
    if (run == 0) {
      first_log = log;
      first_snaps = snaps;
    } else {
      EXPECT_EQ(log, first_log);
      EXPECT_TRUE(snaps == first_snaps);
    }
  }
}

}  // namespace
