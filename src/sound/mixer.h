// The effect card's settings from the configuration file, and the Sound Blaster
// Pro mixer: volumes for the game (set at start, put back at the end) and the
// panning of each effect by the column of its source. With a card other than the
// Sound Blaster Pro every mixer call does nothing.
#pragma once
#include <cstdint>

namespace sound {

extern int16_t voicecard;   // NONE, SOUNDBLASTER or SOUNDBLASTERPRO
extern int16_t DMAChannel;  // written to the DMA mask register to unmask the channel
extern int16_t base[6];     // base ports by the configuration's index
extern uint8_t registernumber;  // the master-volume register
extern int16_t OldVolumeLeft, OldVolumeRight;
extern int16_t OldMasterVolume;

// Reads bytes 0..3 of "vorlask.cfg": the card, the IRQ, the base port's index
// and the DMA byte. A missing or short file means no effects card, IRQ 5, base
// 220h and DMA byte 1; an index outside the table means base 220h, and an IRQ
// of 0, 1 or above 15 (no line the card can have) IRQ 5.
void GetFXSetting(int16_t* irq, int16_t* port);
void StartControl();
void EndControl();
void SetVolume(int16_t left, int16_t right);
void GetVolume(int16_t* left, int16_t* right);
void SetMasterVolume(int16_t left, int16_t right);
void GetMasterVolume(int16_t* left, int16_t* right);

// The panning rule for an effect whose source is at play-area column x: louder
// on the left below 140, centred from 140 to 180, louder on the right above.
void SetPanning(int16_t x);

}  // namespace sound
