// What /proc says of the processes a benchmark starts.
#pragma once
#include <sys/types.h>

#include <string>

namespace bench {

// A whole file; empty when it cannot be read (a process that has ended).
std::string slurp(const std::string& path);
// The child of parent whose command name is name; -1 if none.
pid_t child_named(pid_t parent, const std::string& name);

}  // namespace bench
