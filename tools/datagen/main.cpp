// datagen FOLDER: writes the game's synthetic data set into FOLDER. The same
// program writes the same bytes every time.
#include <cstdio>

#include "datasets.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: datagen FOLDER\n");
    return 2;
  }
  const datagen::Folder out(argv[1]);
  bool ok = true;
  for (const datagen::DataSet write : datagen::kDataSets) ok = write(out) && ok;
  return ok ? 0 : 1;
}
