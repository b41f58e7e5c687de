#include "sound/voice.h"

#include <algorithm>
#include <cstring>

#include "pc/farheap.h"
#include "pc/memory.h"
#include "pc/ports.h"
#include "qvaclass/fatal.h"
#include "sound/mixer.h"

namespace sound {

int16_t IRQNO = 5;
int16_t SBBASE = 0x220;

int16_t ifvoc = 0;
int16_t ifmulti = 0;
VoiceSlot vdata[2] = {};
uint8_t* vbuf[2] = {};
int16_t vbuflen[2] = {};
int16_t cbuf = 0;
int16_t restpage = 0, restcount = 0;
int16_t vocmode = 0;
int16_t test = 0;
int16_t debug = 0;
pc::far_isr oldirq;

namespace {

constexpr uint8_t kOutput8 = 0x14;  // 8-bit single-cycle DMA output
constexpr uint16_t kVocHeader = 26;
constexpr uint16_t kVocFirstSample = 32;
constexpr uint16_t kVoiceHeader = 3;

uint16_t port(int offset) { return static_cast<uint16_t>(SBBASE + offset); }

int irq_vector() { return IRQNO < 8 ? IRQNO + 8 : IRQNO + 0x68; }
uint16_t mask_port() { return IRQNO < 8 ? 0x21 : 0xA1; }
uint8_t mask_bit() { return static_cast<uint8_t>(1u << (IRQNO & 7)); }

uint16_t voice_samples(const uint8_t* v) { return static_cast<uint16_t>(v[0] | (v[1] << 8)); }

// Channel 1 for count bytes from address in page, unmasked with the given byte.
void program_dma(uint16_t address, uint8_t page, uint16_t count, uint8_t unmask) {
  const uint16_t last = static_cast<uint16_t>(count - 1);
  pc::outportb(0x0A, 0x05);
  pc::outportb(0x0C, 0x00);
  pc::outportb(0x0B, 0x49);  // single, increment, no auto-initialise, read, channel 1
  pc::outportb(0x02, static_cast<uint8_t>(address));
  pc::outportb(0x02, static_cast<uint8_t>(address >> 8));
  pc::outportb(0x83, page);
  pc::outportb(0x03, static_cast<uint8_t>(last));
  pc::outportb(0x03, static_cast<uint8_t>(last >> 8));
  pc::outportb(0x0A, unmask);
}

// The DSP command and the block's count - 1; 1 when a write timed out.
int16_t dsp_block(int16_t command, uint16_t count) {
  const uint16_t last = static_cast<uint16_t>(count - 1);
  if (writeSB(command) || writeSB(last & 0xFF) || writeSB(last >> 8)) return 1;
  return 0;
}

void free_slot(VoiceSlot& s) { s = VoiceSlot{}; }

void take(VoiceSlot& s, uint8_t* voice) { s = VoiceSlot{voice_samples(voice), voice, 0}; }

bool used_up(const VoiceSlot& s) { return s.position >= s.samples; }

int32_t remaining(const VoiceSlot& s, int16_t offset) {
  if (!s.voice) return 0;
  return std::max<int32_t>(0, static_cast<int32_t>(s.samples) - static_cast<int32_t>(s.position) - offset);
}

const uint8_t* sample(const VoiceSlot& s, int16_t offset) {
  return s.voice + kVoiceHeader + s.position + offset;
}

// Mixes both buffers from the slots' positions and starts the first one.
void restart_buffers(uint8_t* voice) {
  makeZUBbuf(0, 0);
  makeZUBbuf(1, kMixLength);
  cbuf = 0;
  startvoice(vbuf[0], static_cast<uint16_t>(vbuflen[0]), kOutput8, voice[2]);
}

void unhook_irq() { closeIRQ(); }

}  // namespace

int16_t writeSB(int16_t byte) {
  for (int i = 0; i < 10000; ++i) {
    if (!(pc::inportb(port(0x0C)) & 0x80)) {
      pc::outportb(port(0x0C), static_cast<uint8_t>(byte));
      return 0;
    }
  }
  return 1;
}

int16_t readSB() {
  for (int i = 0; i < 100; ++i)
    if (pc::inportb(port(0x0E)) & 0x80) return pc::inportb(port(0x0A));
  return static_cast<int16_t>(0xFFFF);
}

int16_t setvoicerate(int16_t tc) {
  if (writeSB(0x40)) return 1;
  return writeSB(tc);
}

int16_t initSB(int16_t irq, int16_t base) {
  IRQNO = irq;
  SBBASE = base;
  pc::outportb(port(6), 1);
  pc::outportb(port(6), 0);
  bool answered = false;
  for (int i = 0; i < 100 && !answered; ++i) answered = pc::inportb(port(0x0E)) & 0x80;
  if (!answered || pc::inportb(port(0x0A)) != 0xAA) return 1;
  ifvoc = 0;
  ifmulti = 0;
  free_slot(vdata[0]);
  free_slot(vdata[1]);
  vbuf[0] = static_cast<uint8_t*>(pc::farmalloc(kMixLength));
  vbuf[1] = static_cast<uint8_t*>(pc::farmalloc(kMixLength));
  if (!vbuf[0] || !vbuf[1]) {
    pc::farfree(vbuf[0]);
    pc::farfree(vbuf[1]);
    vbuf[0] = vbuf[1] = nullptr;
    return 1;
  }
  initIRQ();
  return 0;
}

int16_t closeSB() {
  stopvoice();
  pc::farfree(vbuf[0]);
  pc::farfree(vbuf[1]);
  vbuf[0] = vbuf[1] = nullptr;
  closeIRQ();
  return 0;
}

int16_t initIRQ() {
  oldirq = pc::getvect(irq_vector());
  pc::setvect(irq_vector(), IRQ_SB);
  qva::hold(unhook_irq);  // a fatal end puts the vector back too
  pc::outportb(mask_port(), pc::inportb(mask_port()) & static_cast<uint8_t>(~mask_bit()));
  return 0;
}

int16_t closeIRQ() {
  pc::outportb(mask_port(), pc::inportb(mask_port()) | mask_bit());
  pc::setvect(irq_vector(), oldirq);
  qva::release(unhook_irq);
  return 0;
}

int16_t haltvoice() {
  pc::disable();
  const bool was_playing = ifvoc != 0;
  ifvoc = 0;
  writeSB(0xD0);
  pc::outportb(0x0A, 0x05);
  pc::enable();
  return was_playing ? 0 : 1;
}

int16_t stopvoice() {
  haltvoice();
  ifmulti = 0;
  free_slot(vdata[0]);
  free_slot(vdata[1]);
  return 0;
}

int16_t ifvoice() { return ifvoc; }

int16_t startvoice(uint8_t* data, uint16_t length, int16_t command, int16_t tc) {
  if (ifvoc) haltvoice();
  if (length == 0) return 1;
  const uint32_t a = pc::linear(data);
  uint16_t count = length;
  restcount = 0;
  if (((a + length - 1) >> 16) > (a >> 16)) {  // the block crosses a 64 KB page
    count = static_cast<uint16_t>(0x10000 - (a & 0xFFFF));
    restpage = static_cast<int16_t>((a >> 16) + 1);
    restcount = static_cast<int16_t>(length - count);
  }
  if (writeSB(0xD1)) return 1;
  if (tc != -1 && setvoicerate(tc)) return 1;
  program_dma(static_cast<uint16_t>(a), static_cast<uint8_t>(a >> 16), count,
              static_cast<uint8_t>(DMAChannel));
  vocmode = command;
  if (dsp_block(command, count)) return 1;
  ifvoc = 1;
  return 0;
}

int16_t makeZUBbuf(int16_t k, int16_t offset) {
  const VoiceSlot& a = vdata[0];
  const VoiceSlot& b = vdata[1];
  const int32_t ra = remaining(a, offset), rb = remaining(b, offset);
  const int32_t n = std::min<int32_t>(std::max(ra, rb), kMixLength);
  const int32_t m = std::min(std::min(ra, rb), n);
  vbuflen[k] = static_cast<int16_t>(n);
  uint8_t* out = vbuf[k];
  for (int32_t i = 0; i < m; ++i)
    out[i] = static_cast<uint8_t>((sample(a, offset)[i] + sample(b, offset)[i]) / 2);
  if (m < n) {
    const uint8_t* longer = rb >= ra ? sample(b, offset) : sample(a, offset);
    std::memcpy(out + m, longer + m, static_cast<size_t>(n - m));
  }
  return static_cast<int16_t>(n);
}

int16_t playZUB(uint8_t* voice) {
  if (!voice || !vbuf[0]) return 0;  // no voice, or no card started: silence
  ifmulti = 1;
  VoiceSlot& a = vdata[0];
  VoiceSlot& b = vdata[1];
  if (!a.voice) {
    take(a, voice);
    restart_buffers(voice);
    return 0;
  }
  test = 1;
  pc::disable();
  writeSB(0xD0);
  pc::outportb(0x0C, 0x00);
  const uint8_t lo = pc::inportb(0x03);
  const uint8_t hi = pc::inportb(0x03);
  const uint16_t unplayed = static_cast<uint16_t>((lo | (hi << 8)) + 1);
  pc::outportb(0x0A, 0x05);
  pc::enable();
  // What the card played of the buffer, never below none: after an empty voice no
  // block ran, and the count register tells nothing of this buffer.
  const int32_t played = std::clamp<int32_t>(vbuflen[cbuf] - unplayed, 0, vbuflen[cbuf]);
  test = 2;
  // The newer voice goes on if it has samples left; the older one is dropped.
  if (b.voice && static_cast<int32_t>(b.position) + played < b.samples) a = b;
  take(b, voice);
  test = 3;
  a.position = static_cast<uint32_t>(static_cast<int32_t>(a.position) + played);
  restart_buffers(voice);
  test = 0;
  return 0;
}

void IRQ_SB() {
  pc::inportb(port(0x0E));  // acknowledges the DSP
  if (ifvoc == 0 || test != 0) {
    debug = static_cast<int16_t>(debug + test);
  } else if (restcount != 0) {
    const uint16_t count = static_cast<uint16_t>(restcount);
    program_dma(0x0000, static_cast<uint8_t>(restpage), count, 0x01);
    restcount = 0;
    if (vocmode == 0x17) vocmode = 0x16;
    if (vocmode == 0x75) vocmode = 0x74;
    if (vocmode == 0x77) vocmode = 0x76;
    dsp_block(vocmode, count);
  } else if (ifmulti == 0) {
    ifvoc = 0;
  } else {
    cbuf = static_cast<int16_t>(1 - cbuf);
    ifvoc = 0;
    if (vbuflen[cbuf] != 0) {
      startvoice(vbuf[cbuf], static_cast<uint16_t>(vbuflen[cbuf]), kOutput8, -1);
    } else {
      ifmulti = 0;
    }
    VoiceSlot& a = vdata[0];
    VoiceSlot& b = vdata[1];
    if (a.voice) a.position += kMixLength;
    if (b.voice) b.position += kMixLength;
    if (b.voice && used_up(b)) free_slot(b);
    if (a.voice && used_up(a)) {
      a = b;
      free_slot(b);
    }
    makeZUBbuf(static_cast<int16_t>(1 - cbuf), kMixLength);
  }
  if (IRQNO >= 8) pc::outportb(0xA0, 0x20);
  pc::outportb(0x20, 0x20);
}

int16_t loadVOC(const char* name, FileImage** data) { return load_image(name, data); }

int16_t VOC2ZUB(const FileImage* voc, uint8_t** voice) {
  *voice = nullptr;
  if (!voc || voc->size < kVocFirstSample) return 1;
  const uint8_t* b = voc->bytes();
  if (b[kVocHeader] != 1 || b[kVocHeader + 5] != 0) return 1;  // 8-bit sound data only
  const uint16_t length = static_cast<uint16_t>(b[kVocHeader + 1] | (b[kVocHeader + 2] << 8));
  if (length < 2 || kVocFirstSample - 2u + length > voc->size) return 1;
  uint8_t* v = static_cast<uint8_t*>(pc::farmalloc(length + 1u));
  if (!v) return 1;
  const uint16_t n = static_cast<uint16_t>(length - 2);
  v[0] = static_cast<uint8_t>(n);
  v[1] = static_cast<uint8_t>(n >> 8);
  v[2] = b[kVocHeader + 4];
  std::memcpy(v + kVoiceHeader, b + kVocFirstSample, n);
  *voice = v;
  return 0;
}

}  // namespace sound
