#include "stage5/layers.h"

// Every kind takes the boss's row 0.
const uint8_t PatternAddressNumber[256] = {};
