#include "sound/rol.h"

#include "pc/farheap.h"
#include "pc/fmdriver.h"
#include "sound/convert.h"

namespace sound {

RolSong pr = {};
RolSong* pr2 = nullptr;
RolSong* rolnext = nullptr;
float roldelaytime = 0;
int16_t ifrol = 0;

namespace {

constexpr uint16_t kFmPort = 0x388;

// The next event of a list of pairs is due when its tick is the song's.
bool due(const int16_t* pairs, uint16_t cursor, uint16_t count) {
  return cursor < count && static_cast<uint16_t>(pairs[2 * cursor]) == pr.tick;
}

}  // namespace

void initadlib() {
  pc::SoundColdInit(kFmPort);
  pr2 = nullptr;
}

void startROL(RolSong* song, RolSong* next) {
  ifrol = 0;
  if (!song) return;
  if (song != pr2) {
    pr = *song;
    pr2 = song;
    pc::SetMode(pr.percussive);
  }
  rolnext = next;
  for (int v = 0; v < kRolVoices; ++v)
    pr.noteCursor[v] = pr.timbreCursor[v] = pr.volumeCursor[v] = pr.pitchCursor[v] = 0;
  pr.tempoCursor = 0;
  pr.tick = 0;
  roldelaytime = 0;
  ifrol = 1;
}

void stopROL() {
  ifrol = 0;
  for (int16_t v = 0; v < pr.voiceCount; ++v) {
    pc::NoteOff(v);
    pc::SetVoiceVolume(v, 0);
  }
}

void freeROL(RolSong* song) {
  if (!song) return;
  if (song == pr2 || song == rolnext) {  // the timer must never reach a freed song
    ifrol = 0;
    if (song == pr2) pr2 = nullptr;
    if (song == rolnext) rolnext = nullptr;
  }
  for (int v = 0; v < kRolVoices; ++v) {
    pc::farfree(song->notes[v]);
    pc::farfree(song->timbreIndex[v]);
    pc::farfree(song->volumes[v]);
    pc::farfree(song->pitches[v]);
    pc::farfree(song->timbreTick[v]);
  }
  pc::farfree(song->tempos);
  pc::farfree(song->timbres);
  pc::farfree(song->timbreNames);
  pc::farfree(song);
}

int16_t ifROL() { return ifrol; }

void rol_tem_rt() {
  if (!due(pr.tempos, pr.tempoCursor, pr.tempoCount)) return;
  pr.tempo = pr.tempos[2 * pr.tempoCursor + 1];
  ++pr.tempoCursor;
}

void rol_ins_rt(int16_t v) {
  uint16_t& c = pr.timbreCursor[v];
  if (c >= pr.timbreCount[v] || static_cast<uint16_t>(pr.timbreTick[v][c]) != pr.tick) return;
  pc::SetVoiceTimbre(v, pr.timbres + pr.timbreIndex[v][c] * kTimbreParams);
  ++c;
}

void rol_pit_rt(int16_t v) {
  uint16_t& c = pr.pitchCursor[v];
  if (!due(pr.pitches[v], c, pr.pitchCount[v])) return;
  pc::SetVoicePitch(v, pr.pitches[v][2 * c + 1]);
  ++c;
}

void rol_vol_rt(int16_t v) {
  uint16_t& c = pr.volumeCursor[v];
  if (!due(pr.volumes[v], c, pr.volumeCount[v])) return;
  pc::SetVoiceVolume(v, pr.volumes[v][2 * c + 1]);
  ++c;
}

void rol_note_rt(int16_t v) {
  if (pr.voiceEnd[v] <= pr.tick) {
    pc::NoteOff(v);  // every tick after the voice's end
    return;
  }
  uint16_t& c = pr.noteCursor[v];
  if (c >= pr.noteCount[v] || static_cast<uint16_t>(pr.notes[v][2 * c + 1]) != pr.tick) return;
  pc::NoteOff(v);
  const int16_t note = pr.notes[v][2 * c];
  if (note != 0) pc::NoteOn(v, note);
  ++c;
}

void playROL() {
  if (!ifrol) return;
  roldelaytime = static_cast<float>(roldelaytime + kTickSeconds);
  while (roldelaytime > 0) {
    rol_tem_rt();
    for (int16_t v = 0; v < pr.voiceCount; ++v) {
      rol_ins_rt(v);
      rol_pit_rt(v);
      rol_vol_rt(v);
      rol_note_rt(v);
    }
    ++pr.tick;
    if (pr.tick > pr.songEnd) {
      ifrol = 0;
      if (rolnext) startROL(rolnext, rolnext);
    }
    // A tempo or tick rate of 0 (or below, from a damaged file) ends the step
    // rather than never ending it.
    if (static_cast<int32_t>(pr.tempo) * pr.ticksPerBeat <= 0) break;
    roldelaytime = static_cast<float>(roldelaytime - 60.0 / pr.tempo / pr.ticksPerBeat);
  }
}

}  // namespace sound
