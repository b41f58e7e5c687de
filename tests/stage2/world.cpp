// The unit tests' world is stage 5's, built here on stage 2's records; the
// arms' own launch sound is recorded as an effect.
#include "stage5/world.cpp"  // NOLINT(bugprone-suspicious-include)

void BeamSound(int16_t x) { test::played.push_back({Effect::kPlayerBeam, x}); }
