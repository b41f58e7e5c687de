// The continue screen's scaled sprite drawing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "screens/zoom.h"

namespace {

constexpr int32_t kPitch = 400, kOrigin = 40;

// Four rows of one run of four pixels: row r holds 10r+1 .. 10r+4.
std::vector<uint8_t> square() {
  std::vector<uint8_t> rows;
  for (uint8_t r = 0; r < 4; ++r) {
    rows.insert(rows.end(), {0, 4});
    for (uint8_t c = 1; c <= 4; ++c) rows.push_back(static_cast<uint8_t>(10 * r + c));
    rows.push_back(0xFF);
  }
  return rows;
}

uint8_t at(const std::vector<uint8_t>& back, int x, int y) {
  return back[static_cast<size_t>(y * kPitch + kOrigin + x)];
}

TEST(ZoomSprite, FullSizeIsTheRecordCentredOnThePoint) {
  std::vector<uint8_t> back(kZoomBufferBytes, 0);
  PutZoomSprite(back.data(), 100, 50, 4, 4, square().data(), 100);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(at(back, 98 + c, 48 + r), 10 * r + c + 1);
  EXPECT_EQ(at(back, 97, 48), 0);
  EXPECT_EQ(at(back, 102, 48), 0);
  EXPECT_EQ(at(back, 98, 52), 0);
}

TEST(ZoomSprite, HalfSizeKeepsTheLastPixelOfEachTarget) {
  std::vector<uint8_t> back(kZoomBufferBytes, 0);
  PutZoomSprite(back.data(), 100, 50, 4, 4, square().data(), 50);
  // Start (100 - 1) and (50 - 1); two source pixels a target, the second staying.
  EXPECT_EQ(at(back, 99, 49), 12);
  EXPECT_EQ(at(back, 100, 49), 14);
  EXPECT_EQ(at(back, 99, 50), 32);
  EXPECT_EQ(at(back, 100, 50), 34);
  EXPECT_EQ(at(back, 101, 49), 0);
  EXPECT_EQ(at(back, 99, 51), 0);
}

TEST(ZoomSprite, ASkipMovesByTheScaledWidth) {
  std::vector<uint8_t> back(kZoomBufferBytes, 0);
  const std::vector<uint8_t> row = {10, 1, 7, 0xFF};  // ten clear, then one pixel
  PutZoomSprite(back.data(), 100, 50, 20, 1, row.data(), 30);
  // Column position (100 - 3) * 100 + 10 * 30.
  EXPECT_EQ(at(back, 100, 50), 7);
}

TEST(ZoomSprite, NothingLandsOutsideTheBackBuffer) {
  // Exactly the buffer: the sanitizer catches a write past either end.
  for (int16_t y : {int16_t{0}, int16_t{143}, int16_t{-30}, int16_t{200}}) {
    for (int16_t x : {int16_t{-40}, int16_t{0}, int16_t{359}}) {
      std::vector<uint8_t> back(kZoomBufferBytes, 0);
      PutZoomSprite(back.data(), x, y, 4, 4, square().data(), 100);
    }
  }
  std::vector<uint8_t> back(kZoomBufferBytes, 0);
  PutZoomSprite(back.data(), -38, 0, 4, 4, square().data(), 100);
  EXPECT_EQ(back[0], 21);  // play (-40, 0), the buffer's first byte: row 2, the first two above it
  EXPECT_EQ(back[1], 22);
}

}  // namespace
