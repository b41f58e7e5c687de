// The sound-card setup as the user runs it: keys through pcrun, the file it
// saves, and the text screen as cells (character and attribute).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/run.h"

namespace {

constexpr int kKeyGap = 300;  // ms between the script's keys

struct Cells {
  std::string bytes;
  uint8_t ch(int column, int row) const { return static_cast<uint8_t>(bytes[at(column, row)]); }
  uint8_t attr(int column, int row) const { return static_cast<uint8_t>(bytes[at(column, row) + 1]); }
  // The characters from a column on, as many as text has.
  std::string text(int column, int row, size_t n) const {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>(ch(column + static_cast<int>(i), row));
    return s;
  }
  // Columns and rows count from 1.
  static size_t at(int column, int row) { return static_cast<size_t>(((row - 1) * 80 + column - 1) * 2); }
};

struct SetupRun {
  test::RunResult result;
  std::vector<Cells> snaps;  // after each key, and the first before any
};

// Runs setup.ovp in the folder with the keys (at most 15: pcrun takes 16
// snapshots), taking the text screen before the first key and after each one.
SetupRun run_setup(const test::GameFolder& g, const std::vector<std::string>& keys) {
  std::string script;
  std::vector<std::string> args = {"--virtual", "--headless", "--limit-ms", "60000"};
  for (size_t i = 0; i <= keys.size(); ++i) {
    const int at = kKeyGap * static_cast<int>(i + 1);
    if (i < keys.size()) script += std::to_string(at) + " tap " + keys[i] + "\n";
    const std::string snap = std::to_string(at - kKeyGap / 2) + ":s" + std::to_string(i) + ".cells";
    args.insert(args.end(), {"--snap", snap});
  }
  g.write("keys.txt", script);
  args.insert(args.end(), {"--keys", "keys.txt", "setup.ovp"});
  SetupRun run{g.pcrun(args), {}};
  for (size_t i = 0; i <= keys.size(); ++i) run.snaps.push_back({g.read("s" + std::to_string(i) + ".cells")});
  return run;
}

std::string bytes(std::initializer_list<uint8_t> b) { return std::string(b.begin(), b.end()); }

void without_config(const test::GameFolder& g) { std::filesystem::remove(g.file("vorlask.cfg")); }

// What the program wrote on its error stream, without pcrun's word that the
// last snapshot came after the program's end.
std::string program_err(const test::RunResult& r) {
  std::string out, line;
  for (char c : r.err) {
    line += c;
    if (c != '\n') continue;
    if (line.find("pcrun: the chain ended before") != 0) out += line;
    line.clear();
  }
  return out + line;
}

bool all_blank(const Cells& c) {
  for (size_t i = 0; i < c.bytes.size(); i += 2)
    if (c.bytes[i] != ' ' || c.bytes[i + 1] != 0x07) return false;
  return c.bytes.size() == 4000;
}

TEST(SetupProgram, SavingWithoutAFileWritesTheDefaultsAndLeavesABlankScreen) {
  test::GameFolder g;
  without_config(g);
  const SetupRun run = run_setup(g, {"Down", "Down", "Enter"});
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(g.read("vorlask.cfg"), bytes({0, 5, 1, 1, 0}));
  EXPECT_EQ(program_err(run.result), "");

  const Cells& menu = run.snaps[2];  // before the Enter
  ASSERT_EQ(menu.bytes.size(), 4000u);
  EXPECT_EQ(menu.text(26, 7, 27), "--- Zeviz vorlask Setup ---");
  EXPECT_EQ(menu.attr(26, 7), 0x0B);
  EXPECT_EQ(menu.ch(23, 6), 218);
  EXPECT_EQ(menu.ch(55, 8), 217);
  EXPECT_EQ(menu.ch(24, 6), 196);
  EXPECT_EQ(menu.ch(23, 7), 179);
  const char* items[] = {" Set Music Card", " Set Sound FX Card", " Save & Quit", " Cancel"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(menu.text(25, 12 + i, strlen(items[i])), items[i]);
  for (int col = 25; col < 54; ++col) EXPECT_EQ(menu.attr(col, 14), 0x5B) << col;
  EXPECT_EQ(menu.attr(24, 14), 0x1B);
  EXPECT_EQ(menu.attr(54, 14), 0x1B);
  EXPECT_EQ(menu.attr(25, 12), 0x1B);
  EXPECT_EQ(menu.attr(25, 13), 0x1B);
  EXPECT_EQ(menu.ch(23, 10), 218);
  EXPECT_EQ(menu.ch(55, 17), 217);
  EXPECT_EQ(menu.attr(55, 17), 0x1B);
  // The dots fill everything outside the two windows.
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      const bool window = col >= 23 && col <= 55 && ((row >= 6 && row <= 8) || (row >= 10 && row <= 17));
      if (window) continue;
      ASSERT_EQ(menu.ch(col, row), 176) << col << "," << row;
      ASSERT_EQ(menu.attr(col, row), 0x03) << col << "," << row;
    }
  }
  // The bar starts on the first item.
  EXPECT_EQ(run.snaps[0].attr(25, 12), 0x5B);
  EXPECT_EQ(run.snaps[0].attr(25, 14), 0x1B);
  EXPECT_TRUE(all_blank(run.snaps[3]));
}

struct Script {
  const char* what;
  std::optional<std::string> file;  // nothing: no file
  std::vector<std::string> keys;
  std::optional<std::string> saved;  // nothing: no file after the run
};

TEST(SetupProgram, KeyScriptsSaveTheirChoices) {
  const Script scripts[] = {
      {"an IRQ byte of 9 opens on IRQ 10 and saves 10", bytes({1, 9, 2, 1, 3}),
       {"Down", "Enter", "Enter", "Enter", "Enter", "Down", "Enter"}, bytes({1, 10, 2, 1, 3})},
      {"Esc in the IRQ list keeps the new card, the old IRQ and base", bytes({0, 7, 3, 1, 1}),
       {"Down", "Enter", "Down", "Enter", "Down", "Esc", "Down", "Enter"}, bytes({1, 7, 3, 1, 1})},
      {"Esc in the base list keeps the new IRQ and the old base", bytes({2, 5, 4, 1, 0}),
       {"Down", "Enter", "Enter", "Up", "Enter", "Up", "Esc", "Down", "Enter"}, bytes({2, 2, 4, 1, 0})},
      {"Esc in the effects list restores the card", bytes({2, 5, 1, 1, 0}),
       {"Down", "Enter", "Down", "Esc", "Down", "Enter"}, bytes({2, 5, 1, 1, 0})},
      {"NONE asks nothing further", bytes({1, 5, 0, 1, 0}),
       {"Down", "Enter", "Up", "Enter", "Down", "Enter"}, bytes({0, 5, 0, 1, 0})},
      {"Sound Canvas is music device 2", std::nullopt,
       {"Enter", "Down", "Down", "Enter", "Down", "Down", "Enter"}, bytes({0, 5, 1, 1, 2})},
      {"Esc in the music list keeps the device", bytes({0, 5, 1, 1, 3}),
       {"Enter", "Down", "Esc", "Down", "Down", "Enter"}, bytes({0, 5, 1, 1, 3})},
      {"Up then Enter is Cancel and writes nothing", bytes({2, 5, 1, 1, 2}), {"Up", "Enter"},
       bytes({2, 5, 1, 1, 2})},
      {"Cancel without a file makes none", std::nullopt, {"Up", "Enter"}, std::nullopt},
      {"Esc in the main menu does nothing", std::nullopt, {"Esc", "Up", "Enter"}, std::nullopt},
      {"other keys do nothing", std::nullopt, {"Left", "A", "Space", "Down", "Down", "Enter"},
       bytes({0, 5, 1, 1, 0})},
      {"Down wraps from Cancel to the first item", std::nullopt,
       {"Up", "Down", "Enter", "Down", "Down", "Down", "Enter", "Down", "Down", "Enter"},
       bytes({0, 5, 1, 1, 3})},
      {"bytes no list holds open as the defaults; DMA stays", bytes({7, 12, 9, 3, 8}),
       {"Down", "Down", "Enter"}, bytes({0, 10, 1, 3, 0})},
      {"a short file keeps the defaults for the bytes it lacks", bytes({1, 7}),
       {"Down", "Down", "Enter"}, bytes({1, 7, 1, 1, 0})},
      {"an empty file keeps every default", bytes({}), {"Down", "Down", "Enter"}, bytes({0, 5, 1, 1, 0})},
      {"IRQ bytes between the lines read as the table gives them", bytes({1, 3, 5, 0, 1}),
       {"Down", "Down", "Enter"}, bytes({1, 5, 5, 0, 1})},
  };
  for (const Script& s : scripts) {
    SCOPED_TRACE(s.what);
    test::GameFolder g;
    if (s.file) {
      g.write("vorlask.cfg", *s.file);
    } else {
      without_config(g);
    }
    const SetupRun run = run_setup(g, s.keys);
    EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
    EXPECT_EQ(g.exists("vorlask.cfg"), s.saved.has_value());
    if (s.saved) {
      EXPECT_EQ(g.read("vorlask.cfg"), *s.saved);
    }
    EXPECT_TRUE(all_blank(run.snaps.back()));
  }
}

TEST(SetupProgram, TheListsOpenOverTheMenuOnTheirValueAndPutItBack) {
  test::GameFolder g;
  g.write("vorlask.cfg", bytes({1, 9, 2, 1, 3}));
  const SetupRun run = run_setup(g, {"Down", "Enter", "Enter", "Enter", "Esc", "Up", "Up", "Enter"});
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  EXPECT_EQ(g.read("vorlask.cfg"), bytes({1, 9, 2, 1, 3}));  // Cancel

  const Cells& fx = run.snaps[2];
  EXPECT_EQ(fx.ch(24, 9), 218);
  EXPECT_EQ(fx.ch(56, 13), 217);
  EXPECT_EQ(fx.text(26, 10, 4), "NONE");
  EXPECT_EQ(fx.text(26, 11, 12), "SoundBlaster");
  EXPECT_EQ(fx.text(26, 12, 16), "soundBlaster Pro");
  EXPECT_EQ(fx.attr(25, 11), 0x5B);
  EXPECT_EQ(fx.attr(25, 10), 0x1B);

  const Cells& irq = run.snaps[3];
  EXPECT_EQ(irq.text(26, 10, 12), " IRQ Setting");
  EXPECT_EQ(irq.text(26, 15, 10), " IRQ = 10 ");
  for (int col = 25; col < 54; ++col) EXPECT_EQ(irq.attr(col, 15), 0x5B) << col;
  EXPECT_EQ(irq.attr(25, 14), 0x1B);
  EXPECT_EQ(irq.ch(56, 16), 217);

  const Cells& port = run.snaps[4];
  EXPECT_EQ(port.text(26, 7, 21), " Base Address Setting");
  EXPECT_EQ(port.text(26, 9, 13), " BASE = 210h ");
  EXPECT_EQ(port.text(26, 14, 13), " BASE = 260h ");
  EXPECT_EQ(port.attr(25, 11), 0x5B);  // 230h
  EXPECT_EQ(port.ch(24, 6), 218);
  EXPECT_EQ(port.ch(56, 15), 217);

  // Esc in the base list: the menu as it was, the bar still on the effects item.
  const Cells& back = run.snaps[5];
  EXPECT_EQ(back.text(25, 13, 18), " Set Sound FX Card");
  EXPECT_EQ(back.attr(25, 13), 0x5B);
  EXPECT_EQ(back.ch(24, 9), 176);
  EXPECT_EQ(back.ch(56, 16), 176);
  EXPECT_EQ(back.bytes, run.snaps[1].bytes);
}

TEST(SetupProgram, TheMusicListShowsTheFourDevices) {
  test::GameFolder g;
  without_config(g);
  const SetupRun run = run_setup(g, {"Enter", "Up", "Esc", "Up", "Enter"});
  ASSERT_EQ(run.result.exit_code, 0) << run.result.err;
  const Cells& list = run.snaps[1];
  const char* cards[] = {"NONE", "Adlib & SoundBlaster", "Sound Canvas", "CM-32L"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list.text(26, 10 + i, strlen(cards[i])), cards[i]);
  EXPECT_EQ(list.attr(25, 10), 0x5B);
  EXPECT_EQ(list.ch(24, 9), 218);
  EXPECT_EQ(list.ch(56, 14), 217);
  EXPECT_EQ(run.snaps[2].attr(25, 13), 0x5B);  // Up wraps to CM-32L
}

TEST(SetupProgram, AFailedSaveIsReportedOnceTheScreenIsClear) {
  test::GameFolder g;
  std::filesystem::remove(g.file("vorlask.cfg"));
  std::filesystem::create_directory(g.file("vorlask.cfg"));
  const SetupRun run = run_setup(g, {"Down", "Down", "Enter"});
  EXPECT_EQ(run.result.exit_code, 1);
  const std::string err = program_err(run.result);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("vorlask.cfg"), std::string::npos) << err;
  EXPECT_TRUE(std::filesystem::is_directory(g.file("vorlask.cfg")));
  EXPECT_TRUE(all_blank(run.snaps.back()));
  // No new file is left behind.
  for (const auto& e : std::filesystem::directory_iterator(g.path())) {
    const std::string name = e.path().filename();
    if (e.is_symlink() || name.ends_with(".cells") || name.starts_with(".pcrun.")) continue;
    EXPECT_TRUE(name == "vorlask.cfg" || name == "keys.txt" || name == "drive-c") << name;
  }
}

TEST(SetupProgram, TheSameKeysGiveTheSameScreens) {
  const std::vector<std::string> keys = {"Down", "Enter", "Down",  "Enter", "Down",
                                         "Enter", "Enter", "Down", "Enter"};
  std::vector<std::string> first;
  for (int pass = 0; pass < 2; ++pass) {
    test::GameFolder g;
    without_config(g);
    const SetupRun run = run_setup(g, keys);
    EXPECT_EQ(run.result.exit_code, 0) << run.result.err;
    std::vector<std::string> screens;
    for (const Cells& c : run.snaps) screens.push_back(c.bytes);
    if (pass == 0) {
      first = screens;
    } else {
      EXPECT_EQ(screens, first);
    }
  }
}

}  // namespace
