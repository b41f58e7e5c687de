#include <cstdlib>

#include "qvaclass/fatal.h"

namespace qva {

void end_process(int code) { std::exit(code); }

}  // namespace qva
