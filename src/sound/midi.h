// The MIDI song player: a Standard MIDI File loaded whole, played on the
// MPU-401 in UART mode one step per game-clock tick, every due event of every
// track sent as it comes (a running status is expanded: the status byte goes out
// with every message). A song can name a follow-up song that starts when all of
// its tracks have ended, and then repeats itself.
#pragma once
#include <cstdint>

#include "sound/file_image.h"

namespace sound {

inline constexpr int16_t kMaxTracks = 20;

extern int16_t ifmidi;     // 1 while a song plays
extern int16_t Numtrack;   // tracks of the current song
extern int16_t Division;   // ticks per quarter note
extern int32_t tempo;      // microseconds per quarter note
extern int32_t ctick;      // song position in 1/256 MIDI ticks; -1 right after startMID
extern const uint8_t* trackp[kMaxTracks];  // read position of each track; null once ended
extern int32_t t_tick[kMaxTracks];         // absolute tick of each track's next event
extern uint8_t t_prev[kMaxTracks];         // running status of each track
extern FileImage* midinext;                // the follow-up song

// Sets *song to nullptr first. 0 ok, 1 failure.
int16_t loadMID(const char* name, FileImage** song);
void initmidi();
// 0 started; 1 when the song has more than 20 tracks or is no song at all.
int16_t startMID(FileImage* song, FileImage* next);
int16_t stopMID();
int16_t ifMID();
void playMID();
void do_event(int16_t track);
// Reads a variable-length quantity of the track and moves on; at the track's end
// the track ends and 0 is read.
int32_t readvarlen(int16_t track);
void writemidi(uint8_t byte);
uint8_t cmdmidi(uint8_t byte);

}  // namespace sound
