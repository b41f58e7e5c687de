// Module SOUND: the timer and game clock, the effects with their settings and
// mixer, and the MIDI and FM song players.
#pragma once
#include "sound/midi.h"
#include "sound/mixer.h"
#include "sound/rol.h"
#include "sound/timer.h"
#include "sound/voice.h"
