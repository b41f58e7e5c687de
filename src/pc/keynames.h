// Names of keys, as key scripts write them, and their set-1 scan codes.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace pc {

struct KeyCode {
  uint8_t code;   // make code
  uint8_t flags;  // kKeyExtended for the grey keys, kKeyPause for Pause
};

// Case-insensitive: "Esc", "Enter", "Space", "Up", "Ctrl", "Alt", "Tab", "PgUp",
// "F1", "A", "2", ...; nothing for an unknown name.
std::optional<KeyCode> key_by_name(std::string_view name);

}  // namespace pc
