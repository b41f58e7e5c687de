// Every data file stage 5 reads, damaged five ways, one run each: headless in
// virtual time with fire held for 20 s. A damage the file's format can tell
// ends the program with a message naming the file and no state file written; a
// damage it cannot tell (raw colours, sound data, optional files) plays the run
// out as the undamaged files do. No damage may bring a sanitizer report or a hang.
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

// The program's words, and pcrun's options beside the usual ones.
struct Mode {
  Words words;
  Words options;
};
const Mode kFmWords = {{"STAGE5", "SOUNDBLASTER", "ADLIB", "NOTCONT"}, {}};
const Mode kMidiWords = {{"STAGE5", "NONE", "MIDI", "NOTCONT"}, {}};
const Mode kMidi2Words = {{"STAGE5", "NONE", "MIDI2", "NOTCONT"}, {}};
// CD music: the enemy map and the state file live in the install folder on drive C.
const Mode kCdWords = {{"STAGE5", "NONE", "CD", "NOTCONT"},
                       {"--cd", std::string(VORLASK_GAME_DIR) + "/disc", "--drive-c", "drive-c"}};

// A file (its path in the game folder) and what each damage, in kDamages' order,
// must bring: 'N' the message naming it, 'P' the run played out as without the
// damage.
struct DataFile {
  const char* path;
  const char* outcomes;
  const Mode* mode;
};

const DataFile kFiles[] = {
    {"cock.qva", "NNNNN", &kFmWords},
    {"digit.qva", "NNNNN", &kFmWords},
    {"explose.qva", "NNNNN", &kFmWords},
    {"item.qva", "NNNNN", &kFmWords},
    {"message.qva", "NNNNN", &kFmWords},
    {"outbar.qva", "NNNNN", &kFmWords},
    {"player1.qva", "NNNNN", &kFmWords},
    {"player2.qva", "NNNNN", &kFmWords},
    {"player3.qva", "NNNNN", &kFmWords},
    {"stage501.qva", "NNNNN", &kFmWords},
    {"stage502.qva", "NNNNN", &kFmWords},
    {"stage503.qva", "NNNNN", &kFmWords},
    {"stage504.qva", "NNNNN", &kFmWords},
    {"stage505.qva", "NNNNN", &kFmWords},
    {"vorlask5.cpt", "NNNPP", &kFmWords},
    {"stage5-1.map", "NNNNN", &kFmWords},
    {"stage5-2.map", "NNNNN", &kFmWords},
    {"stage5-3.map", "NNNNN", &kFmWords},
    {"stage5-1.rlz", "PPPPP", &kFmWords},
    {"stage5-2.rlz", "PPPPP", &kFmWords},
    {"boss5.rlz", "PPPPP", &kFmWords},
    {"stage5.rbz", "PPPPP", &kFmWords},
    {"stage5-1.mdz", "PPPPP", &kMidiWords},
    {"stage5-2.mdz", "PPPPP", &kMidiWords},
    {"boss5.mdz", "PPPPP", &kMidiWords},
    {"stage5-1.cvz", "PPPPP", &kMidi2Words},
    {"stage5-2.cvz", "PPPPP", &kMidi2Words},
    {"boss5.cvz", "PPPPP", &kMidi2Words},
    {"playshot.wvz", "PPPPP", &kFmWords},
    {"playbeam.wvz", "PPPPP", &kFmWords},
    {"explose.wvz", "PPPPP", &kFmWords},
    {"exploseb.wvz", "PPPPP", &kFmWords},
    {"fball.wvz", "PPPPP", &kFmWords},
    {"mgun.wvz", "PPPPP", &kFmWords},
    {"vorlask.cfg", "PPPPP", &kFmWords},
    {"vorlask.stt", "PPPPP", &kFmWords},
    {"drive-c/vorlask/stage5-3.map", "NNNNN", &kCdWords},
    {"drive-c/vorlask/vorlask.stt", "PPPPP", &kCdWords},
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

test::RunResult run(const test::GameFolder& f, const Mode& mode) {
  Words args = {"--virtual", "--headless", "--limit-ms", "20000", "--keys", f.file("fire.txt")};
  args.insert(args.end(), mode.options.begin(), mode.options.end());
  args.push_back("stage5.ovp");
  args.insert(args.end(), mode.words.begin(), mode.words.end());
  // A hang in virtual time never reaches the limit: the run is ended well past
  // any wall time it needs.
  return f.finish(f.start_pcrun(args), 120);
}

bool sanitizer_report(const std::string& err) {
  return err.find("Sanitizer") != std::string::npos || err.find("runtime error") != std::string::npos;
}

struct Case {
  const DataFile* file;
  Damage damage;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.file->path << " " << kDamageNames[static_cast<int>(c.damage)];
}

class DamagedFile : public ::testing::TestWithParam<Case> {};

TEST_P(DamagedFile, IsNamedOrPlaysOut) {
  const Case c = GetParam();
  const std::filesystem::path path = c.file->path;
  const std::string name = path.filename();
  const char outcome = c.file->outcomes[static_cast<int>(c.damage)];
  test::GameFolder f;
  f.write("fire.txt", "0 down Alt\n");
  // As the installer leaves drive C for CD music.
  std::filesystem::create_directories(f.file("drive-c/vorlask"));
  std::filesystem::copy_file(f.file("stage5-3.map"), f.file("drive-c/vorlask/stage5-3.map"));
  // The state file is the game's own; a fresh start has none. Its damage starts
  // from the state the undamaged run writes.
  const Mode& mode = *c.file->mode;
  const test::RunResult plain = run(f, mode);
  ASSERT_FALSE(sanitizer_report(plain.err)) << plain.err;
  ASSERT_NE(plain.exit_code, 0) << "the undamaged run is expected to play out: " << plain.err;
  const std::string state = (path.parent_path() / "vorlask.stt").string();
  ASSERT_TRUE(f.exists(state)) << "the undamaged run ends with a state file";
  const std::string bytes = f.exists(path) ? f.read(path) : std::string();
  if (name != "vorlask.stt") std::filesystem::remove(f.file(state));

  if (c.damage == Damage::kMissing) {
    std::filesystem::remove(f.file(path));
  } else {
    f.write(path, damaged(bytes, c.damage));
  }
  const std::string before = f.exists(state) ? f.read(state) : "(none)";
  const test::RunResult r = run(f, mode);
  EXPECT_FALSE(sanitizer_report(r.err)) << r.err;
  EXPECT_EQ(r.err.find("killed after"), std::string::npos) << "the run hung";
  if (outcome == 'N') {
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find(name), std::string::npos) << "the message names the file: " << r.err;
    const std::string after = f.exists(state) ? f.read(state) : "(none)";
    EXPECT_EQ(after, before) << "no state file is written";
  } else {
    EXPECT_EQ(r.exit_code, plain.exit_code) << "the run plays out as undamaged: " << r.err;
  }
}

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const DataFile& file : kFiles)
    for (const Damage d : kDamages) cases.push_back({&file, d});
  return cases;
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  std::string n;
  for (const char ch : std::string(info.param.file->path)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return n + "_" + kDamageNames[static_cast<int>(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(StageFive, DamagedFile, ::testing::ValuesIn(all_cases()), case_name);

}  // namespace
