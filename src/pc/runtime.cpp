#include "pc/runtime.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "pc/context.h"

namespace pc {

namespace {
uint32_t seed = 1;
}

int64_t machine_unix_time() {
  Context& c = ctx();
  if (c.timebase.is_virtual())
    return c.machine->settings.start_unix_time + static_cast<int64_t>(c.timebase.now() / kPitHz);
  return static_cast<int64_t>(::time(nullptr));
}

int64_t time(int64_t* out) {
  const int64_t t = machine_unix_time();
  if (out) *out = t;
  return t;
}

int rand() {
  seed = seed * 22695477u + 1u;
  return static_cast<int>((seed >> 16) & 0x7FFF);
}

void srand(uint32_t s) { seed = s; }

void randomize() { srand(static_cast<uint32_t>(machine_unix_time())); }

void perror(const char* message) {
  const int err = errno;
  fprintf(stderr, "%s: %s\n", message, strerror(err));
  fflush(stderr);
}

}  // namespace pc
