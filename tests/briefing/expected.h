// What the opening and briefing programs should show, worked out from the
// game folder's own files, and their runs through pcrun with the chain's log.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pc/screen.h"
#include "support/run.h"

namespace briefing_test {

using Bytes = std::vector<uint8_t>;
using Words = std::vector<std::string>;

constexpr double kTickMs = 8192.0 * 1000.0 / 1193182.0;
inline int ms_of(double ticks, double plus_ms = 0) { return static_cast<int>(ticks * kTickMs + plus_ms); }
// The time the fast fades take: each step writes the DAC's write index and
// its 768 bytes, a port access costing one clock of the 1193182 Hz timer.
constexpr double kFadeInMs = 101 * 769 / 1193.182, kFadeOutMs = 100 * 769 / 1193.182;
constexpr double kFadesMs = kFadeInMs + kFadeOutMs;

Bytes game_file(const std::string& name);

// A delta animation: its palette and its pictures as the player decodes them.
class Animation {
 public:
  explicit Animation(const std::string& name);
  int frames() const { return frames_; }
  // The picture after `steps` frames were decoded in turn (going round again
  // after the last), from an all-zero picture.
  Bytes picture(int steps) const;
  const Bytes& palette() const { return palette_; }

 private:
  Bytes file_;
  int frames_;
  Bytes palette_;
};

// The records of a sprite file: their rows and their height and width bytes.
struct Record {
  int16_t height, width;
  Bytes rows;
};
std::vector<Record> records(const std::string& name);
// The record drawn as the programs draw it, centred on (x, y), into picture.
void draw(const Record& r, int x, int y, Bytes& picture);
// Where that drawing touches: a picture of 255 with the sprite drawn over it.
Bytes alone(const Record& r, int x, int y);

// The picture's RGB through the palette, as a snapshot holds it.
std::vector<uint8_t> rgb(const Bytes& picture, const Bytes& palette);
// The snapshot's RGB of the pixels that `mask` (a picture from alone())
// touches, and those of `expected` there.
std::vector<uint8_t> masked(const std::vector<uint8_t>& rgb, const Bytes& mask);

// A run through pcrun, headless in virtual time, with a key script, a capture
// and snapshots at the given times (ms), read back after the run.
struct Outcome {
  test::RunResult result;
  std::vector<pc::Picture> snaps;
  std::string exec_log;
};
Outcome run(const test::GameFolder& f, const std::string& keys, const Words& program, const std::vector<int>& snap_ms = {},
        int limit_ms = 0);

// The exec.log's lines without their times, and the time of the first line
// that holds `what` (-1: none).
std::vector<std::string> untimed(const std::string& log);
long long time_of(const std::string& log, const std::string& what);

}  // namespace briefing_test
