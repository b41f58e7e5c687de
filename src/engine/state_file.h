// Carrying the game between stage programs: the state file.
#pragma once
#include <cstddef>
#include <cstdint>

// Writes the state file; one that cannot be written is reported on stderr.
void SaveData();
// The enemy map's name: the CD edition's folder's with the CD word (or the
// current folder's when the stage says so and the folder has none).
const char* EnemyMapFile();
// Loads the stage's enemy map and then the state file (continued: 1 for a
// continued start).
void LoadSavedData(int16_t continued);

// Takes the state file's bytes as LoadSavedData does; a short or out-of-range
// file counts as missing.
void ApplySavedState(const uint8_t* bytes, size_t n, int16_t continued);
// The bytes SaveData writes.
void CollectSavedState(uint8_t out[60]);
