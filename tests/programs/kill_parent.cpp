// A child that kills the program that started it, prints its own process id and
// then waits for ever: the chain must not leave it running.
#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include "pc/context.h"

int main() {
  printf("%d\n", static_cast<int>(getpid()));
  fflush(stdout);
  kill(getppid(), SIGKILL);
  for (;;) pc::ctx().timebase.idle();
}
