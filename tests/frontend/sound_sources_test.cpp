// The speakers' sources, fed records by hand and rendered block by block.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cd_source.h"
#include "fm_source.h"
#include "midi_source.h"
#include "pcm_source.h"
#include "sound_block.h"
#include "support/temp_dir.h"

namespace {

using frontend::Block;
using frontend::kSampleRate;

constexpr uint64_t kMs = pc::kPitHz / 1000;

std::unique_ptr<pc::Machine> machine() { return std::make_unique<pc::Machine>(); }

// Renders [0, ms) in blocks of 256 frames; stereo.
template <typename Source>
std::vector<float> render(Source& s, uint64_t ms) {
  std::vector<float> out(2 * static_cast<size_t>(ms * kSampleRate / 1000), 0.0f);
  uint64_t frame = 0;
  while (frame < out.size() / 2) {
    Block b;
    b.start = frame * pc::kPitHz / kSampleRate;
    b.frames = static_cast<uint32_t>(std::min<uint64_t>(256, out.size() / 2 - frame));
    s.render(b, out.data() + 2 * frame);
    frame += b.frames;
  }
  return out;
}

size_t frame_of_ms(double ms) { return static_cast<size_t>(ms * kSampleRate / 1000); }

double energy(const std::vector<float>& s, size_t from, size_t to) {
  double e = 0;
  for (size_t f = from; f < to && 2 * f < s.size(); ++f) e += s[2 * f] * s[2 * f];
  return e;
}

TEST(SoundBlock, PlacesTimesOnFrames) {
  const Block b{1000, 480};
  EXPECT_EQ(b.frame_at(0), 0u);
  EXPECT_EQ(b.frame_at(1000), 0u);
  EXPECT_EQ(b.frame_at(b.time_of(100)), 100u);
  EXPECT_EQ(b.frame_at(b.end()), 480u);
  EXPECT_EQ(b.frame_at(b.end() + 5000), 480u);
}

TEST(SoundClock, BlocksFollowOnAndCatchUpWhenTheClockJumps) {
  frontend::SoundClock c;
  c.set_latency(10 * kMs);
  const Block a = c.next(100 * kMs, 256);
  EXPECT_EQ(a.start, 90 * kMs);
  const Block b = c.next(100 * kMs + 3 * kMs, 256);  // the clock a little early or late
  EXPECT_EQ(b.start, a.end());
  const Block d = c.next(2000 * kMs, 256);
  EXPECT_EQ(d.start, 1990 * kMs);
}

class PcmSourceTest : public ::testing::Test {
 protected:
  void samples(uint64_t at, uint8_t tc, uint16_t count, uint8_t value) {
    pc::PcmRecord r{};
    r.time = at;
    r.kind = pc::kPcmSamples;
    r.time_constant = tc;
    r.count = count;
    for (uint16_t i = 0; i < count; ++i) r.samples[i] = value;
    m_->streams.pcm.push(r);
  }
  void control(uint64_t at, uint16_t kind, uint8_t value = 0) {
    pc::PcmRecord r{};
    r.time = at;
    r.kind = kind;
    r.value = value;
    m_->streams.pcm.push(r);
  }
  void mixer(uint64_t at, uint8_t reg, uint8_t value) {
    m_->streams.mixer.push(pc::MixerWrite{at, reg, value, {}});
  }
  std::vector<float> play(uint64_t ms) {
    frontend::PcmSource s(&m_->streams.pcm, &m_->streams.mixer, m_->sound);
    return render(s, ms);
  }
  std::unique_ptr<pc::Machine> m_ = machine();
};

TEST_F(PcmSourceTest, PlaysEachRecordAtItsTimeForItsLength) {
  control(0, pc::kPcmSpeaker, 1);
  samples(5 * kMs, 156, 100, 0xC0);  // 10000 Hz: 10 ms
  const std::vector<float> out = play(30);
  // The mixer as it powers up: voice and master at 4 of 7.
  const float level = 0.5f * frontend::mixer_gain(4) * frontend::mixer_gain(4);
  EXPECT_EQ(out[2 * frame_of_ms(4.9)], 0.0f);
  EXPECT_FLOAT_EQ(out[2 * frame_of_ms(5.1)], level);
  EXPECT_FLOAT_EQ(out[2 * frame_of_ms(14.9) + 1], level);
  EXPECT_EQ(out[2 * frame_of_ms(15.1)], 0.0f);
}

TEST_F(PcmSourceTest, ResamplesBetweenSamples) {
  control(0, pc::kPcmSpeaker, 1);
  pc::PcmRecord r{};
  r.kind = pc::kPcmSamples;
  r.time_constant = 156;  // 100 us a sample: 4.8 frames
  r.count = 2;
  r.samples[0] = 0x80;
  r.samples[1] = 0xC0;
  m_->streams.pcm.push(r);
  mixer(0, 0x04, 0xEE);
  mixer(0, 0x22, 0xEE);
  const std::vector<float> out = play(1);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_NEAR(out[2 * 2], 0.5f * 2 / 4.8f, 0.01f);  // two fifths of the way to the next
  EXPECT_NEAR(out[2 * 5], 0.5f, 0.001f);
}

TEST_F(PcmSourceTest, AHaltCutsWhatIsNotPlayedYet) {
  control(0, pc::kPcmSpeaker, 1);
  samples(0, 156, 100, 0xC0);
  control(4 * kMs, pc::kPcmHalt);
  const std::vector<float> out = play(12);
  EXPECT_NE(out[2 * frame_of_ms(3.9)], 0.0f);
  EXPECT_EQ(energy(out, frame_of_ms(4.1), frame_of_ms(12)), 0.0);
}

TEST_F(PcmSourceTest, TheSpeakerSwitchesTheOutput) {
  samples(0, 156, 200, 0xC0);
  control(5 * kMs, pc::kPcmSpeaker, 1);
  control(10 * kMs, pc::kPcmSpeaker, 0);
  const std::vector<float> out = play(20);
  EXPECT_EQ(energy(out, 0, frame_of_ms(4.9)), 0.0);
  EXPECT_GT(energy(out, frame_of_ms(5.1), frame_of_ms(9.9)), 0.0);
  EXPECT_EQ(energy(out, frame_of_ms(10.1), frame_of_ms(20)), 0.0);
}

TEST_F(PcmSourceTest, VoiceAndMasterVolumesWeighEachSide) {
  control(0, pc::kPcmSpeaker, 1);
  samples(0, 156, 200, 0xC0);
  mixer(0, 0x04, 0xE2);   // voice: 7 left, 1 right
  mixer(0, 0x22, 0xCE);   // master: 6 left, 7 right
  mixer(10 * kMs, 0x00, 0);  // reset: 4 and 4 on both sides
  const std::vector<float> out = play(20);
  const size_t f = frame_of_ms(5), g = frame_of_ms(15);
  EXPECT_FLOAT_EQ(out[2 * f], 0.5f * frontend::mixer_gain(7) * frontend::mixer_gain(6));
  EXPECT_FLOAT_EQ(out[2 * f + 1], 0.5f * frontend::mixer_gain(1) * frontend::mixer_gain(7));
  EXPECT_FLOAT_EQ(out[2 * g], out[2 * g + 1]);
  EXPECT_FLOAT_EQ(out[2 * g], 0.5f * frontend::mixer_gain(4) * frontend::mixer_gain(4));
}

TEST(MixerGain, FourDecibelsAStepAndZeroSilent) {
  EXPECT_EQ(frontend::mixer_gain(0), 0.0f);
  EXPECT_FLOAT_EQ(frontend::mixer_gain(7), 1.0f);
  EXPECT_NEAR(frontend::mixer_gain(6), std::pow(10.0, -0.2), 1e-6);
  EXPECT_NEAR(frontend::mixer_gain(1), std::pow(10.0, -1.2), 1e-6);
}

TEST(FmSource, ANoteSoundsFromItsKeyOn) {
  auto m = machine();
  const uint8_t note[][2] = {{0x20, 0x01}, {0x40, 0x3F}, {0x60, 0xF0}, {0x80, 0x77}, {0x23, 0x01},
                             {0x43, 0x00}, {0x63, 0xF0}, {0x83, 0x77}, {0xA0, 0x98}, {0xB0, 0x31}};
  for (const auto& rv : note) m->streams.fm.push(pc::FmWrite{10 * kMs, rv[0], rv[1], {}});
  frontend::FmSource s(&m->streams.fm);
  const std::vector<float> out = render(s, 30);
  EXPECT_EQ(energy(out, 0, frame_of_ms(9.9)), 0.0);
  EXPECT_GT(energy(out, frame_of_ms(10), frame_of_ms(30)), 1.0);
}

TEST(FmSource, ANoteAfterLongSilenceSounds) {
  auto m = machine();
  const uint8_t note[][2] = {{0x20, 0x01}, {0x40, 0x3F}, {0x60, 0xF0}, {0x80, 0x77}, {0x23, 0x01},
                             {0x43, 0x00}, {0x63, 0xF0}, {0x83, 0x77}, {0xA0, 0x98}, {0xB0, 0x31}};
  for (const auto& rv : note) m->streams.fm.push(pc::FmWrite{500 * kMs, rv[0], rv[1], {}});
  frontend::FmSource s(&m->streams.fm);
  const std::vector<float> out = render(s, 520);
  EXPECT_GT(energy(out, frame_of_ms(500), frame_of_ms(520)), 1.0);
}

TEST(MidiSource, ANoteSoundsWithTheSoundfont) {
  auto m = machine();
  for (uint8_t b : {0xC0, 0x00, 0x90, 0x3C, 0x64}) m->streams.midi.push(pc::MidiByte{10 * kMs, b, {}});
  frontend::MidiSource s(&m->streams.midi);
  std::string error;
  ASSERT_TRUE(s.open(&error)) << error;
  const std::vector<float> out = render(s, 60);
  EXPECT_LT(energy(out, 0, frame_of_ms(9.9)), 1e-9);  // the effects' noise floor at most
  EXPECT_GT(energy(out, frame_of_ms(10), frame_of_ms(60)), 0.01);
}

TEST(MidiSource, ANoteAfterLongSilenceSounds) {
  auto m = machine();
  for (uint8_t b : {0x90, 0x3C, 0x64}) m->streams.midi.push(pc::MidiByte{3000 * kMs, b, {}});
  frontend::MidiSource s(&m->streams.midi);
  std::string error;
  ASSERT_TRUE(s.open(&error)) << error;
  const std::vector<float> out = render(s, 3050);
  EXPECT_GT(energy(out, frame_of_ms(3000), frame_of_ms(3050)), 0.01);
}

// A track's file of one second of a constant value.
void write_track(const std::string& path, float value) {
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(f, nullptr);
  std::vector<float> frames(2 * 44100, value);
  sf_writef_float(f, frames.data(), 44100);
  sf_close(f);
}

TEST(CdSource, PlaysFromTheOffsetOnIntoTheNextTrackForTheLength) {
  test::TempDir disc;
  write_track(disc.file("one.wav"), 0.25f);
  write_track(disc.file("two.wav"), -0.5f);
  std::ofstream(disc.file("disc.txt")) << "1 audio 75 one.wav\n2 audio 75 two.wav\n";
  auto m = machine();
  pc::CdCommand play{};
  play.time = 10 * kMs;
  play.op = pc::kCdPlay;
  play.track = 1;
  play.start = pc::kFirstTrackSector + 30;
  play.offset = 30;   // 0.4 s into track 1
  play.length = 75;   // 1 s: the rest of track 1 and 0.4 s of track 2
  m->streams.cd.push(play);
  frontend::CdSource s(&m->streams.cd, disc.path());
  const std::vector<float> out = render(s, 1200);
  EXPECT_EQ(out[2 * frame_of_ms(9)], 0.0f);
  EXPECT_NEAR(out[2 * frame_of_ms(100)], 0.25f, 1e-3);
  EXPECT_NEAR(out[2 * frame_of_ms(600) + 1], 0.25f, 1e-3);
  EXPECT_NEAR(out[2 * frame_of_ms(700)], -0.5f, 1e-3);
  EXPECT_NEAR(out[2 * frame_of_ms(1000)], -0.5f, 1e-3);
  EXPECT_EQ(out[2 * frame_of_ms(1020)], 0.0f);
}

TEST(CdSource, StopEndsThePlay) {
  test::TempDir disc;
  write_track(disc.file("one.wav"), 0.25f);
  std::ofstream(disc.file("disc.txt")) << "1 audio 75 one.wav\n";
  auto m = machine();
  pc::CdCommand c{};
  c.op = pc::kCdPlay;
  c.track = 1;
  c.start = pc::kFirstTrackSector;
  c.length = 75;
  m->streams.cd.push(c);
  c.time = 100 * kMs;
  c.op = pc::kCdStop;
  m->streams.cd.push(c);
  frontend::CdSource s(&m->streams.cd, disc.path());
  const std::vector<float> out = render(s, 300);
  EXPECT_NEAR(out[2 * frame_of_ms(50)], 0.25f, 1e-3);
  EXPECT_EQ(energy(out, frame_of_ms(101), frame_of_ms(300)), 0.0);
}

TEST(CdSource, TracksAreOpenedOnlyBeneathTheDiscFolder) {
  test::TempDir root;
  const std::string disc = root.file("disc");
  std::filesystem::create_directories(disc + "/sub");
  write_track(root.file("outside.wav"), 0.5f);
  write_track(disc + "/sub/in.wav", 0.25f);
  std::filesystem::create_directory_symlink("..", disc + "/up");
  std::filesystem::create_symlink(root.file("outside.wav"), disc + "/linked.wav");
  std::ofstream(disc + "/disc.txt") << "1 audio 75 ../outside.wav\n2 audio 75 " << root.file("outside.wav")
                                    << "\n3 audio 75 up/outside.wav\n4 audio 75 sub/..\n"
                                    << "5 audio 75 sub/in.wav\n6 audio 75 linked.wav\n";
  struct Case {
    int track;
    float value;  // 0: not played
  };
  for (Case c : {Case{1, 0}, Case{2, 0}, Case{3, 0}, Case{4, 0}, Case{5, 0.25f}, Case{6, 0.5f}}) {
    auto m = machine();
    pc::CdCommand play{};
    play.op = pc::kCdPlay;
    play.track = static_cast<uint8_t>(c.track);
    play.length = 30;
    m->streams.cd.push(play);
    testing::internal::CaptureStderr();
    frontend::CdSource s(&m->streams.cd, disc);
    const std::vector<float> out = render(s, 200);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NEAR(out[2 * frame_of_ms(100)], c.value, 1e-3) << "track " << c.track;
    EXPECT_EQ(said.find("Permission denied") != std::string::npos, c.value == 0) << said;
  }
}

}  // namespace
