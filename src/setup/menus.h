// The setup program's screens: the dotted background, the main menu and the
// lists that choose the music device, the effects card, its IRQ and its base
// port. Keys come from the console's character input.
#pragma once
#include <cstdint>

namespace setup {

// Main menu items.
inline constexpr int16_t kSetMusic = 0, kSetFx = 1, kSaveAndQuit = 2, kCancel = 3;

// Text mode, the whole screen dotted in cyan.
void Set();
void OpenMainWindow();
// The item chosen with Enter, the cursor starting on the item given.
int16_t SelectMain(int16_t item);

// Each list opens over the screen and puts it back when it closes; Enter
// keeps the value the cursor is on, Esc the value the list started with.
void SelectMusic();
void SelectMusicCard();
void SelectFX();
void SelectFXCard();
// After a card is chosen: its IRQ, then (unless that list was left with Esc)
// its base port.
void SelectIRQBASEDMA();
bool SelectIRQ();
bool SelectBASE();

}  // namespace setup
