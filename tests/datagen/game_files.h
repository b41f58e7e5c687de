// The generated game folder's sound files, and the names the programs and the
// data-file check open.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace datagentest {

inline std::string game_file(const std::string& name) {
  std::ifstream in(std::string(VORLASK_GAME_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every song a program loads, each in the three forms.
inline const std::vector<std::string> kSongs = {
    "stage1",   "boss1", "stage2-1", "stage2-2", "boss2", "stage3-1", "stage3-2", "boss3", "stage4-1",
    "stage4-2", "boss4", "stage5-1", "stage5-2", "boss5", "stage6",   "rosk",     "open",  "ending"};

// The FM songs with the bank each program loads them with.
struct FmSong {
  const char* song;
  const char* bank;
};
inline const std::vector<FmSong> kFmSongs = {
    {"stage1.rlz", "stage1.bkz"},   {"boss1.rlz", "stage1.bkz"}, {"stage2-1.rlz", "stage2.rbz"},
    {"stage2-2.rlz", "stage2.rbz"}, {"boss2.rlz", "stage2.rbz"}, {"stage3-1.rlz", "stage3.bkz"},
    {"stage3-2.rlz", "stage3.bkz"}, {"boss3.rlz", "stage3.bkz"}, {"stage4-1.rlz", "stage4.rbz"},
    {"stage4-2.rlz", "stage4.rbz"}, {"boss4.rlz", "stage4.rbz"}, {"stage5-1.rlz", "stage5.rbz"},
    {"stage5-2.rlz", "stage5.rbz"}, {"boss5.rlz", "stage5.rbz"}, {"stage6.rlz", "stage6.rbz"},
    {"rosk.rlz", "stage5.bkz"},     {"open.rlz", "stage5.bkz"},  {"ending.rlz", "ending.bkz"}};

// Every effect a program loads.
inline const std::vector<std::string> kEffects = {
    "playshot.wvz", "playbeam.wvz", "explose.wvz",  "exploseb.wvz", "fball.wvz",   "mgun.wvz",
    "b4laser.wvz",  "b2fire.wvz",   "widebeam.wvz", "bigbeame.wvz", "tracebm.wvz", "thunder.wvz",
    "normal.wvz",   "start.wvz",    "flight1.wvz",  "flight2.wvz",  "flight3.wvz", "laser1.wvz",
    "laser2.wvz",   "laser3.wvz",   "exp1.wvz",     "exp2.wvz",     "exp3.wvz",    "missile.wvz"};

// The song, bank and effect names of the data-file check's list.
inline const std::vector<std::string> kCheckedSoundFiles = {
    "boss1.rlz",    "boss2.rlz",    "boss3.rlz",    "boss4.rlz",    "boss5.rlz",    "ending.rlz",
    "exp.wvz",      "explose.wvz",  "exploseb.wvz", "fball.wvz",    "playbeam.wvz", "playshot.wvz",
    "pls.wvz",      "select.rlz",   "shield.wvz",   "stage1.bkz",   "stage1.rbz",   "stage1.rlz",
    "stage2-1.rlz", "stage2-2.rlz", "stage2.bkz",   "stage2.rbz",   "stage2.rlz",   "stage3-1.rlz",
    "stage3-2.rlz", "stage3.bkz",   "stage3.rbz",   "stage3.rlz",   "stage4-1.rlz", "stage4-2.rlz",
    "stage4.bkz",   "stage4.rbz",   "stage4.rlz",   "stage5-1.rlz", "stage5.bkz",   "stage5.rbz",
    "stage5.rlz",   "stage6.bkz",   "stage6.rbz",   "stage6.rlz",   "title.rlz",    "boss1.mdz",
    "boss2.mdz",    "boss3.mdz",    "boss4.mdz",    "boss5.mdz",    "boss6.mdz",    "boss7.mdz",
    "boss8.mdz",    "ending.mdz",   "select.mdz",   "stage1.mdz",   "stage2-1.mdz", "stage2-2.mdz",
    "stage3-1.mdz", "stage3-2.mdz", "stage4-1.mdz", "stage4-2.mdz", "stage5-1.mdz", "stage5-2.mdz",
    "stage6.mdz",   "stage7.mdz",   "stage8.mdz",   "title.mdz",    "boss1.cvz",    "boss2.cvz",
    "boss3.cvz",    "boss4.cvz",    "boss5.cvz",    "ending.cvz",   "stage1.cvz",   "stage6.cvz",
    "stage21.cvz",  "stage22.cvz",  "stage31.cvz",  "stage32.cvz",  "stage41.cvz",  "stage42.cvz",
    "stage51.cvz",  "stage52.cvz",  "title.cvz"};

// The file names among the loaded and the checked ones that end so, each once.
inline std::vector<std::string> files_ending(const std::vector<std::string>& loaded, const std::string& ext) {
  std::set<std::string> names;
  for (const std::string& f : loaded)
    if (f.ends_with(ext)) names.insert(f);
  for (const std::string& f : kCheckedSoundFiles)
    if (f.ends_with(ext)) names.insert(f);
  return {names.begin(), names.end()};
}

// A file name as a test's name.
inline std::string param_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string n;
  for (char c : info.param) n += isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
}

}  // namespace datagentest
