#include "music/catalogue.h"

#include <cstdio>
#include <cstdlib>

namespace music {

namespace {

using I = Instrument;
constexpr bool kMinor = true, kMajor = false;
constexpr Mood kCalm = Mood::kCalm, kDrive = Mood::kDrive, kBoss = Mood::kBoss;

}  // namespace

const std::vector<Song>& songs() {
  static const std::vector<Song> kSongs = {
      {"stage1",
       {62, kMinor, 132, 16, {0, 5, 2, 6}, kDrive, 1, {I::kSquareLead, I::kStrings, I::kFingerBass}}},
      {"boss1", {62, kMinor, 152, 8, {0, 0, 5, 4}, kBoss, 2, {I::kSawLead, I::kBrass, I::kSynthBass}}},
      {"stage2-1", {64, kMinor, 112, 8, {0, 3, 4, 0}, kCalm, 3, {I::kStrings, I::kOrgan, I::kFingerBass}}},
      {"stage2-2", {64, kMinor, 128, 16, {0, 5, 3, 4}, kDrive, 4, {I::kBrass, I::kStrings, I::kSynthBass}}},
      {"boss2", {64, kMinor, 156, 8, {0, 1, 0, 4}, kBoss, 5, {I::kSquareLead, I::kBrass, I::kSynthBass}}},
      {"stage3-1", {69, kMinor, 108, 8, {0, 6, 5, 4}, kCalm, 6, {I::kPiano, I::kStrings, I::kFingerBass}}},
      {"stage3-2", {69, kMinor, 124, 16, {0, 3, 6, 4}, kDrive, 7, {I::kSawLead, I::kOrgan, I::kFingerBass}}},
      {"boss3", {69, kMinor, 148, 8, {0, 5, 6, 4}, kBoss, 8, {I::kBrass, I::kSawLead, I::kSynthBass}}},
      {"stage4-1", {60, kMinor, 100, 8, {0, 5, 3, 6}, kCalm, 9, {I::kStrings, I::kPiano, I::kSynthBass}}},
      {"stage4-2",
       {60, kMinor, 136, 16, {0, 6, 5, 6}, kDrive, 10, {I::kSquareLead, I::kStrings, I::kSynthBass}}},
      {"boss4", {60, kMinor, 160, 8, {0, 0, 1, 4}, kBoss, 11, {I::kSawLead, I::kBrass, I::kSynthBass}}},
      {"stage5-1", {65, kMinor, 116, 8, {0, 3, 5, 4}, kCalm, 12, {I::kOrgan, I::kStrings, I::kFingerBass}}},
      {"stage5-2", {65, kMinor, 132, 16, {0, 5, 2, 4}, kDrive, 13, {I::kBrass, I::kOrgan, I::kFingerBass}}},
      {"boss5", {65, kMinor, 154, 8, {0, 1, 5, 4}, kBoss, 14, {I::kSquareLead, I::kBrass, I::kSynthBass}}},
      {"stage6", {59, kMinor, 140, 16, {0, 5, 6, 4}, kDrive, 15, {I::kSawLead, I::kBrass, I::kSynthBass}}},
      {"rosk", {67, kMajor, 120, 16, {0, 4, 5, 3}, kDrive, 16, {I::kBrass, I::kStrings, I::kFingerBass}}},
      {"open", {67, kMajor, 96, 8, {0, 3, 4, 0}, kCalm, 17, {I::kStrings, I::kPiano, I::kFingerBass}}},
      {"ending", {60, kMajor, 92, 8, {0, 5, 3, 4}, kCalm, 18, {I::kPiano, I::kStrings, I::kFingerBass}}},
      {"title", {62, kMajor, 112, 8, {0, 4, 5, 3}, kCalm, 19, {I::kBrass, I::kStrings, I::kFingerBass}}},
  };
  return kSongs;
}

const Style& style_of(const std::string& name) {
  for (const Song& s : songs())
    if (name == s.name) return s.style;
  std::fprintf(stderr, "datagen: no song %s\n", name.c_str());
  std::abort();
}

}  // namespace music
