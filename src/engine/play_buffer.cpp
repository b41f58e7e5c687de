// The play buffer in expanded memory.
#include "engine/graphics.h"
#include "engine/startup.h"
#include "engine/world.h"

int16_t emm_handle = 0;

void Start() { PlayBuffer = MapBackBuffer(EMM, &emm_handle); }
