#include "screen_watch.h"

#include <cstring>

#include "pc/snapshot.h"

namespace frontend {

namespace {

bool same_screen(const pc::Snap& a, const pc::Snap& b) {
  if (a.mode != b.mode || memcmp(a.dac, b.dac, sizeof a.dac) != 0) return false;
  if (a.mode == 0x13) return memcmp(a.vram, b.vram, sizeof a.vram) == 0;
  return memcmp(a.text, b.text, sizeof a.text) == 0;
}

}  // namespace

ScreenWatch::ScreenWatch()
    : shown_(std::make_unique<pc::Snap>()), next_(std::make_unique<pc::Snap>()) {}

bool ScreenWatch::update(const pc::Machine& m) {
  pc::take_snapshot(m, *next_);
  if (have_ && same_screen(*next_, *shown_)) return false;
  std::swap(shown_, next_);
  have_ = true;
  return true;
}

pc::Picture ScreenWatch::picture(const pc::ConsoleFont* font) const {
  return pc::render_screen(shown_->mode, shown_->dac, shown_->vram, shown_->text, font);
}

}  // namespace frontend
