// title.ovp run whole through pcrun, headless in virtual time: the menu's
// answers and the enemy maps it copies, its timing, its sounds, its missing
// files, and what the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "datagen/formats/voc.h"
#include "pc/screen.h"
#include "pc/wav.h"
#include "screens/delta.h"
#include "screens/graphic_library.h"
#include "support/png_reader.h"
#include "support/run.h"

namespace {

using Words = std::vector<std::string>;

// One tick is 8192 counts of the PC's 1193182 Hz timer, about 6.87 ms.
constexpr double kTickMs = 8192.0 * 1000.0 / 1193182.0;
// Tests that need effects put SOUNDBLASTER in the third place, and those that copy to drive C put
// CD in the second.
const Words kPlain = {"TITLE", "NONE", "NONE"};

std::string game_file(const std::string& name) {
  std::ifstream in(std::string(VORLASK_GAME_DIR) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The animation's first two bytes are its frame count, low byte first: 24 and 0 give 24. The casts
// keep a byte from 128 up from counting as negative.
int frames() {
  const std::string anim = game_file("title.qva");
  return static_cast<uint8_t>(anim[0]) | static_cast<uint8_t>(anim[1]) << 8;
}

// The end of the animation, in ms and in ticks.
int animation_ticks() { return 12 * frames(); }
// Rounded down and then raised by one, so that the result is not before the end: 24 frames are 288
// ticks or 1977.3 ms, and give 1978.
int animation_ms() { return static_cast<int>(animation_ticks() * kTickMs) + 1; }
uint64_t ms_at_tick(double ticks) { return static_cast<uint64_t>(ticks * kTickMs); }

// Taps 300 ms apart, the first 300 ms after the animation.
std::string taps(const Words& keys) {
  std::string script;
  // The += inside the loop moves t on before it is written. With 24 frames two keys are tapped at
  // 2278 and 2578 ms.
  int t = animation_ms();
  for (const std::string& k : keys) script += std::to_string(t += 300) + " tap " + k + "\n";
  return script;
}

// The options stand before title.ovp and go to pcrun; the words stand after it and go to the
// program. Empty words start it with no launch words at all.
test::RunResult run(const test::GameFolder& f, const std::string& keys, const Words& words,
                    Words options = {}) {
  f.write("keys.txt", keys);
  Words args = {"--virtual", "--headless", "--keys", f.file("keys.txt")};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back("title.ovp");
  args.insert(args.end(), words.begin(), words.end());
  return f.pcrun(args);
}

// Small maps of distinct content: the active (-3) map of every stage, its
// default (-4) and, for stages 2 and 3, its second (-5) script.
std::string map_of(int stage, int kind) { return "stage" + std::to_string(stage) + " map -" + std::to_string(kind); }
// Only the active maps go into folder, which must exist and end in a slash. The -4 and -5 maps are
// laid in the game folder, where the program copies from.
void lay_maps(const test::GameFolder& f, const std::string& folder = "") {
  for (int s = 1; s <= 6; ++s) {
    f.write(folder + "stage" + std::to_string(s) + "-3.map", map_of(s, 3));
    f.write("stage" + std::to_string(s) + "-4.map", map_of(s, 4));
    if (s == 2 || s == 3) f.write("stage" + std::to_string(s) + "-5.map", map_of(s, 5));
  }
}
// What each stage's active map holds now, as the kind of map it came from.
std::map<int, int> active(const test::GameFolder& f, const std::string& folder = "") {
  std::map<int, int> out;
  for (int s = 1; s <= 6; ++s) {
    const std::string m = f.read(folder + "stage" + std::to_string(s) + "-3.map");
    // The last character tells the kind: "stage2 map -5" gives 5. A map that reads as empty gives
    // 0, which matches none of the expected sets.
    out[s] = m.empty() ? 0 : m.back() - '0';
  }
  return out;
}
const std::map<int, int> kUnchanged = {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}};
const std::map<int, int> kDefaultSet = {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}};
// Only stages 2 and 3 have a -5 map, so the other four keep the active map they had.
const std::map<int, int> kSecondSet = {{1, 3}, {2, 5}, {3, 5}, {4, 3}, {5, 3}, {6, 3}};

TEST(TitleProgram, TheMenuAnswersAndCopiesTheChosenEnemyMaps) {
  struct Case {
    Words keys;
    int code;
    std::map<int, int> maps;
  };
  // The menu has three items and wraps: Up from the first reaches the last, and three Downs come
  // back to the first. Enter on the second switches the enemy maps, and twice restores the
  // default. Code 0 starts the game, 1 leaves, 2 is the idle answer.
  const Case cases[] = {
      {{"Enter"}, 0, kDefaultSet},
      {{"Down", "Enter", "Up", "Enter"}, 0, kSecondSet},
      {{"Down", "Enter", "Enter", "Up", "Enter"}, 0, kDefaultSet},
      {{"Down", "Down", "Enter"}, 1, kUnchanged},
      {{"Up", "Enter"}, 1, kUnchanged},
      {{"Down", "Down", "Down", "Enter"}, 0, kDefaultSet},
      {{"Down", "Space"}, 2, kUnchanged},  // the option toggled, then left alone
      {{"Alt"}, 0, kDefaultSet},
      {{"Ctrl"}, 0, kDefaultSet},
  };
  for (const Case& c : cases) {
    // A new folder for each case, since the maps one run copies would otherwise still be there for
    // the next.
    test::GameFolder f;
    lay_maps(f);
    const test::RunResult r = run(f, taps(c.keys), kPlain);
    std::string keys;
    for (const std::string& k : c.keys) keys += k + " ";
    EXPECT_EQ(r.exit_code, c.code) << keys << r.err;
    EXPECT_EQ(r.err, "") << keys;
    EXPECT_EQ(active(f), c.maps) << keys;
  }
}

TEST(TitleProgram, LeftAloneItAnswersIdleAThousandTicksAfterTheAnimation) {
  // With 24 frames this is tick 1289. The two limits lie three ticks, about 20 ms, to either side
  // of it.
  const double idle_tick = animation_ticks() + 1001;
  // The second script holds down a key the menu has no use for, which must not put off the idle
  // answer.
  for (const std::string keys : {"", "100 down A\n"}) {
    test::GameFolder f;
    lay_maps(f);
    const test::RunResult early =
        run(f, keys, kPlain, {"--limit-ms", std::to_string(ms_at_tick(idle_tick - 3))});
    EXPECT_EQ(early.exit_code, 124) << "held: " << keys;
    const test::RunResult r = run(f, keys, kPlain, {"--limit-ms", std::to_string(ms_at_tick(idle_tick + 3))});
    EXPECT_EQ(r.exit_code, 2) << "held: " << keys << r.err;
    EXPECT_EQ(active(f), kUnchanged);
  }
}

TEST(TitleProgram, EnterDuringTheAnimationStartsAtItsEnd) {
  test::GameFolder f;
  lay_maps(f);
  // At 500 ms the animation is still running: even 20 frames last 240 ticks, some 1648 ms. The
  // early tap must neither cut it short nor be lost.
  const std::string keys = "500 tap Enter\n";
  EXPECT_EQ(run(f, keys, kPlain, {"--limit-ms", std::to_string(ms_at_tick(animation_ticks() - 2))}).exit_code, 124);
  const test::RunResult r = run(f, keys, kPlain, {"--limit-ms", std::to_string(ms_at_tick(animation_ticks() + 5))});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(active(f), kDefaultSet);
}

TEST(TitleProgram, AWrongOrMissingLaunchWordEndsItAtOnce) {
  for (const Words& words : {Words{"STAGE5", "NONE", "NONE"}, Words{}}) {
    test::GameFolder f;
    lay_maps(f);
    // Five milliseconds are less than one tick, so the program has to give up before any frame is
    // timed; otherwise the exit code would be 124.
    const test::RunResult r = run(f, "", words, {"--limit-ms", "5"});
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(active(f), kUnchanged);
  }
}

TEST(TitleProgram, TheCdEditionCopiesIntoTheInstallFolder) {
  struct Case {
    Words keys;
    std::map<int, int> maps;
  };
  for (const Case& c : {Case{{"Enter"}, kDefaultSet}, Case{{"Down", "Enter", "Up", "Enter"}, kSecondSet}}) {
    test::GameFolder f;
    lay_maps(f);
    std::filesystem::create_directories(f.file("c/vorlask"));
    // Both folders get active maps, so the checks can tell a copy into the install folder from one
    // that landed beside the program.
    lay_maps(f, "c/vorlask/");
    const test::RunResult r = run(f, taps(c.keys), {"TITLE", "CD", "NONE"}, {"--drive-c", f.file("c")});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(active(f, "c/vorlask/"), c.maps);
    EXPECT_EQ(active(f), kUnchanged);
  }
}

TEST(TitleProgram, ACopyThatFailsIsToldAndTheGameStartsAllTheSame) {
  test::GameFolder f;
  lay_maps(f);
  // The install folder was never made here, so the copy has nowhere to go. The last check makes
  // sure that the failed copy did not create it.
  const test::RunResult r = run(f, taps({"Enter"}), {"TITLE", "CD", "NONE"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "copy stage?-4.map c:\\vorlask\\stage?-3.map: the copy failed\n");
  EXPECT_EQ(active(f), kUnchanged);
  EXPECT_FALSE(std::filesystem::exists(f.file("drive-c/vorlask")));
}

// Effects of distinct samples, to be found in the captured sound.
const std::vector<uint8_t> kNormal = [] {
  std::vector<uint8_t> s(400);
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<uint8_t>(0x40 + i % 7);
  return s;
}();
// The values 0xA0 to 0xAC share none with the 0x40 to 0x46 of kNormal, so neither effect can be
// found inside the other.
const std::vector<uint8_t> kStartSound = [] {
  std::vector<uint8_t> s(3000);
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<uint8_t>(0xA0 + i % 13);
  return s;
}();

// A match needs every sample in an unbroken row, so an effect cut short by even one sample is not
// counted.
int occurrences(const std::string& data, const std::vector<uint8_t>& samples) {
  const std::string needle(samples.begin(), samples.end());
  int n = 0;
  for (size_t at = data.find(needle); at != std::string::npos; at = data.find(needle, at + 1)) ++n;
  return n;
}

TEST(TitleProgram, TheMenuClicksAndTheStartSoundPlaysToItsEnd) {
  struct Case {
    Words keys;
    int code, normals, starts;
  };
  // Each move of the cursor clicks once, and Enter adds no click. Only the first case starts the
  // game, so only it has the start sound.
  for (const Case& c : {Case{{"Down", "Up", "Enter"}, 0, 2, 1}, Case{{"Down", "Down", "Enter"}, 1, 2, 0}}) {
    test::GameFolder f;
    lay_maps(f);
    // 165 is the VOC time constant: 256 - 165 = 91 microseconds a sample. The 400 samples last
    // about 36 ms, well within the 300 ms between two taps, so no click is cut off by the next.
    f.write("normal.wvz", formats::voc_file(165, kNormal));
    f.write("start.wvz", formats::voc_file(165, kStartSound));
    const test::RunResult r = run(f, taps(c.keys), {"TITLE", "NONE", "SOUNDBLASTER"}, {"--capture", f.file("cap")});
    EXPECT_EQ(r.exit_code, c.code) << r.err;
    const std::string data = f.read("cap/effects-1.wav").substr(pc::kWavHeaderSize);
    EXPECT_EQ(occurrences(data, kNormal), c.normals);
    EXPECT_EQ(occurrences(data, kStartSound), c.starts);
  }
}

TEST(TitleProgram, ACardThatNeverInterruptsDoesNotHoldTheEnd) {
  test::GameFolder f;
  lay_maps(f);
  f.write("start.wvz", formats::voc_file(165, kStartSound));
  // 3000 samples at 1000000 / 91 a second: 39.8 ticks, and 100 more.
  const double bound = animation_ticks() + 2 + 40 + 100 + 3;
  // The 300 is added outside ms_at_tick because the delay before the tap is in milliseconds, while
  // bound counts ticks.
  const test::RunResult r = run(f, taps({"Enter"}), {"TITLE", "NONE", "SOUNDBLASTER"},
                                {"--sound-card", "220,7", "--limit-ms", std::to_string(ms_at_tick(bound) + 300)});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(active(f), kDefaultSet);
}

TEST(TitleProgram, MissingOrShortFilesEndItWithExitAndNameTheFile) {
  struct Case {
    const char* file;
    std::string content;  // "" removes the file
    Words words;
  };
  const std::string anim = game_file("title.qva");
  const Words effects = {"TITLE", "NONE", "SOUNDBLASTER"};
  // The cuts fall in different places: inside the palette, inside the menu records, and one byte
  // before the end of the animation, which only the last frame can notice. The effect files are
  // tested with SOUNDBLASTER, as the plain launch words ask for no effects.
  const Case cases[] = {
      {"titles.qva", "", kPlain},
      {"titles.qva", game_file("titles.qva").substr(0, 30), kPlain},
      {"title.qva", "", kPlain},
      {"title.qva", anim.substr(0, 500), kPlain},
      {"title.qva", anim.substr(0, anim.size() - 1), kPlain},
      {"normal.wvz", "", effects},
      {"start.wvz", game_file("start.wvz").substr(0, 20), effects},
  };
  for (const Case& c : cases) {
    test::GameFolder f;
    lay_maps(f);
    if (c.content.empty()) std::remove(f.file(c.file).c_str());
    else f.write(c.file, c.content);
    const test::RunResult r = run(f, taps({"Enter"}), c.words);
    EXPECT_EQ(r.exit_code, 1) << c.file << " " << c.content.size();
    // rfind from position 0 finds only a match at the very start, so the message must begin with
    // the file's name. The next check allows one line in all.
    EXPECT_EQ(r.err.rfind(std::string(c.file) + ": ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(active(f), kUnchanged) << c.file;
  }
}

// The menu's background (the animation's last frame) in its palette, with
// option sprite s drawn at x: what the screen must show outside the cursor's
// column.
class Expected {
 public:
  Expected() : picture_(64000, 0) {
    const std::string anim = game_file("title.qva");
    size_t at = delta::kHeaderBytes;
    // The palette follows the two count bytes. Its 8-bit values are cut to the 6 bits of the VGA's
    // DAC: 255 becomes 63.
    for (int i = 0; i < 768; ++i) dac_[i] = static_cast<uint8_t>(static_cast<uint8_t>(anim[2 + static_cast<size_t>(i)]) >> 2);
    // Each frame only changes the picture left by the one before, so all must be decoded, in
    // order, into the same buffer. The reader advances at across frames and gives -1 when the file
    // is used up.
    for (int k = 0; k < frames(); ++k)
      delta::decode(picture_.data(), [&] { return at < anim.size() ? static_cast<uint8_t>(anim[at++]) : -1; });
    const std::string menu = game_file("titles.qva");
    // A record is a length with the high byte first, a height, a width, then the data. The length
    // leaves out those four bytes: 1 and 44 mean 300 bytes, and the next record starts 304 further
    // on.
    for (size_t p = 0; p + 4 <= menu.size();) {
      const size_t length = static_cast<uint8_t>(menu[p]) << 8 | static_cast<uint8_t>(menu[p + 1]);
      records_.push_back({static_cast<uint8_t>(menu[p + 2]), static_cast<uint8_t>(menu[p + 3]),
                          std::vector<uint8_t>(menu.begin() + static_cast<long>(p + 4),
                                               menu.begin() + static_cast<long>(p + 4 + length))});
      p += 4 + length;
    }
  }
  // Draws on a copy, so one Expected can serve for several options. PutSprite takes width and
  // height less one; at() throws if the menu file has too few records.
  pc::Picture with_option(int sprite, int16_t x) const {
    std::vector<uint8_t> p = picture_;
    const Record& r = records_.at(static_cast<size_t>(sprite));
    screens::GraphicLibrary gr;
    gr.PutSprite(x, 162, static_cast<int16_t>(r.width - 1), static_cast<int16_t>(r.height - 1), r.data.data(), p.data());
    return pc::render_screen(0x13, dac_, p.data(), nullptr, nullptr);
  }

 private:
  // Height comes before width, as in the file; the braces that fill a record rely on this order.
  struct Record {
    uint8_t height, width;
    std::vector<uint8_t> data;
  };
  std::vector<uint8_t> picture_;
  uint8_t dac_[768];
  std::vector<Record> records_;
};

// Both pictures must be 320 pixels wide with three bytes a pixel.
bool same_pixel(const pc::Picture& a, const pc::Picture& b, int x, int y) {
  const size_t at = static_cast<size_t>((y * 320 + x) * 3);
  return std::equal(a.rgb.begin() + static_cast<long>(at), a.rgb.begin() + static_cast<long>(at + 3),
                    b.rgb.begin() + static_cast<long>(at));
}

// Which item rows show something over the background in the cursor's
// column, and whether everything else is the expected picture.
struct Seen {
  std::vector<int> cursor_rows;
  bool rest_as_expected = true;
};
Seen look(const pc::Picture& shot, const pc::Picture& expected) {
  Seen s;
  for (int item = 0; item < 3; ++item) {
    // Gives the rows 144, 162 and 181. The bands of eight rows to either side, 136 to 152, 154 to
    // 170 and 173 to 189, do not overlap, so a cursor is counted for one item only.
    const int cy = 143 + 19 * item + (item == 0 ? 1 : 0);
    bool drawn = false;
    for (int y = cy - 8; y <= cy + 8; ++y)
      for (int x = 85; x <= 105; ++x) drawn = drawn || !same_pixel(shot, expected, x, y);
    if (drawn) s.cursor_rows.push_back(item);
  }
  // Leaves out columns 85 to 105 from row 130 down, where the cursor may stand. Above that row the
  // same columns must still match.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if ((x < 85 || x > 105 || y < 130) && !same_pixel(shot, expected, x, y)) s.rest_as_expected = false;
  return s;
}

TEST(TitleProgram, TheScreenShowsTheCursorAndTheOptionWhereTheyBelong) {
  test::GameFolder f;
  lay_maps(f);
  const int t = animation_ms();
  f.write("keys.txt", std::to_string(t + 300) + " tap Down\n" + std::to_string(t + 600) + " tap Enter\n" +
                          std::to_string(t + 900) + " tap Up\n" + std::to_string(t + 1200) + " tap Enter\n");
  const auto snap = [&](int ms, const char* name) { return std::to_string(ms) + ":" + f.file(name); };
  // Each of the first three snapshots falls 150 ms from the nearest tap, so the screen has settled
  // after one key and not yet met the next. The last is taken 300 ms after the final Enter.
  const Words args = {"--virtual", "--headless", "--keys", f.file("keys.txt"),
                      "--snap", snap(t + 150, "item0.png"), "--snap", snap(t + 450, "item1.png"),
                      "--snap", snap(t + 750, "toggled.png"), "--snap", snap(t + 1500, "end.png"),
                      "dos_exec", "title.ovp", "TITLE", "NONE", "NONE"};
  const test::RunResult r = f.pcrun(args);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const Expected expected;
  // Sprite 4 is the option's default state and sprite 3 its second, each with its own x.
  const pc::Picture by_default = expected.with_option(4, 187), second = expected.with_option(3, 195);
  const Seen item0 = look(test::read_png(f.file("item0.png")), by_default);
  EXPECT_EQ(item0.cursor_rows, std::vector<int>{0});
  EXPECT_TRUE(item0.rest_as_expected);
  const Seen item1 = look(test::read_png(f.file("item1.png")), by_default);
  EXPECT_EQ(item1.cursor_rows, std::vector<int>{1});
  EXPECT_TRUE(item1.rest_as_expected);
  const Seen toggled = look(test::read_png(f.file("toggled.png")), second);
  EXPECT_EQ(toggled.cursor_rows, std::vector<int>{1});
  EXPECT_TRUE(toggled.rest_as_expected) << "the second state at x 195";
  const pc::Picture end = test::read_png(f.file("end.png"));
  EXPECT_TRUE(std::all_of(end.rgb.begin(), end.rgb.end(), [](uint8_t v) { return v == 0; })) << "black at the end";
  EXPECT_EQ(active(f), kSecondSet);

  // Read before the second run, which writes its snapshots over the same files.
  const std::string first = f.read("toggled.png");
  ASSERT_EQ(f.pcrun(args).exit_code, 0);
  EXPECT_EQ(f.read("toggled.png"), first) << "two runs show the same";
}

}  // namespace
