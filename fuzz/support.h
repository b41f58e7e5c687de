// What every fuzz target shares: a fresh machine for each input, run from a
// folder of the targets' own (removed at the end), the input written there as the
// file a loader reads, and a program's end on a bad file turned into a return.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "pc/machine.h"

namespace fuzz {

// Thrown where a program of the game would end (an orderly exit on a bad file).
struct ProgramEnd {
  int code;
};

// The machine every input runs on: virtual time, headless, the usual cards.
pc::Settings settings();
// The folder the inputs' files are written to (the current folder).
const std::string& folder();

// A new machine for one input; shut down when the run ends, and with it every
// file the run left open (a program's end on a bad file leaves its streams to
// the process's exit).
class Run {
 public:
  explicit Run(const pc::Settings& s = settings());
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  // Lets virtual time run for that many milliseconds, waiting as game code does.
  void wait_ms(uint64_t ms);
};

// A file of the folder, by its name there (a link of that name is replaced).
void write(const std::string& name, const uint8_t* data, size_t size);
// Links the generated game files named by VORLASK_FUZZ_GAME (the game folder),
// or those of its subfolder sub, into the folder (its subfolder sub), for targets
// that need other files beside their input; false when it is not set.
bool link_game_files(const std::string& sub = "");

// Calls f; a program's end on a bad file returns instead.
template <class F>
void until_end(F f) {
  try {
    f();
  } catch (const ProgramEnd&) {
  }
}

}  // namespace fuzz
