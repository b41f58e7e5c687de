#include "pc/disc.h"

#include <fstream>
#include <sstream>

namespace pc {

const DiscTrack* Disc::track_at(uint32_t sector) const {
  for (const DiscTrack& t : tracks)
    if (sector >= t.start && sector < t.start + t.length) return &t;
  return nullptr;
}

const DiscTrack* Disc::track(int number) const {
  for (const DiscTrack& t : tracks)
    if (t.number == number) return &t;
  return nullptr;
}

bool parse_disc(const std::string& text, Disc* disc, std::string* error) {
  Disc d;
  uint32_t next = kFirstTrackSector;
  std::istringstream in(text);
  std::string line;
  for (int line_no = 1; std::getline(in, line); ++line_no) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    DiscTrack t;
    std::string kind;
    long long length = 0;
    const auto wrong = [&](const std::string& what) {
      *error = "line " + std::to_string(line_no) + ": " + what;
      return false;
    };
    try {
      t.number = std::stoi(first);
    } catch (const std::exception&) {
      return wrong("a track number is expected, not '" + first + "'");
    }
    if (t.number != static_cast<int>(d.tracks.size()) + 1 || t.number > 99)
      return wrong("track " + std::to_string(d.tracks.size() + 1) + " is expected");
    if (!(words >> kind >> length) || (kind != "data" && kind != "audio") || length <= 0 ||
        length > 75 * 60 * 80)
      return wrong("'<track> data|audio <sectors>' is expected");
    t.audio = kind == "audio";
    if (t.audio && !(words >> t.file)) return wrong("an audio track names its file");
    std::string extra;
    if (words >> extra) return wrong("unexpected '" + extra + "'");
    t.start = next;
    t.length = static_cast<uint32_t>(length);
    next += t.length;
    d.tracks.push_back(t);
  }
  if (d.tracks.empty()) {
    *error = "no tracks";
    return false;
  }
  d.lead_out = next;
  *disc = d;
  return true;
}

bool read_disc(const std::string& folder, Disc* disc, std::string* error) {
  const std::string path = folder + "/" + kDiscDescription;
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (!parse_disc(text.str(), disc, error)) {
    *error = path + ": " + *error;
    return false;
  }
  return true;
}

uint32_t sector_to_red_book(uint32_t sector) {
  const uint32_t minute = sector / (60 * kSectorsPerSecond);
  const uint32_t second = sector / kSectorsPerSecond % 60;
  const uint32_t frame = sector % kSectorsPerSecond;
  return (minute << 16) | (second << 8) | frame;
}

uint32_t red_book_to_sector(uint32_t red_book) {
  return ((red_book >> 16) & 0xFF) * 60 * kSectorsPerSecond + ((red_book >> 8) & 0xFF) * kSectorsPerSecond +
         (red_book & 0xFF);
}

}  // namespace pc
