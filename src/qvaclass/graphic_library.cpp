#include "qvaclass/graphic_library.h"

GraphicLibrary::GraphicLibrary(Build build) : qva::DrawingBase(kLayout), build_(build) {
  if (build_ == kLauncher) LoadDigits();
}

void GraphicLibrary::Init() { InitBuffer(build_ == kLauncher ? 112 : 0, false); }
