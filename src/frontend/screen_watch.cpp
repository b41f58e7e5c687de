#include "screen_watch.h"

#include <cstring>

#include "pc/screen.h"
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

void ScreenWatch::picture(const pc::ConsoleFont* font, Pixels* out) const {
  const pc::Snap& s = *shown_;
  if (s.mode == 0x13) {
    // A frame of the game: through the DAC's 256 colours, made once each.
    uint32_t colour[256];
    for (int i = 0; i < 256; ++i)
      colour[i] = (static_cast<uint32_t>(pc::dac_to_8bit(s.dac[3 * i])) << 16) |
                  (static_cast<uint32_t>(pc::dac_to_8bit(s.dac[3 * i + 1])) << 8) |
                  pc::dac_to_8bit(s.dac[3 * i + 2]);
    out->width = 320;
    out->height = 200;
    out->data.resize(320 * 200);
    for (size_t i = 0; i < out->data.size(); ++i) out->data[i] = colour[s.vram[i]];
    return;
  }
  const pc::Picture p = pc::render_screen(s.mode, s.dac, s.vram, s.text, font);
  out->width = p.width;
  out->height = p.height;
  out->data.resize(static_cast<size_t>(p.width) * p.height);
  const uint8_t* rgb = p.rgb.data();
  for (uint32_t& px : out->data) {
    px = (static_cast<uint32_t>(rgb[0]) << 16) | (static_cast<uint32_t>(rgb[1]) << 8) | rgb[2];
    rgb += 3;
  }
}

}  // namespace frontend
