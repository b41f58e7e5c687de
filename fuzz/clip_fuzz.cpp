// Delta animations: played whole into a picture by the full-screen programs'
// playback loop, the palette written, no pace.
#include <vector>

#include "screens/delta.h"
#include "screens/delta_player.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::write("rosk0.qva", data, size);
  fuzz::Run run;
  std::vector<uint8_t> picture(delta::kPictureBytes);
  delta::Play("rosk0.qva", picture.data(), delta::Playback{});
  return 0;
}
