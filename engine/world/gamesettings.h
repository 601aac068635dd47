#pragma once
// The game-setting globals read from the game data (and the game folder). The loader fills
// them; a few change at run time where the engine says so (ActionTextShown, TaskbarOn,
// MultipleChoiceMode, CoinInterfaceOn, CustomMenuOn, the three link texts).
#include <cstdint>
#include <string>

#include "engine/world/tables.h"

namespace quenplay {

// The text-scene panel's look.
struct TextsceneStyle {
  int style = 0;
  int border = 0;
  std::uint32_t borderColor = 0;
  std::uint32_t areaColor = 0;
  std::uint32_t selectedColor = 0;
  std::uint32_t textColor = 0;
};

struct GameSettings {
  std::string GameFolder;  // folder of the running executable

  int FileVersion = 0;
  int GameWidth = 0;
  int GameHeight = 0;
  int ScreenWidth = 0;  // device back buffer
  int ScreenHeight = 0;
  int CellSize = 0;             // GameWidth div 32
  double FineCellSize = 0.0;    // GameWidth / 64
  double CurrentCellSize = 0.0; // FineCellSize in a room with the double walkmap, else CellSize

  bool TextsceneBgOn = false;
  std::string TextsceneBgImage;
  std::string StartCutscene;  // lower-case
  std::string MainScriptName;
  std::string AnywhereRoomName;

  bool TextOnOffAllowed = false;  // the menu offers the text on/off switch
  bool ItemIconDrag = false;
  bool ActionTextOn = false;
  bool ActionTextShown = false;
  bool TaskbarOn = false;
  bool Antialias = true;
  bool TaskbarTop = false;
  bool GroupItems = false;  // equal items share one inventory entry
  int ActionTextHeight = 0;
  bool CustomMenuOn = false;
  std::string CustomMenuRoom;  // the game's own menu room, lower-case

  int TaskbarHeight = 0;
  std::string TaskbarRoomName;
  int TaskbarPopup = 0;  // 1 the bar jumps, above 1 it slides
  int TaskbarPeek = 0;   // part of the bar that stays in view when it is lowered

  int AnywhereAlpha = 255;  // opacity of the anywhere room
  std::uint32_t AnywhereAlphaMask = 0xFF000000;

  std::uint32_t TargaColor = 0;
  std::uint32_t MenuBorderColor = 0;
  std::uint32_t MenuBackgroundColor = 0;
  std::uint32_t MenuTextColor = 0;
  std::uint32_t OfftextColor = 0;  // narrator texts
  std::uint32_t InfotextColor = 0xFFFFFF;  // action line, hover label, text slots

  ::quenplay::TextsceneStyle TextsceneStyle;
  bool MultipleChoiceMode = false;  // text-scene rows shown as items (also textscenestyle)
  bool SpeechDucking = false;
  bool CoinInterfaceOn = false;
  bool CoinAutoPopup = false;
  std::string CoinRoomName;
  int CoinFadeFrames = 0;
  IntPoint CoinCenter;

  std::string LinkText;  // use-with connector of the action line
  std::string GiveLinkText;
  std::string WalkText;
  std::string LinkTextOrigin;  // as read, for switching languages
  std::string GiveLinkTextOrigin;
  std::string WalkTextOrigin;
};

}  // namespace quenplay
