// The one way a program of the game ends on a fatal error: whatever it has
// hooked (keyboard, timer, sound card, timer rate) is put back first, last
// hooked first, then the error is reported and the program ends.
#pragma once

namespace qva {

using Restore = void (*)();

// A hook that must be undone before the program ends; holding it twice is
// holding it once.
void hold(Restore undo);
// The hook was undone on the ordinary path.
void release(Restore undo);

// Undoes every hook held and ends the program with that code.
[[noreturn]] void end_program(int code);
// Undoes every hook held, reports message, ": " and the current system error,
// and ends the program with code 0, or with the code the program chose.
[[noreturn]] void fatal(const char* message);
// For a program whose exit code 0 means something to its caller.
void set_fatal_code(int code);

// The last step of both: the process exits with the code. A file of its own, so
// that a harness running the library inside its own process (the fuzz targets)
// links its own ending instead.
[[noreturn]] void end_process(int code);

}  // namespace qva
