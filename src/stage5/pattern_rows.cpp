#include "stage5/layers.h"

const uint8_t PatternAddressNumber[22] = {0, 1, 2, 3, 4, 5, 6, 2, 7, 8, 8,
                                          9, 10, 11, 15, 15, 16, 16, 0, 0, 15, 13};
