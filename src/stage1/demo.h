// Demo recording and replay: the key readers of each mode, the demo file of
// 16-byte frames, the quit test of a demo stage and the replay banner. Linked by
// every stage program that records or replays its demo.
#pragma once
#include <cstdint>

// The stage's demo file, opened in the current folder.
extern const char* const kDemoFile;

extern uint8_t DEMOKS[128];
extern uint8_t DEMOKE[128];

int16_t GetKSRecord(int16_t key);
int16_t GetKERecord(int16_t key);
void ClearKERecord(int16_t key);
int16_t GetKSPlay(int16_t key);
int16_t GetKEPlay(int16_t key);
void ClearKEPlay(int16_t key);

// Binds the readers of the mode and opens the demo file (1 record, 2 replay).
void SetDemoMode(int16_t mode);
// Closes the demo file; a recording then takes the demo file's name.
void CloseDemo(int16_t mode);
// Appends the frame the game read and clears both capture tables.
void WriteDemo();
// Reads the next frame into the capture tables. At the end of the recording
// the steering keys read as up for this frame and Esc is held.
void ReadDemo();
// Appends the end marker.
void WriteDemoEnd();

// 1 while Esc is held, and in a replay while any key but the second ship's
// (2, Tab, Q, E, S) is held.
int16_t Break();

// The banner's sprites ("bgstr.qva", "dmlg.qva"), and the banner drawn into
// the play buffer.
void LoadDemoBanner();
void PutDemoBanner();
