// What the machine's screen shows, copied when it is looked at, and whether it
// changed since the picture last shown.
#pragma once
#include <cstdint>
#include <memory>

#include "pc/font.h"
#include "pc/machine.h"
#include "scale.h"

namespace frontend {

class ScreenWatch {
 public:
  ScreenWatch();
  // Copies the screen of m; true when it shows something else than the copy
  // before (always the first time).
  bool update(const pc::Machine& m);
  // The copy as a picture, into out; font may be nullptr (text mode is then
  // black).
  void picture(const pc::ConsoleFont* font, Pixels* out) const;

 private:
  std::unique_ptr<pc::Snap> shown_, next_;
  bool have_ = false;
};

}  // namespace frontend
