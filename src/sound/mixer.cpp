#include "sound/mixer.h"

#include <cstdio>

#include "pc/dosfile.h"
#include "pc/ports.h"
#include "sound/voice.h"

namespace sound {

int16_t voicecard = NONE;
int16_t DMAChannel = 1;
int16_t base[6] = {0x210, 0x220, 0x230, 0x240, 0x250, 0x260};
uint8_t registernumber = 0x22;
int16_t OldVolumeLeft = 0, OldVolumeRight = 0;
int16_t OldMasterVolume = 0;

namespace {

constexpr uint8_t kVoiceVolume = 0x04;
constexpr int16_t kDefaultIrq = 5;
constexpr int16_t kDefaultBaseIndex = 1;

bool mixer_present() { return voicecard >= SOUNDBLASTERPRO; }

uint8_t read_register(uint8_t reg) {
  pc::outportb(static_cast<uint16_t>(SBBASE + 4), reg);
  return pc::inportb(static_cast<uint16_t>(SBBASE + 5));
}

void write_register(uint8_t reg, uint8_t value) {
  pc::outportb(static_cast<uint16_t>(SBBASE + 4), reg);
  pc::outportb(static_cast<uint16_t>(SBBASE + 5), value);
}

uint8_t volumes(int16_t left, int16_t right) {
  return static_cast<uint8_t>((left & 7) * 32 + (right & 7) * 2);
}

void split(uint8_t v, int16_t* left, int16_t* right) {
  *left = (v >> 5) & 7;
  *right = (v >> 1) & 7;
}

}  // namespace

void GetFXSetting(int16_t* irq, int16_t* port) {
  uint8_t cfg[4];
  FILE* f = pc::fopen("vorlask.cfg", "rb");
  const bool read = f && fread(cfg, 1, sizeof cfg, f) == sizeof cfg;
  if (f) fclose(f);
  if (!read) {
    voicecard = NONE;
    *irq = kDefaultIrq;
    *port = base[kDefaultBaseIndex];
    DMAChannel = 1;
    return;
  }
  voicecard = cfg[0];
  // Lines 0 and 1 are the timer's and the keyboard's: the card cannot share them.
  *irq = cfg[1] < 2 || cfg[1] > 15 ? kDefaultIrq : cfg[1];
  *port = base[cfg[2] < 6 ? cfg[2] : kDefaultBaseIndex];
  DMAChannel = cfg[3];
}

void StartControl() {
  if (!mixer_present()) return;
  GetVolume(&OldVolumeLeft, &OldVolumeRight);
  OldMasterVolume = read_register(registernumber);
  SetVolume(7, 7);
  SetMasterVolume(6, 6);
}

void EndControl() {
  if (!mixer_present()) return;
  SetVolume(OldVolumeLeft, OldVolumeRight);
  write_register(registernumber, static_cast<uint8_t>(OldMasterVolume));
}

void SetVolume(int16_t left, int16_t right) {
  if (mixer_present()) write_register(kVoiceVolume, volumes(left, right));
}

void GetVolume(int16_t* left, int16_t* right) {
  if (mixer_present()) split(read_register(kVoiceVolume), left, right);
}

void SetMasterVolume(int16_t left, int16_t right) {
  if (mixer_present()) write_register(registernumber, volumes(left, right));
}

void GetMasterVolume(int16_t* left, int16_t* right) {
  if (mixer_present()) split(read_register(registernumber), left, right);
}

void SetPanning(int16_t x) {
  if (x < 140) {
    SetVolume(7, 3);
  } else if (x <= 180) {
    SetVolume(7, 7);
  } else {
    SetVolume(3, 7);
  }
}

}  // namespace sound
