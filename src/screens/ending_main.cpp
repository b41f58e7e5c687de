// ending.ovp: word 1 the music word ("ADLIB", "MIDI", "MIDI2" or "CD"; any
// other plays nothing). It takes no keys and answers 0.
#include <cstring>

#include "pc/farheap.h"
#include "qvaclass/fatal.h"
#include "screens/ending_staff.h"
#include "screens/palette.h"
#include "sound/cddrive.h"
#include "sound/sound.h"

namespace {

constexpr int16_t kLastCard = 14;
constexpr int16_t kEndingTrack = 15;

enum Music : int16_t { kNone = 0, kFm = 1, kGeneralMidi = 2, kMt32 = 3, kCd = 4 };

Music music = kNone;
sound::RolSong* fmSong = nullptr;
sound::FileImage* midiSong = nullptr;

// The match is exact and case-sensitive: "adlib" gives kNone.
Music music_of(const char* word) {
  if (std::strcmp(word, "ADLIB") == 0) return kFm;
  if (std::strcmp(word, "MIDI") == 0) return kGeneralMidi;
  if (std::strcmp(word, "MIDI2") == 0) return kMt32;
  if (std::strcmp(word, "CD") == 0) return kCd;
  return kNone;
}

// The song repeats (it is its own follow-up); the CD track plays once.
void start_music() {
  switch (music) {
    case kFm:
      sound::initadlib();
      sound::loadROL("ending.rlz", "ending.bkz", &fmSong);
      sound::startROL(fmSong, fmSong);
      break;
    case kGeneralMidi:
    case kMt32:
      sound::initmidi();
      // The two MIDI kinds differ only in the file they load; starting and stopping are shared.
      sound::loadMID(music == kGeneralMidi ? "ending.mdz" : "ending.cvz", &midiSong);
      sound::startMID(midiSong, midiSong);
      break;
    case kCd:
      sound::read_toc();
      sound::play_track(kEndingTrack);
      break;
    case kNone: break;
  }
}

void stop_music() {
  switch (music) {
    case kFm:
      sound::stopROL();
      sound::freeROL(fmSong);
      // The pointer is cleared with the song it named, so no stale address is left behind.
      fmSong = nullptr;
      break;
    case kGeneralMidi:
    case kMt32:
      sound::stopMID();
      pc::farfree(midiSong);
      midiSong = nullptr;
      break;
    case kCd: sound::play_track(0); break;
    case kNone: break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  music = music_of(argc > 1 ? argv[1] : "");
  sound::initint8();
  // Only the CD choice can fail here. The program then ends before the graphics mode is set or any
  // music has started, so the timer is all there is to undo.
  if (music == kCd && !sound::install_cdrom()) {
    sound::closeint8();
    return 0;
  }
  start_music();
  qva::hold(stop_music);  // a missing picture stops the music too
  GR.InitGraphic();
  OpenStaff();
  GR.LoadPalette("ending.cpt");
  std::memset(Background, 0, screens::kPictureBytes);
  std::memset(Work, 0, screens::kPictureBytes);
  // The palette just loaded is read back before the screen goes black. In the other order the
  // saved palette would be black, and card 0 would have nothing to fade up to.
  screens::ReadPalette();
  screens::SetBlack();
  // Cards 12 and 13 are the emblem's two frames, drawn in each step, so the names run from 0 to 11
  // and end with 14.
  for (int16_t card = 0; card <= 11; ++card) ShowName(card);
  ShowLastName(kLastCard);
  // Withdrawn before the normal stop below, which does the same work.
  qva::release(stop_music);
  sound::closeint8();
  stop_music();
  return 0;
}
