// Files under DOS names. "c:\" names the machine's drive-C folder, any other name
// the current folder; "\" and "/" separate folders; look-ups ignore case, so data
// files named in capitals are found. No name reaches outside the current folder
// or the drive-C folder: its folders are opened beneath that folder, so a folder
// link that leads out is refused (EACCES). A last part that is a link to a file
// is read through.
#pragma once
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

namespace pc {

// The host path a DOS name stands for, or nothing (errno set) when it is not a
// name this machine lets a program use. An existing file or folder is found
// whatever the case of its name; a new one is named in lower case.
std::optional<std::string> dos_path(const char* dos_name);

// The C library's calls on DOS names. Opening for writing replaces a link,
// never writes through it.
FILE* fopen(const char* dos_name, const char* mode);
int remove(const char* dos_name);
int rename(const char* from, const char* to);

// Writes a file whole: the bytes go to a new file beside it, which then takes
// its place, so a failed write (errno set, false returned) leaves the old file
// as it was, and a link is replaced.
bool write_whole(const char* dos_name, const void* data, size_t size);

}  // namespace pc
