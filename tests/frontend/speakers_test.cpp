// The real front end's speakers, through SDL's disk audio driver: what the
// programs play reaches the output file.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/run.h"
#include "support/x_server.h"

namespace {

constexpr int kSeconds = 60;

struct Channel {
  double peak = 0, rms = 0;
  double hz = 0;  // from the zero crossings where the sound is loud
};

// One channel (0 left, 1 right) of 16-bit stereo at 48 kHz.
Channel analyse(const std::vector<int16_t>& s, int channel) {
  Channel c;
  const size_t frames = s.size() / 2;
  double sum = 0;
  for (size_t i = 0; i < frames; ++i) {
    const double v = s[2 * i + channel];
    c.peak = std::max(c.peak, std::abs(v));
    sum += v * v;
  }
  if (c.peak == 0) return c;
  size_t first = frames, last = 0;
  for (size_t i = 0; i < frames; ++i) {
    if (std::abs(s[2 * i + channel]) < c.peak / 4) continue;
    first = std::min(first, i);
    last = i;
  }
  c.rms = std::sqrt(sum / static_cast<double>(last - first + 1));
  int crossings = 0;
  for (size_t i = first + 1; i <= last; ++i)
    if ((s[2 * (i - 1) + channel] < 0) != (s[2 * i + channel] < 0)) ++crossings;
  c.hz = crossings / 2.0 / (static_cast<double>(last - first) / 48000.0);
  return c;
}

class SpeakersTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(x_.error(), ""); }

  // Runs the sound probe with what; the speakers' output.
  std::vector<int16_t> play(const std::string& what) {
    const std::string out = folder_.file("speakers.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    const pid_t run = folder_.start_pcrun({"sound_probe", what});
    const Window w = x_.wait_for_window("vorlask", kSeconds);
    // The probe plays on a key, given once the device runs (its file grows).
    EXPECT_TRUE(x_.wait_until(kSeconds, [&] {
      struct stat st{};
      return stat(out.c_str(), &st) == 0 && st.st_size > 0;
    }));
    x_.focus(w);
    x_.tap(XK_space);
    const test::RunResult r = folder_.finish(run, kSeconds);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::string bytes = folder_.read("speakers.raw");
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
      samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                        (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
    return samples;
  }

  test::XServer x_;
  test::GameFolder folder_;
};

TEST_F(SpeakersTest, AnEffectPlaysAtItsTimeConstantsRate) {
  const std::vector<int16_t> s = play("effect");
  const Channel left = analyse(s, 0), right = analyse(s, 1);
  EXPECT_GT(left.rms, 300);
  EXPECT_NEAR(left.hz, 10989.0 / 22, 25);  // a square of 22 samples
  EXPECT_NEAR(right.rms, left.rms, left.rms / 100);
}

TEST_F(SpeakersTest, TheMixersVoiceVolumeWeighsTheSides) {
  const std::vector<int16_t> s = play("effect-left");
  const Channel left = analyse(s, 0), right = analyse(s, 1);
  EXPECT_GT(left.rms, 8 * right.rms);
  EXPECT_GT(right.rms, 0);
}

TEST_F(SpeakersTest, AnFmNoteSounds) {
  const Channel c = analyse(play("fm"), 0);
  EXPECT_GT(c.rms, 300);
  EXPECT_NEAR(c.hz, 408 * 49716.0 / 65536, 25);  // F-number 198h in block 4
}

TEST_F(SpeakersTest, AMidiNoteSounds) { EXPECT_GT(analyse(play("midi"), 0).rms, 300); }

TEST_F(SpeakersTest, NothingPlayedIsSilence) {
  const std::vector<int16_t> s = play("none");
  EXPECT_FALSE(s.empty());
  EXPECT_EQ(analyse(s, 0).peak + analyse(s, 1).peak, 0);
}

TEST_F(SpeakersTest, WithoutAnAudioDeviceTheGameRunsSilentWithOneMessage) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const pid_t run = folder_.start_pcrun({"sound_probe", "fm"});
  const Window w = x_.wait_for_window("vorlask", kSeconds);
  ASSERT_NE(w, 0u);
  x_.focus(w);
  x_.tap(XK_space);
  const test::RunResult r = folder_.finish(run, kSeconds);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const size_t at = r.err.find("no sound");
  ASSERT_NE(at, std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("no sound", at + 1), std::string::npos) << r.err;
}

}  // namespace
