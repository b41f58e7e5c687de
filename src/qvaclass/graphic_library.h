// The launcher's and the continue screen's drawing object: the stage object
// without its top margin (a 400x144 back buffer, play area at column 40),
// without the flipped and displacement blitters and the line.
#pragma once
#include <cstdint>

#include "qvaclass/drawing.h"

class GraphicLibrary : public qva::DrawingBase {
 public:
  static constexpr qva::BufferLayout kLayout{57600, 40};

  enum Build : uint8_t {
    kLauncher,  // loads the digit set; Init fills with the empty colour 112
    kContinue,  // loads nothing; Init fills with 0
  };

  explicit GraphicLibrary(Build build = kLauncher);

  // Pitch and screen, and the back buffer filled; a missing back buffer ends
  // the program (in the mode it is in).
  void Init();

 private:
  Build build_;
};
