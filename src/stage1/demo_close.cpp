#include "stage1/demo_close.h"

#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/startup.h"
#include "engine/world.h"
#include "pc/farheap.h"
#include "qvaclass/keyboard.h"
#include "stage1/demo.h"

void CloseDemoStage(int16_t mode, bool ems) {
  CloseDemo(mode);

  StopFmSongs();
  CloseVoice();
  StopMidiSongs();
  RemoveTimer();
  if (ems)
    EMM.FreeHandle(static_cast<uint16_t>(emm_handle));
  else
    pc::farfree(PlayBuffer);
  setOldKBDInt();
  if (musicon == 6) StopCd();
}
