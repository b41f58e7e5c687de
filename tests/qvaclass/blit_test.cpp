// The play-area, screen and status-area blitters on small sprites: where the
// rows land, which are cut, and how pixels meet the buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures.h"
#include "pc/memory.h"
#include "qvaclass/packedmode.h"

namespace {

using qvatest::Bytes;
using qvatest::record_of;
using qvatest::rows_of;

struct Pixel {
  int col, row;
  uint8_t value;
  bool operator==(const Pixel&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Pixel& p) {
  return o << "(" << p.col << "," << p.row << ")=" << int{p.value};
}

constexpr int kOrigin = 16 * 400 + 40;
constexpr size_t kGuard = 4096;
constexpr uint8_t kGuardByte = 0xEE;

class Blit : public qvatest::DigitFolderTest {
 protected:
  void SetUp() override {
    qvatest::DigitFolderTest::SetUp();
    gr_ = std::make_unique<PACKEDMODE>();
    gr_->backBuffer = buffer_.data();
    gr_->Init();
  }
  void TearDown() override {
    gr_.reset();
    qvatest::DigitFolderTest::TearDown();
  }
  uint8_t& at(int col, int row) { return buffer_[static_cast<size_t>(kOrigin + row * 400 + col)]; }
  // Every byte of the buffer that is no longer 112, by play-area position.
  std::vector<Pixel> changed() const {
    std::vector<Pixel> out;
    for (int i = 0; i < 64000; ++i)
      if (buffer_[static_cast<size_t>(i)] != 112)
        out.push_back({i % 400 - 40, i / 400 - 16, buffer_[static_cast<size_t>(i)]});
    return out;
  }

  // The back buffer, and behind it bytes no blitter may touch.
  std::vector<uint8_t> buffer_ = std::vector<uint8_t>(64000 + kGuard, kGuardByte);
  std::unique_ptr<PACKEDMODE> gr_;
};

// Six rows, each its own letter, so that a row that lands elsewhere shows.
const std::vector<std::string> kPicture = {"AAAAA", "B.B.B", "CCCCC", "D...D", "EEEEE", "FFFFF"};

Bytes picture_rows() {
  Bytes data;
  for (const std::string& row : kPicture) {
    const Bytes r = rows_of({row});
    data.insert(data.end(), r.begin(), r.end());
  }
  return data;
}

// Picture rows first..end-1, row k on play row row0 + step * k, from column left.
std::vector<Pixel> placed(int left, int row0, int step, int first, int end, int colour) {
  std::vector<Pixel> out;
  for (int k = first; k < end; ++k)
    for (int c = 0; c < 5; ++c)
      if (kPicture[static_cast<size_t>(k)][static_cast<size_t>(c)] != '.')
        out.push_back({left + c, row0 + step * k,
                       static_cast<uint8_t>(colour ? colour : kPicture[static_cast<size_t>(k)][static_cast<size_t>(c)])});
  std::sort(out.begin(), out.end(), [](const Pixel& a, const Pixel& b) {
    return a.row != b.row ? a.row < b.row : a.col < b.col;
  });
  return out;
}

struct Placement {
  const char* name;
  int16_t x, y, w, h;
  uint8_t flip;
  int left, row0, step, first, end;  // what is drawn: see placed()
};

const Placement kPlacements[] = {
    {"odd size centred", 100, 50, 5, 5, 0, 98, 48, 1, 0, 5},
    {"even size centred", 100, 50, 6, 6, 0, 97, 47, 1, 0, 6},
    {"width only centres", 100, 50, 20, 5, 0, 90, 48, 1, 0, 5},
    {"rows above the play area read, not drawn", 100, 0, 5, 6, 0, 98, -3, 1, 3, 6},
    {"cut after row 142", 100, 141, 5, 6, 0, 98, 138, 1, 0, 5},
    {"flipped: the same screen rows cut", 100, 141, 5, 6, 1, 98, 143, -1, 1, 6},
    {"flipped at the top", 100, 0, 5, 6, 1, 98, 2, -1, 0, 3},
    {"flipped in the open", 100, 50, 5, 6, 1, 98, 52, -1, 0, 6},
    {"right half left of column 0: nothing", -3, 50, 5, 5, 0, 0, 0, 1, 0, 0},
    {"partly left of column 0: into the margin", -2, 50, 5, 5, 0, -4, 48, 1, 0, 5},
    {"below the play area: nothing", 100, 150, 5, 5, 0, 0, 0, 1, 0, 0},
    {"above the play area: nothing", 100, -10, 5, 5, 0, 0, 0, 1, 0, 0},
};

TEST_F(Blit, PlacementAndCuts) {
  const Bytes data = picture_rows();
  for (const Placement& p : kPlacements) {
    for (const int colour : {0, 240}) {
      SCOPED_TRACE(std::string(p.name) + (colour ? " (single colour)" : ""));
      std::fill_n(buffer_.begin(), 64000, 112);
      if (colour) {
        gr_->PutSpriteSingle(p.x, p.y, p.w, p.h, static_cast<uint8_t>(colour), p.flip, data.data());
      } else {
        gr_->PutSprite(p.x, p.y, p.w, p.h, p.flip, data.data());
      }
      EXPECT_EQ(changed(), placed(p.left, p.row0, p.step, p.first, p.end, colour));
    }
  }
}

TEST_F(Blit, OverloadsWithoutFlipDrawAsFlipZero) {
  const Bytes data = picture_rows();
  gr_->PutSprite(100, 50, 5, 6, data.data());
  gr_->PutSpriteSingle(200, 50, 5, 6, 240, data.data());
  std::vector<Pixel> want = placed(98, 47, 1, 0, 6, 0);
  const std::vector<Pixel> single = placed(198, 47, 1, 0, 6, 240);
  want.insert(want.end(), single.begin(), single.end());
  std::sort(want.begin(), want.end(), [](const Pixel& a, const Pixel& b) {
    return a.row != b.row ? a.row < b.row : a.col < b.col;
  });
  EXPECT_EQ(changed(), want);
}

TEST_F(Blit, StencilDrawsOnlyOverTheKey) {
  const Bytes data = rows_of({"ABCDE"});
  gr_->PutSpriteStencil(102, 10, 5, 1, 112, data.data());
  EXPECT_EQ(changed(), (std::vector<Pixel>{{100, 10, 'A'}, {101, 10, 'B'}, {102, 10, 'C'},
                                           {103, 10, 'D'}, {104, 10, 'E'}}));
  at(101, 20) = 80;  // scenery
  at(103, 20) = 90;
  gr_->PutSpriteStencil(102, 20, 5, 1, 112, data.data());
  EXPECT_EQ(at(100, 20), 'A');
  EXPECT_EQ(at(101, 20), 80);
  EXPECT_EQ(at(102, 20), 'C');
  EXPECT_EQ(at(103, 20), 90);
  EXPECT_EQ(at(104, 20), 'E');
}

TEST_F(Blit, StencilGroupComparesSignedBytes) {
  struct Case {
    uint8_t lo, hi;
    std::vector<uint8_t> under;  // the buffer bytes under the sprite's pixels
    std::vector<bool> drawn;
  };
  const Case cases[] = {
      {112, 127, {111, 112, 120, 127, 128, 80}, {false, true, true, true, false, false}},
      // 250..5 as signed bytes: -6..5, so 255 and 0 are inside and 128 (-128) is not.
      {250, 5, {250, 255, 0, 5, 6, 128}, {true, true, true, true, false, false}},
  };
  const Bytes data = rows_of({"ZZZZZZ"});
  for (const Case& c : cases) {
    for (int i = 0; i < 6; ++i) at(10 + i, 30) = c.under[static_cast<size_t>(i)];
    gr_->PutSpriteStencilGroup(13, 30, 6, 1, c.lo, c.hi, data.data());
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(at(10 + i, 30), c.drawn[static_cast<size_t>(i)] ? 'Z' : c.under[static_cast<size_t>(i)])
          << "lo " << int{c.lo} << " hi " << int{c.hi} << " over " << int{c.under[static_cast<size_t>(i)]};
  }
}

// A background whose every pixel tells where it came from.
uint8_t pattern(int col, int row) { return static_cast<uint8_t>(col * 7 + row * 13 + 1); }

class Displacement : public Blit {
 protected:
  void SetUp() override {
    Blit::SetUp();
    paint();
  }
  void paint() {
    for (int row = -16; row < 144; ++row)
      for (int col = -40; col < 360; ++col) at(col, row) = pattern(col, row);
  }
};

TEST_F(Displacement, OffsetBytesPickTheBackground) {
  struct Case {
    const char* name;
    uint8_t p;
    int16_t row;
    int from_col, from_row;
  };
  const Case cases[] = {
      {"00h: the pixel in place", 0x00, 50, 100, 50},
      {"F0h: one column to the left", 0xF0, 50, 99, 50},
      {"01h: one row below", 0x01, 50, 100, 51},
      {"78h: seven right, eight up", 0x78, 50, 107, 42},
      {"above row 0 reads row 0", 0x1F, 0, 101, 0},
      {"below row 142 reads row 142", 0x17, 142, 101, 142},
  };
  for (const Case& c : cases) {
    paint();
    const Bytes data{0, 1, c.p, 0xFF};
    gr_->PutSpriteH(100, c.row, 1, 1, data.data());
    EXPECT_EQ(at(100, c.row), pattern(c.from_col, c.from_row)) << c.name;
  }
}

TEST_F(Displacement, ReadsTheBackgroundAsItWasBeforeTheCall) {
  // The first row shows its left neighbours, the second the first row above it.
  const Bytes data{0, 3, 0xF0, 0xF0, 0xF0, 0xFF, 0, 3, 0x0F, 0x0F, 0x0F, 0xFF};
  gr_->PutSpriteH(101, 60, 3, 2, data.data());  // top row 59, left column 100
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(at(100 + i, 59), pattern(99 + i, 59));
    EXPECT_EQ(at(100 + i, 60), pattern(100 + i, 59));
  }
  EXPECT_EQ(at(103, 59), pattern(103, 59));
}

TEST_F(Displacement, RowsAboveThePlayAreaAreSkippedFirst) {
  // Three rows from row -2: only the last lands, on row 0, and reads from below.
  const Bytes data{0, 1, 0x01, 0xFF, 0, 1, 0x01, 0xFF, 0, 1, 0x02, 0xFF};
  gr_->PutSpriteH(10, -1, 1, 3, data.data());
  EXPECT_EQ(at(10, -2), pattern(10, -2));
  EXPECT_EQ(at(10, -1), pattern(10, -1));
  EXPECT_EQ(at(10, 0), pattern(10, 2));
}

class StatusArea : public Blit {
 protected:
  uint8_t& screen(int col, int row) { return pc::MK_FP(0xA000, 0)[row * 320 + col]; }
};

TEST_F(StatusArea, ClipsAtRow55AndSkipsRowsAboveIt) {
  struct Case {
    const char* name;
    int16_t y, rows;
    int first_drawn, last_drawn;  // status rows
  };
  const Case cases[] = {
      {"y 50 and 10 rows draw 5", 50, 10, 50, 54},
      {"rows above status row 0 skipped", -2, 4, 0, 1},
      {"wholly above: nothing", -5, 4, 0, -1},
      {"negative rows: nothing", 10, -1, 0, -1},
  };
  Bytes data;
  for (int k = 0; k < 12; ++k) data.insert(data.end(), {0, 1, static_cast<uint8_t>('a' + k), 0xFF});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::memset(pc::MK_FP(0xA000, 0), 0, 65536);
    gr_->PutSprite2Window(7, c.y, c.rows, data.data());
    for (int row = 0; row < 56; ++row) {
      const bool drawn = row >= c.first_drawn && row <= c.last_drawn;
      EXPECT_EQ(screen(7, 144 + row), drawn ? 'a' + (row - c.y) : 0) << "status row " << row;
    }
  }
}

TEST_F(StatusArea, CopiesAtTheCornerWithoutHorizontalTests) {
  const Bytes data = rows_of({"AB.C", ".DD"});
  gr_->PutSprite2Window(318, 3, 2, data.data());
  EXPECT_EQ(screen(318, 147), 'A');
  EXPECT_EQ(screen(319, 147), 'B');
  EXPECT_EQ(screen(1, 148), 'C');  // runs on into the next screen row
  EXPECT_EQ(screen(319, 148), 'D');
  EXPECT_EQ(screen(0, 149), 'D');
}

TEST_F(StatusArea, SingleColourToTheScreenUsesPlayRowsAsScreenRows) {
  const Bytes data = rows_of({"AB", "CD", "EF"});
  gr_->PutSpriteSingle2Screen(11, 142, 2, 3, 9, data.data());
  EXPECT_EQ(screen(10, 141), 9);
  EXPECT_EQ(screen(11, 142), 9);
  EXPECT_EQ(screen(10, 143), 0);  // cut after row 142
  EXPECT_EQ(changed(), std::vector<Pixel>{});
}

// Row data that steps far past the end: 200 runs of one pixel, 255 bytes apart.
Bytes runaway_row() {
  Bytes data;
  for (int i = 0; i < 200; ++i) data.insert(data.end(), {254, 1, 'R'});
  data.push_back(0xFF);
  return data;
}

TEST_F(Blit, NoWriteLeavesTheBackBuffer) {
  const Bytes data = runaway_row();
  gr_->PutSpriteSingle(0, 142, 1, 1, 9, 1, data.data());
  gr_->PutSpriteH(0, 142, 1, 1, data.data());
  gr_->PutSprite(0, 142, 1, 1, data.data());
  gr_->Line(0, 140, 0, 3000, 7);
  EXPECT_EQ(at(254, 142), 'R');
  EXPECT_EQ(at(0, 143), 7);
  for (size_t i = 64000; i < buffer_.size(); ++i) ASSERT_EQ(buffer_[i], kGuardByte) << "byte " << i;
}

// Every blitter on a loaded record whose row lacks its row end, with the next
// record right after it in memory: only the record's own 14 pixels are drawn.
TEST_F(StatusArea, RowsStopAtTheRecordsEndWhateverTheRule) {
  Bytes cut = {0, 14};
  cut.insert(cut.end(), 14, 0x61);  // 16 bytes, a whole paragraph
  Bytes next = {0, 12};
  next.insert(next.end(), 12, 0x11);
  next.push_back(0xFF);
  Bytes file = record_of(2, 14, cut);
  const Bytes second = record_of(1, 12, next);
  file.insert(file.end(), second.begin(), second.end());
  write("cut.qva", file);
  gr_->InitHelp();
  int16_t w = 0, h = 0;
  gr_->OpenCompQVA("cut.qva");
  const uint8_t* data = gr_->LoadCompQVA(nullptr, w, h);
  ASSERT_EQ(gr_->LoadCompQVA(nullptr, w, h), data + 16);
  gr_->CloseCompQVA();

  uint8_t* vram = pc::MK_FP(0xA000, 0);
  struct Case {
    const char* name;
    uint8_t* canvas;
    int32_t size, first;  // bytes 0..size-1; the row's 14 pixels from byte first
    std::function<void()> draw;
  };
  const int32_t play = kOrigin + 50 * 400 + 100, status = 144 * 320 + 5 * 320 + 100;
  const Case cases[] = {
      {"copy", buffer_.data(), 64000, play, [&] { gr_->PutSprite(107, 50, 14, 1, data); }},
      {"copy, flipped", buffer_.data(), 64000, play, [&] { gr_->PutSprite(107, 50, 14, 1, 1, data); }},
      {"single colour", buffer_.data(), 64000, play, [&] { gr_->PutSpriteSingle(107, 50, 14, 1, 9, data); }},
      {"stencil", buffer_.data(), 64000, play, [&] { gr_->PutSpriteStencil(107, 50, 14, 1, 112, data); }},
      {"stencil group", buffer_.data(), 64000, play,
       [&] { gr_->PutSpriteStencilGroup(107, 50, 14, 1, 112, 127, data); }},
      {"displacement", buffer_.data(), 64000, play, [&] { gr_->PutSpriteH(107, 50, 14, 1, data); }},
      {"single colour to the screen", vram, 64000, 50 * 320 + 100,
       [&] { gr_->PutSpriteSingle2Screen(107, 50, 14, 1, 9, data); }},
      {"status area", vram, 64000, status, [&] { gr_->PutSprite2Window(100, 5, 1, data); }},
      {"status window", gr_->windowBuffer, qva::kWindowBytes, 5 * 320 + 100,
       [&] { gr_->PutSpriteHelp(100, 5, 1, data); }},
  };
  for (const Case& c : cases) {
    // A background on which every drawn pixel shows, the displaced ones too.
    const bool displaced = std::string(c.name) == "displacement";
    for (int32_t i = 0; i < c.size; ++i)
      c.canvas[i] = static_cast<uint8_t>(displaced ? 112 + (i * 7 + i / 400 * 13) % 16 : 112);
    const std::vector<uint8_t> before(c.canvas, c.canvas + c.size);
    c.draw();
    int inside = 0;
    for (int32_t i = 0; i < c.size; ++i) {
      if (c.canvas[i] == before[static_cast<size_t>(i)]) continue;
      if (i >= c.first && i < c.first + 14) {
        ++inside;
      } else {
        ADD_FAILURE() << c.name << ": byte " << i << " drawn";
        break;
      }
    }
    EXPECT_GT(inside, 0) << c.name;
  }
}

TEST_F(StatusArea, NoWriteLeavesTheStatusAreaOrVideoMemory) {
  uint8_t* vram = pc::MK_FP(0xA000, 0);
  std::memset(pc::MK_FP(0x9000, 0), 0x5A, 0x10000);  // the memory below video memory
  std::memset(vram, 0, 65536);
  const Bytes data = runaway_row();
  gr_->PutSprite2Window(0, 54, 1, data.data());
  gr_->PutSprite2Window(-10, 0, 1, rows_of({"LLLLLLLLLLLLLLLLLLLL"}).data());
  gr_->PutSpriteSingle2Screen(0, 142, 1, 1, 9, data.data());
  gr_->PutSpriteSingle2Screen(0, 0, 254, 1, 9, rows_of({"XXXX"}).data());
  for (int i = 64000; i < 65536; ++i) ASSERT_EQ(vram[i], 0) << "video memory byte " << i;
  for (int col = 310; col < 320; ++col) EXPECT_EQ(screen(col, 143), 0) << "screen row 143";
  EXPECT_EQ(screen(0, 144), 'L');
  for (int i = 0; i < 0x10000; ++i) ASSERT_EQ(pc::MK_FP(0x9000, 0)[i], 0x5A) << "below A000h";
}

}  // namespace
