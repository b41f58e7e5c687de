// Stage 5's set-up before the first frame, and its sprite sets.
#pragma once

#include "engine/stage.h"
