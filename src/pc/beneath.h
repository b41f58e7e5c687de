// Opening names that come from outside (a program's DOS names, a disc
// description) beneath a folder: no "..", absolute name or folder link on the way
// leads out of it; a way out is refused with EACCES. A last part that is a link to
// a file is followed, as the game's folders are often made of links.
#pragma once
#include <string>

namespace pc {

// A folder beneath the folder open at top, opened for reading its entries.
int open_folder_beneath(int top, const std::string& relative);
// The same one part at a time, where openat2 is missing; every folder link is
// refused, as it cannot be told from one that leads out.
int open_folder_by_parts(int top, const std::string& relative);
// A file beneath the folder named top, opened with the flags of open(2).
int open_file_beneath(const std::string& top, const std::string& relative, int flags);

}  // namespace pc
