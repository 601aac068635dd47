#pragma once
// The rules of the game-settings dialog as plain functions over the settings, so that they hold
// with or without the dialog: resolutions, the task bar height, field filters, the checks of OK,
// the fade-time words and the coin marker's bounds.
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/model/gamesettings.h"
#include "editor/model/project.h"

namespace quendrel {

struct GameResolution {
  int32_t width = 640;
  int32_t height = 480;
  int32_t rows = 24;   // rows of walkmap cells per screen height
  bool high = false;   // 800x600 and 1024x768
};

inline constexpr int kResolutionCount = 5;

// The resolution of a `gameres` item: 0 640x480, 1 320x200, 2 320x240, 3 800x600, 4 1024x768.
// Indexes outside 0..4 give 640x480.
GameResolution ResolutionOf(int32_t gameres);

// A new resolution was chosen: `gameres`, GameWidth, GameHeight, GameRows follow it and the
// project counts as modified. Returns whether the choice is a high resolution (the dialog's
// notice flag). An index outside 0..4 changes nothing and returns false.
bool gameresChange(Project& project, int32_t gameres);

// The task bar height as the field `Edit1` is left: empty gives gameHeight div 3; then below 50
// gives 50, above gameHeight div 2 gives gameHeight div 2, and a value that is no multiple of 10
// goes to the nearest one (a value ending in 5 to the even tens: 145 -> 140, 155 -> 160).
std::string NormaliseTaskbarHeight(std::string_view text, int32_t gameHeight);

// Field filters: `Edit1` keeps digits only, `Edit3` digits and "-".
std::string KeepDigits(std::string_view text);
std::string KeepDigitsAndMinus(std::string_view text);

// The UI text of the first failing check of OK (269 project name with a forbidden character,
// 270 empty project name, 271 start script, 272 task bar room, 273 custom menu room); 0 when the
// settings pass.
int GameSetupCheck(const GameSettings& settings);

// OK with a high resolution chosen since the dialog was shown, on a screen at most 1024 pixels
// wide, shows the desktop-resolution notice (UI text 274).
bool HiResNoticeDue(int32_t gameres, bool hiResFlag, int screenWidth);

// The word beside a fade-time bar: 241 "<none>" at 0, 429 above 0, 430 from 300, 431 from 650,
// 432 from 1000, 433 from 1450.
int FadeTimeText(int32_t position);

// The coin marker's corner in its 200 x 150 panel after a drag: a top outside -10..138 becomes
// -11 (when not positive) or 139, a left outside -10..188 becomes -11 or 189.
int32_t ClampCoinMarkerTop(int32_t top);
int32_t ClampCoinMarkerLeft(int32_t left);

}  // namespace quendrel
