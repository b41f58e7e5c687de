#include "briefing/player.h"

#include <algorithm>

#include "qvaclass/fatal.h"
#include "screens/delta_player.h"
#include "screens/keys.h"
#include "screens/pace.h"
#include "screens/palette.h"
#include "sound/timer.h"

namespace briefing {

namespace {

// What the playback loop's key test answers for the frame being held: a key
// seen once after showing, a hook's end, or the live key while held.
bool cut = false;
bool live = false;
int16_t key_state() { return static_cast<int16_t>(cut || (live && screens::HitAnyKey())); }

bool listed(const std::vector<uint16_t>& steps, uint16_t step) {
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

void fade_in(Fade kind) {
  if (kind == Fade::kSlow) return SlowFadeIn();
  screens::FadeFromBlack();
}

void fade_out(Fade kind) {
  if (kind == Fade::kSlow) return SlowFadeOut();
  screens::FadeToBlack();
}

}  // namespace

void SlowFadeIn() {
  for (int i = 0; i <= 100; ++i) {
    screens::WriteScaled(i);
    screens::WaitFrom(sound::getclock(), 10);
  }
}

void SlowFadeOut() {
  for (int n = 100; n >= 1; --n) {
    screens::WriteScaled(n);
    screens::WaitFrom(sound::getclock(), 5);
  }
}

int16_t PlayShow(const Show& show, uint8_t* picture) {
  uint32_t noted = 0;
  uint16_t last = 0;
  delta::Playback how;
  how.palette = delta::Palette::kWrite;
  how.steps = show.steps;
  how.key = key_state;
  how.before = [&](uint16_t k) {
    noted = sound::getclock();
    last = k;
    cut = live = false;
    if (k == 0) {
      screens::ReadPalette();
      screens::SetBlack();
    }
    if (k > 0 && listed(show.fade_out, static_cast<uint16_t>(k - 1))) screens::FadeToBlack();
    if (show.before) show.before(k);
  };
  if (show.decoded) how.decoded = [&](delta::Step& s) { show.decoded(s.index); };
  how.shown = [&](delta::Step& s) {
    const uint16_t k = s.index;
    if (k == 0) fade_in(show.opening);
    if (k > 0 && listed(show.fade_in, k)) screens::FadeFromBlack();
    s.start = k == 0 ? sound::getclock() : noted;
    s.pace = show.pace(k);
    if (show.shown && show.shown(k) == 1) cut = true;
    if (show.keys == KeyTest::kAfterShowing) cut = cut || (k > 0 && screens::HitAnyKey());
    live = show.keys == KeyTest::kWhileHeld && (k > 0 || s.pace > 0);
  };
  const delta::End end = delta::Play(show.animation, picture, how);
  cut = live = false;
  if (end == delta::End::kMissing || end == delta::End::kShort) qva::fatal(show.animation);
  if (end == delta::End::kKey && show.key_end == KeyEnd::kFadeOut) {
    screens::FadeToBlack();
    return 1;
  }
  if (end == delta::End::kPlayed && listed(show.fade_out, last)) screens::FadeToBlack();
  screens::WaitFrom(sound::getclock(), show.closing_hold);
  fade_out(show.closing);
  return end == delta::End::kKey ? 1 : 0;
}

}  // namespace briefing
