#pragma once
// Records of the script interpreter's tables and of the named scripts, verbs, groups and
// languages it works on.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/world/tables.h"

namespace quenplay {

// A named script (Cutscenes): cutscenes, functions, the main script and text scenes.
struct Rcutscene {
  std::string name;  // lower-case; empty = free slot
  StringList script;
};

// A verb (Commands 1..20).
struct Rcommand {
  std::string name;   // lower-case command name
  std::string text;   // shown text (changes with the language)
  std::string text2;  // the shown text as read, never changed
};

struct RGamebool {
  std::string name;  // lower-case; empty = free slot
  bool value = false;
};

struct Rgameint {
  std::string name;  // empty = free slot
  bool isString = false;
  std::string text;
  int value = 0;
  double real = 0.0;
};

// One entry of RecentVars (newest first).
struct Rrecentnum {
  std::string name;
  int index = 0;  // GameVars slot
};

// Name of a RecentVars entry that holds nothing.
inline const std::string kNoRecentVar(25, '-');

// A function slot (FunctionSlots 1..100), read as the script source "obf" + slot.
struct Rfunction {
  std::string name;  // lower-case name of the script run; empty = free slot
  int count = 0;     // runs left; -1 endless
  StringList lines;  // a copy of the script's lines
  int wait = 0;      // the slot's wait counter
  bool pause = false;  // started with loop2: runs only while nothing interrupts it
  bool ran = false;    // has run at least one command since it was started
};

// A timed command (ScriptTimers 1..100); running while steps > 0.
struct ScriptTimer {
  std::string command;  // empty = free
  int steps = 0;
};

// A text slot of textout (TextLines 1..1000).
struct RTextline {
  std::string source;  // the text given, placeholders not yet expanded; empty = never used
  std::string shown;   // the expanded text
  int font = 1;
  std::uint32_t color = 0xFFFFFF;  // red + 256 x green + 65536 x blue
  bool active = false;  // shown (or fading in or out)
  float x = 1.0F;
  float y = 1.0F;
  // 0 screen, 1 bound to a room, 2 the menu overlays, 3 the anywhere room, 4 the task bar room.
  int layer = 0;
  std::string room;   // room name for layer 1, lower-case
  int fadeCount = 0;  // fade steps reached
  int alpha = 0;      // 0..255 from fadeCount
  bool hiding = false;
  int targetX = 1;
  int targetY = 1;
  int moveTime = 0;  // milliseconds of the last timed move
  double moveSpeed = 0.0;
  float factorX = 0.0F;
  float factorY = 0.0F;
  int align = 0;  // 0 left, 1 centred, 2 right
};

// The text prompt of entertext (EnterText).
struct Entertextstuff {
  bool active = false;  // while open, pointer input is ignored and all keys go to the prompt
  int x = 0;
  int y = 0;
  int font = 0;
  int maxLength = 0;
  std::uint32_t color = 0;
  std::string templateText;  // the entertext argument, with one placeholder in brackets
  std::string shown;         // the expanded template
  int varIndex = 0;          // GameVars slot typed into
  int caret = 0;             // characters before the caret
  int bracketPos = 0;        // characters of the template before its "["
  std::string previous;      // the variable's text before the prompt opened
};

inline constexpr int kNamedScripts = 5000;
inline constexpr int kSceneLevels = 9;
inline constexpr int kSceneRows = 9;

// Row flags of the text scenes: per named script (1..5000), level 1..9 and row 1..9, -1 never
// set, 0 hidden, 1 shown. Allocated on the first write; an index out of range reads -1 and
// takes no writes.
class RowFlags {
 public:
  RowFlags() = default;
  RowFlags(const RowFlags& other)
      : flags_(other.flags_ ? std::make_unique<Flags>(*other.flags_) : nullptr) {}
  RowFlags& operator=(const RowFlags& other) {
    if (this != &other) flags_ = other.flags_ ? std::make_unique<Flags>(*other.flags_) : nullptr;
    return *this;
  }
  RowFlags(RowFlags&&) noexcept = default;
  RowFlags& operator=(RowFlags&&) noexcept = default;

  static constexpr bool InRange(int script, int level, int row) {
    return script >= 1 && script <= kNamedScripts && level >= 1 && level <= kSceneLevels &&
           row >= 1 && row <= kSceneRows;
  }
  std::int8_t Get(int script, int level, int row) const {
    if (!flags_ || !InRange(script, level, row)) return -1;
    return (*flags_)[Index(script, level, row)];
  }
  void Set(int script, int level, int row, std::int8_t value) {
    if (!InRange(script, level, row)) return;
    if (!flags_) {
      flags_ = std::make_unique<Flags>();
      flags_->fill(-1);
    }
    (*flags_)[Index(script, level, row)] = value;
  }
  // Every flag unset.
  void Clear() { flags_.reset(); }
  std::size_t AllocatedBytes() const { return flags_ ? sizeof(Flags) : 0; }

 private:
  using Flags = std::array<std::int8_t, static_cast<std::size_t>(kNamedScripts) * 81>;
  static std::size_t Index(int script, int level, int row) {
    return static_cast<std::size_t>(((script - 1) * kSceneLevels + (level - 1)) * kSceneRows +
                                    (row - 1));
  }
  std::unique_ptr<Flags> flags_;
};

// The text scene (TextMode).
struct Rtextmode {
  bool active = false;
  bool ready = false;  // speech present at the start has ended; rows are built only when set
  std::string scene;   // lower-case name of the scene's script
  int level = 0;       // 1..9
  int state = 0;       // 1 build the rows, 2 the player chooses, 3 the chosen row's block runs
  StringList rows;     // one line: the block of the current level
  RowFlags flags;
  int shownCount = 0;  // rows offered (0..9)
  int hoverRow = -1;   // offered row under the pointer (1-based); -1 none
  int x = 0;           // panel position and width; 0 = the default
  int y = 0;
  int width = 0;

  std::size_t AllocatedBytes() const { return flags.AllocatedBytes(); }
};

// The running cutscene (CutMode).
struct Rcutmode {
  bool running = false;
  bool minicut = false;   // MainQueue acts as the cutscene
  bool skipping = false;  // the player asked to skip: fast logic, nothing drawn
  std::string deferredMusic;  // held back while skipping, run when the skip ends
  std::string deferredRoom;
  bool idle = false;  // the speech present at the start has ended; the cutscene runs when set
  std::string name;   // lower-case name of the script in Cutscenes
  int line = 0;       // read position: 0-based line, 1-based column
  int column = 1;
};

inline constexpr int kGroupMembers = 20;

// An object group of the scripts (Groups 1..25).
struct RGroup {
  std::string name;  // empty = free slot
  FixedArray<std::string, 1, kGroupMembers> members;  // room-object instance names
  FixedArray<IntPoint, 1, kGroupMembers> offsets;      // relative to the group's top-left corner
};

// The texts of one language (Languages 0..10; 0 is the origin, as written in the scripts).
struct RLang {
  StringList speech;
  StringList voicespeech;
  StringList offspeech;
  StringList voiceoffspeech;
  StringList showinfo;
  StringList textout;
  StringList setstring;
  StringList row;
  StringList kommandos;
  std::string name;
};

// A global inventory (Inventories 1..5): item names, counts aligned with them, and the first
// shown entry.
struct Inventory {
  StringList names;
  IntList counts;
  int first = 1;
};

// An entry of MainBraceTable: a "{" of the main script and where its block ends.
struct MainBrace {
  int startLine = 0;  // 0-based
  int startCol = 0;   // 1-based
  int endLine = 0;
  int endCol = 0;
};

// An entry of a loop queue's brace cache: positions in the queue's block line.
struct BracePair {
  int start = 0;
  int end = 0;
};

}  // namespace quenplay
