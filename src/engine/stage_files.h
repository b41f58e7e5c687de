// The names and numbers a stage program gives the engine: its launch word, data
// files, songs, effects and CD tracks.
#pragma once
#include <cstdint>

struct StageFiles {
  const char* launchword;
  const char* palette;
  const char* starmap;
  const char* backmap;
  const char* enemymap;
  const char* cdenemymap;  // the enemy map of the CD edition's folder
  const char* fmsongs[3];  // stage song, follow-on, boss
  const char* fmbank;
  const char* midisongs[3];
  const char* midi2songs[3];
  const char* effects[8];  // playershot, playerbeam, explose, explosebig, fball, the stage's own (or none)
  int16_t cdtrack;
  int16_t cdbosstrack;
};

extern const StageFiles kStageFiles;

inline constexpr const char* kStateFile = "vorlask.stt";
inline constexpr const char* kCdStateFile = "c:\\vorlask\\vorlask.stt";
