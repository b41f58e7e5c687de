// The song files and instrument banks: each song in the three forms the
// programs choose between by the music word (".mdz" General MIDI, ".cvz" for
// the MT-32-compatible module, ".rlz" FM), the banks the FM songs are loaded
// with, and the further names the data-file check looks for.
#include <string>

#include "datasets.h"
#include "music/catalogue.h"
#include "music/fm_bank.h"
#include "music/fm_song.h"
#include "music/midi_song.h"

namespace datagen {

namespace {

enum Forms : uint8_t { kGm = 1, kMt32 = 2, kFm = 4, kAll = kGm | kMt32 | kFm };

struct SongFile {
  const char* file;  // without its extension
  const char* song;
  uint8_t forms;
};

constexpr SongFile kSongFiles[] = {
    // Loaded by the stage programs, the intro and the ending.
    {"stage1", "stage1", kAll},
    {"boss1", "boss1", kAll},
    {"stage2-1", "stage2-1", kAll},
    {"stage2-2", "stage2-2", kAll},
    {"boss2", "boss2", kAll},
    {"stage3-1", "stage3-1", kAll},
    {"stage3-2", "stage3-2", kAll},
    {"boss3", "boss3", kAll},
    {"stage4-1", "stage4-1", kAll},
    {"stage4-2", "stage4-2", kAll},
    {"boss4", "boss4", kAll},
    {"stage5-1", "stage5-1", kAll},
    {"stage5-2", "stage5-2", kAll},
    {"boss5", "boss5", kAll},
    {"stage6", "stage6", kAll},
    {"rosk", "rosk", kAll},
    {"open", "open", kAll},
    {"ending", "ending", kAll},
    // Only looked for by the data-file check.
    {"title", "title", kAll},
    {"select", "title", kGm | kFm},
    {"stage2", "stage2-2", kFm},
    {"stage3", "stage3-2", kFm},
    {"stage4", "stage4-2", kFm},
    {"stage5", "stage5-2", kFm},
    {"boss6", "boss1", kGm},
    {"boss7", "boss2", kGm},
    {"boss8", "boss3", kGm},
    {"stage7", "stage6", kGm},
    {"stage8", "stage5-2", kGm},
    {"stage21", "stage2-1", kMt32},
    {"stage22", "stage2-2", kMt32},
    {"stage31", "stage3-1", kMt32},
    {"stage32", "stage3-2", kMt32},
    {"stage41", "stage4-1", kMt32},
    {"stage42", "stage4-2", kMt32},
    {"stage51", "stage5-1", kMt32},
    {"stage52", "stage5-2", kMt32},
};

// Every bank holds the whole instrument set.
constexpr const char* kBanks[] = {
    "stage1.rbz", "stage2.rbz", "stage3.rbz", "stage4.rbz", "stage5.rbz", "stage6.rbz", "stage1.bkz",
    "stage2.bkz", "stage3.bkz", "stage4.bkz", "stage5.bkz", "stage6.bkz", "ending.bkz",
};

}  // namespace

bool song_files(const Folder& out) {
  bool ok = true;
  for (const SongFile& f : kSongFiles) {
    const music::Score score = music::compose(music::style_of(f.song));
    const std::string base = f.file;
    if (f.forms & kGm)
      ok = out.write(base + ".mdz", music::midi_song(score, music::Module::kGeneralMidi)) && ok;
    if (f.forms & kMt32) ok = out.write(base + ".cvz", music::midi_song(score, music::Module::kMt32)) && ok;
    if (f.forms & kFm) ok = out.write(base + ".rlz", music::fm_song(score)) && ok;
  }
  const std::string bank = music::fm_bank();
  for (const char* name : kBanks) ok = out.write(name, bank) && ok;
  return ok;
}

}  // namespace datagen
