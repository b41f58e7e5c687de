// The virtual disc's description: a machine with the disc in its drive (beside
// the generated disc's tracks, VORLASK_FUZZ_GAME), the drive found, its table of
// contents read and every track played a while, then the two tracks a stage
// plays whatever the disc holds; and the front end's CD audio playing what the
// drive was told, from the tracks' files the description names.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cd_source.h"
#include "pc/context.h"
#include "sound/cddrive.h"
#include "support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!fuzz::link_game_files("disc")) {
    std::fprintf(stderr, "disc_fuzz: VORLASK_FUZZ_GAME names no game folder\n");
    std::exit(1);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string disc = fuzz::folder() + "/disc";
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
  pc::Timebase& time = pc::ctx().timebase;
  frontend::CdSource cd(&pc::ctx().machine->streams.cd, disc);
  frontend::Block b{0, 4800};
  std::vector<float> out(2 * b.frames);
  for (; b.start <= time.now(); b.start = b.end()) cd.render(b, out.data());
  return 0;
}
