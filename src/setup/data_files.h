// The files the data-file check opens, in its order, up to the end mark.
#pragma once

inline constexpr const char* kEndMark = "end.end";
extern const char* const DataFileList[];
