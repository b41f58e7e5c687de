// Key scripts: lines "<ms> down|up|tap <key>"; '#' starts a comment.
#pragma once
#include <string>
#include <vector>

#include "pc/machine.h"

namespace pcrun {

// How long a tapped key is held.
inline constexpr unsigned kTapMs = 100;

// Parses a script into key events in time order; false with a message naming the
// line on error.
bool parse_key_script(const std::string& text, std::vector<pc::KeyEvent>* events,
                      std::string* error);

}  // namespace pcrun
