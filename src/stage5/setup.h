// Stage 5's set-up before the first frame, and its sprite sets.
#pragma once

#include "engine/stage.h"

// The ship's, its shots' and the items' tables (before main), which every
// stage loads alike; the player table's own Init loads the ship.
void LoadShipTables();
