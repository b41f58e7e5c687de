#include "keyscript.h"

#include <algorithm>
#include <sstream>

#include "pc/clock.h"
#include "pc/keynames.h"

namespace pcrun {

namespace {

// A word of the script as a message quotes it: a NUL byte shows as \0, so the
// message is not cut there.
std::string shown(const std::string& word) {
  std::string out;
  for (const char c : word) out += c == '\0' ? std::string("\\0") : std::string(1, c);
  return "'" + out + "'";
}

}  // namespace

bool parse_key_script(const std::string& text, std::vector<pc::KeyEvent>* events,
                      std::string* error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string ms_word, action, key, extra;
    if (!(words >> ms_word)) continue;
    const auto fail = [&](const std::string& why) {
      *error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    if (!(words >> action >> key) || (words >> extra)) return fail("expected <ms> down|up|tap <key>");
    if (ms_word.find_first_not_of("0123456789") != std::string::npos || ms_word.size() > 12)
      return fail(shown(ms_word) + " is not a time in milliseconds");
    const uint64_t ms = std::stoull(ms_word);
    const auto code = pc::key_by_name(key);
    if (!code) return fail("unknown key " + shown(key));
    const pc::KeyEvent down{pc::ms_to_clocks(ms), code->code, code->flags};
    pc::KeyEvent up{pc::ms_to_clocks(ms), code->code,
                    static_cast<uint8_t>(code->flags | pc::kKeyRelease)};
    if (action == "down") {
      events->push_back(down);
    } else if (action == "up") {
      events->push_back(up);
    } else if (action == "tap") {
      events->push_back(down);
      up.time = pc::ms_to_clocks(ms + kTapMs);
      events->push_back(up);
    } else {
      return fail(shown(action) + " is not down, up or tap");
    }
  }
  std::stable_sort(events->begin(), events->end(),
                   [](const pc::KeyEvent& a, const pc::KeyEvent& b) { return a.time < b.time; });
  if (events->size() > static_cast<size_t>(pc::kMaxScriptKeys)) {
    *error = "more than " + std::to_string(pc::kMaxScriptKeys) + " key events";
    return false;
  }
  return true;
}

}  // namespace pcrun
