// The FLI animation player (320x200, 256 colours, header magic AF11h) with
// its palette stage: fade toward a colour, desaturation and colour cycling,
// each over a range of entries, applied to the base palette on its way to
// the DAC.
#pragma once
#include <cstdint>
#include <cstdio>

namespace flic {

inline constexpr uint16_t kMagic = 0xAF11;
inline constexpr uint32_t kFileHeader = 128;
inline constexpr uint32_t kFrameHeader = 16;
inline constexpr uint32_t kChunkHeader = 6;
inline constexpr int32_t kPictureBytes = 64000;
inline constexpr int32_t kWidth = 320;
inline constexpr int32_t kRows = 200;
inline constexpr int32_t kBufferBytes = 16384;
// Below this many buffered bytes a line decoder refills before its next line.
inline constexpr int32_t kLineReserve = 640;

enum ChunkType : uint16_t { kColour = 11, kLineDelta = 12, kBlack = 13, kByteRun = 15, kCopy = 16 };

struct PaletteStage {
  uint8_t base[256][3];  // 8-bit red, green, blue
  uint8_t fadeColour[3];
  int16_t fadeLevel;        // 256 the base colour, 0 the fade colour
  int16_t saturationLevel;  // 256 the base colour, 0 grey
  int16_t cycleShift;
  int16_t fadeFirst, fadeLast;
  int16_t saturationFirst, saturationLast;
  int16_t cycleFirst, cycleLast;
};

struct Flic {
  FILE* file = nullptr;
  uint32_t nextFrame = kFileHeader;  // file offset of the next frame
  uint16_t frames = 0;
  uint16_t played = 0;
  bool paletteChanged = false;  // set by the first colour chunk, and stays set
  PaletteStage stage{};
  uint8_t dac[768] = {};  // the 6-bit image written to the DAC
  // The chunk being read: its unread bytes, and the buffer's read window.
  uint8_t buffer[kBufferBytes] = {};
  uint32_t chunkLeft = 0;
  int32_t bufferRead = 0, bufferEnd = 0;
};

// 0 when the file opened with magic AF11h (the frame count from its header,
// the palette stage reset), else 1 with the file closed.
int16_t OpenFlic(Flic& f, const char* name);
void CloseFlic(Flic& f);
void RewindFlic(Flic& f);
int16_t FlicDone(const Flic& f);
// The next frame into the 320x200 destination: 0 done, 1 after the last
// frame, on a seek failure, an unknown or broken chunk. A file cut inside a
// frame ends the play (FlicDone from then on).
int16_t PlayFlicFrame(Flic& f, uint8_t* destination);

void ResetPaletteEffect(PaletteStage& s);
// The palette stage into the 6-bit image.
void StagePalette(const PaletteStage& s, uint8_t dac[768]);
// The stage to the DAC in four blocks of 64 entries, each after WaitRetrace
// when wait is set.
void ApplyPalette(Flic& f, bool wait);
// The DAC's 256 entries, times 4, as the base palette, with neutral effects.
void CapturePalette(Flic& f);
void WriteDACBlock(const uint8_t* image, int16_t first, int16_t count);
void ReadDACBlock(uint8_t* image, int16_t first, int16_t count);
// Until the start of the next vertical retrace.
void WaitRetrace();
// The DAC to black in 100 steps, without delay.
void FadeOutPalette();

// The chunk decoders, reading the current chunk's data.
void DecodeLineDelta(Flic& f, uint8_t* destination);
void ClearFrame(uint8_t* destination);
void DecodeByteRun(Flic& f, uint8_t* destination);
void CopyFrame(Flic& f, uint8_t* destination);
// Moves the unread bytes to the front and fills the rest from the chunk.
void FillFlicBuffer(Flic& f);

}  // namespace flic
