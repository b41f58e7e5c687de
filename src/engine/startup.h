// A stage program's start-up and shutdown.
#pragma once
#include <cstdint>

#include "qvaclass/ems.h"

extern EMSLIBRARY EMM;
extern int16_t emm_handle;

// Maps the play buffer into expanded memory.
void Start();
