// Reading back the PNG files that pcrun's --snap writes.
#pragma once
#include <string>

#include "pc/screen.h"

namespace test {

// The picture of an RGB PNG file; width 0 when it cannot be read.
pc::Picture read_png(const std::string& path);

}  // namespace test
