// The 44-byte header of a PCM WAVE file.
#pragma once
#include <array>
#include <cstdint>

namespace pc {

inline constexpr uint32_t kWavHeaderSize = 44;

inline std::array<uint8_t, kWavHeaderSize> wav_header(uint32_t rate, uint16_t channels,
                                                      uint16_t bits, uint32_t data_bytes) {
  std::array<uint8_t, kWavHeaderSize> h{};
  uint8_t* p = h.data();
  const auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>(s[i]);
  };
  const auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>(v >> (8 * i));
  };
  const auto u16 = [&](uint16_t v) {
    *p++ = static_cast<uint8_t>(v);
    *p++ = static_cast<uint8_t>(v >> 8);
  };
  const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  text("RIFF");
  u32(36 + data_bytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(channels);
  u32(rate);
  u32(rate * block);
  u16(block);
  u16(bits);
  text("data");
  u32(data_bytes);
  return h;
}

}  // namespace pc
