#include "proc_files.h"

#include <fstream>
#include <sstream>

namespace bench {

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

pid_t child_named(pid_t parent, const std::string& name) {
  std::istringstream children(slurp("/proc/" + std::to_string(parent) + "/task/" +
                                    std::to_string(parent) + "/children"));
  pid_t pid;
  while (children >> pid)
    if (slurp("/proc/" + std::to_string(pid) + "/comm") == name + "\n") return pid;
  return -1;
}

}  // namespace bench
