// The tests that end a stage pass, and the special keys.
#include "engine/count.h"
#include "engine/frame_loop.h"
#include "engine/key_readers.h"
#include "engine/keys.h"
#include "engine/world.h"

// Only the test that ends the loop decides: a countdown word that happens to
// read 1 or 2 when Esc ends the loop is no result.
PassEnd EndOfFrames() {
  if (StageClear()) return PassEnd::kCleared;
  if (GameOver()) return PassEnd::kLost;
  if (Break()) return PassEnd::kQuit;
  return PassEnd::kNone;
}

int16_t StageClear() {
  const int16_t taken = CountDown(clear);
  if (taken != 1 || Player.state != 1) return 0;
  setOldKBDInt();
  clear = 1;
  return 1;
}

int16_t GameOver() {
  PlayerDefine& p = Player;
  if (p.state == 0) {
    clear = 2;
    return 1;
  }
  if (p.state == 1 && p.energy <= 0) {
    p.state = 4;
    p.explosion = 0;
  }
  if (p.state == 4) {
    if (GameOverCount < 25) p.Explose();
    if (GameOverCount++ > 40) p.state = 0;
  }
  return 0;
}

void SpecialKey() {
  if (GetKE(kF10)) staron = static_cast<int16_t>(staron == 1 ? 0 : 1);
  if (GetKE(kF9)) rbcount = static_cast<int16_t>(rbcount >= 0 ? -1 : 0);
  if (_KS[kQ] && _KS[kE] && SecondPlayer.state == 0 && Player.psychoenergy >= 40) {
    SecondPlayer.state = 3;
    SecondPlayer.x = -10;
    SecondPlayer.y = Player.y;
    SecondPlayer.energy = 20;
    SecondPlayer.shotlevel = 0;
    Player.psychoenergy = static_cast<int16_t>(Player.psychoenergy - 40);
  }
  ClearKE(kF10);
  ClearKE(kF9);
}
