// install.ovp: prepares drive C for the CD edition. Started from the CD's
// folder with the word "CD", it makes c:\vorlask once and copies the active
// enemy maps and the state file into it. A map copy that fails is reported and
// takes back the first map, so that the next run does not take the folder for
// a whole install.
#include <cstdio>
#include <cstring>

#include "pc/cpu.h"
#include "pc/dosfile.h"
#include "pc/exec.h"
#include "screens/palette.h"

namespace {

constexpr const char* kInstalledMap = "c:\\vorlask\\stage1-3.map";
constexpr const char* kCopyMaps = "copy stage?-3.map c:\\vorlask\\.";

void SetMode(uint8_t mode) {
  pc::REGS r{};
  r.h.ah = 0x00;
  r.h.al = mode;
  pc::int86(0x10, &r, &r);
}

// Text mode again, and the exit code.
int End(int code) {
  SetMode(0x03);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  SetMode(0x13);
  if (argc < 2 || strcmp(argv[1], "CD") != 0) return End(0);
  if (FILE* f = pc::fopen(kInstalledMap, "rb")) {
    fclose(f);
    return End(0);
  }
  screens::SetBlack();
  pc::system("md c:\\vorlask");  // fails when the folder is there already: the copies tell
  const int maps = pc::system(kCopyMaps);
  pc::system("copy vorlask.stt c:\\vorlask\\.");  // a CD without one starts every game afresh
  if (maps == 0) return End(0);
  pc::remove(kInstalledMap);  // this run copied it, if it is there: it was not at the start
  fprintf(stderr, "install: %s failed\n", kCopyMaps);
  return End(1);
}
