#include "engine/key_readers.h"

#include "qvaclass/keyboard.h"

uint8_t demomode = 0;

int16_t GetKSNormal(int16_t key) { return _KS[key & 127]; }
int16_t GetKENormal(int16_t key) { return _KE[key & 127]; }
void ClearKENormal(int16_t key) { _KE[key & 127] = 0; }

int16_t (*GetKS)(int16_t) = GetKSNormal;
int16_t (*GetKE)(int16_t) = GetKENormal;
void (*ClearKE)(int16_t) = ClearKENormal;
