#include "key_sender.h"

#include <gtest/gtest.h>

#include <vector>

#include "pc/cpu.h"
#include "pc/keyboard.h"
#include "pc/ports.h"
#include "support/machine_fixture.h"

namespace {

constexpr pc::KeyCode kA{0x1E, 0};
constexpr pc::KeyCode kUp{0x48, pc::kKeyExtended};
constexpr pc::KeyCode kKp8{0x48, 0};
constexpr pc::KeyCode kPause{0x45, pc::kKeyPause};

class KeySenderTest : public test::MachineTest {
 protected:
  // What the ring holds, taken out as the machine takes keys.
  std::vector<std::pair<uint8_t, uint8_t>> take() {
    pc::KeyboardState& k = machine().keyboard;
    std::vector<std::pair<uint8_t, uint8_t>> out;
    for (; k.ring_tail != k.ring_head; ++k.ring_tail) {
      const pc::KeyEvent& e = k.ring[k.ring_tail % pc::kKeyRingSize];
      out.emplace_back(e.code, e.flags);
    }
    return out;
  }
};

using Keys = std::vector<std::pair<uint8_t, uint8_t>>;
constexpr uint8_t kUpFlag = pc::kKeyRelease;
constexpr uint8_t kExt = pc::kKeyExtended;

TEST_F(KeySenderTest, SendsTransitionsOnly) {
  frontend::KeySender s(&machine());
  s.key(kA, true);
  s.key(kA, true);  // the window system's own repeat
  s.key(kUp, true);
  s.key(kKp8, true);  // the same code without E0 is another key
  s.key(kA, false);
  s.key(kA, false);
  s.key(kUp, false);
  EXPECT_EQ(take(), (Keys{{0x1E, 0}, {0x48, kExt}, {0x48, 0}, {0x1E, kUpFlag}, {0x48, kExt | kUpFlag}}));
}

TEST_F(KeySenderTest, AReleaseOfAKeyNotDownIsDropped) {
  frontend::KeySender s(&machine());
  s.key(kA, false);
  EXPECT_EQ(take(), Keys{});
}

TEST_F(KeySenderTest, ReleaseAllLetsGoOfEveryKeyDown) {
  frontend::KeySender s(&machine());
  s.key(kA, true);
  s.key(kUp, true);
  s.key(kKp8, true);
  s.key(kKp8, false);
  take();
  s.release_all();
  EXPECT_EQ(take(), (Keys{{0x1E, kUpFlag}, {0x48, kExt | kUpFlag}}));
  s.release_all();
  EXPECT_EQ(take(), Keys{});
}

TEST_F(KeySenderTest, PauseIsSentOnThePressOnly) {
  frontend::KeySender s(&machine());
  s.key(kPause, true);
  s.key(kPause, false);
  s.release_all();
  EXPECT_EQ(take(), (Keys{{0x45, pc::kKeyPause}}));
}

TEST_F(KeySenderTest, KeysWaitWhileTheRingIsFull) {
  frontend::KeySender s(&machine());
  const int n = pc::kKeyRingSize / 2 + 10;  // presses and releases: more than the ring holds
  for (int i = 0; i < n; ++i) {
    s.key(kA, true);
    s.key(kA, false);
  }
  Keys all = take();
  EXPECT_EQ(all.size(), static_cast<size_t>(pc::kKeyRingSize));
  s.flush();
  const Keys rest = take();
  all.insert(all.end(), rest.begin(), rest.end());
  ASSERT_EQ(all.size(), static_cast<size_t>(2 * n));
  for (int i = 0; i < 2 * n; ++i) EXPECT_EQ(all[i], std::make_pair(uint8_t{0x1E}, uint8_t(i % 2 ? kUpFlag : 0)));
}

TEST_F(KeySenderTest, TheMachineDeliversTheKeysAsSetOneBytes) {
  frontend::KeySender s(&machine());
  s.key(kUp, true);
  s.key(kUp, false);
  std::vector<uint8_t> bytes;
  pc::KeyboardState& k = machine().keyboard;
  pc::disable();  // the controller is read here, not by the BIOS's handler
  for (int i = 0; i < 20 && bytes.size() < 4; ++i) {
    run_ms(1);
    if (k.output_full) bytes.push_back(pc::inportb(0x60));
  }
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xE0, 0x48, 0xE0, 0xC8}));
}

}  // namespace
