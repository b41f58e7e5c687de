// What the stage programs' runs through pcrun share: a run with a key script,
// the sweeping clear run's keys, and the state file's numbers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/state_record.h"
#include "support/run.h"

namespace test {

// The program run headless in virtual time for at most 15 minutes with the
// key script, pcrun's extra options and the program's words.
inline RunResult RunStage(const GameFolder& f, const std::string& program, const std::string& keys,
                          const std::vector<std::string>& extra, const std::vector<std::string>& words) {
  f.write("keys.txt", keys);
  std::vector<std::string> args = {"--virtual", "--headless", "--limit-ms", "900000", "--keys", f.file("keys.txt")};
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

// A state file at that script position and score, with a fresh ship of that
// energy.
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
