#include <limits>
#include <vector>

#include "engine/cockpit.h"
#include "engine/count.h"
#include "engine/frame_loop.h"
#include "engine/keys.h"
#include "world.h"

namespace {

using Frame = test::World;

TEST_F(Frame, BossCountdownClearsTheStageOnItsFiftiethFrame) {
  clear = 50;
  int frames = 0;
  PassEnd end = PassEnd::kNone;
  while ((end = EndOfFrames()) == PassEnd::kNone && frames < 100) ++frames;
  EXPECT_EQ(end, PassEnd::kCleared);
  EXPECT_EQ(frames, 49);  // the 50th test ends it
  EXPECT_EQ(clear, 1);
}

TEST_F(Frame, EscDuringTheCountdownQuitsWhateverTheCountdownReads) {
  hold(kEsc);
  for (int16_t countdown : {3, 2}) {
    clear = countdown;  // reads 2 or 1 once StageClear has counted it down
    EXPECT_EQ(EndOfFrames(), PassEnd::kQuit) << countdown;
  }
}

TEST_F(Frame, ADyingShipLetsTheCountdownPassAndEndsAsLost) {
  clear = 5;
  Player.energy = 0;
  int frames = 0;
  PassEnd end = PassEnd::kNone;
  while ((end = EndOfFrames()) == PassEnd::kNone && frames < 200) ++frames;
  EXPECT_EQ(end, PassEnd::kLost);
  EXPECT_EQ(frames, 42);  // 42 frames dying, dead on the next test
  EXPECT_EQ(clear, 2);
}

TEST_F(Frame, TheEndWordAndTheMessageCountStopAtTheBottom) {
  clear = std::numeric_limits<int16_t>::min() + 2;
  for (int i = 0; i < 70000; ++i) ASSERT_EQ(StageClear(), 0) << i;
  EXPECT_EQ(clear, std::numeric_limits<int16_t>::min());
  int16_t count = -1;
  for (int i = 0; i < 70000; ++i) CountDown(count);
  EXPECT_LE(count, 0);
}

TEST_F(Frame, SecondShipComesForFortyPsychoEnergy) {
  struct Case {
    int16_t psycho;
    int16_t state, left;
  };
  for (Case c : {Case{39, 0, 39}, Case{40, 3, 0}}) {
    reset();
    Player.psychoenergy = c.psycho;
    Player.y = 77;
    hold(kQ);
    hold(kE);
    SpecialKey();
    EXPECT_EQ(SecondPlayer.state, c.state) << c.psycho;
    EXPECT_EQ(Player.psychoenergy, c.left);
  }
  EXPECT_EQ(SecondPlayer.x, -10);
  EXPECT_EQ(SecondPlayer.y, 77);
  EXPECT_EQ(SecondPlayer.energy, 20);
}

TEST_F(Frame, F9SwitchesTheTileLayerBetweenEveryAndEverySecondFrame) {
  std::vector<int16_t> seen;
  for (int i = 0; i < 3; ++i) {
    press(kF9);
    SpecialKey();
    seen.push_back(rbcount);
  }
  EXPECT_EQ(seen, (std::vector<int16_t>{0, -1, 0}));
  EXPECT_EQ(_KE[kF9], 0);
}

TEST_F(Frame, DistanceBarFollowsTheScriptThenTheBoss) {
  struct Case {
    int16_t speed;
    int32_t pos, size;
    int16_t boss, boss_max, lit;
  };
  for (Case c : {Case{2, 0, 600, 0, 0, 0}, Case{2, 300, 600, 0, 0, 60}, Case{2, 600, 600, 0, 0, 120},
                 Case{2, 0, 0, 0, 0, 120}, Case{0, 600, 600, 125, 250, 60}, Case{0, 600, 600, 0, 0, 0}}) {
    ScrollSpeed = c.speed;
    enemy_scrollx = c.pos;
    set_enemy_layer(std::vector<uint8_t>(static_cast<size_t>(c.size), 0));
    BossEnergy = c.boss;
    BossEnergyMax = c.boss_max;
    EXPECT_EQ(DistanceColumns(), c.lit) << c.speed << " " << c.pos << "/" << c.size;
  }
}

}  // namespace
