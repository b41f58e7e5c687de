#include <gtest/gtest.h>

#include <sstream>

#include "support/run.h"

namespace {

using test::GameFolder;

TEST(Pcrun, HookedTimerAndKeyboardSeeTicksAndScriptedKeysInOrder) {
  GameFolder g;
  g.write("keys.txt",
          "# a tap holds a key for 100 ms\n"
          "1000 tap A\n"
          "2000 down Up\n"
          "2200 up Up\n"
          "3000 down Esc\n");
  const auto r = g.pcrun({"--virtual", "--headless", "--keys", "keys.txt", "ticks_and_keys"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::istringstream out(r.out);
  std::string word, keys;
  unsigned ticks = 0, ms = 0;
  out >> word >> ticks >> word >> ms >> word;
  std::getline(out, keys);
  EXPECT_EQ(keys, " 1E 9E E0 48 E0 C8 01");
  // Esc at 3 s; the program started a little after time 0.
  EXPECT_GE(ms, 2990u);
  EXPECT_LE(ms, 3005u);
  EXPECT_NEAR(ticks, ms * 0.14565, 1.5);
}

TEST(Pcrun, ATimeLimitEndsTheChainWithItsOwnCode) {
  GameFolder g;
  const auto r = g.pcrun({"--virtual", "--headless", "--limit-ms", "500", "ticks_and_keys"});
  EXPECT_EQ(r.exit_code, 124);
  EXPECT_NE(r.err.find("time limit"), std::string::npos);
}

TEST(Pcrun, BadCommandLinesAreUsageErrors) {
  GameFolder g;
  g.write("bad.txt", "100 tap NoSuchKey\n");
  g.write("worse.txt", "soon tap A\n");
  g.write("nul.txt", std::string("100 tap A\0B\n", 12));
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--frobnicate", "ticks_and_keys"}, "unknown option"},
      {{"--headless", "--keys", "missing.txt", "ticks_and_keys"}, "cannot read the key script"},
      {{"--virtual", "--headless", "--limit-ms", "100", "--keys", ".", "ticks_and_keys"},
       "cannot read the key script"},
      {{"--headless", "--keys", "bad.txt", "ticks_and_keys"}, "unknown key 'NoSuchKey'"},
      {{"--headless", "--keys", "worse.txt", "ticks_and_keys"}, "line 1"},
      {{"--headless", "--keys", "nul.txt", "ticks_and_keys"}, "line 1: unknown key 'A\\0B'"},
      {{"--headless", "--snap", "12", "ticks_and_keys"}, "--snap takes"},
      {{"--headless", "--snap", "12:/" + std::string(600, 'x') + ".png", "ticks_and_keys"},
       "x.png: File name too long"},
      {{"--headless", "--drive-c", std::string(600, 'c'), "ticks_and_keys"}, "c: File name too long"},
      {{"--headless"}, "no program"},
  };
  for (const Case& c : cases) {
    const auto r = g.pcrun(c.args);
    EXPECT_EQ(r.exit_code, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST(Pcrun, AProgramThatCannotStartIsReported) {
  GameFolder g;
  const auto r = g.pcrun({"--virtual", "--headless", "nosuch.ovp"});
  EXPECT_EQ(r.exit_code, 127);
  EXPECT_NE(r.err.find("cannot start nosuch.ovp"), std::string::npos);
}

TEST(Pcrun, TwoDashesEndTheOptions) {
  GameFolder g;
  const auto r = g.pcrun({"--virtual", "--headless", "--limit-ms", "500", "--", "ticks_and_keys"});
  EXPECT_EQ(r.exit_code, 124) << r.err;
  const auto dashed = g.pcrun({"--virtual", "--headless", "--", "--help"});
  EXPECT_EQ(dashed.exit_code, 127);
  EXPECT_NE(dashed.err.find("cannot start --help"), std::string::npos) << dashed.err;
}

TEST(Pcrun, ASnapshotThatCannotBeWrittenSaysWhy) {
  GameFolder g;
  const auto r = g.pcrun({"--virtual", "--headless", "--limit-ms", "500", "--snap", "100:/dev/full",
                          "ticks_and_keys"});
  EXPECT_EQ(r.exit_code, 124);
  EXPECT_NE(r.err.find("pcrun: /dev/full: No space left on device"), std::string::npos) << r.err;
}

TEST(Pcrun, HelpListsTheOptions) {
  GameFolder g;
  const auto r = g.pcrun({"--help"});
  EXPECT_EQ(r.exit_code, 0);
  for (const char* o : {"--virtual", "--headless", "--keys", "--snap", "--capture", "--limit-ms",
                        "--drive-c", "--cd", "--ems-pages", "--no-sound-card"})
    EXPECT_NE(r.out.find(o), std::string::npos) << o;
}

}  // namespace

namespace {

TEST(Pcrun, CaptureLogsTheModeChangesOfTheWholeChain) {
  test::GameFolder g;
  const auto r = g.pcrun({"--virtual", "--headless", "--capture", "cap", "dos_exec", "dos_draw"});
  ASSERT_EQ(r.exit_code, 7) << r.err;
  // Each line: the virtual millisecond and the mode set.
  EXPECT_EQ(g.read("cap/mode.log"), "0 13h\n");
}

TEST(Pcrun, CaptureLogsTheCommandsTheInterpreterRan) {
  test::GameFolder g;
  const auto r = g.pcrun({"--virtual", "--headless", "--capture", "cap", "--drive-c", "c", "dos_tool",
                          "system", "md c:\\new"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(g.read("cap/exec.log"), "0 system md c:\\new -> 0\n");
}

// The lines of a log without their times.
std::string untimed(const std::string& log) {
  std::istringstream in(log);
  std::string out, line;
  while (std::getline(in, line)) out += line.substr(line.find(' ') + 1) + "\n";
  return out;
}

TEST(Pcrun, CaptureLogsTheProgramsEXECStartedAndTheirAnswers) {
  test::GameFolder g;
  const auto r = g.pcrun({"--virtual", "--headless", "--capture", "cap", "dos_exec", "dos_tool", "spawn",
                          "nosuch.ovp"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(untimed(g.read("cap/exec.log")),
            "start dos_tool [spawn] [nosuch.ovp]\n"
            "start nosuch.ovp\n"
            "end nosuch.ovp -1\n"
            "end dos_tool 0\n");
  const auto words = g.pcrun({"--virtual", "--headless", "--capture", "cap2", "dos_exec", "dos_tool", "args",
                              "", "a b"});
  EXPECT_EQ(untimed(g.read("cap2/exec.log")), "start dos_tool [args] [] [a b]\nend dos_tool 4\n");
  g.write("fake.txt", "fake_child signal9\n");
  g.pcrun({"--virtual", "--headless", "--capture", "cap3", "dos_tool", "spawn", "fake_child"});
  EXPECT_EQ(untimed(g.read("cap3/exec.log")), "start fake_child\nend fake_child 137\n");
}

TEST(Pcrun, ACellsSnapshotIsTheTextMemoryAsItIs) {
  test::GameFolder g;
  const auto r = g.pcrun({"--virtual", "--headless", "--snap", "0:boot.cells", "dos_tool", "args"});
  ASSERT_EQ(r.exit_code, 2) << r.err;
  std::string blank;
  for (int i = 0; i < 80 * 25; ++i) blank += " \x07";
  EXPECT_EQ(g.read("boot.cells"), blank);
  // A snapshot that cannot be written fails a run that went well.
  const auto bad = g.pcrun({"--virtual", "--headless", "--snap", "0:none/boot.cells", "dos_tool",
                            "system", "md here"});
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_NE(bad.err.find("cannot write"), std::string::npos) << bad.err;
}

}  // namespace
