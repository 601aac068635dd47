#pragma once
// The open project in memory: every table with its capacity and 1-based slots, the
// project-level variables, the game settings and the verbs-and-flags settings, and the editor's
// session state. Editor windows edit the tables in place and set ProjectModified; the project
// writer serialises them, the reader fills them, the builder reads them, allesneu resets them.
//
// Representation (see slots.h, walkmap.h): capacities are limits, not storage. A table stores
// records only up to the highest slot ever written; frames are allocated when a record's first
// frame is written; a walkmap stores its cells densely only once they differ from its fill value,
// and its cell scripts sparsely. Reading any slot in 1..capacity that was never written gives
// the default record (empty name: a free slot). A fresh project costs a few kilobytes.
//
//   table        capacity  record       slots
//   Rooms        1000      Rroom        1..1000 (each: objects 1..200, walkmap 192 x 98, fxShapes 1..3)
//   RoomChars    300       Rroomchar    1..300
//   Objects      2000      Robj         1..2000 (frames 10 x 30)
//   Characters   300       Rcharacter   1..300  (frames 36 x 30)
//   Items        1000      RItem        1..1000 (frames 10 x 25)
//   Cutscenes    5000      Rcutscene    1..5000
//   Fonts        99        RFont        1..99, used entries contiguous from 1
//   Images, Sounds, Music, Movies  mediaspeicher  1..15000 (name and path)
//   MouseCursors one       Rmouse       states 1..10
//   Languages    11        RLang        0 origin, 1..10 translations
//   CompletionLists 18     word lists   1..18
#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/model/commandsettings.h"
#include "editor/model/completionlists.h"
#include "editor/model/entities.h"
#include "editor/model/gamesettings.h"
#include "editor/model/languages.h"
#include "editor/model/media.h"
#include "editor/model/rooms.h"
#include "editor/model/session.h"
#include "editor/model/slots.h"

namespace quendrel {

using FontTable = SlotTable<RFont, 99>;

// The project-level variables, with their start values.
struct ProjectVariables {
  std::string ProjectDir;   // folder of the open project; empty = never saved
  std::string LastOpenDir;  // folder of the last opened project (config key Openpath)
  std::string LastGameDir;  // folder of the last built game (config key Createpath; in .001)
  std::string EditorDir;    // the editor's own folder, set at start-up
  bool ProjectModified = false;
  bool EditorBusy = false;         // a long operation runs, or the missing-files dialog is up
  bool OpenWithoutDialog = false;  // the next open takes the file name already chosen
  bool ImportOpening = false;      // the open runs for the project import (no missing-files check)
  bool SaveForBuild = false;       // the save keeps the four loose text files for the builder
  bool GameBuiltBefore = false;    // a game was built since start-up or the last reset
  bool ImagesChanged = true;       // media of that kind changed since the last build
  bool SoundsChanged = true;
  bool MusicChanged = true;
  bool MoviesChanged = true;
  std::string GameIconFile;  // path of the game's .ico file
  std::string LoadingImage;  // name of the loading image
  int32_t GameWidth = 640;
  int32_t GameHeight = 480;
  int32_t GameRows = 24;               // rows of cells per screen height
  Array1<std::string, 6> GameFontLines;  // the six "GameFont" lines, kept as read
  bool SilentDelete = false;    // mirror of gamesetup.CheckBox1
  bool InfoLine = true;         // mirror of gamesetup.infozeile
  bool MultipleChoice = false;  // text scenes use symbols (mirror of gamesetup.RadioGroup1 == 1)
  int32_t RightClickMode = 0;   // 0 cycles the verb cursors, 1 selects cursor 1, 2 nothing
  bool ReopenRoomWindow = false;  // the last reset closed that window; new and open reopen it
  bool ReopenCursorWindow = false;
  bool ReopenScriptWindow = false;
};

// What the model holds in storage, for checking that capacities stay limits.
struct StorageReport {
  int storedSlots = 0;    // records with storage, over all tables and all rooms' object tables
  int frameGrids = 0;     // allocated frame grids of objects, characters and items
  int denseWalkmaps = 0;  // walkmaps whose cells are stored one by one
  int cellScripts = 0;    // walkmap cells with a script
  size_t bytes = 0;       // approximate: the project object, stored records and large blocks
};

struct Project : ProjectVariables, EditorSession {
  SlotTable<Rroom, 1000> Rooms;
  SlotTable<Rroomchar, 300> RoomChars;
  SlotTable<Robj, 2000> Objects;
  SlotTable<Rcharacter, 300> Characters;
  SlotTable<RItem, 1000> Items;
  SlotTable<Rcutscene, 5000> Cutscenes;
  FontTable Fonts;
  mediaspeicher Images;
  mediaspeicher Sounds;
  mediaspeicher Music;
  mediaspeicher Movies;
  Rmouse MouseCursors;
  LanguageTable Languages;
  CompletionListSet CompletionLists;

  GameSettings gamesetup;     // the game-settings dialog's values
  CommandSettings commandlist;  // the commands-and-flags window's values

  // The project name: it names the project files (name + ".adv", ".001" .. ".004").
  const std::string& ProjectName() const { return gamesetup.projectname; }

  StorageReport Storage() const;
};

// Number of fonts in use: entries from 1 up to the first empty name.
int UsedFontCount(const FontTable& fonts);

}  // namespace quendrel
