// Keys of the player into the machine's key ring: transitions only (the machine's
// keyboard repeats a held key itself), and never a key left down.
#pragma once
#include <bitset>
#include <deque>

#include "pc/keynames.h"
#include "pc/machine.h"

namespace frontend {

class KeySender {
 public:
  explicit KeySender(pc::Machine* m) : m_(m) {}

  // A key went down or up. A press of a key already down and a release of a key
  // not down change nothing.
  void key(pc::KeyCode key, bool down);
  // Releases every key that is down (the window lost the keyboard).
  void release_all();
  // Keys the ring had no room for go in as it empties.
  void flush();

 private:
  static int slot(pc::KeyCode key);
  void send(pc::KeyCode key, bool down);

  pc::Machine* m_;
  std::bitset<256> down_;
  std::deque<pc::KeyEvent> waiting_;
};

}  // namespace frontend
