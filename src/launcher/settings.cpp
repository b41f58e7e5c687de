#include "launcher/settings.h"

#include <cstdio>

#include "pc/dosfile.h"

namespace {

#ifdef VORLASK_CD_EDITION
constexpr const char* kConfigFile = "c:\\vorlask\\vorlask.cfg";
constexpr const char* kStateFile = "c:\\vorlask\\vorlask.stt";
#else
constexpr const char* kConfigFile = "vorlask.cfg";
constexpr const char* kStateFile = "vorlask.stt";
#endif
// The setup program writes the configuration of the current folder.
constexpr const char* kSetupConfigFile = "vorlask.cfg";

constexpr long kScoreOffset = 12;
constexpr int kScoreBytes = 4;

FILE* OpenConfig() {
  FILE* f = pc::fopen(kConfigFile, "rb");
  return f ? f : pc::fopen(kSetupConfigFile, "rb");
}

// A byte the file does not hold reads as 0.
uint8_t ConfigByte(long offset) {
  FILE* f = OpenConfig();
  if (!f) return 0;
  int byte = 0;
  for (long i = 0; i <= offset && byte != EOF; ++i) byte = std::fgetc(f);
  std::fclose(f);
  return byte == EOF ? 0 : static_cast<uint8_t>(byte);
}

}  // namespace

const char* SoundSet() {
  switch (ConfigByte(0)) {
    case 0: return "NONE";
    case 1:
    case 2: return "SOUNDBLASTER";
    default: return "";
  }
}

const char* MusicSet() {
  static constexpr const char* kWords[] = {"NONE", "ADLIB", "MIDI", "MIDI2"};
  const uint8_t card = ConfigByte(4);
  return card < 4 ? kWords[card] : "";
}

int32_t ReadScore() {
  FILE* f = pc::fopen(kStateFile, "rb");
  if (!f) return 0;
  uint8_t b[kScoreBytes] = {};
  const bool whole = std::fseek(f, kScoreOffset, SEEK_SET) == 0 && std::fread(b, 1, kScoreBytes, f) == kScoreBytes;
  std::fclose(f);
  if (!whole) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                              static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}
