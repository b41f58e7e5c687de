#include "stage5/layers.h"

// The sprite row each kind enters with.
const uint8_t PatternAddressNumber[24] = {0, 1, 1, 3, 4, 5, 6, 9, 10, 11, 17, 16, 16, 15, 15, 0, 0, 0, 0, 0, 12, 13, 14, 0};
