// Stands in for any child of the launcher: laid under the child's file name, it
// appends its words to fake.log ("[word]" each, word 0 first, one line a start),
// waits 50 ms and answers as fake.txt tells for its name and start.
//
// fake.txt: lines "<file name> <answer> <answer> ...", the n-th answer for the
// n-th start of that name, the last one for every later start; a name without a
// line answers 0. An answer is an exit code, "<code>@<score>" (first a 60-byte
// state file holding that score: under c:\vorlask\ when a word is "CD", as the
// stages keep it) or "signal<N>" (ended by that signal).
#include <signal.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pc/dosfile.h"
#include "support/wait.h"

namespace {

std::vector<std::string> answers_of(const std::string& name) {
  std::ifstream script("fake.txt");
  std::string line;
  while (std::getline(script, line)) {
    std::istringstream words(line);
    std::string first, answer;
    words >> first;
    if (first != name) continue;
    std::vector<std::string> answers;
    while (words >> answer) answers.push_back(answer);
    return answers;
  }
  return {};
}

// How many times this name started before, counted no further than needed.
size_t earlier_starts(const std::string& name, size_t enough) {
  std::ifstream log("fake.log");
  const std::string head = "[" + name + "]";
  size_t n = 0;
  std::string line;
  while (n < enough && std::getline(log, line))
    if (line.compare(0, head.size(), head) == 0 && (line.size() == head.size() || line[head.size()] == ' ')) ++n;
  return n;
}

void log_words(int argc, char** argv) {
  FILE* log = std::fopen("fake.log", "ab");
  for (int i = 0; i < argc; ++i) std::fprintf(log, "%s[%s]", i ? " " : "", argv[i]);
  std::fputc('\n', log);
  std::fclose(log);
}

bool write_state(const char* name, int32_t score) {
  const std::string temp = std::string(name) + ".new";
  uint8_t bytes[60] = {};
  for (int i = 0; i < 4; ++i) bytes[12 + i] = static_cast<uint8_t>(static_cast<uint32_t>(score) >> (8 * i));
  FILE* f = pc::fopen(temp.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes, 1, sizeof bytes, f) == sizeof bytes;
  return std::fclose(f) == 0 && ok && pc::rename(temp.c_str(), name) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = argv[0];
  const std::vector<std::string> answers = answers_of(name);
  const size_t start = answers.empty() ? 0 : earlier_starts(name, answers.size() - 1);
  log_words(argc, argv);
  test::wait_ms(50);
  const std::string answer = answers.empty() ? "0" : answers[start];
  if (answer.rfind("signal", 0) == 0) {
    raise(std::atoi(answer.c_str() + 6));
    return 99;
  }
  const size_t at = answer.find('@');
  if (at != std::string::npos) {
    bool cd = false;
    for (int i = 1; i < argc; ++i) cd = cd || std::strcmp(argv[i], "CD") == 0;
    if (!write_state(cd ? "c:\\vorlask\\vorlask.stt" : "vorlask.stt", std::atoi(answer.c_str() + at + 1))) {
      std::perror("fake_child: the state file");
      return 98;
    }
  }
  return std::atoi(answer.c_str());
}
