// The real front end on an X server of the test's own: the picture it shows, the
// keys it sends, and how it ends with the chain.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>

#include "pc/screen.h"
#include "support/run.h"
#include "support/x_server.h"

namespace {

constexpr int kSeconds = 60;  // for anything to happen on a loaded machine
const char kTitle[] = "vorlask";

struct Area {
  int x, y, w, h;
};

uint32_t rgb(uint8_t r, uint8_t g, uint8_t b) {
  return (static_cast<uint32_t>(pc::dac_to_8bit(r)) << 16) |
         (static_cast<uint32_t>(pc::dac_to_8bit(g)) << 8) | pc::dac_to_8bit(b);
}

// The colour of block b of the probe's picture (columns of 80, rows of 50 pixels).
uint32_t block_colour(int b) {
  return rgb(static_cast<uint8_t>(b * 4 + 3), static_cast<uint8_t>(63 - b * 4),
             static_cast<uint8_t>((b % 4) * 20 + 3));
}

// Empty when the image shows exactly the probe's sixteen blocks filling the area
// (every pixel there one block's colour, none blended, each block where it
// belongs, the two lowest rows of blocks swapped if so) on black; else the first
// difference.
std::string blocks_differ(const test::Image& img, Area a, bool lower_swapped = false) {
  if (img.width == 0) return "no image";
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const bool inside = x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h;
      const uint32_t c = img.at(x, y);
      if (!inside) {
        if (c != 0) return "colour outside the picture at " + std::to_string(x) + "," + std::to_string(y);
        continue;
      }
      const int sx = (x - a.x) * 320 / a.w, sy = (y - a.y) * 200 / a.h;
      const int block_row = lower_swapped && sy >= 100 ? 5 - sy / 50 : sy / 50;
      const int b = sx / 80 + 4 * block_row;
      // Rounding may put a pixel at a block's edge into its neighbour, never a blend.
      bool known = false;
      for (int k = 0; k < 16; ++k) known = known || c == block_colour(k);
      if (!known) return "a colour of no block at " + std::to_string(x) + "," + std::to_string(y);
      const bool edge = (sx % 80 == 0 || sx % 80 == 79 || sy % 50 == 0 || sy % 50 == 49);
      if (!edge && c != block_colour(b))
        return "block " + std::to_string(b) + " has the wrong colour at " + std::to_string(x) + "," +
               std::to_string(y);
    }
  }
  return "";
}

// The keyboard controller's bytes the probe logged, as "1E 9E ...".
std::string logged_keys(const test::GameFolder& folder) {
  std::istringstream in(folder.read("keys.log"));
  std::string line, all;
  while (std::getline(in, line)) {
    if (!all.empty()) all += ' ';
    all += line;
  }
  return all;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(x_.error(), "");
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // the sound is the speakers' tests' business
  }

  void TearDown() override {
    if (run_ > 0) folder_.finish(run_, 1);  // a failed test leaves nothing running
  }

  // pcrun (in real time, with the window) runs the probe; its window once mapped.
  Window start(const std::string& what) {
    run_ = folder_.start_pcrun({"frontend_probe", what});
    return x_.wait_for_window(kTitle, kSeconds);
  }

  // The probe's blocks, once the window shows them: the probe takes keys from then on.
  Window start_blocks() {
    const Window w = start("graphics");
    return w && shows_blocks(w, {0, 0, 960, 720}) ? w : 0;
  }

  bool shows_blocks(Window w, Area a) {
    std::string why;
    const bool ok = x_.wait_until(kSeconds, [&] {
      why = blocks_differ(x_.screenshot(w), a);
      return why.empty();
    });
    EXPECT_EQ(why, "");
    return ok;
  }

  // Ends the probe with Esc.
  void end_with_esc(Window w) {
    x_.focus(w);
    x_.tap(XK_Escape);
    const test::RunResult r = finish();
    EXPECT_EQ(r.exit_code, 0) << r.err;
  }

  void alt_enter() {
    x_.key(XK_Alt_L, true);
    x_.tap(XK_Return);
    x_.key(XK_Alt_L, false);
  }

  test::RunResult finish() {
    const test::RunResult r = folder_.finish(run_, kSeconds);
    run_ = -1;
    return r;
  }

  test::XServer x_;
  test::GameFolder folder_;
  pid_t run_ = -1;
};

TEST_F(WindowTest, ShowsModeThirteenAtFourByThreeScaledByWholeNumbers) {
  // The window opens at three times 320x240, which 1280x1024 holds with room to spare.
  const Window w = start_blocks();
  ASSERT_NE(w, 0u);
  // A window the player resizes shows the largest whole multiple that fits, centred.
  x_.resize(w, 1000, 700);
  EXPECT_TRUE(shows_blocks(w, {180, 110, 640, 480}));
  x_.resize(w, 400, 300);
  EXPECT_TRUE(shows_blocks(w, {40, 30, 320, 240}));
  end_with_esc(w);
}

TEST_F(WindowTest, APictureThatChangesInPartIsShownWhole) {
  const Window w = start("change");
  ASSERT_NE(w, 0u);
  ASSERT_TRUE(shows_blocks(w, {0, 0, 960, 720}));
  x_.focus(w);
  // Only the lower half changes; the window shows the new picture exactly, and
  // again after the change back.
  for (const bool swapped : {true, false}) {
    x_.tap(XK_space);
    std::string why;
    EXPECT_TRUE(x_.wait_until(kSeconds, [&] {
      why = blocks_differ(x_.screenshot(w), {0, 0, 960, 720}, swapped);
      return why.empty();
    })) << why;
  }
  end_with_esc(w);
}

TEST_F(WindowTest, ShowsTextModeWithTheConsoleFont) {
  const Window w = start("text");
  ASSERT_NE(w, 0u);
  const uint32_t blue = rgb(0, 0, 42), white = rgb(63, 63, 63);
  std::string why;
  const bool ok = x_.wait_until(kSeconds, [&] {
    const test::Image img = x_.screenshot(w);
    why = img.width == 960 && img.height == 720 ? "" : "not 960x720 but " + std::to_string(img.width) + "x" + std::to_string(img.height);
    int white_pixels = 0;
    for (int y = 0; y < img.height && why.empty(); ++y) {
      for (int x = 0; x < img.width && why.empty(); ++x) {
        const uint32_t c = img.at(x, y);
        // Row 12 of 25 holds the probe's line of text.
        const int row = y * 25 / img.height;
        if (c == white && row == 12) ++white_pixels;
        if (c != blue && !(c == white && row == 12))
          why = "unexpected colour at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
    if (why.empty() && white_pixels < 17 * 20) why = "the line of text is missing";
    return why.empty();
  });
  EXPECT_TRUE(ok) << why;
  end_with_esc(w);
}

TEST_F(WindowTest, KeysArriveAsSetOneScanCodes) {
  const Window w = start_blocks();
  ASSERT_NE(w, 0u);
  x_.focus(w);
  const struct {
    unsigned long keysym;
    const char* bytes;
  } keys[] = {
      {XK_a, "1E 9E"},           {XK_Up, "E0 48 E0 C8"},       {XK_KP_Up, "48 C8"},
      {XK_Control_L, "1D 9D"},   {XK_Control_R, "E0 1D E0 9D"}, {XK_Alt_L, "38 B8"},
      {XK_Alt_R, "E0 38 E0 B8"}, {XK_KP_Enter, "E0 1C E0 9C"},  {XK_KP_Divide, "E0 35 E0 B5"},
      {XK_Delete, "E0 53 E0 D3"}, {XK_F1, "3B BB"},             {XK_Pause, "E1 1D 45 E1 9D C5"},
      {XK_Escape, "01 81"},
  };
  std::string expected;
  for (const auto& k : keys) {
    x_.tap(k.keysym);
    if (!expected.empty()) expected += ' ';
    expected += k.bytes;
  }
  EXPECT_EQ(finish().exit_code, 0);
  EXPECT_EQ(logged_keys(folder_), expected);
}

TEST_F(WindowTest, AHeldKeyRepeatsAsAKeyboardDoes) {
  const Window w = start_blocks();
  ASSERT_NE(w, 0u);
  x_.focus(w);
  x_.key(XK_a, true);
  // Typematic repeat: make codes again and again, and only one break at the end.
  EXPECT_TRUE(x_.wait_until(kSeconds, [&] { return logged_keys(folder_).size() >= 8; }));
  x_.key(XK_a, false);
  x_.tap(XK_Escape);
  EXPECT_EQ(finish().exit_code, 0);
  EXPECT_TRUE(std::regex_match(logged_keys(folder_), std::regex("1E( 1E)+ 9E 01 81")))
      << logged_keys(folder_);
}

TEST_F(WindowTest, LosingTheFocusReleasesTheKeysHeld) {
  const Window w = start_blocks();
  ASSERT_NE(w, 0u);
  x_.focus(w);
  x_.key(XK_Right, true);
  EXPECT_TRUE(x_.wait_until(kSeconds, [&] { return !logged_keys(folder_).empty(); }));
  x_.unfocus();
  EXPECT_TRUE(x_.wait_until(kSeconds, [&] {
    return logged_keys(folder_).find("E0 CD") != std::string::npos;
  }));
  x_.key(XK_Right, false);  // goes to no window
  end_with_esc(w);
  EXPECT_TRUE(std::regex_match(logged_keys(folder_), std::regex("E0 4D( E0 4D)* E0 CD 01 81")))
      << logged_keys(folder_);
}

TEST_F(WindowTest, AltEnterTogglesFullScreenAndIsNotAKeyOfTheGame) {
  const Window w = start_blocks();
  ASSERT_NE(w, 0u);
  x_.focus(w);
  alt_enter();
  ASSERT_TRUE(x_.wait_until(kSeconds, [&] { return x_.fullscreen_requests().size() == 1; }));
  EXPECT_EQ(x_.fullscreen_requests()[0], std::make_pair(w, true));
  // The test is the window manager here: the window gets the whole screen.
  x_.resize(w, test::XServer::kWidth, test::XServer::kHeight);
  EXPECT_TRUE(shows_blocks(w, {0, 32, 1280, 960}));
  alt_enter();
  ASSERT_TRUE(x_.wait_until(kSeconds, [&] { return x_.fullscreen_requests().size() == 2; }));
  EXPECT_EQ(x_.fullscreen_requests()[1], std::make_pair(w, false));
  end_with_esc(w);
  EXPECT_EQ(logged_keys(folder_), "38 B8 38 B8 01 81");
}

TEST_F(WindowTest, ClosingTheWindowEndsTheChain) {
  const Window w = start_blocks();
  ASSERT_NE(w, 0u);
  x_.close(w);
  const test::RunResult r = finish();
  // pcrun waits for the program and the front end: nothing is left running.
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(x_.wait_until(kSeconds, [&] { return x_.gone(w); }));
  EXPECT_EQ(logged_keys(folder_), "");
}

TEST_F(WindowTest, TheDisplayGoingAwayEndsTheChain) {
  ASSERT_NE(start_blocks(), 0u);
  x_.stop();
  const test::RunResult r = finish();
  EXPECT_EQ(r.exit_code, 0) << r.err;
}

TEST_F(WindowTest, AProgramStartedOnItsOwnOpensTheWindow) {
  run_ = folder_.start_program("frontend_probe", {"graphics"});
  const Window w = x_.wait_for_window(kTitle, kSeconds);
  ASSERT_NE(w, 0u);
  EXPECT_TRUE(shows_blocks(w, {0, 0, 960, 720}));
  end_with_esc(w);
  // The program waited for its front end before it ended.
  EXPECT_TRUE(x_.wait_until(kSeconds, [&] { return x_.gone(w); }));
}

TEST_F(WindowTest, AHeadlessRunOpensNoWindow) {
  folder_.write("esc.keys", "10 tap Esc\n");
  const test::RunResult r =
      folder_.pcrun({"--virtual", "--headless", "--keys", "esc.keys", "frontend_probe"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  x_.wait_until(0, [] { return true; });  // takes in the events so far
  EXPECT_EQ(x_.windows_created(), 0);
}

TEST(Pcrun, WithoutADisplayAsksForHeadless) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  test::GameFolder folder;
  const test::RunResult r = folder.pcrun({"frontend_probe"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

}  // namespace
