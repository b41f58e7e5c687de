// Stage 3's demo through pcrun: a recording played for real and its replays,
// the title's demo, and a replay that never reads the state file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/png_reader.h"
#include "support/run.h"

namespace {

using Words = std::vector<std::string>;

test::RunResult run(const test::GameFolder& f, const std::string& keys, const char* mode, Words extra) {
  f.write("keys.txt", keys);
  Words args = {"--virtual", "--headless", "--limit-ms", "1300000", "--keys", f.file("keys.txt")};
  args.insert(args.end(), extra.begin(), extra.end());
  for (const char* w : {"stage3.ovp", mode, "NONE", "NONE", "NOTCONT"}) args.emplace_back(w);
  return f.pcrun(args);
}

// Fire held, out to the middle of the cave; every 6 s up to the ceiling, back
// down to the middle and on weaving a little, a weapon change now and then: no
// Ctrl, which stage 3 reads live.
std::string playing_keys() {
  std::string keys = "400 down Alt\n500 down Right\n3000 up Right\n";
  const auto key = [&](int t, const char* what, const char* name) {
    keys += std::to_string(t) + " " + what + " " + name + "\n";
  };
  int i = 0;
  for (int t = 3100; t < 900000; t += 6000, ++i) {
    key(t, "down", "Up");
    key(t + 1500, "up", "Up");
    key(t + 1500, "down", "Down");
    key(t + 2150, "up", "Down");
    key(t + 1500, "down", "Right");
    key(t + 1700, "up", "Right");
    for (int u = t + 2250; u < t + 5700; u += 500) {
      key(u, "down", "Up");
      key(u + 80, "up", "Up");
      key(u + 250, "down", "Down");
      key(u + 330, "up", "Down");
    }
    if (i % 3 == 1) key(t + 5800, "tap", "PgUp");
    if (i % 3 == 2) key(t + 5800, "tap", "PgDn");
  }
  return keys;
}

const int kSnaps[4] = {5000, 10000, 20000, 40000};

Words snaps(const test::GameFolder& f, const std::string& prefix) {
  Words w;
  for (int ms : kSnaps) {
    w.push_back("--snap");
    w.push_back(std::to_string(ms) + ":" + f.file(prefix + std::to_string(ms) + ".png"));
  }
  return w;
}

// The rows the replay banner never covers: the middle of the play area and
// the cockpit.
std::string outside_banner(const pc::Picture& p) {
  std::string rows;
  for (int y = 0; y < p.height; ++y) {
    if ((y >= 45 && y <= 110) || y >= 140) {
      const auto* at = p.rgb.data() + static_cast<size_t>(y * p.width * 3);
      rows.append(reinterpret_cast<const char*>(at), static_cast<size_t>(p.width * 3));
    }
  }
  return rows;
}

TEST(StageThreeDemo, AReplayEndsLikeItsRecordingAndReplaysAlike) {
  test::GameFolder f;
  Words record = snaps(f, "r");
  record.insert(record.end(), {"--snap", "60000:" + f.file("late.png")});
  const test::RunResult r = run(f, playing_keys(), "1", record);
  ASSERT_EQ(r.exit_code, 2) << r.err;
  EXPECT_EQ(r.err.find("ended before"), std::string::npos) << "it plays for at least 60 s: " << r.err;
  const std::string recorded = f.read("vorlask.stt");
  ASSERT_EQ(recorded.size(), 60u);
  std::string replays[2];
  for (int k = 0; k < 2; ++k) {
    std::remove(f.file("vorlask.stt").c_str());
    const test::RunResult p = run(f, "", "2", snaps(f, "p" + std::to_string(k) + "-"));
    ASSERT_EQ(p.exit_code, 2) << p.err;
    replays[k] = f.read("vorlask.stt");
    EXPECT_EQ(replays[k], recorded) << "the same frame, the same state";
    for (int ms : kSnaps) {
      const std::string n = std::to_string(ms) + ".png";
      EXPECT_EQ(outside_banner(test::read_png(f.file("r" + n))),
                outside_banner(test::read_png(f.file("p" + std::to_string(k) + "-" + n))))
          << ms;
      if (k == 1) {
        EXPECT_EQ(f.read("p0-" + n), f.read("p1-" + n)) << ms;
      }
    }
  }
}

TEST(StageThreeDemo, TheTitlesDemoEndsOnItsOwnAndWritesNothing) {
  test::GameFolder f;
  const test::RunResult r = run(f, "", "2", {"--snap", "20000:" + f.file("demo.png")});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(f.exists("vorlask.stt"));
  test::GameFolder idle;
  ASSERT_EQ(run(idle, "20500 tap Esc\n", "0", {"--snap", "20000:" + idle.file("idle.png")}).exit_code, 0);
  EXPECT_NE(outside_banner(test::read_png(f.file("demo.png"))), outside_banner(test::read_png(idle.file("idle.png"))));
}

}  // namespace
