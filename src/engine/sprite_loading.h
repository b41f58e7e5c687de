// Filling sprite tables from compound sprite files, record by record.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "engine/graphics.h"
#include "engine/sprite_set.h"
#include "pc/farheap.h"

// count records of the file go to entries first, first + 1, ...; a run whose
// first entry is -1 is read and freed at once.
struct Run {
  int first;
  int count;
};

template <int N>
void LoadRecords(const char* file, SpriteSet<N>& table, std::initializer_list<Run> runs) {
  GR.OpenCompQVA(file);
  for (Run r : runs) {
    for (int i = 0; i < r.count; ++i) {
      int16_t w = 0, h = 0;
      uint8_t* data = GR.LoadCompQVA(nullptr, w, h);
      if (r.first < 0) {
        pc::farfree(data);
        continue;
      }
      table.sprite[r.first + i] = data;
      table.width[r.first + i] = w;
      table.height[r.first + i] = h;
    }
  }
  GR.CloseCompQVA();
}
