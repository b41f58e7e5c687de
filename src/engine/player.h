// The ship's per-frame step and its part-gauge messages.
#pragma once
#include <cstdint>

void PlayerMove();
void PlayerPart(int16_t& flag1, int16_t& flag2, int16_t& flag3);
// The form-2 tilt for a form-2 tilt counter.
int16_t Form2Tilt(int16_t counter);
