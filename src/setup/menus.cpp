/*
 * Draws the setup screens and runs every list through one cursor loop, Select, which works
 * directly on the settings in config. A list saves the screen, draws its window and lines, then
 * hands its setting to Select; the saved screen returns when the function ends. Choosing an
 * effects card leads on to the IRQ list and from there to the port list. The bar takes its text
 * colour from the window drawn last, so a window must be drawn before its cursor loop starts.
 */
#include "setup/menus.h"

#include <cstring>

#include "pc/cpu.h"
#include "pc/keyboard.h"
#include "setup/config.h"
#include "setup/text_screen.h"

namespace setup {

namespace {

constexpr uint8_t kDots = 176;
constexpr uint8_t kCyan = 0x03, kHeadingColour = 0x0B, kMenuColour = 0x1B;
constexpr uint8_t kBarBackground = 12, kWindowBackground = 1;

constexpr int16_t kMenuColumn = 25, kListColumn = 26;
constexpr int16_t kMenuRow = 12;

enum class Key { kUp, kDown, kEnter, kEsc };

// The next key that moves or closes a list; the others do nothing.
Key ReadKey() {
  for (;;) {
    // An arrow key arrives as two reads, a 0 and then its scan code. The second read is made only
    // after a 0, so that a plain "H" (72) is not taken for the up arrow.
    const int c = pc::getch();
    if (c == 13) return Key::kEnter;
    if (c == 27) return Key::kEsc;
    if (c != 0) continue;
    const int scan = pc::getch();
    if (scan == 72) return Key::kUp;
    if (scan == 80) return Key::kDown;
  }
}

// The cursor loop of every menu over count entries from first_row: moves
// *value, which it starts on, and answers true when Enter took it. With Esc
// (when it is heeded) *value is as it was and the answer is false.
bool Select(int16_t first_row, int16_t count, int16_t* value, bool heed_esc) {
  // Kept because the loop moves the caller's value itself at each arrow key; Esc needs the old one
  // back.
  const int16_t start = *value;
  for (;;) {
    PutCursor(static_cast<int16_t>(first_row + *value), kBarBackground);
    const Key key = ReadKey();
    if (key == Key::kEnter) return true;
    if (key == Key::kEsc && !heed_esc) continue;
    // The bar is wiped from the old row before the value changes, since the row is worked out from
    // it. For up, count - 1 is added to avoid a negative remainder: with 4 entries, 0 goes to 3.
    PutCursor(static_cast<int16_t>(first_row + *value), kWindowBackground);
    if (key == Key::kEsc) {
      *value = start;
      return false;
    }
    *value = static_cast<int16_t>(key == Key::kUp ? (*value + count - 1) % count : (*value + 1) % count);
  }
}

void PutLines(int16_t x, int16_t first_row, const char* const* lines, int16_t count) {
  for (int16_t i = 0; i < count; ++i) {
    Locate(x, static_cast<int16_t>(first_row + i));
    PutString(lines[i]);
  }
}

// The whole text screen, kept while a list is open over it.
class SavedScreen {
 public:
  SavedScreen() { memcpy(bytes_, SCREEN, sizeof bytes_); }
  ~SavedScreen() { memcpy(SCREEN, bytes_, sizeof bytes_); }
  // A copy would write the screen back a second time, when it was destroyed.
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;

 private:
  uint8_t bytes_[kScreenBytes];
};

// Window from column 24, 31 wide inside, like every list's.
void ListWindow(int16_t top, int16_t inside_rows) { PutWindow(24, top, 31, inside_rows, kMenuColour); }

}  // namespace

void Set() {
  pc::REGS r{};
  r.h.ah = 0x00;
  r.h.al = 0x03;
  pc::int86(0x10, &r, &r);
  Clear();
  color = kCyan;
  for (int16_t y = 1; y <= kRows; ++y) {
    Locate(1, y);
    PutChars(kDots, kColumns);
  }
}

void OpenMainWindow() {
  static const char* const kItems[] = {" Set Music Card", " Set Sound FX Card", " Save & Quit", " Cancel"};
  PutWindow(23, 6, 31, 1, kHeadingColour);
  Locate(26, 7);
  PutString("--- Zeviz vorlask Setup ---");
  // Drawn after the heading so that the current colour is the menu's when SelectMain paints its
  // bar.
  PutWindow(23, 10, 31, 6, kMenuColour);
  PutLines(kMenuColumn, kMenuRow, kItems, 4);
}

int16_t SelectMain(int16_t item) {
  // Without Esc the loop ends only on Enter, so the answer needs no test.
  Select(kMenuRow, 4, &item, false);
  return item;
}

void SelectMusic() {
  static const char* const kCards[] = {"NONE", "Adlib & SoundBlaster", "Sound Canvas", "CM-32L"};
  // Must stand before ListWindow, or the list itself would be saved and put back.
  const SavedScreen saved;
  ListWindow(9, 4);
  PutLines(kListColumn, 10, kCards, kMusicCards);
  SelectMusicCard();
}

void SelectMusicCard() { Select(10, kMusicCards, &musiccard, true); }

void SelectFX() {
  static const char* const kCards[] = {"NONE", "SoundBlaster", "soundBlaster Pro"};
  const SavedScreen saved;
  ListWindow(9, 3);
  PutLines(kListColumn, 10, kCards, kFxCards);
  SelectFXCard();
}

void SelectFXCard() {
  // Enter on NONE ends here, as no IRQ or port is needed. Esc in a later list leaves the card
  // chosen here as it is.
  if (Select(10, kFxCards, &fxcard, true) && fxcard != 0) SelectIRQBASEDMA();
}

void SelectIRQBASEDMA() {
  // One saved copy serves both lists: the port window is drawn over the IRQ window, and the
  // effects list comes back after either.
  const SavedScreen saved;
  if (SelectIRQ()) SelectBASE();
}

bool SelectIRQ() {
  static const char* const kLines[] = {" IRQ =  2 ", " IRQ =  5 ", " IRQ =  7 ", " IRQ = 10 "};
  ListWindow(9, 6);
  Locate(kListColumn, 10);
  PutString(" IRQ Setting");
  PutLines(kListColumn, 12, kLines, kIrqs);
  return Select(12, kIrqs, &irq, true);
}

bool SelectBASE() {
  static const char* const kLines[] = {" BASE = 210h ", " BASE = 220h ", " BASE = 230h ",
                                       " BASE = 240h ", " BASE = 250h ", " BASE = 260h "};
  ListWindow(6, 8);
  Locate(kListColumn, 7);
  PutString(" Base Address Setting");
  PutLines(kListColumn, 9, kLines, kBases);
  return Select(9, kBases, &base, true);
}

}  // namespace setup
