// The FM song player: an FM song file (ROL layout) converted at load time into
// per-voice lists of note, instrument, volume and pitch events with absolute
// ticks, its instruments looked up in an instrument bank (BNK layout); played
// from the timer through the FM driver kit, as many song ticks per game-clock
// tick as the single-precision time accumulator allows. A song can name a
// follow-up song that starts when it ends, and then repeats itself.
#pragma once
#include <cstdint>

namespace sound {

inline constexpr int kRolVoices = 11;
inline constexpr int kTimbreParams = 28;
inline constexpr int kTimbreName = 9;

// The in-memory song. Event lists hold 16-bit pairs: notes (note, start tick),
// volumes (tick, 0..127), pitches (tick, 0..16384), tempos (tick, beats a minute).
struct RolSong {
  int16_t* notes[kRolVoices];
  int16_t* timbreIndex[kRolVoices];
  int16_t* volumes[kRolVoices];
  int16_t* pitches[kRolVoices];
  int16_t* tempos;
  uint16_t tempoCount;
  int16_t* timbreTick[kRolVoices];
  uint16_t noteCount[kRolVoices], timbreCount[kRolVoices], volumeCount[kRolVoices],
      pitchCount[kRolVoices];
  uint16_t noteCursor[kRolVoices], timbreCursor[kRolVoices], volumeCursor[kRolVoices],
      pitchCursor[kRolVoices];
  uint16_t tempoCursor;
  uint16_t voiceEnd[kRolVoices];
  uint16_t tick;
  uint16_t songEnd;
  int16_t ticksPerBeat;
  int16_t percussive;
  int16_t voiceCount;
  int16_t timbreTotal;
  int16_t baseTempo;
  int16_t* timbres;    // timbreTotal x 28 parameters
  char* timbreNames;   // timbreTotal x 9 bytes
  int16_t tempo;
};

extern RolSong pr;           // the working copy of the playing song
extern RolSong* pr2;         // the song pr was copied from
extern RolSong* rolnext;     // the follow-up song
extern float roldelaytime;   // the time accumulator, seconds
extern int16_t ifrol;        // 1 while a song plays

void initadlib();
// *song is nullptr unless the whole song could be read (a missing or short file
// is no song). Instruments the bank does not hold stay all zeros: silent.
int16_t loadROL(const char* song_file, const char* bank_file, RolSong** song);
int16_t loadBNK(const char* bank_file, RolSong* song);
// A null song plays nothing.
void startROL(RolSong* song, RolSong* next);
void stopROL();
void freeROL(RolSong* song);
int16_t ifROL();
void playROL();
void rol_tem_rt();
void rol_ins_rt(int16_t voice);
void rol_vol_rt(int16_t voice);
void rol_pit_rt(int16_t voice);
void rol_note_rt(int16_t voice);

}  // namespace sound
