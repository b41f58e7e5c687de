// Programs run by programs, through pcrun: EXEC, the shared screen, the command
// interpreter and file names in a chain.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "pc/screen.h"
#include "pc/vga.h"
#include "support/png_reader.h"
#include "support/run.h"

namespace {

namespace fs = std::filesystem;

// What the screen shows with dos_draw's picture in dos_exec's palette.
pc::Picture expected_chain_picture() {
  uint8_t dac[768];
  for (int i = 0; i < 256; ++i) {
    dac[3 * i] = static_cast<uint8_t>(i % 64);
    dac[3 * i + 1] = static_cast<uint8_t>((i * 3) % 64);
    dac[3 * i + 2] = static_cast<uint8_t>(63 - i % 64);
  }
  std::vector<uint8_t> vram(65536);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) vram[y * 320 + x] = static_cast<uint8_t>(x + y);
  return pc::render_screen(0x13, dac, vram.data(), nullptr, nullptr);
}

TEST(Chain, ChildDrawsInTheParentsModeAndPaletteAndItsExitCodeComesBack) {
  test::GameFolder game;
  const test::RunResult run = game.pcrun({"--virtual", "--headless", "--snap", "250:during.png",
                                          "--snap", "800:after.png", "dos_exec", "dos_draw"});
  ASSERT_EQ(run.exit_code, 7) << run.err;
  EXPECT_NE(run.out.find("child returned 7"), std::string::npos) << run.out;
  const pc::Picture expected = expected_chain_picture();
  for (const char* snap : {"during.png", "after.png"}) {
    const pc::Picture got = test::read_png(game.file(snap));
    ASSERT_EQ(got.width, expected.width) << snap;
    ASSERT_EQ(got.height, expected.height) << snap;
    EXPECT_TRUE(got.rgb == expected.rgb) << snap;
  }
}

}  // namespace
