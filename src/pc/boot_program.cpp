// Linked into every program of the game: the machine is there before any of the
// program's own globals is built.
#include "pc/boot.h"

namespace {
struct Bootstrap {
  Bootstrap() { pc::boot_program(); }
};
__attribute__((init_priority(101))) Bootstrap bootstrap;
}  // namespace
