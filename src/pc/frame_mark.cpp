#include "pc/frame_mark.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstring>

namespace pc {

bool FrameMark::same(const Machine& m) const {
  if (!have_ || m.vga.mode != mode_ || m.vga.dac_seq.load(std::memory_order_relaxed) != dac_seq_)
    return false;
  if (mode_ == 0x13) return memcmp(m.vram, vram_.data(), vram_.size()) == 0;
  return memcmp(m.text, text_.data(), text_.size()) == 0;
}

bool FrameMark::at_wait(Machine* m) {
  if (same(*m)) return false;
  have_ = true;
  mode_ = m->vga.mode;
  dac_seq_ = m->vga.dac_seq.load(std::memory_order_relaxed);
  memcpy(vram_.data(), m->vram, vram_.size());
  memcpy(text_.data(), m->text, text_.size());
  mark_frame(m);
  return true;
}

void mark_frame(Machine* m) {
  m->frame_seq.fetch_add(1, std::memory_order_release);
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(&m->frame_seq), FUTEX_WAKE, INT32_MAX, nullptr,
          nullptr, 0);
}

uint32_t wait_for_frame(const Machine& m, uint32_t seen, int timeout_ms) {
  auto* word = const_cast<std::atomic<uint32_t>*>(&m.frame_seq);
  const timespec ts{timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
  if (word->load(std::memory_order_acquire) == seen)
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(word), FUTEX_WAIT, seen, &ts, nullptr, 0);
  return word->load(std::memory_order_acquire);
}

}  // namespace pc
