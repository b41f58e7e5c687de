// The ship's per-frame step and its part-gauge messages.
#pragma once
#include <cstdint>

#include "stage_records.h"

void PlayerMove();
void PlayerPart(int16_t& flag1, int16_t& flag2, int16_t& flag3);
// The form-2 tilt for a form-2 tilt counter.
int16_t Form2Tilt(int16_t counter);
// Form-2 fire with Alt: the laser starts on the first enemy in slot order that
// laser_target picks, and an arm goes to every enemy that arm_target picks.
void Form2Fire(PlayerDefine& p, bool (*laser_target)(const EnemyDefine&), bool (*arm_target)(const EnemyDefine&));
