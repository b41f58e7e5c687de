#include "launcher/children.h"

#include <cstdlib>
#include <vector>

#include "pc/exec.h"
#include "qvaclass/keyboard.h"

int RunChild(Answer answer, const char* program, std::initializer_list<const char*> words) {
  std::vector<const char*> argv{program};
  argv.insert(argv.end(), words.begin(), words.end());
  argv.push_back(nullptr);
  const int code = pc::spawnv(pc::P_WAIT, program, argv.data());
  if (pc::exec_signal() != 0) EndLauncher(code);
  if (code == -1 && answer == Answer::kActedOn) EndLauncher(kCannotStart);
  return code;
}

void EndLauncher(int code) {
  GR.InitText();
  setOldKBDInt();
  std::exit(code);
}
