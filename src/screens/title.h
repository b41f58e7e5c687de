// title.ovp: the title animation, then the menu of start, the enemy-map option
// and exit. Its exit code answers the launcher: start, exit or idle.
#pragma once
#include <cstdint>

#include "screens/graphic_library.h"

namespace title {

// Exit codes; also the code of every fatal end, since 0 would start a game.
inline constexpr int kStart = 0, kExit = 1, kIdle = 2;
// Menu items, and the idle answer of Input.
inline constexpr int16_t kItemStart = 0, kItemOption = 1, kItemExit = 2, kItemIdle = -1;
inline constexpr int kMenuSprites = 5;

extern screens::GraphicLibrary GR;
extern uint8_t* MCGA;
extern uint8_t* buffer;   // the working picture
extern uint8_t* buffer2;  // the last frame of the animation: the menu's background
extern int16_t voiceon;   // 1: effects on
extern int16_t musicon;   // 6: the CD edition
extern uint8_t* menu[kMenuSprites];
extern int16_t menuWidth[kMenuSprites];
extern int16_t menuHeight[kMenuSprites];

// The card and the two effects, when effects are on.
void OpenVoice();
// Plays the menu's click or start sound, when effects are on.
void PlayNormal();
void PlayStart();
// Lets the effect playing finish, then puts the card back and frees the effects.
void CloseVoice();

void OpenSprite();
// The title animation into buffer, its last frame kept in buffer2.
void Extract();
// The menu: the item chosen (kItemIdle when left alone), with the chosen
// enemy maps copied on start.
int16_t Input();

}  // namespace title
