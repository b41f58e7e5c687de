// The demo's key readers, its frames and the quit test of a demo stage.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/keys.h"
#include "stage1_world.h"
#include "support/temp_dir.h"

namespace {

// Runs each test inside its own temporary folder, because the demo code opens mdemo2.dmo relative
// to the current directory. That directory belongs to the whole process, so it has to be put back
// for the tests that follow.
class Demo : public test::Stage1 {
 protected:
  void SetUp() override {
    Stage1::SetUp();
    previous_ = std::filesystem::current_path().string();
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  }
  void TearDown() override {
    // The demo is closed before the directory changes back, since closing a recording is what
    // leaves the finished file under its relative name.
    CloseDemo(demomode);
    SetDemoMode(0);
    ASSERT_EQ(chdir(previous_.c_str()), 0);
    Stage1::TearDown();
  }
  void put(const std::string& bytes) { std::ofstream(dir_.file("mdemo2.dmo"), std::ios::binary) << bytes; }
  std::string get() {
    std::ifstream in(dir_.file("mdemo2.dmo"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The variable and the key readers' mode are separate and must agree: Break() follows demomode,
  // as the table of live keys further down shows.
  void mode(uint8_t m) {
    demomode = m;
    SetDemoMode(m);
  }
  test::TempDir dir_;
  std::string previous_;
};

TEST_F(Demo, RecordingCopiesWhatTheGameReadAndWritesWholeFrames) {
  mode(1);
  _KS[kUp] = 1;
  _KS[kAlt] = 1;
  _KE[kPgUp] = 1;
  EXPECT_EQ(GetKS(kUp), 1);
  EXPECT_EQ(GetKE(kPgUp), 1);
  ClearKE(kPgUp);  // the live latch clears, the recorded one stays
  EXPECT_EQ(_KE[kPgUp], 0);
  WriteDemo();  // Alt was held but not read: recorded as up
  EXPECT_EQ(DEMOKS[kUp], 0);
  WriteDemo();
  CloseDemo(1);
  const std::string bytes = get();
  ASSERT_EQ(bytes.size(), 32u);
  // Byte 0 is Up held and byte 14 is 8 + 6, the latch of PgUp. The second frame is all zero
  // although Up and Alt are still down, because nothing read them after the first WriteDemo().
  std::string first(16, '\0');
  first[0] = 1;
  first[14] = 1;
  EXPECT_EQ(bytes.substr(0, 16), first);
  EXPECT_EQ(bytes.substr(16), std::string(16, '\0'));
  EXPECT_FALSE(std::filesystem::exists(dir_.file("mdemo2.tmp")));
}

TEST_F(Demo, AReplayFeedsTheRecordedKeysAndKeepsEscLive) {
  std::string frame(16, '\0');
  frame[1] = 1;   // Down held
  frame[13] = 1;  // Ctrl latched
  put(frame);
  mode(2);
  ReadDemo();
  // The live keys are set to the opposite of the recorded ones, so an answer taken from the wrong
  // source would show.
  _KS[kDown] = 0;
  _KS[kUp] = 1;
  EXPECT_EQ(GetKS(kDown), 1);
  EXPECT_EQ(GetKS(kUp), 0);
  EXPECT_EQ(GetKE(kCtrl), 1);
  ClearKE(kCtrl);
  EXPECT_EQ(GetKE(kCtrl), 0);
  _KS[kEsc] = 1;
  EXPECT_EQ(GetKS(kEsc), 1);
  EXPECT_EQ(GetKE(kF1), 0);  // the pause key is never filled: a replay never pauses
}

TEST_F(Demo, TheEndOfTheRecordingLeavesNoKeysAndHoldsEsc) {
  std::string frame(16, '\1');
  // The second frame starts with 255, which marks the end in place of a key value of 0 or 1.
  put(frame + std::string(16, '\0').replace(0, 1, 1, '\xff'));
  mode(2);
  ReadDemo();
  EXPECT_EQ(DEMOKS[kDown], 1);
  EXPECT_EQ(Break(), 0);
  ReadDemo();  // the end marker
  for (Key k : {kUp, kDown, kLeft, kRight, kAlt, kCtrl, kPgUp, kPgDn}) {
    EXPECT_EQ(DEMOKS[k], 0);
    EXPECT_EQ(DEMOKE[k], 0);
  }
  // The end is signalled through the live Esc key, so Break() needs no separate test for a
  // finished replay.
  EXPECT_EQ(_KS[kEsc], 1);
  EXPECT_EQ(Break(), 1);
}

TEST_F(Demo, AMissingOrShortRecordingEndsAtOnce) {
  mode(2);
  ReadDemo();
  EXPECT_EQ(Break(), 1);
  CloseDemo(2);
  // The missing file left Esc held, and without this Break() would return 1 before the short file
  // had been tried.
  _KS[kEsc] = 0;
  put(std::string(5, '\1'));  // a partial frame: its missing bytes read as 255
  mode(2);
  ReadDemo();
  EXPECT_EQ(DEMOKS[kUp], 1);
  EXPECT_EQ(DEMOKE[kPgDn], 255);
  EXPECT_EQ(Break(), 0);
  // The five bytes are used up, so this frame's first byte also reads as 255 and counts as the end
  // marker.
  ReadDemo();
  EXPECT_EQ(Break(), 1);
}

TEST_F(Demo, AnyLiveKeyButTheSecondShipsEndsAReplay) {
  struct Case {
    uint8_t mode, key;
    int16_t ends;
  };
  // Outside a replay only Esc ends the stage. In mode 2 a live Alt ends it as well, even though
  // Alt is among the recorded keys.
  const Case cases[] = {{2, kS, 0},   {2, k2, 0}, {2, kTab, 0}, {2, kQ, 0},   {2, kE, 0},  {2, 57, 1},
                        {2, kAlt, 1}, {0, 57, 0}, {1, 57, 0},   {0, kEsc, 1}, {1, kEsc, 1}};
  for (const Case& c : cases) {
    std::memset(_KS, 0, sizeof _KS);
    demomode = c.mode;
    _KS[c.key] = 1;
    EXPECT_EQ(Break(), c.ends) << int(c.mode) << " " << int(c.key);
  }
}

TEST_F(Demo, AFolderThatCannotTakeTheRecordingIsReportedAndPlayGoesOn) {
  // A directory already holding the temporary name makes opening the file for writing fail,
  // whatever rights the test runs with.
  std::filesystem::create_directory(dir_.file("mdemo2.tmp"));
  testing::internal::CaptureStderr();
  mode(1);
  _KS[kUp] = 1;
  EXPECT_EQ(GetKS(kUp), 1);
  WriteDemo();
  CloseDemo(1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("mdemo2.dmo"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir_.file("mdemo2.dmo")));
}

TEST_F(Demo, ReplayedArrowLatchesAreNotClearedByTheShipsMove) {
  std::string frame(16, '\0');
  frame[8] = 1;  // Up latched
  put(frame);
  mode(2);
  ReadDemo();
  // In a replay the latch must outlive the move, while the same call in live play clears it; both
  // modes are switched off in between to compare them.
  Player.MoveCommon();
  EXPECT_EQ(DEMOKE[kUp], 1);
  SetDemoMode(0);
  demomode = 0;
  _KE[kUp] = 1;
  Player.MoveCommon();
  EXPECT_EQ(_KE[kUp], 0);
}

}  // namespace
