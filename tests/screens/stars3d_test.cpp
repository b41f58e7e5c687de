// The high-score table's turning star field.
#include <gtest/gtest.h>

#include <cstring>

#include "screens/graphic_library.h"
#include "screens/stars3d.h"
#include "support/machine_fixture.h"

namespace {

class Stars3DTest : public test::MachineTest {};

bool on_picture(const Star3D& s) { return s.sx >= 0 && s.sx < 320 && s.sy >= 0 && s.sy < 200; }

TEST_F(Stars3DTest, EveryStarShownLiesOnThePictureAndTheDrawingIsLeftAlone) {
  screens::compact::GraphicLibrary gr;
  // Stars use colours 208 to 222, so a 5 can only be the drawing. A star drawn over this row, or
  // erased from it, would leave a gap for the check after the loop.
  std::memset(gr.backBuffer + 320 * 100, 5, 320);  // a row of the table's drawing
  InitStars3D();
  for (int step = 0; step < 600; ++step) {
    MoveStars3D(gr);
    for (const Star3D& s : Stars.star) {
      if (s.shown) {
        ASSERT_TRUE(on_picture(s)) << step;
      }
      ASSERT_GE(s.colour, 208);
      ASSERT_LE(s.colour, 222);
    }
  }
  for (int x = 0; x < 320; ++x) ASSERT_EQ(gr.backBuffer[320 * 100 + x], 5);
  int drawn = 0;
  for (int i = 0; i < screens::kPictureBytes; ++i) drawn += gr.backBuffer[i] >= 208 && gr.backBuffer[i] <= 222;
  EXPECT_GT(drawn, 50);
}

TEST_F(Stars3DTest, TheFirstHundredStepsFlyStraightThenEachTurnIsTheOneDrawnBefore) {
  screens::compact::GraphicLibrary gr;
  InitStars3D();
  MoveStars3D(gr);
  // Kept now for the comparison a hundred steps on: one step is done, the loop adds 99 that must
  // still fly straight, and step 101 makes this turn the current one.
  const double yaw = Stars.nextYaw, pitch = Stars.nextPitch;
  EXPECT_EQ(Stars.yaw, 0.0);
  EXPECT_GE(yaw, -0.02);
  EXPECT_LE(yaw, 0.02);
  for (int step = 1; step < 100; ++step) MoveStars3D(gr);
  EXPECT_EQ(Stars.yaw, 0.0);
  EXPECT_EQ(Stars.pitch, 0.0);
  MoveStars3D(gr);
  EXPECT_EQ(Stars.yaw, yaw);
  EXPECT_EQ(Stars.pitch, pitch);
}

TEST_F(Stars3DTest, AStarOffThePictureIsNeitherErasedNorDrawn) {
  screens::compact::GraphicLibrary gr;
  InitStars3D();
  Star3D& s = Stars.star[0];
  // Near the viewer and far to the side: its projection is off the picture.
  s.x = 0.9f;
  s.y = 0.0f;
  s.z = 0.1f;
  // Hidden, but with sx and sy still naming the last pixel, 199 * 320 + 319 = 63999. An erase that
  // went by the coordinates alone would wipe the 210 planted there.
  s.shown = false;
  s.sx = 319;
  s.sy = 199;
  gr.backBuffer[199 * 320 + 319] = 210;
  MoveStars3D(gr);
  EXPECT_EQ(gr.backBuffer[199 * 320 + 319], 210);
}

TEST_F(Stars3DTest, TheSameSeedGivesTheSameField) {
  screens::compact::GraphicLibrary gr;
  InitStars3D();
  for (int i = 0; i < 150; ++i) MoveStars3D(gr);
  // A copy, because the second pass overwrites the global Stars. InitStars3D alone has to restart
  // the sequence: nothing else is reset between the passes.
  const StarField first = Stars;
  InitStars3D();
  for (int i = 0; i < 150; ++i) MoveStars3D(gr);
  for (int i = 0; i < kStars3D; ++i) {
    const Star3D &a = first.star[i], &b = Stars.star[i];
    ASSERT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.sx == b.sx && a.sy == b.sy && a.colour == b.colour) << i;
  }
}

}  // namespace
