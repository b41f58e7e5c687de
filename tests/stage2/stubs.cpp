// What the program's side gives the unit tests' world (stage 5's, built on
// stage 2's records): the arms' own launch sound and the unpanned effects are
// recorded as effects at the last column panned to.
#include "stage5/world.h"

void BeamSound(int16_t x) { test::played.push_back({Effect::kPlayerBeam, x}); }

namespace {
int16_t panned = 160;
}  // namespace

void PanEffects(int16_t x) { panned = x; }
void PlayUnpanned(Effect e) { test::played.push_back({e, panned}); }
