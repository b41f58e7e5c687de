#include "keymap.h"

#include <SDL2/SDL_keyboard.h>
#include <gtest/gtest.h>

#include "pc/keyboard.h"
#include "pc/machine.h"

namespace {

TEST(Keymap, GivesSetOneCodesWithTheGreyKeysExtended) {
  const struct {
    SDL_Scancode key;
    uint8_t code, flags;
  } cases[] = {
      {SDL_SCANCODE_ESCAPE, 0x01, 0},
      {SDL_SCANCODE_A, 0x1E, 0},
      {SDL_SCANCODE_0, 0x0B, 0},
      {SDL_SCANCODE_RETURN, 0x1C, 0},
      {SDL_SCANCODE_KP_ENTER, 0x1C, pc::kKeyExtended},
      {SDL_SCANCODE_LCTRL, 0x1D, 0},
      {SDL_SCANCODE_RCTRL, 0x1D, pc::kKeyExtended},
      {SDL_SCANCODE_LALT, 0x38, 0},
      {SDL_SCANCODE_RALT, 0x38, pc::kKeyExtended},
      {SDL_SCANCODE_RSHIFT, 0x36, 0},
      {SDL_SCANCODE_UP, 0x48, pc::kKeyExtended},
      {SDL_SCANCODE_KP_8, 0x48, 0},
      {SDL_SCANCODE_PAGEDOWN, 0x51, pc::kKeyExtended},
      {SDL_SCANCODE_KP_DIVIDE, 0x35, pc::kKeyExtended},
      {SDL_SCANCODE_KP_MULTIPLY, 0x37, 0},
      {SDL_SCANCODE_F10, 0x44, 0},
      {SDL_SCANCODE_F11, 0x57, 0},
      {SDL_SCANCODE_PAUSE, 0x45, pc::kKeyPause},
  };
  for (const auto& c : cases) {
    const auto k = frontend::pc_key(c.key);
    ASSERT_TRUE(k.has_value()) << SDL_GetScancodeName(c.key);
    EXPECT_EQ(k->code, c.code) << SDL_GetScancodeName(c.key);
    EXPECT_EQ(k->flags, c.flags) << SDL_GetScancodeName(c.key);
  }
}

TEST(Keymap, KeysAPcKeyboardLacksGiveNothing) {
  for (SDL_Scancode key : {SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_LGUI, SDL_SCANCODE_VOLUMEUP,
                           SDL_SCANCODE_F13, static_cast<SDL_Scancode>(SDL_NUM_SCANCODES)})
    EXPECT_FALSE(frontend::pc_key(key).has_value()) << key;
}

}  // namespace
