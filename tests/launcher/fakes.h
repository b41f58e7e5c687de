// A game folder whose children of the launcher are all the fake child, and the
// logs of a launcher run in it.
#pragma once
#include <string>
#include <vector>

#include "support/run.h"

namespace test {

using Lines = std::vector<std::string>;

// Every program the launcher starts, by file name.
extern const std::vector<std::string> kChildren;

// The fake child laid under that file name, or under each child's.
void lay_fake(const GameFolder& game, const std::string& name);
void lay_fakes(const GameFolder& game);
// The game folder's own program back under its name.
void lay_real(const GameFolder& game, const std::string& name);
// A file of the folder's own, holding these bytes.
void lay_bytes(const GameFolder& game, const std::string& name, const std::vector<uint8_t>& bytes);
// A 60-byte state file holding the score.
std::string state_with_score(int32_t score);

Lines lines_of(const std::string& text);

// One program run of exec.log.
struct Exec {
  std::string name;
  std::string words;  // " [w1] [w2] ..." as the log gives them
  long start_ms = -1, end_ms = -1;
  int code = 0;
};
std::vector<Exec> parse_exec_log(const std::string& text);

struct Mode {
  long ms;
  std::string mode;  // "13h", "03h"
};
std::vector<Mode> parse_mode_log(const std::string& text);

}  // namespace test
