// The engine's side of the sound library: the game clock, the songs of the
// music kind, the effects and the CD track.
#pragma once
#include <cstdint>

// Timer interrupt and game clock.
void InstallTimer();
void RemoveTimer();
int32_t Clock();

// Music kind 6: starts the stage's track; false when no CD-ROM driver answers.
bool StartCd();
// Restarts the kept track whenever the drive is idle.
void KeepCdPlaying();
void StopCd();

// Loads the three songs of the music kind (kind 5 becomes 4).
void LoadSongs();
// The stage song followed by its follow-on song.
void StartStageSongs(int16_t music);
// The boss's song or CD track, by the music kind.
void StartBossMusic();
// Shutdown, before and after the timer is removed.
void StopFmSongs();
void StopMidiSongs();

// Starts the effect card and loads the effects when effects are on.
void OpenVoice();
void CloseVoice();
// Undoes the last effect's panning while the card is idle.
void CentreVoiceWhenIdle();
