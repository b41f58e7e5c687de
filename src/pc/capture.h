// The --capture logs: files in the capture folder that each program of a chain
// appends to. Text logs, one line per event, times in PIT clocks unless told:
//   mode.log   "<ms> <mode>h"               a video mode set
//   fm.log     "<clocks> <reg> <value>"      an FM chip register write (hex bytes)
//   midi.log   "<clocks> <byte>"             a byte to the MPU-401 in UART mode (hex)
//   mixer.log  "<clocks> <reg> <value>"      a Sound Blaster Pro mixer write (hex bytes)
//   cd.log     "<clocks> play <track> <offset> <length>" (sectors), "<clocks> pause",
//              "<clocks> stop"
//   exec.log   "<ms> start <name> [w1] [w2] ..."  a program EXEC starts (its DOS name, its
//              words from 1), "<ms> end <name> <code>" its exit code (128+N after signal N,
//              -1 when it could not start), "<ms> system <command> -> <result>" a command
//              the interpreter ran
// and effects-<n>.wav, one per program that played digitised sound: the bytes the
// Sound Blaster played, in order, at the rate of its first block.
#pragma once
#include <cstddef>
#include <cstdio>

namespace pc {

// The chain's clock in milliseconds, as the logs give it.
unsigned long long capture_ms();
// The open log of that name, or nullptr when nothing is captured.
FILE* capture_file(const char* name);
void capture_line(const char* name, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A new file "<stem>-<n><ext>" for the first n from 1 not yet in the folder, open
// for writing and reading; nullptr when nothing is captured.
FILE* capture_create(const char* stem, const char* ext);
// Before another program runs and at exit.
void capture_flush();
void capture_close();

}  // namespace pc
