// A stage program's start and end as far as the library goes: the drawing
// object and the expanded-memory object built before main, the play buffer in
// the page frame, the keyboard hooked, Init, the graphics mode and a palette,
// a number in the status area. Ends with 3 when all of it went through.
#include <cstdint>

#include "qvaclass/ems.h"
#include "qvaclass/keyboard.h"
#include "qvaclass/packedmode.h"

PACKEDMODE GR;
EMSLIBRARY EMM;
int16_t emm_handle;

int main() {
  GR.backBuffer = MapBackBuffer(EMM, &emm_handle);
  setNewKBDInt();
  GR.Init();
  GR.InitGraphic();
  GR.LoadPalette("vorlask5.cpt");
  GR.PutDigit(10, 5, 1234, 6);
  GR.Display();
  EMM.FreeHandle(static_cast<uint16_t>(emm_handle));
  setOldKBDInt();
  return 3;
}
