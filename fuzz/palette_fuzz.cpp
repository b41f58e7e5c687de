// Palette files, loaded into the DAC as a stage loads its own.
#include "qvaclass/sprite_file.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write("vorlask5.cpt", data, size);
  fuzz::Run run;
  fuzz::until_end([] { qva::load_palette("vorlask5.cpt"); });
  return 0;
}
