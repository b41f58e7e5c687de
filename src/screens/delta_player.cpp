/*
 * Plays one animation file from header to last step. Each step decodes a frame over the caller's
 * picture, copies the whole picture to video memory and holds it until its pace has run out.
 * Frames are differences, so the picture has to survive between steps, and whatever a hook draws
 * over it stays wherever the next frame skips.
 */
#include "screens/delta_player.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "pc/context.h"
#include "pc/dosfile.h"
#include "pc/memory.h"
#include "pc/ports.h"
#include "qvaclass/sprite_format.h"
#include "screens/delta.h"
#include "sound/timer.h"

namespace delta {

namespace {

struct Closer {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, Closer>;

// End of file does not set errno by itself, so a reason is stored here for the caller.
End cut_short() {
  errno = ENODATA;
  return End::kShort;
}

void write_dac(const uint8_t (&rgb)[kPaletteBytes]) {
  for (int i = 0; i < 256; ++i) {
    pc::outportb(0x3C8, static_cast<uint8_t>(i));
    for (int k = 0; k < 3; ++k) pc::outportb(0x3C9, static_cast<uint8_t>(rgb[3 * i + k] >> qva::kDacShift));
  }
}

// Holds the frame for its pace; true when the key test ends the playback.
bool hold(const Step& step, const Playback& how) {
  for (;;) {
    // The key is tested before the clock, so even a pace of 0 tests it once per frame.
    if (how.key && how.key()) return true;
    if (sound::getclock() - step.start >= step.pace) return false;
    pc::ctx().timebase.idle();
  }
}

}  // namespace

End Play(const char* name, uint8_t* picture, const Playback& how) {
  const File file(pc::fopen(name, "rb"));
  if (!file) return End::kMissing;
  uint8_t count[2], rgb[kPaletteBytes];
  if (std::fread(count, 1, sizeof count, file.get()) != sizeof count ||
      std::fread(rgb, 1, sizeof rgb, file.get()) != sizeof rgb)
    return cut_short();
  const auto frames = static_cast<uint16_t>(count[0] | count[1] << 8);
  if (how.palette == Palette::kWrite) write_dac(rgb);
  if (how.palette == Palette::kKeep) std::memcpy(how.kept, rgb, kPaletteBytes);
  if (how.opened) how.opened(frames);
  // An empty file gets no steps whatever how.steps asks for, which also keeps the modulo below
  // from dividing by zero.
  const uint16_t steps = frames == 0 || how.steps == 0 ? frames : how.steps;
  for (uint16_t k = 0; k < steps; ++k) {
    if (how.before) how.before(k);
    // The clock is read before decoding, so decoding and the hooks use up part of the pace. The
    // hooks get the step by reference and can change its pace.
    Step step{k, sound::getclock(), how.pace};
    if (!Decoder(picture, file.get())) return cut_short();
    // With 3 frames, k = 2 seeks back past the header, so k = 3 decodes the first frame again.
    if ((k + 1) % frames == 0 && std::fseek(file.get(), kHeaderBytes, SEEK_SET) != 0) return cut_short();
    if (how.decoded) how.decoded(step);
    std::memcpy(pc::MK_FP(0xA000, 0), picture, kPictureBytes);
    if (how.shown) how.shown(step);
    if (hold(step, how)) return End::kKey;
  }
  return End::kPlayed;
}

}  // namespace delta
