// The full-screen drawing objects: where sprite rows land in a 320x200
// picture and which are cut, the copies to the screen, the star pixels, the
// dark palette entries and the loaders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "fixtures.h"
#include "pc/farheap.h"
#include "pc/memory.h"
#include "qvaclass/fatal.h"
#include "screens/graphic_library.h"
#include "screens/zoom.h"
#include "support/dos_folder.h"

namespace {

using screenstest::Bytes;
using screenstest::solid_rows;

// Each side of the 64000-byte picture gets 1024 bytes of 0xEE, a little over three rows, so a
// write just before or after the picture changes a byte that expect_guards_untouched compares.
constexpr size_t kGuard = 1024;
constexpr uint8_t kGuardByte = 0xEE;
constexpr uint8_t kFirst = 100;  // data row k is drawn in colour 100 + k

uint8_t* vram() { return pc::MK_FP(0xA000, 0); }

class FullScreen : public test::DosFolderTest {
 protected:
  // The picture between guard bytes that no blitter may touch.
  std::vector<uint8_t> memory_ = std::vector<uint8_t>(kGuard + 64000 + kGuard, kGuardByte);
  uint8_t* picture() { return memory_.data() + kGuard; }
  void clear() { std::memset(picture(), 0, 64000); }
  // The data rows drawn at each picture row (-1: none), from the first byte
  // that changed in the row.
  std::vector<int> rows_drawn() {
    // A row counts as drawn once it holds a nonzero byte, so clear() must run first and colour 0
    // would go unseen. The leftmost such byte names the data row: 103 gives 103 - 100 = 3.
    std::vector<int> out(200, -1);
    for (int row = 0; row < 200; ++row)
      for (int col = 0; col < 320; ++col)
        if (uint8_t v = picture()[row * 320 + col]; v != 0) {
          out[static_cast<size_t>(row)] = v - kFirst;
          break;
        }
    return out;
  }
  void expect_guards_untouched() {
    // A failed ASSERT returns from this helper only: it stops at the first bad byte, and the
    // calling test goes on.
    for (size_t i = 0; i < kGuard; ++i) {
      ASSERT_EQ(memory_[i], kGuardByte) << "before the picture, byte " << i;
      ASSERT_EQ(memory_[kGuard + 64000 + i], kGuardByte) << "after the picture, byte " << i;
    }
  }
};

// Rows top..top+rows-1 drawn with data rows first..
std::vector<int> expected(int top, int rows, int first) {
  std::vector<int> out(200, -1);
  for (int k = 0; k < rows; ++k) out[static_cast<size_t>(top + k)] = first + k;
  return out;
}

TEST_F(FullScreen, PutSpriteCentresAndCutsItsRows) {
  struct Case {
    const char* what;
    int16_t y, h;
    int top, rows, first;  // what lands
  };
  // The top is y - h / 2, and only rows 4..198 are drawn. For y 6 and h 8 the top is 2, so data
  // rows 2..7 land on rows 4..9. For y 1 the top is -3, and of rows -3..4 only row 4 is left,
  // showing data row 7. For y 197 rows 193..200 stop after 198, which leaves six.
  const Case cases[] = {
      {"wholly inside", 100, 8, 96, 8, 0},
      {"top at row 2 loses rows 2 and 3", 6, 8, 4, 6, 2},
      {"top above the picture loses rows 0..3 too", 1, 8, 4, 1, 7},
      {"reaching row 199 is cut above it", 197, 8, 193, 6, 0},
      {"odd height: half of 7 is 3", 100, 7, 97, 7, 0},
      {"negative height draws nothing", 100, -6, 0, 0, 0},
  };
  screens::GraphicLibrary gr;
  for (const Case& c : cases) {
    clear();
    const Bytes data = solid_rows(20, 4, kFirst);
    gr.PutSprite(160, c.y, 4, c.h, data.data(), picture());
    EXPECT_EQ(rows_drawn(), expected(c.top, c.rows, c.first)) << c.what;
  }
  expect_guards_untouched();
}

TEST_F(FullScreen, PutSpriteFromRow199DownDrawsNothingAndReadsNothing) {
  screens::GraphicLibrary gr;
  // With h 8 the tops are 199, 200, 256 and 31996, all past the last drawn row, 198. Only the
  // first gets well-formed rows; the others get the data that must not be read.
  for (int16_t y : {203, 204, 260, 32000}) {
    clear();
    const Bytes data = solid_rows(8, 4, kFirst);
    const Bytes bad = {0, 200, 0xFF};  // a count past its data: must not be read
    gr.PutSprite(160, y, 4, 8, y == 203 ? data.data() : bad.data(), picture());
    EXPECT_EQ(rows_drawn(), std::vector<int>(200, -1)) << "y " << y;
  }
  expect_guards_untouched();
}

TEST_F(FullScreen, PutSpriteLeftIsHalfTheWidthTowardZeroAndRowsWrapInsideThePicture) {
  screens::GraphicLibrary gr;
  clear();
  const Bytes three = solid_rows(1, 1, kFirst);
  gr.PutSprite(10, 50, -3, 1, three.data(), picture());  // -3 / 2 = -1: left 11
  EXPECT_EQ(picture()[50 * 320 + 11], kFirst);
  clear();
  const Bytes wide = solid_rows(1, 6, kFirst);
  // Columns are not clipped. Offset 50 * 320 - 2 is row 49, column 318, so two pixels land at the
  // end of that row and four in columns 0..3 of row 50.
  gr.PutSprite(1, 50, 6, 1, wide.data(), picture());  // left -2: wraps into row 49
  EXPECT_EQ(picture()[49 * 320 + 318], kFirst);
  EXPECT_EQ(picture()[49 * 320 + 319], kFirst);
  EXPECT_EQ(picture()[50 * 320 + 3], kFirst);
  clear();
  // The left edge is 330 - 3 = 327, and 198 * 320 + 327 is row 199, column 7. The row limit
  // applies to the sprite's own row, 198, not to the row its bytes end up in.
  gr.PutSprite(330, 198, 6, 1, wide.data(), picture());  // wraps into row 199, still inside
  EXPECT_EQ(picture()[199 * 320 + 7], kFirst);
  clear();
  const Bytes off = solid_rows(1, 200, kFirst, 200);
  // The row starts at 198 * 320 + 300 = 63660; 200 skipped and 200 drawn bytes would carry it to
  // 64060, 60 past the end. Only the guards are checked here.
  gr.PutSprite(300, 198, 0, 1, off.data(), picture());  // runs past the picture's end
  expect_guards_untouched();
}

TEST_F(FullScreen, RowsStopAtTheRecordsEndInThePictureAndTheZoom) {
  // A record of one run of four pixels without its row end, as loaded: a far
  // block of its length; the bytes after it in memory are another record's.
  auto* record = static_cast<uint8_t*>(pc::farmalloc(6));
  // A run is a skip, a count and that many pixels, and 0xFF ends a row. With no 0xFF inside the
  // first six bytes, a blitter that ignored the block's length would take the next 0, 4 as a
  // second run and draw eight pixels instead of four.
  const uint8_t bytes[] = {0, 4, kFirst, kFirst, kFirst, kFirst, 0, 4, 77, 77, 77, 77, 0xFF};
  std::memcpy(record, bytes, sizeof bytes);  // the block's paragraph holds them all
  const auto drawn = [](const uint8_t* p, size_t n) {
    return std::count_if(p, p + n, [](uint8_t v) { return v != 0; });
  };
  screens::GraphicLibrary gr;
  clear();
  gr.PutSprite(160, 100, 4, 1, record, picture());
  EXPECT_EQ(drawn(picture(), 64000), 4);
  std::vector<uint8_t> back(kZoomBufferBytes, 0);
  PutZoomSprite(back.data(), 100, 50, 4, 1, record, 100);
  EXPECT_EQ(drawn(back.data(), back.size()), 4);
  pc::farfree(record);
}

TEST_F(FullScreen, SingleColourAndStencilBlittersKeepTheRowRules) {
  screens::GraphicLibrary gr;
  gr.backBuffer = picture();
  clear();
  // Column 161 is the last of the sprite's columns 158..161. The 7 planted there must survive the
  // stencil call, while its neighbour at 160 holds 0 and takes data row 1.
  picture()[9 * 320 + 161] = 7;
  const Bytes data = solid_rows(8, 4, kFirst);
  gr.PutSpriteSingle(160, 4, 4, 8, 240, data.data());  // top 0: rows 4..7 only
  for (int row = 0; row < 10; ++row)
    EXPECT_EQ(picture()[row * 320 + 158], row >= 4 && row <= 7 ? 240 : 0) << "row " << row;
  gr.PutSpriteStencil(160, 12, 4, 8, 0, data.data());  // rows 8..15, only over 0
  EXPECT_EQ(picture()[9 * 320 + 161], 7);
  EXPECT_EQ(picture()[9 * 320 + 160], kFirst + 1);
  std::memset(vram(), 0, 64000);
  gr.PutSpriteSingle2Screen(160, 198, 4, 8, 9, data.data());  // rows 194..198
  EXPECT_EQ(vram()[198 * 320 + 158], 9);
  EXPECT_EQ(vram()[199 * 320 + 158], 0);
  EXPECT_EQ(vram()[193 * 320 + 158], 0);
}

TEST_F(FullScreen, DisplayCopiesRows0To198AndInitSetsPitchAndScreen) {
  screens::GraphicLibrary gr;
  EXPECT_EQ(gr.pitch, 0) << "the constructor sets nothing";
  EXPECT_EQ(gr.screen, nullptr);
  // The picture has to be set before Init, which ends the program when there is none.
  gr.backBuffer = picture();
  gr.Init();
  EXPECT_EQ(gr.pitch, 320);
  EXPECT_EQ(gr.screen, vram());
  for (int i = 0; i < 64000; ++i) picture()[i] = static_cast<uint8_t>(i * 7 + i / 320);
  // The 0xAB fill shows what Display leaves alone: the copy stops at byte 199 * 320 = 63680, so
  // the last row keeps it.
  std::memset(vram(), 0xAB, 64000);
  gr.Display();
  for (int i = 0; i < 64000; ++i) ASSERT_EQ(vram()[i], i < 199 * 320 ? picture()[i] : 0xAB) << "byte " << i;
}

TEST_F(FullScreen, InitWithoutABackBufferIsFatal) {
  screens::GraphicLibrary gr;
  // EXPECT_EXIT runs the call in a child process, so the fatal end does not take the test down.
  // The exit code is 0 even then; only the message tells the failure.
  EXPECT_EXIT(gr.Init(), testing::ExitedWithCode(0), "^Insufficient EMS Memory!!!: ");
}

TEST_F(FullScreen, LoadPaletteConditionDarkensEntries209To222) {
  std::string file(768, '\0');
  for (int i = 0; i < 768; ++i) file[static_cast<size_t>(i)] = static_cast<char>(i * 5 + 3);
  write("game/title.cpt", file + "more");
  screens::GraphicLibrary gr;
  gr.LoadPaletteCondition("title.cpt");
  const uint8_t* dac = machine().vga.dac;
  for (int i = 0; i < 768; ++i) {
    // Entries 209..222 are DAC bytes 627..668. The others are the file's 8-bit values cut to 6
    // bits, and the four bytes after the 768 have no effect.
    const bool dark = i / 3 >= 209 && i / 3 <= 222;
    ASSERT_EQ(dac[i], dark ? 0 : static_cast<uint8_t>(file[static_cast<size_t>(i)]) >> 2) << "DAC byte " << i;
  }
  write("game/short.cpt", file.substr(0, 700));
  EXPECT_EXIT(gr.LoadPaletteCondition("short.cpt"), testing::ExitedWithCode(0), "^short.cpt: ");
}

TEST_F(FullScreen, CompoundLoadersReadRecordsInOrder) {
  // A record is written height first, then width, while the loader hands back width before height.
  // Byte 2 of the loaded data is the first pixel, after the first run's skip and count.
  write("game/menu.qva", screenstest::record(3, 5, solid_rows(2, 5, 1)) +
                             screenstest::record(9, 7, solid_rows(8, 7, 2)));
  screens::GraphicLibrary gr;
  int16_t w[2], h[2];
  gr.OpenCompQVA("menu.qva");
  uint8_t* first = gr.LoadCompQVA(nullptr, w[0], h[0]);
  uint8_t* second = gr.LoadCompQVA(nullptr, w[1], h[1]);
  gr.CloseCompQVA();
  EXPECT_EQ(w[0], 5);
  EXPECT_EQ(h[0], 3);
  EXPECT_EQ(w[1], 7);
  EXPECT_EQ(h[1], 9);
  EXPECT_EQ(first[2], 1);
  EXPECT_EQ(second[2], 2);
}

class Compact : public FullScreen {};

TEST_F(Compact, TheConstructorClearsAPictureOfItsOwn) {
  screens::compact::GraphicLibrary gr;
  EXPECT_EQ(gr.pitch, 320);
  EXPECT_EQ(gr.screen, vram());
  ASSERT_NE(gr.backBuffer, nullptr);
  for (int i = 0; i < 64000; ++i) ASSERT_EQ(gr.backBuffer[i], 0) << "byte " << i;
}

TEST_F(Compact, PutSpriteDrawsRows0To3AndCutsAtRow199) {
  struct Case {
    const char* what;
    int16_t y, h;
    int top, rows, first;
  };
  // Here rows 0..3 are kept, unlike in the full version. For y 1 and h 8 the top is -3, so data
  // rows 3..7 land on rows 0..4.
  const Case cases[] = {
      {"top at row 2 keeps every row", 6, 8, 2, 8, 0},
      {"top above the picture loses only negative rows", 1, 8, 0, 5, 3},
      {"reaching row 199 is cut above it", 197, 8, 193, 6, 0},
  };
  for (const Case& c : cases) {
    screens::compact::GraphicLibrary gr;
    const Bytes data = solid_rows(20, 4, kFirst);
    gr.PutSprite(160, c.y, 4, c.h, data.data());
    // This class draws into a picture of its own; copying it over the fixture's lets rows_drawn
    // read it.
    std::memcpy(picture(), gr.backBuffer, 64000);
    EXPECT_EQ(rows_drawn(), expected(c.top, c.rows, c.first)) << c.what;
  }
}

TEST_F(Compact, StarPixelsShowOnlyOverTheEmptyColours) {
  struct Case {
    uint8_t under;
    bool drawn;
  };
  // Colour 0 and the range 208..223 count as empty; 207 and 224 test both sides of the range.
  const Case cases[] = {{0, true}, {207, false}, {208, true}, {223, true}, {224, false}, {15, false}};
  screens::compact::GraphicLibrary gr;
  for (const Case& c : cases) {
    gr.backBuffer[5 * 320 + 7] = c.under;
    gr.PutStarPixel(7, 5, 120);
    EXPECT_EQ(gr.backBuffer[5 * 320 + 7], c.drawn ? 120 : c.under) << "over " << int{c.under};
  }
  // These are offsets 64000 and -1, the nearest bytes outside the picture on either side.
  gr.PutStarPixel(0, 200, 1);  // past the picture: nothing
  gr.PutStarPixel(-1, 0, 1);
}

TEST_F(Compact, DisplayCopiesAll200Rows) {
  screens::compact::GraphicLibrary gr;
  for (int i = 0; i < 64000; ++i) gr.backBuffer[i] = static_cast<uint8_t>(i % 251);
  gr.Display();
  EXPECT_EQ(std::memcmp(vram(), gr.backBuffer, 64000), 0);
}

}  // namespace
