// The unit tests' world is stage 5's, built here on stage 3's records; the
// enemies' panned sounds are recorded as effects.
#include "stage5/world.cpp"  // NOLINT(bugprone-suspicious-include)
#include "stage3/enemies.h"

void PlayEnemySound(Effect e, int16_t x) { test::played.push_back({e, x}); }
