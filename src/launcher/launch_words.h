// The words the launcher passes its children and the children test: one place
// for both sides.
#pragma once

namespace launch {

// Word 1 of the title and of stages 2, 4, 5 and 6: a child started without its
// own word ends at once.
inline constexpr const char* kTitle = "TITLE";
inline constexpr const char* kStage2 = "STAGE2";
inline constexpr const char* kStage4 = "STAGE4";
inline constexpr const char* kStage5 = "STAGE5";
inline constexpr const char* kStage6 = "STAGE6";

// Word 1 of stages 1 and 3: how the stage treats its demo file.
inline constexpr const char* kModePlay = "0";
inline constexpr const char* kModeRecord = "1";
inline constexpr const char* kModeReplay = "2";

// The continue word: a stage resumes at its restart point only on this word.
inline constexpr const char* kContinue = "CONTINUE";

}  // namespace launch
