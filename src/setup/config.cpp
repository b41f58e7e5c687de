/*
 * Holds the sound settings as list indexes and moves them to and from the five-byte file. Open
 * checks the card, IRQ and port bytes against their lists, so that the menus can start their
 * cursors on them.
 */
#include "setup/config.h"

#include <cstdio>

#include "pc/dosfile.h"

namespace setup {

namespace {
constexpr int16_t kDefaultIrq = 1, kDefaultBase = 1;
}  // namespace

int16_t musiccard = 0;
int16_t fxcard = 0;
int16_t irq = kDefaultIrq;  // IRQ 5
int16_t base = kDefaultBase;  // 220h
int16_t dma = 1;

const int16_t irqnum[kIrqs] = {2, 5, 7, 10};
// A number between two listed IRQs takes the next higher one: 3 gives index 1, which Save writes
// back as 5.
const int16_t irqindex[11] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 3};

void Open() {
  uint8_t bytes[kConfigBytes];
  FILE* f = pc::fopen(kConfigFile, "rb");
  if (!f) return;
  const size_t n = fread(bytes, 1, sizeof bytes, f);
  fclose(f);
  if (n > 0) fxcard = bytes[0] < kFxCards ? bytes[0] : 0;
  if (n > 1) irq = bytes[1] < 11 ? irqindex[bytes[1]] : kIrqs - 1;
  if (n > 2) base = bytes[2] < kBases ? bytes[2] : kDefaultBase;
  if (n > 3) dma = bytes[3];
  if (n > 4) musiccard = bytes[4] < kMusicCards ? bytes[4] : 0;
}

bool Save() {
  const uint8_t bytes[kConfigBytes] = {static_cast<uint8_t>(fxcard), static_cast<uint8_t>(irqnum[irq]),
                                       static_cast<uint8_t>(base), static_cast<uint8_t>(dma),
                                       static_cast<uint8_t>(musiccard)};
  return pc::write_whole(kConfigFile, bytes, sizeof bytes);
}

}  // namespace setup
