// Rules the kinds share: the ground scroll, the standard bounds and the
// standard death.
#include <vector>

#include "moves_world.h"

namespace {

using Common = test::Moves;

TEST_F(Common, FirstFrameMovesEachKindByItsOwnRule) {
  struct Case {
    int16_t kind, x0, x1;
  };
  ScrollSpeed = 3;
  const std::vector<Case> cases = {
      {0, 200, 198},  // battleship entering: 2 a frame
      {1, 310, 307},  // gunship entering: 3 a frame
      {2, 200, 197},  {3, 200, 197},  {4, 200, 197},  {5, 200, 197},  {6, 200, 197},
      {7, 200, 197},  {8, 200, 196},  // fighter entering: 4 a frame
      {9, 200, 197},  {10, 200, 197}, {11, 200, 197},
      {12, 200, 195},  // walker: the ground plus its own 2
      {13, 200, 197}, {17, 200, 197},
      {18, 200, 200}, {19, 200, 200},  // no behaviour
  };
  for (const Case& c : cases) {
    SetUp();
    ScrollSpeed = 3;
    EnemyDefine& e = place(c.kind, c.x0, 60);
    frame();
    EXPECT_EQ(e.x, c.x1) << "kind " << c.kind;
  }
}

TEST_F(Common, StandardDeathScrollsTheWreckAndFreesItOnTheEleventhFrame) {
  for (int16_t kind : {2, 3, 4, 5, 6, 7, 8, 12, 13, 17}) {
    SetUp();
    EnemyDefine& e = place(kind, 200, 60);
    e.state = 4;
    e.w1 = e.w2 = e.w3 = e.w4 = 0;
    frame();
    EXPECT_EQ(e.x, 198) << "kind " << kind;
    EXPECT_EQ(e.sprite, Explosion.sprite[0]) << "kind " << kind;
    frames(9);
    EXPECT_EQ(e.state, 4) << "kind " << kind;
    frame();
    EXPECT_EQ(e.state, 0) << "kind " << kind;
  }
}

TEST_F(Common, PillarsAndTheFlyerDieWhereTheyAre) {
  for (int16_t kind : {9, 10, 11}) {
    SetUp();
    EnemyDefine& e = place(kind, 200, 60);
    e.state = 4;
    frame();
    EXPECT_EQ(e.x, 200) << "kind " << kind;
    EXPECT_EQ(e.state, 4) << "kind " << kind;
  }
}

TEST_F(Common, StandardBoundsFreeAnEnemyJustPastTheEdge) {
  struct Case {
    int16_t x;
    bool kept;
  };
  ScrollSpeed = 0;
  for (int16_t kind : {2, 3, 5, 6, 7, 9, 10, 11}) {
    for (Case c : {Case{-21, false}, Case{-20, true}, Case{340, true}, Case{341, false}}) {
      SetUp();
      ScrollSpeed = 0;
      EnemyDefine& e = place(kind, c.x, 60);
      frame();
      EXPECT_EQ(e.state != 0, c.kept) << "kind " << kind << " at x " << c.x;
    }
  }
}

TEST_F(Common, VerticalBoundsUseTheHeight) {
  ScrollSpeed = 0;
  for (auto [y, kept] : {std::pair{-11, false}, {-10, true}, {154, true}, {155, false}}) {
    SetUp();
    ScrollSpeed = 0;
    EnemyDefine& e = place(3, 100, static_cast<int16_t>(y));
    frame();
    EXPECT_EQ(e.state != 0, kept) << "y " << y;
  }
}

}  // namespace
