// The engine's use of the sound library: songs by music kind, the effects and
// the CD track.
#include "engine/audio.h"

#include "engine/effects.h"
#include "engine/stage_files.h"
#include "engine/world.h"
#include "pc/farheap.h"
#include "sound/cddrive.h"
#include "sound/sound.h"

namespace {

// FM songs (kind 2) or MIDI songs (kind 4): the stage song, its follow-on, the boss song.
sound::RolSong* fm[3] = {};
sound::FileImage* midi[3] = {};
sound::FileImage* temp = nullptr;
// playershot, playerbeam, explose, explosebig, fball and the stage's own.
uint8_t* voices[8] = {};

}  // namespace

void InstallTimer() { sound::initint8(); }
void RemoveTimer() { sound::closeint8(); }
int32_t Clock() { return static_cast<int32_t>(sound::getclock()); }

bool StartCd() {
  if (!sound::install_cdrom()) return false;
  sound::_track = kStageFiles.cdtrack;
  sound::read_toc();
  sound::play_track(sound::_track);
  return true;
}

void KeepCdPlaying() {
  if (!sound::cd_busy()) sound::play_track(sound::_track);
}

void StopCd() { sound::play_track(0); }

void LoadSongs() {
  if (musicon == 2) {
    sound::initadlib();
    for (int i = 0; i < 3; ++i) sound::loadROL(kStageFiles.fmsongs[i], kStageFiles.fmbank, &fm[i]);
  } else if (musicon == 4 || musicon == 5) {
    sound::initmidi();
    const char* const* names = musicon == 4 ? kStageFiles.midisongs : kStageFiles.midi2songs;
    for (int i = 0; i < 3; ++i) sound::loadMID(names[i], &midi[i]);
    musicon = 4;
  }
}

void StartStageSongs(int16_t music) {
  if (music == 4) sound::startMID(midi[0], midi[1]);
  if (music == 2) sound::startROL(fm[0], fm[1]);
}

void StartBossMusic() {
  switch (musicon) {
    case 6:
      sound::_track = kStageFiles.cdbosstrack;
      sound::play_track(sound::_track);
      break;
    case 4: sound::startMID(midi[2], midi[2]); break;
    case 2: case 3: sound::startROL(fm[2], fm[2]); break;
    default: break;
  }
}

void StopFmSongs() {
  if (musicon != 2) return;
  sound::stopROL();
  for (sound::RolSong*& s : fm) {
    sound::freeROL(s);
    s = nullptr;
  }
}

void StopMidiSongs() {
  if (musicon != 4) return;
  sound::stopMID();
  for (sound::FileImage*& s : midi) {
    pc::farfree(s);
    s = nullptr;
  }
}

void OpenVoice() {
  int16_t irq = 0, port = 0;
  sound::GetFXSetting(&irq, &port);
  if (voiceon != 1) return;
  sound::initSB(irq, port);
  sound::StartControl();
  for (int i = 0; i < 8; ++i) {
    if (!kStageFiles.effects[i]) continue;  // a stage with fewer effects
    sound::loadVOC(kStageFiles.effects[i], &temp);
    sound::VOC2ZUB(temp, &voices[i]);
    pc::farfree(temp);
    temp = nullptr;
  }
}

void CloseVoice() {
  if (voiceon != 1) return;
  sound::stopvoice();
  sound::EndControl();
  sound::closeSB();
  for (uint8_t*& v : voices) {
    pc::farfree(v);
    v = nullptr;
  }
}

void CentreVoiceWhenIdle() {
  if (sound::ifvoc == 0) sound::SetVolume(7, 7);
}

void PlayEffect(Effect e, int16_t x) {
  PanEffects(x);
  PlayUnpanned(e);
}

void PanEffects(int16_t x) {
  if (voiceon == 1) sound::SetPanning(x);
}

void PlayUnpanned(Effect e) {
  if (voiceon == 1) sound::playZUB(voices[static_cast<int>(e)]);
}
