// setup.ovp: the sound-card setup. The user picks the music device and the
// effects card with its IRQ and base port; Save & Quit writes "vorlask.cfg",
// Cancel leaves it as it was.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "setup/config.h"
#include "setup/menus.h"
#include "setup/text_screen.h"

using namespace setup;

namespace {

// The screen blank and the cursor back, as the program found them.
void Leave() {
  Clear();
  SetCursorShape(kNormalCursor);
}

}  // namespace

int main() {
  Set();
  SetCursorShape(kHiddenCursor);
  Open();
  int16_t item = kSetMusic;
  for (;;) {
    OpenMainWindow();
    item = SelectMain(item);
    if (item == kSetMusic) {
      SelectMusic();
    } else if (item == kSetFx) {
      SelectFX();
    } else if (item == kSaveAndQuit) {
      const bool saved = Save();
      const int error = errno;
      Leave();
      if (saved) return 0;
      fprintf(stderr, "setup: cannot save %s: %s\n", kConfigFile, strerror(error));
      return 1;
    } else {
      Leave();
      return 0;
    }
  }
}
