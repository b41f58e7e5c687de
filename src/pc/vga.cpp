#include "pc/vga.h"

#include <cstring>

#include "pc/capture.h"
#include "pc/context.h"
#include "pc/machine.h"
#include "pc/screen.h"

namespace pc {

namespace {

// The sixteen text colours, as 6-bit DAC values.
constexpr uint8_t kEga[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};


}  // namespace

void default_palette(uint8_t mode, uint8_t dac[768]) {
  memset(dac, 0, 768);
  if (mode == 0x13) {
    for (int i = 0; i < 16; ++i) memcpy(dac + 3 * i, kEga[i], 3);
    for (int i = 0; i < 16; ++i) {  // a grey ramp
      const uint8_t g = static_cast<uint8_t>(i * 63 / 15);
      dac[3 * (16 + i)] = dac[3 * (16 + i) + 1] = dac[3 * (16 + i) + 2] = g;
    }
    for (int i = 32; i < 248; ++i) {  // a colour cube of 6 x 6 x 6
      const int c = i - 32;
      dac[3 * i] = static_cast<uint8_t>((c / 36) * 63 / 5);
      dac[3 * i + 1] = static_cast<uint8_t>(((c / 6) % 6) * 63 / 5);
      dac[3 * i + 2] = static_cast<uint8_t>((c % 6) * 63 / 5);
    }
  } else {
    for (int i = 0; i < 16; ++i) memcpy(dac + 3 * kTextDacIndex[i], kEga[i], 3);
  }
}

void Vga::init(Machine* m) { m_ = m; }

uint8_t Vga::mode() const { return m_->vga.mode; }

void Vga::set_mode(uint8_t mode) {
  const bool keep_memory = mode & 0x80;
  mode &= 0x7F;
  VgaState& v = m_->vga;
  v.mode = mode;
  v.write_index = v.read_index = 0;
  v.component = v.read_component = 0;
  v.cursor_row = v.cursor_col = 0;
  v.cursor_shape = kTextCursorShape;
  default_palette(mode, v.dac);
  if (!keep_memory) {
    if (mode == 0x13) {
      memset(m_->vram, 0, sizeof m_->vram);
    } else {
      for (size_t i = 0; i < sizeof m_->text; i += 2) {
        m_->text[i] = ' ';
        m_->text[i + 1] = 0x07;
      }
    }
  }
  v.dac_seq.fetch_add(1);
  capture_line("mode.log", "%llu %02Xh\n", capture_ms(), mode);
}

uint64_t Vga::frame_start(uint64_t k) {
  return (k * kPitHz + kRefreshHz - 1) / kRefreshHz;
}

bool Vga::in_retrace(uint64_t now) {
  const uint64_t k = now * kRefreshHz / kPitHz;
  return now - frame_start(k) < kRetraceClocks;
}

uint64_t Vga::next_event() const {
  const uint64_t now = ctx().timebase.now();
  if (!polled_ || now - last_poll_ > 2 * kPitHz / kRefreshHz) return kNever;
  return next_change(now);
}

uint64_t Vga::next_change(uint64_t now) {
  const uint64_t k = now * kRefreshHz / kPitHz;
  const uint64_t start = frame_start(k);
  if (now - start < kRetraceClocks) return start + kRetraceClocks;
  return frame_start(k + 1);
}

uint8_t Vga::in(uint16_t port) {
  VgaState& v = m_->vga;
  switch (port) {
    case 0x3C7:
      return 0;  // DAC state: the last index written was the write index
    case 0x3C8:
      return v.write_index;
    case 0x3C9: {
      const uint8_t value = v.dac[v.read_index * 3 + v.read_component];
      if (++v.read_component == 3) {
        v.read_component = 0;
        ++v.read_index;  // wraps from 255 to 0
      }
      return value;
    }
    case 0x3DA: {
      const uint64_t now = ctx().timebase.now();
      polled_ = true;
      last_poll_ = now;
      return in_retrace(now) ? 0x09 : 0x00;
    }
    default:
      return 0xFF;
  }
}

void Vga::out(uint16_t port, uint8_t value) {
  VgaState& v = m_->vga;
  switch (port) {
    case 0x3C7:
      v.read_index = value;
      v.read_component = 0;
      break;
    case 0x3C8:
      v.write_index = value;
      v.component = 0;
      break;
    case 0x3C9:
      v.dac[v.write_index * 3 + v.component] = value & 0x3F;
      if (++v.component == 3) {
        v.component = 0;
        ++v.write_index;  // wraps from 255 to 0
      }
      v.dac_seq.fetch_add(1, std::memory_order_relaxed);
      break;
    default:
      break;
  }
}

void Vga::int10(REGS& r, SREGS&) {
  Vga& vga = ctx().vga;
  switch (r.h.ah) {
    case 0x00:
      vga.set_mode(r.h.al);
      break;
    case 0x01:
      ctx().machine->vga.cursor_shape = r.x.cx;
      break;
    case 0x02:  // page 0 is the only page
      ctx().machine->vga.cursor_row = r.h.dh;
      ctx().machine->vga.cursor_col = r.h.dl;
      break;
    case 0x0F:
      r.h.al = vga.mode();
      r.h.ah = vga.mode() == 0x13 ? 40 : 80;
      r.h.bh = 0;
      break;
    default:
      break;
  }
}

}  // namespace pc
