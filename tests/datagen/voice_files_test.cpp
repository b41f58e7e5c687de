// The generated effects, read by a reader of the test's own: a Creative Voice
// file whose first block is 8-bit unsigned sound data at about 11 kHz, of a
// length the file holds, that is not silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "game_files.h"

namespace {

class VoiceFiles : public ::testing::TestWithParam<std::string> {};

TEST_P(VoiceFiles, HoldOneBlockOfSoundDataThatIsNotSilence) {
  const std::string f = datagentest::game_file(GetParam());
  ASSERT_GE(f.size(), 32u) << GetParam();
  EXPECT_EQ(f.substr(0, 20), std::string("Creative Voice File\x1A"));
  const auto u8 = [&](size_t at) { return static_cast<uint8_t>(f[at]); };
  EXPECT_EQ(u8(20) | u8(21) << 8, 26);
  EXPECT_EQ(u8(26), 1) << "sound data";
  const uint32_t length = u8(27) | u8(28) << 8 | static_cast<uint32_t>(u8(29)) << 16;
  EXPECT_EQ(u8(31), 0) << "8-bit unsigned, not packed";
  const double rate = 1000000.0 / (256 - u8(30));
  EXPECT_NEAR(rate, 11025, 500);
  // Only the length's low 16 bits count; the samples lie within the file.
  ASSERT_GT(length, 2u);
  EXPECT_LE(length, 0xFFFFu);
  ASSERT_LT(30 + length, f.size());
  const size_t samples = length - 2;
  EXPECT_GE(samples / rate, 0.04);
  EXPECT_LE(samples / rate, 2.0);
  int peak = 0;
  for (size_t i = 0; i < samples; ++i) peak = std::max(peak, std::abs(u8(32 + i) - 128));
  EXPECT_GE(peak, 40);
  EXPECT_EQ(u8(30 + length), 0) << "the terminator block";
}

INSTANTIATE_TEST_SUITE_P(Generated, VoiceFiles,
                         ::testing::ValuesIn(datagentest::files_ending(datagentest::kEffects, ".wvz")),
                         datagentest::param_name);

}  // namespace
