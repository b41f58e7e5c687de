// The intro's clips: one picture for all nine, rosk0's palette for all of
// them, 15 ticks a frame with a few long holds, and a white flash fading into
// the last picture.
#include "screens/rosk.h"

#include "pc/farheap.h"
#include "pc/ports.h"
#include "qvaclass/fatal.h"
#include "screens/delta.h"
#include "screens/delta_player.h"
#include "screens/keys.h"
#include "screens/pace.h"
#include "sound/timer.h"

namespace rosk {

uint8_t* buffer = static_cast<uint8_t*>(pc::farmalloc(delta::kPictureBytes));
int16_t voiceon = 0;
int16_t musicon = 0;

namespace {

constexpr uint32_t kPace = 15, kLongPace = 715, kFirstHold = 300, kFadeStepTicks = 3;
constexpr uint16_t kMainSongFrame = 50, kSilenceFrame = 22;
constexpr int kFadeSteps = 100;
constexpr uint8_t kWhite = 63;
constexpr uint16_t kReadIndex = 0x3C7, kWriteIndex = 0x3C8, kData = 0x3C9;

// The DAC's distance from white, kept by SetWhite.
uint8_t red[256], green[256], blue[256];

// rosk0's frames 6, 14, ..., 46.
bool long_frame(int16_t clip, uint16_t k) { return clip == 0 && k % 8 == 6 && k <= 46; }

}  // namespace

void SetWhite() {
  pc::outportb(kReadIndex, 0);
  for (int c = 0; c < 256; ++c) {
    red[c] = static_cast<uint8_t>(kWhite - pc::inportb(kData));
    green[c] = static_cast<uint8_t>(kWhite - pc::inportb(kData));
    blue[c] = static_cast<uint8_t>(kWhite - pc::inportb(kData));
  }
  pc::outportb(kWriteIndex, 0);
  for (int i = 0; i < 768; ++i) pc::outportb(kData, kWhite);
}

void FadeIn() {
  for (int i = 0; i <= kFadeSteps; ++i) {
    const uint32_t start = sound::getclock();
    pc::outportb(kWriteIndex, 0);
    for (int c = 0; c < 256; ++c) {
      pc::outportb(kData, static_cast<uint8_t>(kWhite - i * red[c] / kFadeSteps));
      pc::outportb(kData, static_cast<uint8_t>(kWhite - i * green[c] / kFadeSteps));
      pc::outportb(kData, static_cast<uint8_t>(kWhite - i * blue[c] / kFadeSteps));
    }
    screens::WaitFrom(start, kFadeStepTicks);
  }
}

int16_t Extract(int16_t clip) {
  OpenVoice(clip);
  char name[] = "rosk0.qva";
  name[4] = static_cast<char>('0' + clip);
  const bool last_clip = clip == kClips - 1;
  uint16_t frames = 0;
  // The last clip's last frame comes in white and fades to its colours.
  const auto flash = [&](uint16_t k) { return last_clip && k + 1 == frames; };

  delta::Playback how;
  how.pace = kPace;
  how.palette = clip == 0 ? delta::Palette::kWrite : delta::Palette::kSkip;
  how.key = screens::HitAnyKey;
  how.opened = [&](uint16_t n) { frames = n; };
  how.before = [&](uint16_t k) {
    if (flash(k)) {
      SetWhite();
      return;
    }
    if (clip == 0 && k == kMainSongFrame) StartMainSong();
    if (last_clip && k == kSilenceFrame) StopMusic();
    KeepCdPlaying();
  };
  how.shown = [&](delta::Step& s) {
    if (flash(s.index)) {
      FadeIn();
      s.pace = 0;
      return;
    }
    PlayVoice(clip, s.index);
    if (clip == 0 && s.index == 0) {
      StartOpening();
      s.start = sound::getclock();  // the pace counts from the hold's start
      screens::WaitFrom(s.start, kFirstHold);
    }
    if (long_frame(clip, s.index)) s.pace = kLongPace;
  };
  switch (delta::Play(name, buffer, how)) {
    case delta::End::kKey: return 1;
    case delta::End::kMissing:
    case delta::End::kShort: qva::fatal(name);
    case delta::End::kPlayed: break;
  }
  return 0;
}

}  // namespace rosk
