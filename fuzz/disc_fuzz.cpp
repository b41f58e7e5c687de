// The virtual disc's description: a machine with the disc in its drive, the
// drive found, its table of contents read and every track played a while, then
// the two tracks a stage plays whatever the disc holds.
#include <filesystem>

#include "sound/cddrive.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string disc = fuzz::folder() + "/disc";
  std::filesystem::create_directory(disc);
  fuzz::write("disc/disc.txt", data, size);
  pc::Settings s = fuzz::settings();
  disc.copy(s.cd_dir, sizeof s.cd_dir - 1);
  fuzz::Run run(s);
  fuzz::until_end([&] {
    if (!sound::install_cdrom()) return;
    sound::read_toc();
    for (int16_t t = sound::DiskInfo->lowest; t <= sound::DiskInfo->highest && t <= 99; ++t) {
      sound::play_track(t);
      run.wait_ms(50);
      sound::cd_busy();
    }
    for (const int16_t t : {10, 11}) sound::play_track(t);
  });
  return 0;
}
