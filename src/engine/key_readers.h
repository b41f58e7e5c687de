// The three key readers through which the ship's control logic and the frame
// loop read the steering keys, and the demo mode they were bound for. They
// read the live tables unless a stage binds others (a demo's recorder or
// replay) before its first frame.
#pragma once
#include <cstdint>

// 0 play, 1 record, 2 replay.
extern uint8_t demomode;

extern int16_t (*GetKS)(int16_t key);
extern int16_t (*GetKE)(int16_t key);
extern void (*ClearKE)(int16_t key);

int16_t GetKSNormal(int16_t key);
int16_t GetKENormal(int16_t key);
void ClearKENormal(int16_t key);
