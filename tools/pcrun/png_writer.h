#pragma once
#include <string>

#include "pc/screen.h"

namespace pcrun {

bool write_png(const std::string& path, const pc::Picture& picture, std::string* error);

}  // namespace pcrun
