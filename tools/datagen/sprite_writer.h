// Sprite records from pictures. Every caller of the game draws a record's
// height byte minus one rows, so a record carries its picture's rows and one
// empty row more, and its height byte counts both.
#pragma once
#include <cstdint>

#include "folder.h"
#include "image.h"

namespace datagen {

// The record of the picture; the width byte centres the sprite and is the
// picture's width unless the program needs another.
Bytes sprite_record(const Image& picture, int width_byte);
inline Bytes sprite_record(const Image& picture) { return sprite_record(picture, picture.width()); }

// Records back to back, as a compound sprite file holds them.
void append(Bytes& file, const Bytes& record);

}  // namespace datagen
