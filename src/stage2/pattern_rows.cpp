#include "stage5/layers.h"

// The sprite row each kind enters with.
const uint8_t PatternAddressNumber[26] = {0, 1, 2, 3, 4, 5, 5, 5, 8, 9, 2, 5, 5, 5, 14, 15, 16, 17, 18, 9, 17, 15, 16, 16, 4, 18};
