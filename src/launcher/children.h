// Starting the children and ending the launcher.
#pragma once
#include <initializer_list>

#include "qvaclass/graphic_library.h"

extern GraphicLibrary GR;

// Whether the launcher acts on a child's exit code.
enum class Answer { kActedOn, kIgnored };

// The launcher's exit code when a child it acts on cannot be started.
inline constexpr int kCannotStart = 127;

// Runs the program with its file name as word 0 and the given words after it,
// and returns its exit code (-1 when it could not be started; the start service
// has said why). A child that cannot be started ends the launcher when its
// answer is acted on; a child ended by signal N ends it with 128 + N.
int RunChild(Answer answer, const char* program, std::initializer_list<const char*> words);

// Back to text mode, the keyboard handler removed, and the launcher ends.
[[noreturn]] void EndLauncher(int code);
