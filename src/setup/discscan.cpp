// discscan.ovp: the CD launcher's check that the game's data files are there.
// Each file of the list is opened and closed again, nothing read; the first
// that does not open is named and the answer is 1.
#include <cstdio>
#include <cstring>

#include "pc/dosfile.h"
#include "setup/data_files.h"

int main() {
  for (const char* const* name = DataFileList; strcmp(*name, kEndMark) != 0; ++name) {
    FILE* f = pc::fopen(*name, "rb");
    if (!f) {
      printf("%s is not found.", *name);
      return 1;
    }
    fclose(f);
  }
  return 0;
}
