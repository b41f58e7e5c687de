// Programs run by programs, through pcrun: EXEC, the shared screen, the command
// interpreter and file names in a chain.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <vector>

#include "pc/screen.h"
#include "support/png_reader.h"
#include "support/run.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kRun = {"--virtual", "--headless"};

std::vector<std::string> with(std::vector<std::string> words) {
  words.insert(words.begin(), kRun.begin(), kRun.end());
  return words;
}

// What the screen shows with dos_draw's picture in dos_exec's palette.
pc::Picture expected_chain_picture() {
  uint8_t dac[768];
  for (int i = 0; i < 256; ++i) {
    dac[3 * i] = static_cast<uint8_t>(i % 64);
    dac[3 * i + 1] = static_cast<uint8_t>((i * 3) % 64);
    dac[3 * i + 2] = static_cast<uint8_t>(63 - i % 64);
  }
  std::vector<uint8_t> vram(65536);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) vram[y * 320 + x] = static_cast<uint8_t>(x + y);
  return pc::render_screen(0x13, dac, vram.data(), nullptr, nullptr);
}

TEST(Chain, ChildDrawsInTheParentsModeAndPaletteAndItsExitCodeComesBack) {
  test::GameFolder game;
  const test::RunResult r = game.pcrun(with(
      {"--snap", "250:during.png", "--snap", "800:after.png", "dos_exec", "dos_draw"}));
  ASSERT_EQ(r.exit_code, 7) << r.err;
  EXPECT_NE(r.out.find("child returned 7"), std::string::npos) << r.out;
  // The parent's timer owes nothing for the time the child ran.
  EXPECT_TRUE(r.out.find("ticks after the child: 0") != std::string::npos ||
              r.out.find("ticks after the child: 1") != std::string::npos)
      << r.out;
  const pc::Picture expected = expected_chain_picture();
  for (const char* snap : {"during.png", "after.png"}) {
    const pc::Picture got = test::read_png(game.file(snap));
    ASSERT_EQ(got.width, expected.width) << snap;
    ASSERT_EQ(got.height, expected.height) << snap;
    EXPECT_TRUE(got.rgb == expected.rgb) << snap;
  }
}

TEST(Chain, TheSameKeysGiveTheSameSnapshots) {
  test::GameFolder game;
  game.write("keys.txt", "100 tap A\n180 tap Space\n330 tap Enter\n");
  std::string first[2];
  for (int run = 0; run < 2; ++run) {
    // The child's name is found whatever its case.
    const test::RunResult r = game.pcrun(with({"--keys", "keys.txt", "--snap", "450:k.png",
                                               "--snap", "700:l.png", "dos_exec", "DOS_DRAW"}));
    ASSERT_EQ(r.exit_code, 7) << r.err;
    first[run] = game.read("k.png") + game.read("l.png");
    fs::remove(game.file("k.png"));
    fs::remove(game.file("l.png"));
  }
  EXPECT_FALSE(first[0].empty());
  EXPECT_TRUE(first[0] == first[1]);
  // The keys reached the child: its picture is not the plain one.
  game.pcrun(with({"--keys", "keys.txt", "--snap", "450:k.png", "dos_exec", "dos_draw"}));
  EXPECT_FALSE(test::read_png(game.file("k.png")).rgb == expected_chain_picture().rgb);
}

TEST(Chain, EveryWordReachesTheChildAsItIs) {
  test::GameFolder game;
  const test::RunResult r =
      game.pcrun(with({"dos_exec", "dos_tool", "args", "", "a b", "*", "$HOME", "x;y", ""}));
  EXPECT_EQ(r.exit_code, 8) << r.err;  // the number of words
  EXPECT_NE(r.out.find("[dos_tool][args][][a b][*][$HOME][x;y][]\n"), std::string::npos) << r.out;
}

TEST(Chain, AProgramThatCannotBeStartedGivesMinusOneAndAMessage) {
  test::GameFolder game;
  game.write("notaprog.ovp", "text");
  for (const char* name : {"nosuch.ovp", "notaprog.ovp", "..\\dos_tool"}) {
    const test::RunResult r = game.pcrun(with({"dos_tool", "spawn", name}));
    EXPECT_EQ(r.exit_code, 0) << name;
    EXPECT_NE(r.out.find("spawn: -1"), std::string::npos) << name << ": " << r.out;
    EXPECT_NE(r.err.find(std::string("vorlask: cannot start ") + name + ": "), std::string::npos)
        << name << ": " << r.err;
  }
}

TEST(Chain, TheTimeLimitEndsTheParentToo) {
  test::GameFolder game;
  const test::RunResult r = game.pcrun(with({"--limit-ms", "200", "dos_exec", "dos_draw"}));
  EXPECT_EQ(r.exit_code, 124);
  EXPECT_EQ(r.out.find("child returned"), std::string::npos) << r.out;
}

TEST(Chain, AChildStartedAfterTheChainWasToldToEndEndsAtOnce) {
  test::GameFolder game;
  // dos_draw would take 500 ms, beyond the limit.
  const test::RunResult r = game.pcrun(with({"--limit-ms", "300", "dos_tool", "quit-spawn", "dos_draw"}));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST(Chain, AProgramDoesNotOutliveTheProgramThatStartedIt) {
  test::GameFolder game;
  const pid_t run = game.start_pcrun(with({"dos_tool", "spawn", "kill_parent"}));
  const test::RunResult r = game.finish(run, 60);
  EXPECT_EQ(r.exit_code, 128 + SIGKILL) << r.err;
  const pid_t child = static_cast<pid_t>(std::stol(r.out));
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  if (pidfd < 0) return;  // gone already
  pollfd p{pidfd, POLLIN, 0};
  const bool ended = poll(&p, 1, 10000) == 1;
  close(pidfd);
  EXPECT_TRUE(ended);
  if (!ended) kill(child, SIGKILL);
}

// A key byte one program left in the controller, unread, reaches the next one.
TEST(Chain, AKeyByteLeftUnreadReachesTheNextProgram) {
  const struct {
    std::vector<std::string> words;
    std::string out;
  } cases[] = {
      {{"dos_tool", "spawn-key", "leave_key"}, "spawn: 0\nkey: 1E61\n"},  // child to parent
      {{"leave_key", "dos_tool", "key"}, "key: 1E61\nspawn: 0\n"},        // parent to child
  };
  for (const auto& c : cases) {
    test::GameFolder game;
    game.write("keys.txt", "10 tap A\n");
    std::vector<std::string> args = {"--limit-ms", "2000", "--keys", "keys.txt"};
    args.insert(args.end(), c.words.begin(), c.words.end());
    const test::RunResult r = game.pcrun(with(args));
    EXPECT_EQ(r.exit_code, 0) << c.words[0] << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.words[0];
  }
}

// A game folder without the generated maps, holding the given files instead.
void lay_maps(const test::GameFolder& game, const std::vector<std::string>& names) {
  for (const auto& e : fs::directory_iterator(game.path()))
    if (e.path().filename().string().rfind("stage", 0) == 0) fs::remove(e.path());
  for (const auto& n : names) game.write(n, n);
}

TEST(Chain, CopiesMapsAndInstallsThemOnDriveC) {
  test::GameFolder game;
  lay_maps(game, {"stage1-4.map", "STAGE2-4.MAP", "stage10-4.map", "stagex.map", "stage1-3.map"});
  const auto tool = [&](const std::string& what, const std::string& word) {
    return game.pcrun(with({"--drive-c", "dc", "dos_tool", what, word})).out;
  };
  EXPECT_EQ(tool("system", "copy stage?-4.map stage?-3.map"), "system: 0\n");
  EXPECT_EQ(game.read("stage1-3.map"), "stage1-4.map");
  EXPECT_EQ(game.read("stage2-3.map"), "STAGE2-4.MAP");
  EXPECT_FALSE(game.exists("stage10-3.map"));
  EXPECT_EQ(game.read("stage10-4.map"), "stage10-4.map");
  EXPECT_EQ(game.read("stagex.map"), "stagex.map");

  EXPECT_EQ(tool("system", "copy stage?-3.map c:\\vorlask\\."), "system: 1\n");  // no folder yet
  EXPECT_EQ(tool("system", "md c:\\vorlask"), "system: 0\n");
  EXPECT_EQ(tool("system", "copy stage?-3.map c:\\vorlask\\."), "system: 0\n");
  EXPECT_EQ(game.read("dc/vorlask/stage1-3.map"), "stage1-4.map");
  EXPECT_EQ(game.read("dc/vorlask/stage2-3.map"), "STAGE2-4.MAP");
  EXPECT_EQ(tool("system", "md c:\\vorlask"), "system: 1\n");

  EXPECT_EQ(tool("open", "STAGE1-4.MAP"), "open: ok stage1-4.map\n");
  EXPECT_EQ(tool("open", "C:\\VORLASK\\Stage2-3.Map"), "open: ok STAGE2-4.MAP\n");
  for (const char* name : {"..\\x", "c:\\..\\..\\etc\\passwd", "d:\\x", "\\..\\x"})
    EXPECT_EQ(tool("open", name), "open: refused \n") << name;
}

}  // namespace
