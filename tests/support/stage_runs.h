// What the stage programs' whole runs share: a run with a key script, the
// sweeping clear-run keys, the state file's score and the CD tracks played.
#pragma once
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/state_record.h"
#include "support/run.h"

namespace test {

using Words = std::vector<std::string>;

// The program with its words through pcrun in virtual time (15 minutes at
// most), the keys of the script and the extra options given.
inline RunResult RunStage(const GameFolder& f, const std::string& program, const std::string& keys,
                          const Words& extra, const Words& words) {
  f.write("keys.txt", keys);
  Words args = {"--virtual", "--headless", "--limit-ms", "900000", "--keys", f.file("keys.txt")};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(program);
  args.insert(args.end(), words.begin(), words.end());
  return f.pcrun(args);
}

// F7 at 0.3 s keeps the ship whole; fire held from 0.4 s while the ship
// sweeps up and down.
inline std::string SweepingClearRunKeys() {
  std::string keys = "300 tap F7\n400 down Alt\n";
  for (int t = 1000; t < 900000; t += 2400) {
    keys += std::to_string(t) + " down Up\n" + std::to_string(t + 1200) + " up Up\n";
    keys += std::to_string(t + 1200) + " down Down\n" + std::to_string(t + 2400) + " up Down\n";
  }
  return keys;
}

// A little-endian 32-bit word of a file's bytes (the state file's score at 12).
inline int32_t Le32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(s[at + static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

// The tracks cd.log plays, in order.
inline std::vector<int> TracksPlayed(const std::string& log) {
  std::istringstream cd(log);
  std::vector<int> tracks;
  for (std::string line; std::getline(cd, line);) {
    std::istringstream words(line);
    std::string clocks, op;
    int track = 0;
    if (words >> clocks >> op && op == "play" && words >> track) tracks.push_back(track);
  }
  return tracks;
}

// A state file's bytes: the script position, the score and the ship's energy.
inline std::string StateFile(int32_t enemy, int32_t score, int16_t energy) {
  SavedState s;
  s.enemy = enemy;
  s.score = score;
  PlayerDefine ship;
  ship.energy = energy;
  auto words = ShipWords(ship);
  for (int i = 0; i < kShipWords; ++i) s.ship[i] = *words[i];
  const auto bytes = EncodeState(s);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace test
