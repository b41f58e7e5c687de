// The virtual disc of the CD-ROM drive: a folder holding the disc description
// "disc.txt" and one audio file per audio track. The description has one line
// per track, in track order from track 1 up:
//   <track> data <sectors>
//   <track> audio <sectors> <file>
// Sectors are 1/75 s of play; the file (16-bit stereo PCM WAVE at 44100 Hz)
// holds the track's sound from its start. Track 1 starts at 00:02:00 (sector
// 150), each further track where the one before it ends, and the lead-out where
// the last one ends. Empty lines and lines starting with "#" are skipped.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

inline constexpr char kDiscDescription[] = "disc.txt";
inline constexpr uint32_t kFirstTrackSector = 150;
inline constexpr uint32_t kSectorsPerSecond = 75;

struct DiscTrack {
  int number = 0;
  bool audio = false;
  uint32_t start = 0;   // sector
  uint32_t length = 0;  // sectors
  std::string file;     // audio tracks: the file's name in the disc folder
};

struct Disc {
  std::vector<DiscTrack> tracks;
  uint32_t lead_out = 0;
  // The track holding the sector, or nullptr.
  const DiscTrack* track_at(uint32_t sector) const;
  const DiscTrack* track(int number) const;
};

// Reads a disc description; false with a message naming the line that is wrong.
bool parse_disc(const std::string& text, Disc* disc, std::string* error);
bool read_disc(const std::string& folder, Disc* disc, std::string* error);

// Red Book addresses: frame in the low byte, then second, then minute.
uint32_t sector_to_red_book(uint32_t sector);
uint32_t red_book_to_sector(uint32_t red_book);

}  // namespace pc
