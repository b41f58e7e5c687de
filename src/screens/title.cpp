/*
 * Plays the title animation, keeps a copy of its final picture, takes a menu choice from Input and
 * returns it as the exit code. The timer and keyboard are hooked before the animation and the
 * menu, and released once the choice is made.
 */
#include "screens/title.h"

#include <cerrno>
#include <cstring>

#include "launcher/launch_words.h"
#include "pc/farheap.h"
#include "pc/memory.h"
#include "qvaclass/fatal.h"
#include "qvaclass/keyboard.h"
#include "screens/delta_player.h"
#include "sound/timer.h"

namespace title {

screens::GraphicLibrary GR;
uint8_t* MCGA = pc::MK_FP(0xA000, 0);
uint8_t* buffer = static_cast<uint8_t*>(pc::farmalloc(screens::kPictureBytes));
uint8_t* buffer2 = static_cast<uint8_t*>(pc::farmalloc(screens::kPictureBytes));
int16_t voiceon = 0;
int16_t musicon = 0;
uint8_t* menu[kMenuSprites];
int16_t menuWidth[kMenuSprites];
int16_t menuHeight[kMenuSprites];

namespace {
constexpr const char* kAnimation = "title.qva";
constexpr const char* kMenuFile = "titles.qva";
}  // namespace

void OpenSprite() {
  GR.OpenCompQVA(kMenuFile);
  for (int i = 0; i < kMenuSprites; ++i) menu[i] = GR.LoadCompQVA(nullptr, menuWidth[i], menuHeight[i]);
  GR.CloseCompQVA();
}

void Extract() {
  delta::Playback how;
  how.pace = 12;
  // Any other end than a full play is fatal, so the copy below holds the finished picture.
  if (delta::Play(kAnimation, buffer, how) != delta::End::kPlayed) qva::fatal(kAnimation);
  std::memcpy(buffer2, buffer, screens::kPictureBytes);
}

}  // namespace title

int main(int argc, char** argv) {
  using namespace title;
  // A word beyond argc reads as empty, so a missing word 3 leaves voiceon at 0.
  const auto word = [&](int i) { return i < argc ? argv[i] : ""; };
  if (std::strcmp(word(1), launch::kTitle) != 0) return kExit;
  // Set ahead of the first fatal call, so that a failure ends with this code.
  qva::set_fatal_code(kExit);
  if (std::strcmp(word(2), "CD") == 0) musicon = 6;
  if (std::strcmp(word(3), "SOUNDBLASTER") == 0) voiceon = 1;
  // Both pictures were allocated before main ran, so a failure is caught here, before they are
  // cleared.
  if (!buffer || !buffer2) {
    errno = ENOMEM;
    qva::fatal("Out of Memory!!!");
  }
  sound::initint8();
  setNewKBDInt();
  OpenVoice();
  OpenSprite();
  std::memset(buffer, 0, screens::kPictureBytes);
  std::memset(buffer2, 0, screens::kPictureBytes);
  Extract();
  const int16_t item = Input();
  setOldKBDInt();
  CloseVoice();
  sound::closeint8();
  if (item == kItemIdle) return kIdle;
  // Whatever is neither idle nor exit counts as a start.
  return item == kItemExit ? kExit : kStart;
}
