#pragma once
// The game settings of the open project, as plain data. Each member is named after the control
// of the game-settings dialog that shows it; the dialog binds to these members, the project
// reader fills them, the project writer and the game builder read them. Check boxes and radio
// buttons are bool, radio groups and the resolution box hold their item index, edits their text,
// track bars their position, colour shapes their colour value (red in the low byte, blue in the
// high byte). Member initialisers are the values the editor starts with.
#include <cstdint>
#include <string>

namespace quendrel {

struct GameSettings {
  // General
  std::string projectname = "Neues Projekt";  // names the project files and the game's executable
  int32_t gameres = 0;        // 0 640x480, 1 320x200, 2 320x240, 3 800x600, 4 1024x768
  bool noanti = false;        // no antialias (filtering)
  bool CheckBox4 = true;      // mute music during speech
  std::string loadinggfx;     // loading picture (image pool name)
  bool textonoff = false;     // the player can switch texts off
  bool itemicon = false;      // used items are drawn beside the cursor
  bool groupitems = false;    // group items
  bool commandtext = true;    // the game's action line
  std::string Edit3 = "0";    // action text height
  bool CheckBox1 = false;     // silent delete (mirrored in SilentDelete)
  bool infozeile = true;      // info line (mirrored in InfoLine)
  bool fitimage = true;       // editor option "Fit Images" (config.ini, not the project)
  bool makebackup = true;     // editor option "Create Backups" (config.ini, not the project)
  bool protect = false;       // password-protect the media archives

  // Script and task bar
  std::string startskript;    // named script the game starts with
  std::string mainscript;     // the game's main script
  int32_t screenchange = 0;   // room transition index
  bool bedienfeld = true;     // the game has a task bar
  std::string Edit1 = "140";  // task bar height in pixels
  std::string bedienraum;     // room that holds the task bar
  int32_t bedienpopup = 0;    // task bar style index
  bool taskhide = true;       // hide completely when down
  bool oben = false;          // task bar comes from the top
  bool unten = true;          // task bar comes from the bottom
  std::string anywhereobj;    // room of the "Anywhere" objects
  int32_t transany = 0;       // their transparency, 0..100 percent

  // Menu and colours
  int32_t bordercolor = 0x808000;
  int32_t backgroundcolor = 0x008000;
  int32_t textcolor = 0x00FF00;
  bool CheckBox2 = false;     // the game uses its own menu room
  std::string Edit2;          // room with the custom menu
  int32_t fadebarmenu = 0;    // menu fade time, 0..2000
  int32_t offtextcolor = 0xFFFFFF;
  int32_t infotextcolor = 0xFFFFFF;
  int32_t targacolor = 0xFF00FF;  // transparent colour of Targa images

  // Text scene
  int32_t textscene_style = 0;   // Solid, 50% Transparent, Additive, None
  int32_t textscene_border = 0;  // Rectangles, Lines, Box, None
  int32_t scenefadebar = 0;      // fade time, 0..2000
  int32_t textscene_area = 0x808080;
  int32_t textscene_selected = 0xC0C0C0;
  int32_t textscene_bcolor = 0x000000;
  int32_t Shape1 = 0xF0FBFF;     // text-scene text colour
  int32_t RadioGroup1 = 0;       // choices as 0 "Text" or 1 "Symbol" (mirrored in MultipleChoice)
  bool CheckBox3 = false;        // the text scene uses a background image
  std::string textscenebg;       // that image's name

  // Coin interface
  bool CheckBox5 = false;        // the game has a coin interface
  std::string coinroom;          // room that contains it
  bool CheckBox6 = true;         // it pops up on a right click
  int32_t coinfadebar = 0;       // fade time, 0..2000
  int32_t Image3Top = 65;        // centre marker's place in the 200 x 150 panel
  int32_t Image3Left = 90;
};

// The project reset's values: every setting that the reset restores gets its start value; the
// project name, fitimage, makebackup, protect, groupitems, CheckBox2, Edit2 and RadioGroup1 keep
// theirs.
void ResetGameSettings(GameSettings& settings);

}  // namespace quendrel
