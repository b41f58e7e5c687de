/*
 * Turns the launcher's music and mode words into the numbers the stage works with, by exact,
 * case-sensitive comparison.
 */
#include "stage1/demo_words.h"

#include <cstring>

#include "launcher/launch_words.h"

namespace {

bool is(const char* word, const char* value) { return std::strcmp(word, value) == 0; }

}  // namespace

int DemoModeOf(const char* word) {
  if (is(word, launch::kModePlay)) return 0;
  if (is(word, launch::kModeRecord)) return 1;
  if (is(word, launch::kModeReplay)) return 2;
  return -1;
}

int16_t DemoMusicOf(const char* music) {
  if (is(music, "ADLIB")) return 2;
  if (is(music, "MIDI")) return 4;
  if (is(music, "MIDI2")) return 5;
  if (is(music, "CD")) return 6;
  // An unknown or empty word is no error here: it gives 1, as against the -1 of DemoModeOf.
  return is(music, "NoMUSIC") ? 0 : 1;
}
