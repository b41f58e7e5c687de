// rosk.ovp: the intro. Nine delta animations "rosk0.qva".."rosk8.qva" played
// into one picture, with the two songs on the chosen music device and effects
// cued to single frames; any key ends it. Word 1 the music word ("CD",
// "ADLIB", "MIDI", "MIDI2"), word 2 "SOUNDBLASTER" for effects.
#pragma once
#include <cstdint>

namespace rosk {

inline constexpr int16_t kClips = 9;
inline constexpr int16_t kMusicFm = 1, kMusicMidi = 2, kMusicMt32 = 3, kMusicCd = 6;

extern uint8_t* buffer;  // the picture all nine clips draw on
extern int16_t voiceon;  // 1: effects on
extern int16_t musicon;  // 0 none, or one of kMusic*

// Loads and frees the clip's effects (when effects are on).
void OpenVoice(int16_t clip);
// The effect cued on frame index of the clip, if any.
void PlayVoice(int16_t clip, uint16_t index);
// Stops the card and frees every effect still loaded.
void CloseVoice();

// Music: the songs or the CD track of the music word; false when the CD word
// finds no drive.
bool OpenMusic(const char* word);
void StartOpening();   // rosk0's first frame: the opening, then the main song
void StartMainSong();  // rosk0's frame 50: the main song, repeating
void StopMusic();      // rosk8's frame 22: silence from then on
void KeepCdPlaying();  // between frames
void CloseMusic();

// Every DAC entry's distance from white kept, then the whole DAC white.
void SetWhite();
// 101 steps from white to the kept colours, 3 ticks each.
void FadeIn();
// Plays clip n; 1 when a key ended it.
int16_t Extract(int16_t clip);

}  // namespace rosk
