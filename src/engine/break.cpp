// The quit test: Esc held.
#include "engine/frame_loop.h"
#include "engine/keys.h"

int16_t Break() { return _KS[kEsc] ? 1 : 0; }
