#include "stage5/layers.h"

// Kinds 0..12 have a row each, 13..19 (no behaviour) take row 0, the boss row 13.
const uint8_t PatternAddressNumber[21] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 0, 0, 0, 0, 13};
