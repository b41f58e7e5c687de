// What the machine's screen shows, copied at each frame of the display, and
// whether it changed since the picture last shown.
#pragma once
#include <cstdint>
#include <memory>

#include "pc/font.h"
#include "pc/machine.h"
#include "pc/screen.h"

namespace frontend {

class ScreenWatch {
 public:
  ScreenWatch();
  // Copies the screen of m; true when it shows something else than the copy
  // before (always the first time).
  bool update(const pc::Machine& m);
  // The copy as a picture; font may be nullptr (text mode is then black).
  pc::Picture picture(const pc::ConsoleFont* font) const;

 private:
  std::unique_ptr<pc::Snap> shown_, next_;
  bool have_ = false;
};

// Nanoseconds until the screen of m is worth reading: programs copy their frame
// in during the emulated vertical retrace, so a read waits for its end. Always 0
// in virtual time, which has no fixed pace against the display.
int64_t settle_ns(const pc::Machine& m);

}  // namespace frontend
