// Reading sprite records and palettes, and the files that are missing, short
// or too big for the memory left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fixtures.h"
#include "pc/cpu.h"
#include "pc/farheap.h"
#include "qvaclass/fatal.h"
#include "qvaclass/keyboard.h"
#include "qvaclass/packedmode.h"

namespace {

using qvatest::Bytes;
using qvatest::record_of;
using qvatest::rows_of;

class SpriteFile : public qvatest::DigitFolderTest {
 protected:
  void SetUp() override {
    qvatest::DigitFolderTest::SetUp();
    gr_ = std::make_unique<PACKEDMODE>();
  }
  void TearDown() override {
    gr_.reset();
    qvatest::DigitFolderTest::TearDown();
  }
  std::unique_ptr<PACKEDMODE> gr_;
};

TEST_F(SpriteFile, RecordsComeInFileOrderWithTheirSizes) {
  Bytes file;
  for (int i = 0; i < 11; ++i) {
    const Bytes r = record_of(static_cast<uint8_t>(i + 2), static_cast<uint8_t>(20 + i),
                              rows_of({std::string(static_cast<size_t>(i + 1), static_cast<char>('a' + i))}));
    file.insert(file.end(), r.begin(), r.end());
  }
  write("eleven.qva", file);
  gr_->OpenCompQVA("eleven.qva");
  for (int i = 0; i < 11; ++i) {
    int16_t w = -1, h = -1;
    const uint8_t* data = gr_->LoadCompQVA(nullptr, w, h);
    EXPECT_EQ(w, 20 + i);
    EXPECT_EQ(h, i + 2);
    EXPECT_EQ(data[1], i + 1) << "run length of record " << i;
    EXPECT_EQ(data[2], 'a' + i);
  }
  gr_->CloseCompQVA();
}

TEST_F(SpriteFile, AnEmptyRecordGetsABlockThatDrawsNothing) {
  std::vector<uint8_t> buffer(64000);
  gr_->backBuffer = buffer.data();
  gr_->Init();
  // The far memory the blocks come from, full of bytes that would draw.
  void* used = pc::farmalloc(4096);
  std::memset(used, 1, 4096);
  pc::farfree(used);
  for (const uint8_t height : {0, 1, 2, 3, 255}) {
    SCOPED_TRACE(int{height});
    write("empty.qva", record_of(height, 9, {}));
    int16_t w = 0, h = 0;
    const uint8_t* data = gr_->LoadQVA("empty.qva", nullptr, w, h);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 9);
    EXPECT_EQ(h, height);
    const auto rows = static_cast<int16_t>(h - 1);
    gr_->PutSprite(100, 70, w, rows, data);
    gr_->PutSprite(100, 70, w, rows, 1, data);
    gr_->PutSpriteH(100, 70, w, rows, data);
    EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 112), 64000);
  }
}

TEST_F(SpriteFile, LengthIsBigEndianAndRecordsOf32KOrMoreReadWhole) {
  Bytes big(40000, 'x');
  big.back() = 0xFF;
  Bytes file = record_of(1, 1, big);
  EXPECT_EQ(file[0], 40000 >> 8);
  EXPECT_EQ(file[1], 40000 & 0xFF);
  const Bytes after = record_of(2, 3, rows_of({"Q"}));
  file.insert(file.end(), after.begin(), after.end());
  write("big.qva", file);
  gr_->OpenCompQVA("big.qva");
  int16_t w = 0, h = 0;
  const uint8_t* data = gr_->LoadCompQVA(nullptr, w, h);
  EXPECT_EQ(data[39998], 'x');
  data = gr_->LoadCompQVA(nullptr, w, h);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(data[2], 'Q');
  gr_->CloseCompQVA();
}

TEST_F(SpriteFile, ATwelfthRecordFromElevenIsAnErrorNamingTheFile) {
  gr_->OpenCompQVA("digit.qva");
  int16_t w = 0, h = 0;
  for (int i = 0; i < 11; ++i) gr_->LoadCompQVA(nullptr, w, h);
  EXPECT_EXIT(gr_->LoadCompQVA(nullptr, w, h), testing::ExitedWithCode(0), "^digit.qva: ");
}

TEST_F(SpriteFile, ShortFilesAreErrorsNamingTheFile) {
  struct Case {
    const char* what;
    Bytes file;
  };
  const Case cases[] = {
      {"half a length", {0x00}},
      {"no height and width", {0x00, 0x05}},
      {"less data than the length", {0x00, 0x05, 1, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    write("short.qva", c.file);
    int16_t w = 0, h = 0;
    EXPECT_EXIT(gr_->LoadQVA("short.qva", nullptr, w, h), testing::ExitedWithCode(0),
                "^short.qva: No data available\n$")
        << c.what;
  }
}

TEST_F(SpriteFile, MissingFilesAreErrorsNamingTheFile) {
  int16_t w = 0, h = 0;
  EXPECT_EXIT(gr_->OpenCompQVA("nothere.qva"), testing::ExitedWithCode(0),
              "^nothere.qva: No such file or directory\n$");
  EXPECT_EXIT(gr_->LoadQVA("nothere.qva", nullptr, w, h), testing::ExitedWithCode(0),
              "^nothere.qva: No such file or directory\n$");
  EXPECT_EXIT(gr_->LoadPalette("nothere.cpt"), testing::ExitedWithCode(0),
              "^nothere.cpt: No such file or directory\n$");
  std::remove("digit.qva");
  EXPECT_EXIT(PACKEDMODE(), testing::ExitedWithCode(0), "^digit.qva: No such file or directory\n$");
}

TEST_F(SpriteFile, AShortPaletteIsAnErrorAndLeavesTheDacAlone) {
  write("short.cpt", Bytes(767, 0xFF));
  std::memset(machine().vga.dac, 0, 768);
  EXPECT_EXIT(gr_->LoadPalette("short.cpt"), testing::ExitedWithCode(0),
              "^short.cpt: No data available\n$");
  for (int i = 0; i < 768; ++i) ASSERT_EQ(machine().vga.dac[i], 0);  // the machine is shared
}

void show_int9() {
  std::fprintf(stderr, "int9 %04X\n", pc::getvect(9).seg());
}

TEST_F(SpriteFile, NoMemoryForARecordEndsTheProgramWithTheKeyboardRestored) {
  write("one.qva", record_of(2, 2, rows_of({"ab"})));
  EXPECT_EXIT(
      {
        qva::hold(show_int9);
        setNewKBDInt();
        while (pc::farcoreleft() > 0) pc::farmalloc(pc::farcoreleft());
        int16_t w = 0;
        int16_t h = 0;
        gr_->LoadQVA("one.qva", nullptr, w, h);
      },
      testing::ExitedWithCode(0), "^int9 F000\nOut of Memory!!!: Cannot allocate memory\n$");
}

}  // namespace
