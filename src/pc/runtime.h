// The run-time library's parts that are not about files or programs.
#pragma once
#include <cstdint>

namespace pc {

// The machine's time of day, seconds since 1970: real, or in virtual time the
// start setting plus the virtual seconds gone by.
int64_t machine_unix_time();
int64_t time(int64_t* out);

// The library's generator: seed = seed * 22695477 + 1, from seed 1; rand returns
// bits 16..30 of the new seed.
int rand();
void srand(uint32_t seed);
void randomize();

// The standard error report: message, ": ", the text of the current system
// error, as one line on the error stream.
void perror(const char* message);

}  // namespace pc
