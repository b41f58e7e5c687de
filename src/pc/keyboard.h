// The keyboard and its controller: set-1 scan codes (E0h before the grey keys,
// E1h for Pause) arrive in port 60h, one byte per IRQ 1; a held key repeats as a
// keyboard's typematic does. Keys come from pcrun's key script (at their virtual
// times) or from the front end's key ring (at once).
//
// Also the BIOS side for programs that do not hook int 9: the int 9 handler that
// fills the BIOS key buffer, and int 16h.
#pragma once
#include <cstdint>

#include "pc/ports.h"
#include "pc/regs.h"
#include "pc/timebase.h"

namespace pc {

struct Machine;
struct KeyEvent;

inline constexpr uint8_t kKeyPause = 4;  // KeyEvent flag: the Pause key's E1h sequence

class Keyboard : public PortDevice, public Timed {
 public:
  static constexpr uint64_t kByteClocks = kPitHz / 1000;           // about 1 ms a byte
  static constexpr uint64_t kRepeatDelay = kPitHz / 2;             // 500 ms
  static constexpr uint64_t kRepeatPeriod = kPitHz * 10 / 109;     // 10.9 a second

  void init(Machine* m);
  // A key goes down or up now (tests and the key sources).
  void press(uint8_t code, uint8_t flags);
  // This program goes on with the machine (at its start, after a child): a byte
  // still in the controller's output buffer keeps its interrupt request up.
  void take_over();

  uint64_t next_event() const override;
  void fire(uint64_t now) override;

  uint8_t in(uint16_t port) override;
  void out(uint16_t, uint8_t) override {}

  static void bios_int9();
  static void int16(REGS& r, SREGS& s);

 private:
  void push(uint8_t byte);
  void send_key(uint8_t code, uint8_t flags);
  Machine* m_ = nullptr;
};

// The run-time library's keyboard calls (int 16h).
int bioskey(int cmd);
int kbhit();
int getch();

}  // namespace pc
