// The game's songs by name: each stage's songs, the intro's, the ending's and
// the title's, as the composer is asked for them.
#pragma once
#include <string>
#include <vector>

#include "music/style.h"

namespace music {

struct Song {
  const char* name;
  Style style;
};

const std::vector<Song>& songs();
// The song of that name; every name used by the data sets is in the catalogue.
const Style& style_of(const std::string& name);

}  // namespace music
