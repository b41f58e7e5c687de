// The --capture logs: files in the capture folder that each program of a chain
// appends to (FM writes, MIDI bytes, CD commands, mode changes, ...).
#pragma once
#include <cstddef>
#include <cstdio>

namespace pc {

// The open log of that name, or nullptr when nothing is captured.
FILE* capture_file(const char* name);
void capture_line(const char* name, const char* format, ...) __attribute__((format(printf, 2, 3)));
void capture_bytes(const char* name, const void* data, size_t len);
// Before another program runs and at exit.
void capture_flush();
void capture_close();

}  // namespace pc
