#include "pc/snapshot.h"

#include <cstring>

#include "pc/machine.h"

namespace pc {

uint64_t Snapshots::next_event() const {
  uint64_t t = kNever;
  for (uint32_t i = 0; i < m_->snap_count; ++i)
    if (!m_->snaps[i].taken && m_->snaps[i].time < t) t = m_->snaps[i].time;
  return t;
}

void Snapshots::fire(uint64_t now) {
  for (uint32_t i = 0; i < m_->snap_count; ++i) {
    Snap& s = m_->snaps[i];
    if (!s.taken && s.time <= now) take_snapshot(*m_, s);
  }
}

void take_snapshot(const Machine& m, Snap& snap) {
  snap.mode = m.vga.mode;
  memcpy(snap.dac, m.vga.dac, sizeof snap.dac);
  memcpy(snap.vram, m.vram, sizeof snap.vram);
  memcpy(snap.text, m.text, sizeof snap.text);
  snap.taken = 1;
}

}  // namespace pc
