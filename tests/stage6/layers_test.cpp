// Where stage 6's engine differs around the boss: the laser aimed 20 pixels
// right of an enemy, stars that all drift 1 pixel, and a tile scroll that
// stops when the scroll stands.
#include "engine/collide.h"
#include "stage5/moves_world.h"
#include "stage5/scroll.h"

namespace {

class FinalLayers : public test::Moves {};

TEST_F(FinalLayers, TheLaserLinesHitTheBoxShifted20PixelsRight) {
  const struct {
    int16_t line_x;
    bool hits;
  } cases[] = {{170, false}, {188, false}, {189, true}, {220, true}, {251, true}, {252, false}};
  for (const auto& c : cases) {
    reset();
    EnemyDefine& e = place(0, 200, 60);  // 96 wide: a third is 32
    e.width = 96;
    e.height = 48;
    PlayerShot2TableDefine& t = PlayerShot2Table;
    t.target = e.ownslot;
    t.count = 18;
    t.life[0] = 10;
    t.x[0] = c.line_x;
    t.y[0] = 60;
    t.power[0] = 1;
    Collide6();
    EXPECT_EQ(e.hitpoint, c.hits ? 499 : 500) << c.line_x;
  }
}

TEST_F(FinalLayers, TheLasersHeadFliesAtThePoint20PixelsRightOfItsTarget) {
  EnemyDefine& e = place(0, 200, 60);
  PlayerShot2TableDefine& t = PlayerShot2Table;
  t.target = e.ownslot;
  t.headx = 100;
  t.heady = 60;
  Player.part2 = 10;
  Player.LineAttack();
  EXPECT_FLOAT_EQ(t.headx, 107.0f);
  t.headx = 220;
  t.heady = 40;
  Player.LineAttack();
  EXPECT_FLOAT_EQ(t.headx, 220.0f);  // straight down toward (220, 60)
  EXPECT_FLOAT_EQ(t.heady, 47.0f);
}

TEST_F(FinalLayers, EveryStarDriftsOnePixelWhateverItsSpeed) {
  for (int16_t speed : {1, 3, 7}) {
    Star[0].state = 1;
    Star[0].x = 100;
    Star[0].speed = speed;
    MoveStars();
    EXPECT_EQ(Star[0].x, 99) << speed;
  }
}

TEST_F(FinalLayers, TheTileScrollStopsWhenCalledAtSpeedZero) {
  set_back_layer(std::vector<uint8_t>(9 * 40, 1));
  back_scrollx = 0;
  back_scrollstop = 0;
  ScrollSpeed = 0;
  BackScroll();
  EXPECT_EQ(back_scrollstop, 1);
  EXPECT_EQ(ScrollSpeed, 0);
}

}  // namespace
