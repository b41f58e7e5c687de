// Bringing up the machine in a process.
#pragma once
#include "pc/machine.h"

namespace pc {

// Start of a program of the game (before its own globals): joins the machine of
// the chain, or creates one when the program is started on its own.
void boot_program();
// A machine of its own with these settings, for unit tests; shutdown() ends it.
void boot_standalone(const Settings& settings);
void shutdown();

// The settings of a machine created by a program started on its own.
Settings default_settings();

// After this program waited for a child: its devices go on from the machine's time.
void resume_after_child();

}  // namespace pc
