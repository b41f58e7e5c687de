// Digitised effects on the Sound Blaster: voices made from Creative Voice data,
// played by DMA through two 4096-byte mixing buffers in turn, two voices mixed at
// once (a third takes over from the older of the two).
//
// A voice (in-memory, packed): sample count N (16 bits, low byte first), the
// time-constant byte (256 - 1000000 / rate), then N unsigned 8-bit samples.
#pragma once
#include <cstdint>

#include "pc/cpu.h"
#include "sound/file_image.h"

namespace sound {

inline constexpr int16_t NONE = 0;
inline constexpr int16_t SOUNDBLASTER = 1;
inline constexpr int16_t SOUNDBLASTERPRO = 2;

inline constexpr int16_t kMixLength = 4096;

extern int16_t IRQNO;   // 5 until initSB
extern int16_t SBBASE;  // 220h until initSB

// A voice being mixed; voice is null when the slot is free. position counts the
// samples of this voice that lie before the start of the mixing buffer now playing.
struct VoiceSlot {
  uint16_t samples;
  uint8_t* voice;
  uint32_t position;
};

extern int16_t ifvoc;     // 1 while a DMA block is in flight
extern int16_t ifmulti;   // 1 while the buffer chain runs
extern VoiceSlot vdata[2];
extern uint8_t* vbuf[2];
extern int16_t vbuflen[2];
extern int16_t cbuf;
extern int16_t restpage, restcount;
extern int16_t vocmode;
extern int16_t test;   // non-zero while playZUB rearranges the slots (stages 1, 2, 3)
extern int16_t debug;  // sum of the markers interrupts found set
extern pc::far_isr oldirq;

int16_t initSB(int16_t irq, int16_t base);
int16_t closeSB();
// Sets *data to nullptr first, so that a failed load leaves nothing to convert or free.
int16_t loadVOC(const char* name, FileImage** data);
// Sets *voice to nullptr first; refuses a first block that is not 8-bit sound data
// or whose length is below 2 or runs past the file's end.
int16_t VOC2ZUB(const FileImage* voc, uint8_t** voice);
// A null voice (one that failed to load) plays nothing, nor does any voice when
// the card was not started.
int16_t playZUB(uint8_t* voice);
int16_t stopvoice();
int16_t haltvoice();
int16_t ifvoice();
int16_t startvoice(uint8_t* data, uint16_t length, int16_t command, int16_t tc);
int16_t setvoicerate(int16_t tc);
int16_t writeSB(int16_t byte);
int16_t readSB();
int16_t initIRQ();
int16_t closeIRQ();
int16_t makeZUBbuf(int16_t k, int16_t offset);
void IRQ_SB();

}  // namespace sound
