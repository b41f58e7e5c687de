// The front end, the window and speakers of a machine: a process of its own,
// started by the root of a chain and ended with it.
#pragma once

namespace pc {

struct Machine;

// There is a display to open a window on.
bool display_available();
// The machine has a graphics processor to draw the window with (a DRM device).
bool gpu_available();
// Starts the front end (the program "frontend" in the folder of the running
// executable) on machine m; false with a message on the error stream.
bool start_frontend(Machine* m);
// Asks the front end to end and waits until it has; nothing when it was not started.
void stop_frontend(Machine* m);
// In the front end: the root of its chain is gone, or the machine asks every
// program to end.
bool chain_ended(const Machine& m);

}  // namespace pc
