// FM songs and their instrument banks: the input is the song's length (4 bytes,
// low byte first), the song, then the bank. Loaded and started as a stage starts
// its song, with itself as the follow-up, and played for 4000 steps.
#include <algorithm>

#include "sound/rol.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const size_t said = data[0] | data[1] << 8 | data[2] << 16 | static_cast<size_t>(data[3]) << 24;
  const size_t song = std::min(said, size - 4);
  fuzz::write("fuzz.rlz", data + 4, song);
  fuzz::write("fuzz.rbz", data + 4 + song, size - 4 - song);
  fuzz::Run run;
  sound::RolSong* s = nullptr;
  sound::loadROL("fuzz.rlz", "fuzz.rbz", &s);
  sound::initadlib();
  sound::startROL(s, s);
  for (int i = 0; i < 4000 && sound::ifROL(); ++i) sound::playROL();
  if (s) sound::stopROL();
  sound::freeROL(s);
  return 0;
}
