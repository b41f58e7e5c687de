// The intro's music: the opening and main songs on the FM chip or a MIDI
// device, or CD tracks 13 and 14.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "pc/dosfile.h"
#include "pc/farheap.h"
#include "qvaclass/fatal.h"
#include "screens/rosk.h"
#include "sound/cddrive.h"
#include "sound/sound.h"

namespace rosk {

namespace {

constexpr int16_t kOpeningTrack = 13, kMainTrack = 14;
constexpr const char* kBank = "stage5.bkz";

sound::RolSong* fmMain = nullptr;  // bgm on the FM chip
sound::RolSong* fmOpening = nullptr;  // bgm2
sound::FileImage* midiMain = nullptr;
sound::FileImage* midiOpening = nullptr;
bool stopped = false;  // silence for good

void load_rol(const char* name, sound::RolSong** song) {
  // Cleared so that an old error is not reported for this file. A loader that leaves the song null
  // without setting errno is reported as ENODATA.
  errno = 0;
  sound::loadROL(name, kBank, song);
  if (*song) return;
  if (errno == 0) errno = ENODATA;
  qva::fatal(name);
}

void load_mid(const char* name, sound::FileImage** song) {
  errno = 0;
  if (sound::loadMID(name, song) == 0) return;
  if (errno == 0) errno = ENODATA;
  qva::fatal(name);
}

// Takes the songs for both kinds of device and uses the pair that musicon selects; the other pair
// is null. The second song of a pair is the one to follow the first. For CD or no music it does
// nothing, so the callers handle the CD themselves.
void start(sound::RolSong* fm_first, sound::FileImage* midi_first, sound::RolSong* fm_next,
           sound::FileImage* midi_next) {
  if (musicon == kMusicFm) sound::startROL(fm_first, fm_next);
  if (musicon == kMusicMidi || musicon == kMusicMt32) sound::startMID(midi_first, midi_next);
}

}  // namespace

// A word that matches none of the names leaves musicon at 0 and still returns true, so the intro
// runs without music.
bool OpenMusic(const char* word) {
  if (std::strcmp(word, "CD") == 0) {
    if (!sound::install_cdrom()) return false;
    sound::read_toc();
    sound::_track = kOpeningTrack;
    sound::play_track(sound::_track);
    musicon = kMusicCd;
  } else if (std::strcmp(word, "ADLIB") == 0) {
    // The player leaves instruments a bank lacks silent: no bank, no songs.
    FILE* bank = pc::fopen(kBank, "rb");
    if (!bank) qva::fatal(kBank);
    std::fclose(bank);
    sound::initadlib();
    load_rol("rosk.rlz", &fmMain);
    load_rol("open.rlz", &fmOpening);
    musicon = kMusicFm;
  } else if (std::strcmp(word, "MIDI") == 0 || std::strcmp(word, "MIDI2") == 0) {
    // For plain "MIDI" index 4 is the terminating zero, so the read stays inside the word.
    const bool mt32 = word[4] == '2';
    sound::initmidi();
    load_mid(mt32 ? "rosk.cvz" : "rosk.mdz", &midiMain);
    load_mid(mt32 ? "open.cvz" : "open.mdz", &midiOpening);
    musicon = mt32 ? kMusicMt32 : kMusicMidi;
  }
  return true;
}

void StartOpening() {
  start(fmOpening, midiOpening, fmMain, midiMain);
  if (musicon == kMusicCd) sound::play_track(sound::_track);
}

void StartMainSong() {
  start(fmMain, midiMain, fmMain, midiMain);
  if (musicon == kMusicCd) {
    // Changed before playing, because KeepCdPlaying restarts whatever _track holds: from here on
    // that is 14, not 13.
    sound::_track = kMainTrack;
    sound::play_track(sound::_track);
  }
}

void StopMusic() {
  if (musicon == kMusicFm) sound::stopROL();
  if (musicon == kMusicMidi || musicon == kMusicMt32) sound::stopMID();
  if (musicon == kMusicCd) sound::play_track(0);
  stopped = true;
}

void KeepCdPlaying() {
  // Called between frames, this starts the current track again once the drive is no longer busy.
  // Without the stopped test it would bring the music back after StopMusic.
  if (musicon == kMusicCd && !stopped && !sound::cd_busy()) sound::play_track(sound::_track);
}

void CloseMusic() {
  if (musicon == kMusicFm) {
    // The player is stopped before its songs are freed, since it could still be reading them.
    sound::stopROL();
    sound::freeROL(fmMain);
    sound::freeROL(fmOpening);
    fmMain = fmOpening = nullptr;
  }
  if (musicon == kMusicMidi || musicon == kMusicMt32) {
    sound::stopMID();
    pc::farfree(midiMain);
    pc::farfree(midiOpening);
    midiMain = midiOpening = nullptr;
  }
  if (musicon == kMusicCd) sound::play_track(0);
}

}  // namespace rosk
