// Starting programs: EXEC with wait, and the command interpreter.
#pragma once

namespace pc {

inline constexpr int P_WAIT = 0;

// Runs the program of that DOS name with the given words (arg0 first, then the
// others, ended by a null pointer) and waits for it. Returns its exit code, or -1
// with a message on the error stream when it cannot be started.
int spawnl(int mode, const char* path, const char* arg0, ...);
int spawnv(int mode, const char* path, const char* const* argv);
// The signal N that ended the last program spawnl or spawnv waited for (which
// then returned 128 + N), or 0 when it exited or could not be started.
int exec_signal();

// The command interpreter, run natively: "copy SRC DST" (with DOS "?" wildcards)
// and "md DIR". Returns 0 on success; anything else, or a failed command, gives a
// non-zero result.
int system(const char* command);

}  // namespace pc
