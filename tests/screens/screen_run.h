// Running a presentation screen through pcrun, headless in virtual time, and
// reading parts of its snapshots.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pc/screen.h"
#include "support/run.h"

namespace screens_test {

using Words = std::vector<std::string>;

// The program with a key script and pcrun options of its own.
test::RunResult run(const test::GameFolder& f, const std::string& keys, const Words& options,
                    const Words& program_and_words);

// When the program ends: true when it ends with code between lo and hi ms of
// virtual time (it runs past lo, and has ended by hi).
::testing::AssertionResult ends_between(const test::GameFolder& f, const std::string& keys, const Words& options,
                                        const Words& program_and_words, int code, int lo_ms, int hi_ms);

// The snapshot's pixels in columns x0..x1, rows y0..y1, as RGB bytes.
std::vector<uint8_t> area(const pc::Picture& p, int x0, int y0, int x1, int y1);
// How many pixels of the area are not black.
int lit(const pc::Picture& p, int x0, int y0, int x1, int y1);

// Which pixels of the area show one of the palette file's entries lo..hi.
std::vector<bool> shape(const pc::Picture& p, const std::string& palette, int lo, int hi, int x0, int y0, int x1,
                        int y1);

}  // namespace screens_test
