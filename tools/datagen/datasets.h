// The data sets, one per program (the library's own files count as one):
// each writes the files its program reads. Each returns false when a file
// could not be written.
#pragma once

#include "folder.h"

namespace datagen {

using DataSet = bool (*)(const Folder&);

bool library_files(const Folder& out);  // loaded by every drawing object
bool ship_files(const Folder& out);     // loaded by every stage program
bool stage1_files(const Folder& out);
bool stage2_files(const Folder& out);
bool stage3_files(const Folder& out);
bool stage4_files(const Folder& out);
bool stage5_files(const Folder& out);
bool stage6_files(const Folder& out);
bool song_files(const Folder& out);    // songs and instrument banks
bool effect_files(const Folder& out);  // the effects
bool disc_files(const Folder& out);    // the virtual disc
bool setup_files(const Folder& out);   // the configuration and the check's other files
bool continue_files(const Folder& out);
bool best_files(const Folder& out);
bool title_files(const Folder& out);
bool ending_files(const Folder& out);
bool logos_files(const Folder& out);  // both logos
bool intro_files(const Folder& out);
bool opening_files(const Folder& out);   // the opening animations
bool briefing_files(const Folder& out);

// One a line, so that each new set is a line of its own.
inline constexpr DataSet kDataSets[] = {
    library_files,
    ship_files,
    stage1_files,
    stage2_files,
    stage3_files,
    stage4_files,
    stage5_files,
    stage6_files,
    song_files,
    effect_files,
    disc_files,
    setup_files,
    continue_files,
    best_files,
    title_files,
    ending_files,
    logos_files,
    intro_files,
    opening_files,
    briefing_files,
};

}  // namespace datagen
