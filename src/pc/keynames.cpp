#include "pc/keynames.h"

#include <cctype>

#include "pc/keyboard.h"
#include "pc/machine.h"

namespace pc {

namespace {

struct Named {
  const char* name;
  uint8_t code;
  uint8_t flags;
};

constexpr Named kKeys[] = {
    {"Esc", 0x01, 0},       {"Escape", 0x01, 0},     {"1", 0x02, 0},          {"2", 0x03, 0},
    {"3", 0x04, 0},         {"4", 0x05, 0},          {"5", 0x06, 0},          {"6", 0x07, 0},
    {"7", 0x08, 0},         {"8", 0x09, 0},          {"9", 0x0A, 0},          {"0", 0x0B, 0},
    {"Minus", 0x0C, 0},     {"Equals", 0x0D, 0},     {"Backspace", 0x0E, 0},  {"Tab", 0x0F, 0},
    {"Q", 0x10, 0},         {"W", 0x11, 0},          {"E", 0x12, 0},          {"R", 0x13, 0},
    {"T", 0x14, 0},         {"Y", 0x15, 0},          {"U", 0x16, 0},          {"I", 0x17, 0},
    {"O", 0x18, 0},         {"P", 0x19, 0},          {"LeftBracket", 0x1A, 0}, {"RightBracket", 0x1B, 0},
    {"Enter", 0x1C, 0},     {"Ctrl", 0x1D, 0},       {"A", 0x1E, 0},          {"S", 0x1F, 0},
    {"D", 0x20, 0},         {"F", 0x21, 0},          {"G", 0x22, 0},          {"H", 0x23, 0},
    {"J", 0x24, 0},         {"K", 0x25, 0},          {"L", 0x26, 0},          {"Semicolon", 0x27, 0},
    {"Quote", 0x28, 0},     {"Backquote", 0x29, 0},  {"Shift", 0x2A, 0},      {"Backslash", 0x2B, 0},
    {"Z", 0x2C, 0},         {"X", 0x2D, 0},          {"C", 0x2E, 0},          {"V", 0x2F, 0},
    {"B", 0x30, 0},         {"N", 0x31, 0},          {"M", 0x32, 0},          {"Comma", 0x33, 0},
    {"Period", 0x34, 0},    {"Slash", 0x35, 0},      {"RShift", 0x36, 0},     {"KPStar", 0x37, 0},
    {"Alt", 0x38, 0},       {"Space", 0x39, 0},      {"CapsLock", 0x3A, 0},   {"F1", 0x3B, 0},
    {"F2", 0x3C, 0},        {"F3", 0x3D, 0},         {"F4", 0x3E, 0},         {"F5", 0x3F, 0},
    {"F6", 0x40, 0},        {"F7", 0x41, 0},         {"F8", 0x42, 0},         {"F9", 0x43, 0},
    {"F10", 0x44, 0},       {"NumLock", 0x45, 0},    {"ScrollLock", 0x46, 0}, {"KP7", 0x47, 0},
    {"KP8", 0x48, 0},       {"KP9", 0x49, 0},        {"KPMinus", 0x4A, 0},    {"KP4", 0x4B, 0},
    {"KP5", 0x4C, 0},       {"KP6", 0x4D, 0},        {"KPPlus", 0x4E, 0},     {"KP1", 0x4F, 0},
    {"KP2", 0x50, 0},       {"KP3", 0x51, 0},        {"KP0", 0x52, 0},        {"KPPeriod", 0x53, 0},
    {"F11", 0x57, 0},       {"F12", 0x58, 0},
    // The grey keys send E0h first.
    {"KPEnter", 0x1C, kKeyExtended}, {"RCtrl", 0x1D, kKeyExtended}, {"KPSlash", 0x35, kKeyExtended},
    {"RAlt", 0x38, kKeyExtended},    {"Home", 0x47, kKeyExtended},  {"Up", 0x48, kKeyExtended},
    {"PgUp", 0x49, kKeyExtended},    {"Left", 0x4B, kKeyExtended},  {"Right", 0x4D, kKeyExtended},
    {"End", 0x4F, kKeyExtended},     {"Down", 0x50, kKeyExtended},  {"PgDn", 0x51, kKeyExtended},
    {"Ins", 0x52, kKeyExtended},     {"Insert", 0x52, kKeyExtended}, {"Del", 0x53, kKeyExtended},
    {"Delete", 0x53, kKeyExtended},  {"Pause", 0x45, kKeyPause},
};

bool same(std::string_view a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return i == a.size() && !b[i];
}

}  // namespace

std::optional<KeyCode> key_by_name(std::string_view name) {
  for (const Named& k : kKeys)
    if (same(name, k.name)) return KeyCode{k.code, k.flags};
  return std::nullopt;
}

}  // namespace pc
