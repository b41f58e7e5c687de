#include "fakes.h"

#include <filesystem>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

const std::vector<std::string> kChildren = {
    "emsprobe.ovp", "discscan.ovp", "logo.ovp",   "jov.ovp",    "rosk.ovp",     "title.ovp",
    "stage1.ovp",   "stage2.ovp",   "stage3.ovp", "stage4.ovp", "stage5.ovp",   "stage6.ovp",
    "continue.ovp", "best.ovp",     "ending.ovp"};

void lay_fake(const GameFolder& game, const std::string& name) {
  fs::remove(game.file(name));
  fs::create_symlink(std::string(VORLASK_TEST_PROGRAMS) + "/fake_child", game.file(name));
}

void lay_fakes(const GameFolder& game) {
  for (const auto& name : kChildren) lay_fake(game, name);
}

void lay_real(const GameFolder& game, const std::string& name) {
  fs::remove(game.file(name));
  fs::create_symlink(std::string(VORLASK_GAME_DIR) + "/" + name, game.file(name));
}

void lay_bytes(const GameFolder& game, const std::string& name, const std::vector<uint8_t>& bytes) {
  game.write(name, std::string(bytes.begin(), bytes.end()));
}

std::string state_with_score(int32_t score) {
  std::string s(60, '\0');
  for (int i = 0; i < 4; ++i) s[12 + i] = static_cast<char>(static_cast<uint32_t>(score) >> (8 * i));
  return s;
}

Lines lines_of(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::vector<Exec> parse_exec_log(const std::string& text) {
  std::vector<Exec> runs;
  for (const std::string& line : lines_of(text)) {
    std::istringstream in(line);
    long ms = 0;
    std::string what, name;
    in >> ms >> what >> name;
    if (what == "start") {
      std::string rest;
      std::getline(in, rest);
      runs.push_back({name, rest, ms});
    } else if (what == "end") {
      // The last start of that name still running.
      for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
        if (it->name == name && it->end_ms < 0) {
          it->end_ms = ms;
          in >> it->code;
          break;
        }
      }
    }
  }
  return runs;
}

std::vector<Mode> parse_mode_log(const std::string& text) {
  std::vector<Mode> modes;
  for (const std::string& line : lines_of(text)) {
    std::istringstream in(line);
    Mode m{};
    in >> m.ms >> m.mode;
    modes.push_back(m);
  }
  return modes;
}

}  // namespace test
