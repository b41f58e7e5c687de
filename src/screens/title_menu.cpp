// The title's menu loop, and the copy of the chosen enemy maps on start.
#include <cstdio>
#include <cstring>

#include "pc/exec.h"
#include "qvaclass/keyboard.h"
#include "screens/pace.h"
#include "screens/palette.h"
#include "screens/title.h"
#include "sound/timer.h"

namespace title {

namespace {

constexpr uint8_t kUp = 0x48, kDown = 0x50, kAlt = 0x38, kCtrl = 0x1D, kSpace = 0x39, kEnter = 0x1C;
constexpr uint8_t kChoose[] = {kAlt, kCtrl, kSpace, kEnter};
// Input indexes this table with pass / 5, so passes 0 to 19 show sprites 0, 1, 2, 1 in turn. A
// kPasses above 20 would let the index run past the four entries.
constexpr int16_t kCursorFrames[4] = {0, 1, 2, 1};
constexpr int16_t kPasses = 20;  // a cursor frame lasts 5 passes
constexpr uint32_t kIdleTicks = 1000;
constexpr int16_t kOptionDefault = 1;

// Clears the flag it finds set, so a key press moves the cursor once and not again on the next
// pass.
bool take(uint8_t key) {
  if (!_KE[key]) return false;
  _KE[key] = 0;
  return true;
}

bool chosen() {
  for (const uint8_t k : kChoose)
    if (_KE[k]) return true;
  return false;
}

void draw(int16_t sprite, int16_t x, int16_t y) {
  GR.PutSprite(x, y, static_cast<int16_t>(menuWidth[sprite] - 1),
               static_cast<int16_t>(menuHeight[sprite] - 1), menu[sprite], buffer);
}

// Every map of the chosen set in the current folder replaces the active map
// of its stage; a copy that fails is told, the game starts all the same.
void copy_maps(int16_t option) {
  const char* command = nullptr;
  if (option == kOptionDefault)
    command = musicon == 6 ? "copy stage?-4.map c:\\vorlask\\stage?-3.map" : "copy stage?-4.map stage?-3.map";
  else
    command = musicon == 6 ? "copy stage?-5.map c:\\vorlask\\stage?-3.map" : "copy stage?-5.map stage?-3.map";
  if (pc::system(command) != 0) std::fprintf(stderr, "%s: the copy failed\n", command);
}

}  // namespace

int16_t Input() {
  int16_t item = kItemStart, option = kOptionDefault, pass = 0;
  bool done = false;
  uint32_t idle_start = sound::getclock();
  while (!done) {
    if (take(kUp)) {
      // Adding 2 modulo 3 steps back without going negative: 0 wraps to 2, and 2 goes to 1.
      item = static_cast<int16_t>((item + 2) % 3);
      PlayNormal();
      idle_start = sound::getclock();
    }
    if (take(kDown)) {
      item = static_cast<int16_t>((item + 1) % 3);
      PlayNormal();
      idle_start = sound::getclock();
    }
    if (chosen()) {
      if (item == kItemStart) {
        done = true;
        PlayStart();
      } else if (item == kItemExit) {
        done = true;
      } else {
        option = static_cast<int16_t>((option + 1) % 2);
        PlayNormal();
      }
      // All four flags are cleared together, since one left set would switch the option again on
      // the next pass.
      for (const uint8_t k : kChoose) _KE[k] = 0;
      // This also keeps the idle test below from turning the item just chosen into kItemIdle.
      idle_start = sound::getclock();
    }
    // Starting from the clean background each pass wipes the cursor and option drawn before.
    std::memcpy(buffer, buffer2, screens::kPictureBytes);
    // The rows come to 144, 162 and 181 for items 0, 1 and 2.
    draw(kCursorFrames[pass / 5], 95, static_cast<int16_t>(143 + 19 * item + (item == kItemStart ? 1 : 0)));
    // Option 1 shows sprite 4 at column 187, option 0 shows sprite 3 at column 195.
    draw(static_cast<int16_t>(3 + option), static_cast<int16_t>(187 + 8 * (1 - option)), 162);
    std::memcpy(MCGA, buffer, screens::kPictureBytes);
    pass = static_cast<int16_t>((pass + 1) % kPasses);
    // The unsigned difference stays right when the clock wraps past its top.
    if (sound::getclock() - idle_start > kIdleTicks) {
      item = kItemIdle;
      done = true;
    }
    screens::WaitTick();
  }
  screens::SetBlack();
  if (item == kItemStart) {
    screens::SetBlack();
    copy_maps(option);
  }
  return item;
}

}  // namespace title
