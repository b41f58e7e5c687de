// The player's keys: SDL's scan codes (positions on the keyboard, whatever the
// layout) to the PC keyboard's set-1 codes.
#pragma once
#include <SDL2/SDL_scancode.h>

#include <optional>

#include "pc/keynames.h"

namespace frontend {

// The set-1 code of the key at that position; nothing for a key a PC keyboard lacks.
std::optional<pc::KeyCode> pc_key(SDL_Scancode key);

}  // namespace frontend
