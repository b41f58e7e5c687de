// The drawing objects: the back buffer's fill and copy to the screen, numbers
// in the status area, palettes to the DAC, the fade, the mode switches, and
// the missing back buffer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fixtures.h"
#include "pc/context.h"
#include "pc/cpu.h"
#include "pc/memory.h"
#include "qvaclass/fatal.h"
#include "qvaclass/graphic_library.h"
#include "qvaclass/keyboard.h"
#include "qvaclass/packedmode.h"

namespace {

using qvatest::Bytes;
using qvatest::kDigitColour;

uint8_t* vram() { return pc::MK_FP(0xA000, 0); }

class Drawing : public qvatest::DigitFolderTest {
 protected:
  std::vector<uint8_t> buffer_ = std::vector<uint8_t>(64000);
};

TEST_F(Drawing, InitFillsTheWholeBufferWithTheEmptyColour) {
  PACKEDMODE gr;
  gr.backBuffer = buffer_.data();
  gr.Init();
  EXPECT_EQ(gr.pitch, 400);
  EXPECT_EQ(gr.screen, vram());
  for (size_t i = 0; i < buffer_.size(); ++i) ASSERT_EQ(buffer_[i], 112) << "byte " << i;
}

TEST_F(Drawing, DisplayCopiesPlayRows0To142Only) {
  PACKEDMODE gr;
  gr.backBuffer = buffer_.data();
  gr.Init();
  for (size_t i = 0; i < buffer_.size(); ++i) buffer_[i] = static_cast<uint8_t>(i * 7 + i / 400);
  std::memset(vram(), 0xAB, 64000);
  gr.Display();
  for (int row = 0; row < 200; ++row)
    for (int col = 0; col < 320; ++col) {
      const uint8_t want = row < 143 ? buffer_[static_cast<size_t>((row + 16) * 400 + col + 40)] : 0xAB;
      ASSERT_EQ(vram()[row * 320 + col], want) << "screen " << col << "," << row;
    }
}

TEST_F(Drawing, TheDigitSetComesFromTheDigitFile) {
  PACKEDMODE gr;
  for (int s = 0; s < 11; ++s) {
    EXPECT_EQ(gr.digitWidth[s], s == 0 ? 4 : 3);
    EXPECT_EQ(gr.digitHeight[s], 3);
    EXPECT_EQ(gr.digitSprite[s][2], kDigitColour + s);  // skip, count, first pixel
  }
}

TEST_F(Drawing, PutDigitRightAlignsWithTheFillerToTheLeft) {
  struct Case {
    int32_t value;
    int16_t count;
    std::vector<int> sprites;  // left to right
  };
  const Case cases[] = {
      {1234, 6, {0, 0, 2, 3, 4, 5}},
      {0, 6, {0, 0, 0, 0, 0, 0}},
      {-5, 3, {0, 0, 0}},
      {7, 1, {8}},
      {1000, 4, {2, 1, 1, 1}},       // zeros inside a number are digits
      {98765, 3, {8, 7, 6}},         // only the last count digits
      {2147483647, 2, {5, 8}},
  };
  PACKEDMODE gr;
  gr.backBuffer = buffer_.data();
  gr.Init();
  for (const Case& c : cases) {
    std::memset(vram(), 0, 64000);
    gr.PutDigit(10, 5, c.value, c.count);
    for (size_t i = 0; i < c.sprites.size(); ++i) {
      const int col = 10 + 3 * (static_cast<int>(i) + 1);  // places stand width 4 - 1 apart
      for (int dx = 0; dx < 3; ++dx)
        for (int row : {5, 6})
          ASSERT_EQ(vram()[(144 + row) * 320 + col + dx], kDigitColour + c.sprites[i])
              << c.value << " place " << i;
      EXPECT_EQ(vram()[(144 + 7) * 320 + col], 0) << "height 3 draws 2 rows";
    }
    EXPECT_EQ(vram()[(144 + 5) * 320 + 12], 0) << "nothing left of the first place";
  }
}

TEST_F(Drawing, PaletteBytesReachTheDacShiftedRightBy2) {
  Bytes file(800);
  for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<uint8_t>(i * 37);
  file[0] = 0xFF;
  file[1] = 0x03;
  file[2] = 0x04;
  write("test.cpt", file);
  PACKEDMODE gr;
  gr.LoadPalette("test.cpt");
  const uint8_t* dac = machine().vga.dac;
  EXPECT_EQ(dac[0], 63);
  EXPECT_EQ(dac[1], 0);
  EXPECT_EQ(dac[2], 1);
  for (size_t i = 3; i < 768; ++i) ASSERT_EQ(dac[i], file[i] >> 2) << "DAC byte " << i;
}

TEST_F(Drawing, FadeOutEndsBlackFromTheColoursTheDacHeld) {
  for (int i = 0; i < 768; ++i) machine().vga.dac[i] = static_cast<uint8_t>(i % 64);
  FadeOut();
  for (int i = 0; i < 768; ++i) ASSERT_EQ(machine().vga.dac[i], 0);
  EXPECT_EQ(machine().vga.write_index, 0) << "each pass wraps back to entry 0";
}

TEST_F(Drawing, ModeSwitches) {
  PACKEDMODE gr;
  gr.InitGraphic();
  EXPECT_EQ(machine().vga.mode, 0x13);
  gr.InitText();
  EXPECT_EQ(machine().vga.mode, 0x03);
}

// A restorer that shows, when the fatal path runs it (after the keyboard's,
// which was hooked later), where interrupt 9 points and the mode.
void show_state() {
  const pc::far_isr v = pc::getvect(9);
  std::fprintf(stderr, "int9 %04X:%04X mode %02X\n", v.seg(), v.off(), pc::ctx().vga.mode());
}

// Init without a back buffer, in mode 13h with the keyboard hooked: the
// report comes after the keyboard is restored, in the mode given.
template <class Drawing>
void expect_missing_buffer_ends_in(const char* mode) {
  Drawing gr;
  gr.InitGraphic();
  EXPECT_EXIT(
      {
        qva::hold(show_state);
        setNewKBDInt();
        gr.Init();
      },
      testing::ExitedWithCode(0),
      std::string("^int9 F000:E987 mode ") + mode + "\nInsufficient EMS Memory!!!: ");
}

TEST_F(Drawing, MissingBackBufferEndsInTextModeWithTheKeyboardRestored) {
  expect_missing_buffer_ends_in<PACKEDMODE>("03");
}

TEST_F(Drawing, LauncherVariantHasNoTopMargin) {
  GraphicLibrary gr;
  EXPECT_EQ(gr.digitWidth[0], 4);
  std::vector<uint8_t> buffer(57600 + 16, 0xEE);
  gr.backBuffer = buffer.data();
  gr.Init();
  for (size_t i = 0; i < 57600; ++i) ASSERT_EQ(buffer[i], 112);
  EXPECT_EQ(buffer[57600], 0xEE);
  const Bytes data = qvatest::rows_of({"AB"});
  gr.PutSprite(1, 0, 2, 1, data.data());
  EXPECT_EQ(buffer[40], 'A');
  EXPECT_EQ(buffer[41], 'B');
  gr.PutSprite(1, 143, 2, 1, data.data());  // past the last drawn row
  EXPECT_EQ(buffer[143 * 400 + 40], 112);
  std::memset(vram(), 0, 64000);
  gr.Display();
  EXPECT_EQ(vram()[0], 'A');
  EXPECT_EQ(vram()[319], 112);
  EXPECT_EQ(vram()[143 * 320], 0);
}

TEST_F(Drawing, ContinueVariantLoadsNothingAndClearsTo0) {
  std::remove("digit.qva");
  GraphicLibrary gr(GraphicLibrary::kContinue);
  std::vector<uint8_t> buffer(57600, 0xEE);
  gr.backBuffer = buffer.data();
  gr.Init();
  for (size_t i = 0; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0);
}

TEST_F(Drawing, VariantWithoutBackBufferEndsInTheModeItIsIn) {
  expect_missing_buffer_ends_in<GraphicLibrary>("13");
}

TEST_F(Drawing, StatusWindowBufferAndItsCopy) {
  PACKEDMODE gr;
  gr.backBuffer = buffer_.data();
  gr.Init();
  gr.InitHelp();
  ASSERT_NE(gr.windowBuffer, nullptr);
  for (int i = 0; i < 320 * 56; ++i) ASSERT_EQ(gr.windowBuffer[i], 0);
  gr.PutSpriteHelp(5, 54, 3, qvatest::rows_of({"Q", "R"}).data());
  EXPECT_EQ(gr.windowBuffer[54 * 320 + 5], 'Q');
  EXPECT_EQ(gr.windowBuffer[55 * 320 + 5], 0);
  std::memset(vram(), 0xAB, 64000);
  gr.DisplayWindow();
  EXPECT_EQ(vram()[198 * 320 + 5], 'Q');
  EXPECT_EQ(vram()[144 * 320], 0);
  EXPECT_EQ(vram()[199 * 320], 0xAB) << "screen row 199 is left alone";
  EXPECT_EQ(vram()[143 * 320], 0xAB);
}

TEST_F(Drawing, RestoreBackClearsARectangleInBufferCoordinates) {
  PACKEDMODE gr;
  gr.backBuffer = buffer_.data();
  gr.Init();
  gr.RestoreBack(398, 2, 4, 2);
  for (int i = 0; i < 64000; ++i) {
    const bool cleared = i == 1198 || i == 1199 || i == 1200 || i == 1201 || i == 1598 ||
                         i == 1599 || i == 1600 || i == 1601;
    ASSERT_EQ(buffer_[static_cast<size_t>(i)], cleared ? 0 : 112) << "byte " << i;
  }
  gr.RestoreBack(0, 159, 400, 5);  // the rows past the end are left out
  EXPECT_EQ(buffer_[63999], 0);
}

TEST_F(Drawing, LineStepsAlongTheLongerAxis) {
  PACKEDMODE gr;
  gr.backBuffer = buffer_.data();
  gr.Init();
  const auto at = [&](int col, int row) { return buffer_[static_cast<size_t>((row + 16) * 400 + col + 40)]; };
  gr.Line(10, 10, 10, 10, 1);
  EXPECT_EQ(at(10, 10), 1);
  gr.Line(20, 0, 10, 3, 2);  // drawn from (10, 3): y = 3 + (x - 10) * -3 / 10
  EXPECT_EQ(at(10, 3), 2);
  EXPECT_EQ(at(13, 3), 2);   // 3 * -3 / 10 = 0 (truncated)
  EXPECT_EQ(at(14, 2), 2);   // 4 * -3 / 10 = -1
  EXPECT_EQ(at(20, 0), 2);
  gr.Line(50, 40, 52, 30, 3);  // steep: one point per row
  for (int row = 30; row <= 40; ++row) EXPECT_EQ(at(52 - (row - 30) * 2 / 10, row), 3) << row;
}

}  // namespace
