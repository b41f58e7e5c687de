// The high-score table: the seven best scores over the star field, a new
// score's row with its name typed in, and the record file written back.
#pragma once
#include <cstdint>

#include "screens/font_table.h"
#include "screens/graphic_library.h"

extern screens::compact::GraphicLibrary GR;
extern FontTable Font;

// The record and state files, in the current folder or the install folder.
struct BestFiles {
  const char* records;
  const char* state;
};
extern BestFiles Files;

// a: the stage digit's value; 1..7 takes the score of the state file.
void ShowRanking(int16_t a);
// 21 + the letter's index for the first latched A..Z, 47 for '.', 1 for
// Backspace, else 0.
int16_t ReadNameKey();
// The stars turn until a key is latched, then one step more.
void WaitKeyAnimated();
