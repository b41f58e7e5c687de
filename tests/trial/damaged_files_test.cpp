// Every data file the stage programs read, damaged five ways, one run each:
// headless in virtual time with fire held for 20 s (a replay holds no key). A
// damage the file's format can tell ends the program with a message naming the
// file and no state file written; a damage it cannot tell (raw colours, sound
// data, optional files) plays the run out as the undamaged files do, which each
// program's run of its own shows. No damage may bring a sanitizer report or a
// hang.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support/run.h"

namespace {

using Words = std::vector<std::string>;

enum class Damage { kMissing, kEmpty, kHalf, kRandom, kAllFF };
constexpr Damage kDamages[] = {Damage::kMissing, Damage::kEmpty, Damage::kHalf, Damage::kRandom,
                               Damage::kAllFF};
const char* const kDamageNames[] = {"Missing", "Empty", "Half", "Random", "AllFF"};

// A stage program as the trial runs it: its words, pcrun's options beside the
// usual ones, the keys held, and the exit code of its run on the undamaged files.
struct Mode {
  const char* name;
  const char* program;
  Words words;
  Words options;
  const char* keys;
  int undamaged;
  bool cd;  // the state file lives in the install folder on drive C
};
const char* const kFire = "0 down Alt\n";
// A replay ends at the first key the second ship does not use: no key is held.
const char* const kNoKeys = "";
// The time limit was met.
constexpr int kPlayedOn = 124;
constexpr int kLost = 2;
// The disc, and drive C that holds the install folder.
const Words kCd = {"--cd", std::string(VORLASK_GAME_DIR) + "/disc", "--drive-c", "drive-c"};

const Mode kFive = {"Five", "stage5.ovp", {"STAGE5", "SOUNDBLASTER", "ADLIB", "NOTCONT"}, {}, kFire, kLost, false};
const Mode kFiveMidi = {"FiveMidi", "stage5.ovp", {"STAGE5", "NONE", "MIDI", "NOTCONT"}, {}, kFire, kLost, false};
const Mode kFiveMidi2 = {"FiveMidi2", "stage5.ovp", {"STAGE5", "NONE", "MIDI2", "NOTCONT"}, {}, kFire, kLost, false};
const Mode kFiveCd = {"FiveCd", "stage5.ovp", {"STAGE5", "NONE", "CD", "NOTCONT"}, kCd, kFire, kLost, true};
const Mode kOne = {"One", "stage1.ovp", {"0", "SOUNDBLASTER", "ADLIB", "NOTCONT"}, {}, kFire, kPlayedOn, false};
const Mode kOneMidi = {"OneMidi", "stage1.ovp", {"0", "NONE", "MIDI", "NOTCONT"}, {}, kFire, kPlayedOn, false};
const Mode kOneMidi2 = {"OneMidi2", "stage1.ovp", {"0", "NONE", "MIDI2", "NOTCONT"}, {}, kFire, kPlayedOn, false};
const Mode kOneCd = {"OneCd", "stage1.ovp", {"0", "NONE", "CD", "NOTCONT"}, kCd, kFire, kPlayedOn, true};
const Mode kOneContinued = {"OneContinued", "stage1.ovp", {"0", "NONE", "NONE", "CONTINUE"}, {}, kFire, kPlayedOn,
                            false};
const Mode kOneReplay = {"OneReplay", "stage1.ovp", {"2", "NONE", "NONE", "NOTCONT"}, {}, kNoKeys, kPlayedOn, false};
// The second build: its own maps, and the boss's sprites at the set-up.
const Mode kOneM = {"OneM", "stage1m.ovp", {"0", "NONE", "NONE", "NOTCONT"}, {}, kFire, kPlayedOn, false};
const Mode kFour = {"Four", "stage4.ovp", {"STAGE4", "SOUNDBLASTER", "ADLIB", "NOTCONT"}, {}, kFire, kPlayedOn, false};
const Mode kFourMidi = {"FourMidi", "stage4.ovp", {"STAGE4", "NONE", "MIDI", "NOTCONT"}, {}, kFire, kPlayedOn, false};
const Mode kFourMidi2 = {"FourMidi2", "stage4.ovp", {"STAGE4", "NONE", "MIDI2", "NOTCONT"}, {}, kFire, kPlayedOn,
                         false};
const Mode kFourCd = {"FourCd", "stage4.ovp", {"STAGE4", "NONE", "CD", "NOTCONT"}, kCd, kFire, kPlayedOn, true};

const Mode* const kModes[] = {&kFive, &kFiveMidi, &kFiveMidi2, &kFiveCd, &kOne, &kOneMidi, &kOneMidi2, &kOneCd,
                              &kOneContinued, &kOneReplay, &kOneM, &kFour, &kFourMidi, &kFourMidi2, &kFourCd};

// A file (its path in the game folder) and what each damage, in kDamages' order,
// must bring: 'N' the message naming it, 'P' the run played out as without the
// damage, 'E' an orderly end without a message (a replay whose recording ends).
struct DataFile {
  const char* path;
  const char* outcomes;
  const Mode* mode;
};

const DataFile kFiles[] = {
    {"cock.qva", "NNNNN", &kFive},
    {"digit.qva", "NNNNN", &kFive},
    {"explose.qva", "NNNNN", &kFive},
    {"item.qva", "NNNNN", &kFive},
    {"message.qva", "NNNNN", &kFive},
    {"outbar.qva", "NNNNN", &kFive},
    {"player1.qva", "NNNNN", &kFive},
    {"player2.qva", "NNNNN", &kFive},
    {"player3.qva", "NNNNN", &kFive},
    {"stage501.qva", "NNNNN", &kFive},
    {"stage502.qva", "NNNNN", &kFive},
    {"stage503.qva", "NNNNN", &kFive},
    {"stage504.qva", "NNNNN", &kFive},
    {"stage505.qva", "NNNNN", &kFive},
    {"vorlask5.cpt", "NNNPP", &kFive},
    {"stage5-1.map", "NNNNN", &kFive},
    {"stage5-2.map", "NNNNN", &kFive},
    {"stage5-3.map", "NNNNN", &kFive},
    {"stage5-1.rlz", "PPPPP", &kFive},
    {"stage5-2.rlz", "PPPPP", &kFive},
    {"boss5.rlz", "PPPPP", &kFive},
    {"stage5.rbz", "PPPPP", &kFive},
    {"stage5-1.mdz", "PPPPP", &kFiveMidi},
    {"stage5-2.mdz", "PPPPP", &kFiveMidi},
    {"boss5.mdz", "PPPPP", &kFiveMidi},
    {"stage5-1.cvz", "PPPPP", &kFiveMidi2},
    {"stage5-2.cvz", "PPPPP", &kFiveMidi2},
    {"boss5.cvz", "PPPPP", &kFiveMidi2},
    {"playshot.wvz", "PPPPP", &kFive},
    {"playbeam.wvz", "PPPPP", &kFive},
    {"explose.wvz", "PPPPP", &kFive},
    {"exploseb.wvz", "PPPPP", &kFive},
    {"fball.wvz", "PPPPP", &kFive},
    {"mgun.wvz", "PPPPP", &kFive},
    {"vorlask.cfg", "PPPPP", &kFive},
    {"vorlask.stt", "PPPPP", &kFive},
    {"drive-c/vorlask/stage5-3.map", "NNNNN", &kFiveCd},
    {"drive-c/vorlask/vorlask.stt", "PPPPP", &kFiveCd},

    {"bgstr.qva", "NNNNN", &kOne},
    {"cock.qva", "NNNNN", &kOne},
    {"digit.qva", "NNNNN", &kOne},
    {"dmlg.qva", "NNNNN", &kOne},
    {"enemy1.qva", "NNNNN", &kOne},
    {"explose.qva", "NNNNN", &kOne},
    {"item.qva", "NNNNN", &kOne},
    {"map1.qva", "NNNNN", &kOne},
    {"message.qva", "NNNNN", &kOne},
    {"outbar.qva", "NNNNN", &kOne},
    {"player1.qva", "NNNNN", &kOne},
    {"player2.qva", "NNNNN", &kOne},
    {"player3.qva", "NNNNN", &kOne},
    {"shot.qva", "NNNNN", &kOne},
    {"star1.qva", "NNNNN", &kOne},
    {"vorlask.cpt", "NNNPP", &kOne},
    {"stage1-1.map", "NNNNN", &kOne},
    {"stage1-2.map", "NNNNN", &kOne},
    {"stage1-3.map", "NNNNN", &kOne},
    {"stage1.rlz", "PPPPP", &kOne},
    {"boss1.rlz", "PPPPP", &kOne},
    {"stage1.bkz", "PPPPP", &kOne},
    {"stage1.mdz", "PPPPP", &kOneMidi},
    {"boss1.mdz", "PPPPP", &kOneMidi},
    {"stage1.cvz", "PPPPP", &kOneMidi2},
    {"boss1.cvz", "PPPPP", &kOneMidi2},
    {"playshot.wvz", "PPPPP", &kOne},
    {"playbeam.wvz", "PPPPP", &kOne},
    {"explose.wvz", "PPPPP", &kOne},
    {"exploseb.wvz", "PPPPP", &kOne},
    {"fball.wvz", "PPPPP", &kOne},
    {"vorlask.cfg", "PPPPP", &kOne},
    {"vorlask.stt", "PPPPP", &kOneContinued},
    {"drive-c/vorlask/stage1-3.map", "NNNNN", &kOneCd},
    // Any bytes are key frames, and a missing recording replays as an empty
    // one; the fixed random bytes hold the end marker early.
    {"mdemo2.dmo", "EEPEE", &kOneReplay},
    {"boss1.qva", "NNNNN", &kOneM},
    {"stage1m1.map", "NNNNN", &kOneM},
    {"stage1m2.map", "NNNNN", &kOneM},
    {"stage1m3.map", "NNNNN", &kOneM},

    {"cock.qva", "NNNNN", &kFour},
    {"digit.qva", "NNNNN", &kFour},
    {"explose.qva", "NNNNN", &kFour},
    {"item.qva", "NNNNN", &kFour},
    {"message.qva", "NNNNN", &kFour},
    {"outbar.qva", "NNNNN", &kFour},
    {"player1.qva", "NNNNN", &kFour},
    {"player2.qva", "NNNNN", &kFour},
    {"player3.qva", "NNNNN", &kFour},
    {"stage401.qva", "NNNNN", &kFour},
    {"stage402.qva", "NNNNN", &kFour},
    {"stage403.qva", "NNNNN", &kFour},
    {"stage404.qva", "NNNNN", &kFour},
    {"stage405.qva", "NNNNN", &kFour},
    {"stage406.qva", "NNNNN", &kFour},
    {"vorlask4.cpt", "NNNPP", &kFour},
    {"stage4-1.map", "NNNNN", &kFour},
    {"stage4-2.map", "NNNNN", &kFour},
    {"stage4-3.map", "NNNNN", &kFour},
    {"stage4-1.rlz", "PPPPP", &kFour},
    {"stage4-2.rlz", "PPPPP", &kFour},
    {"boss4.rlz", "PPPPP", &kFour},
    {"stage4.rbz", "PPPPP", &kFour},
    {"stage4-1.mdz", "PPPPP", &kFourMidi},
    {"stage4-2.mdz", "PPPPP", &kFourMidi},
    {"boss4.mdz", "PPPPP", &kFourMidi},
    {"stage4-1.cvz", "PPPPP", &kFourMidi2},
    {"stage4-2.cvz", "PPPPP", &kFourMidi2},
    {"boss4.cvz", "PPPPP", &kFourMidi2},
    {"playshot.wvz", "PPPPP", &kFour},
    {"playbeam.wvz", "PPPPP", &kFour},
    {"explose.wvz", "PPPPP", &kFour},
    {"exploseb.wvz", "PPPPP", &kFour},
    {"fball.wvz", "PPPPP", &kFour},
    {"b4laser.wvz", "PPPPP", &kFour},
    {"vorlask.cfg", "PPPPP", &kFour},
    {"vorlask.stt", "PPPPP", &kFour},
    {"drive-c/vorlask/stage4-3.map", "NNNNN", &kFourCd},
    {"drive-c/vorlask/vorlask.stt", "PPPPP", &kFourCd},
};

// The damaged bytes of a file whose undamaged bytes are given.
std::string damaged(const std::string& bytes, Damage d) {
  switch (d) {
    case Damage::kMissing:
    case Damage::kEmpty: return "";
    case Damage::kHalf: return bytes.substr(0, bytes.size() / 2);
    case Damage::kRandom: {
      std::mt19937 random(5);
      std::string out(bytes.size(), '\0');
      for (char& c : out) c = static_cast<char>(random() & 0xFF);
      return out;
    }
    case Damage::kAllFF: break;
  }
  return std::string(bytes.size(), '\xFF');
}

// A folder as the game is installed: the generated files, and for CD music
// each stage's enemy map in the install folder on drive C.
void install(const test::GameFolder& f) {
  std::filesystem::create_directories(f.file("drive-c/vorlask"));
  for (const char* map : {"stage1-3.map", "stage4-3.map", "stage5-3.map"})
    std::filesystem::copy_file(f.file(map), f.file(std::string("drive-c/vorlask/") + map));
}

test::RunResult run(const test::GameFolder& f, const Mode& mode) {
  f.write("keys.txt", mode.keys);
  Words args = {"--virtual", "--headless", "--limit-ms", "20000", "--keys", f.file("keys.txt")};
  args.insert(args.end(), mode.options.begin(), mode.options.end());
  args.push_back(mode.program);
  args.insert(args.end(), mode.words.begin(), mode.words.end());
  // A hang in virtual time never reaches the limit: the run is ended well past
  // any wall time it needs.
  return f.finish(f.start_pcrun(args), 120);
}

bool sanitizer_report(const std::string& err) {
  return err.find("Sanitizer") != std::string::npos || err.find("runtime error") != std::string::npos;
}

// Each stage program on the undamaged files: what the damaged runs compare with.
class UndamagedFiles : public ::testing::TestWithParam<const Mode*> {};

TEST_P(UndamagedFiles, PlayOut) {
  const Mode& mode = *GetParam();
  test::GameFolder f;
  install(f);
  const test::RunResult r = run(f, mode);
  EXPECT_FALSE(sanitizer_report(r.err)) << r.err;
  EXPECT_EQ(r.exit_code, mode.undamaged) << r.err;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, UndamagedFiles, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<const Mode*>& info) { return info.param->name; });

struct Case {
  const DataFile* file;
  Damage damage;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.file->mode->name << " " << c.file->path << " " << kDamageNames[static_cast<int>(c.damage)];
}

class DamagedFile : public ::testing::TestWithParam<Case> {};

TEST_P(DamagedFile, IsNamedOrPlaysOut) {
  const Case c = GetParam();
  const std::filesystem::path path = c.file->path;
  const std::string name = path.filename();
  const char outcome = c.file->outcomes[static_cast<int>(c.damage)];
  const Mode& mode = *c.file->mode;
  test::GameFolder f;
  install(f);
  // The state file is the game's own; a fresh start has none. Its damage starts
  // from the state stage 5's lost run writes.
  const std::string state = mode.cd ? "drive-c/vorlask/vorlask.stt" : "vorlask.stt";
  if (name == "vorlask.stt") {
    const test::RunResult lost = run(f, mode.cd ? kFiveCd : kFive);
    ASSERT_FALSE(sanitizer_report(lost.err)) << lost.err;
    ASSERT_TRUE(f.exists(state)) << "stage 5's lost run writes a state file: " << lost.err;
  }
  const std::string bytes = f.exists(path) ? f.read(path) : std::string();
  if (c.damage == Damage::kMissing) {
    std::filesystem::remove(f.file(path));
  } else {
    f.write(path, damaged(bytes, c.damage));
  }
  const std::string before = f.exists(state) ? f.read(state) : "(none)";
  const test::RunResult r = run(f, mode);
  EXPECT_FALSE(sanitizer_report(r.err)) << r.err;
  EXPECT_EQ(r.err.find("killed after"), std::string::npos) << "the run hung";
  if (outcome == 'N' || outcome == 'E') {
    EXPECT_EQ(r.exit_code, 0) << r.err;
    if (outcome == 'N') {
      EXPECT_NE(r.err.find(name), std::string::npos) << "the message names the file: " << r.err;
    }
    const std::string after = f.exists(state) ? f.read(state) : "(none)";
    EXPECT_EQ(after, before) << "no state file is written";
  } else {
    EXPECT_EQ(r.exit_code, mode.undamaged) << "the run plays out as undamaged: " << r.err;
  }
}

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const DataFile& file : kFiles)
    for (const Damage d : kDamages) cases.push_back({&file, d});
  return cases;
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  std::string n = std::string(info.param.file->mode->name) + "_";
  for (const char ch : std::string(info.param.file->path)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return n + "_" + kDamageNames[static_cast<int>(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(EveryStage, DamagedFile, ::testing::ValuesIn(all_cases()), case_name);

}  // namespace
