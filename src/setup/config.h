// The setup program's choices and the configuration file "vorlask.cfg" that
// holds them: five bytes, the effects card, its IRQ number, the base port's
// index (210h..260h), the DMA channel and the music device.
#pragma once
#include <cstdint>

namespace setup {

inline constexpr const char* kConfigFile = "vorlask.cfg";
inline constexpr int kConfigBytes = 5;

extern int16_t musiccard;  // 0 none, 1 FM chip, 2 Sound Canvas, 3 CM-32L
extern int16_t fxcard;     // 0 none, 1 Sound Blaster, 2 Sound Blaster Pro
extern int16_t irq;        // index into irqnum
extern int16_t base;       // index of 210h..260h
extern int16_t dma;

inline constexpr int16_t kMusicCards = 4, kFxCards = 3, kIrqs = 4, kBases = 6;

// Index to IRQ number, and IRQ number 0..10 to index.
extern const int16_t irqnum[kIrqs];
extern const int16_t irqindex[11];

// Reads the file's bytes over the defaults; a missing file, or bytes it lacks,
// keep them, and a byte no list holds opens as the list's default (the IRQ
// number above 10 as the last line).
void Open();
// Writes the five bytes to a new file that then replaces "vorlask.cfg"; false
// with errno set when that failed, the old file left whole.
bool Save();

}  // namespace setup
