// The DOS calls one at a time, for tests: "args WORD..." prints its words,
// "system COMMAND" runs the command interpreter, "spawn NAME" starts a program,
// "open NAME" reads a file; each prints its result. "quit-spawn NAME" starts a
// program after the chain was told to end, as a closed window tells it;
// "spawn-key NAME" starts a program and then waits for a key, "key" only waits.
#include <cstdio>
#include <cstring>

#include "pc/context.h"
#include "pc/dosfile.h"
#include "pc/exec.h"
#include "pc/keyboard.h"

namespace {
void print_key() { printf("key: %04X\n", static_cast<unsigned>(pc::bioskey(0))); }
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 99;
  if (strcmp(argv[1], "args") == 0) {
    for (int i = 0; i < argc; ++i) printf("[%s]", argv[i]);
    printf("\n");
    return argc;
  }
  if (strcmp(argv[1], "key") == 0) {
    print_key();
    return 0;
  }
  if (argc != 3) return 99;
  if (strcmp(argv[1], "system") == 0) {
    printf("system: %d\n", pc::system(argv[2]));
  } else if (strcmp(argv[1], "spawn") == 0) {
    printf("spawn: %d\n", pc::spawnl(pc::P_WAIT, argv[2], argv[2], nullptr));
  } else if (strcmp(argv[1], "quit-spawn") == 0) {
    pc::request_quit(pc::ctx().machine);
    printf("spawn: %d\n", pc::spawnl(pc::P_WAIT, argv[2], argv[2], nullptr));
  } else if (strcmp(argv[1], "spawn-key") == 0) {
    printf("spawn: %d\n", pc::spawnl(pc::P_WAIT, argv[2], argv[2], nullptr));
    print_key();
  } else if (strcmp(argv[1], "open") == 0) {
    FILE* f = pc::fopen(argv[2], "rb");
    char line[256] = "";
    if (f && !fgets(line, sizeof line, f)) line[0] = 0;
    if (f) fclose(f);
    printf("open: %s %s\n", f ? "ok" : "refused", line);
  } else {
    return 99;
  }
  return 0;
}
