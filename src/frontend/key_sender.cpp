#include "key_sender.h"

#include "pc/keyboard.h"

namespace frontend {

int KeySender::slot(pc::KeyCode key) {
  return (key.code & 0x7F) | ((key.flags & pc::kKeyExtended) ? 0x80 : 0);
}

void KeySender::key(pc::KeyCode key, bool down) {
  if (key.flags & pc::kKeyPause) {
    // Pause sends its whole sequence on the press and nothing on the release.
    if (down) send(key, true);
    return;
  }
  const int s = slot(key);
  if (down_[s] == down) return;
  down_[s] = down;
  send(key, down);
}

void KeySender::release_all() {
  for (int s = 0; s < 256; ++s) {
    if (!down_[s]) continue;
    const pc::KeyCode key{static_cast<uint8_t>(s & 0x7F),
                          static_cast<uint8_t>((s & 0x80) ? pc::kKeyExtended : 0)};
    this->key(key, false);
  }
}

void KeySender::send(pc::KeyCode key, bool down) {
  const uint8_t flags = static_cast<uint8_t>(key.flags | (down ? 0 : pc::kKeyRelease));
  waiting_.push_back(pc::KeyEvent{0, key.code, flags});
  flush();
}

void KeySender::flush() {
  while (!waiting_.empty() && pc::post_key(m_, waiting_.front())) waiting_.pop_front();
}

}  // namespace frontend
