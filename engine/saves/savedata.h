#pragma once
// A save game read into fresh tables: everything the file holds, checked, before anything of
// the running game changes. Names of scripts, booleans, items, rooms, room objects and placed
// characters are looked up in the game while the file is read: what the game does not have is
// left out here, and the rest is kept by slot. The walk maps stay views into the bytes read, so
// the data must be applied while those bytes live.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/interpreter.h"
#include "engine/world/tables.h"

namespace quenplay {

struct SavedInventory {
  StringList names;
  IntList counts;
};

struct SavedHead {
  std::string focus;
  std::string previousFocus;
  int currentRoom = 0;
  std::optional<int> musicVolumeTarget;
  std::optional<int> currentInventory;
  int narratorFont = 0;
  int fadeStyle = 0;
  bool textOn = true;
  int textSpeed = 3;
  std::uint32_t offtextColor = 0;
  bool taskbarOn = false;
  bool actionTextShown = false;
  std::vector<ScriptTimer> timers;
  bool sceneActive = false;
  int sceneLevel = 0;
  std::string sceneName;
  std::array<SavedInventory, 5> inventories;
};

struct SavedRowFlags {
  int script = 0;                                                         // Cutscenes slot
  std::array<std::array<std::int8_t, kSceneRows>, kSceneLevels> flags{};  // [level][row]
};

struct SavedTextSlot {
  int slot = 0;
  bool active = false;
  std::string source;
  std::string shown;
  double x = 0.0;
  double y = 0.0;
  int font = 1;
  std::uint32_t colour = 0;
  int layer = 0;
  std::string room;
  int targetX = 0;
  int targetY = 0;
  bool hiding = false;
  int align = 0;
  std::optional<double> moveSpeed;
};

// A walk-map line, checked: 96 rows of "2" (the row blocked) or 192 cells ("1" blocked); or the
// older layout of 48 rows of 72 cells, which fills only the top-left part of the grid.
struct SavedWalkmap {
  bool older = false;
  std::string_view line;  // into the bytes read
};

struct SavedRoom {
  int slot = 0;  // Rooms slot
  int scrollX = 0;
  int scrollY = 0;
  int targetScrollX = 0;
  int targetScrollY = 0;
  std::array<std::optional<int>, 6> light;  // light target R, G, B, then light R, G, B
  SavedWalkmap walkmap;
};

// A placed object; a game at capacity has 200000 of them, so the record is kept small.
struct SavedObject {
  // Fields 6..16 of the line are each applied only when given: bit n - 6 of `given`.
  static constexpr int kTargetX = 0, kTargetY = 1, kX = 2, kY = 3, kTints = 4, kSpeed = 10;

  int room = 0;  // Rooms slot
  int slot = 0;  // slot among the room's objects
  int state = 0;
  int pendingState = -1;
  int targetX = 0, targetY = 0;
  float x = 0.0F, y = 0.0F;
  std::array<int, 6> tints{};  // tint R, G, B, then tint target R, G, B
  double speed = 0.0;
  std::uint16_t given = 0;
  std::array<std::uint8_t, 10> nextStates{};

  bool Given(int field) const { return (given >> field) & 1U; }
};

struct SavedGroup {
  int slot = 0;
  std::string name;
  std::array<std::string, kGroupMembers> members;
};

struct SavedCharacter {
  int slot = 0;  // RoomChars slot
  std::string name;
  std::string room;
  float x = 0.0F;
  float y = 0.0F;
  int walkTargetX = 0;
  int walkTargetY = 0;
  int pendingDirection = 0;
  int direction = 0;
  int animation = 0;
  std::array<std::optional<int>, 6> tints;  // tint R, G, B, then tint target R, G, B
  std::optional<int> font;
  std::optional<int> zoomTarget;
  std::string walkSound;
  std::array<std::uint8_t, 10> nextAnims{};
  int firstShown = 1;
  std::array<SavedInventory, 5> inventories;
};

struct SavedEmitter {
  bool active = false;
  int rate = 0;
  int speed = 0;
  int direction = 0;
  int variance = 0;
  int object = 0;
  int states = 0;
  int spin = 0;
  int counter = 0;
  double windTargetX = 0.0;
  double windTargetY = 0.0;
  double windX = 0.0;
  double windY = 0.0;
};

// The screen effects' saved values (section "f"), with the logic timer's speed and the canvas
// smoothing.
struct SavedEffects {
  bool postProcessing = false;
  bool fog = false;
  std::uint32_t fogTarget = 0, fogColour = 0;
  bool fogFade = false;
  bool noise = false;
  std::uint32_t noiseTarget = 0, noiseCurrent = 0;
  bool noiseFade = false;
  int noiseFrame = 0;
  bool colourNoise = false;
  std::uint32_t colourNoiseTarget = 0, colourNoiseCurrent = 0;
  bool colourNoiseFade = false;
  int colourNoiseFrame = 0;
  bool scanlines = false;
  std::uint32_t scanlinesStrength = 0;
  bool monitor = false;
  std::uint32_t monitorStrength = 0;
  int monitorOffset = 0;
  int monitorFrame = 0;
  bool super8 = false;
  int super8Flicker = 0;
  bool slowMotion = false;
  int slowMotionTarget = 0, slowMotionLevel = 0;
  bool slowMotionFade = false;
  double lastTimerSpeed = 50.0;
  double timerSpeed = 50.0;
  bool flip = false, mirror = false;
  bool pixelate = false;
  int pixelateLevel = 0;
  bool antialias = true;
  bool bloom = false;
  std::uint32_t bloomStrength = 0;
  int bloomKind = 0;
  bool bloomFade = false, bloomRising = false;
  double bloomLevel = 0.0;
  bool heat = false, heatFlatBand = false;
  bool motionBlur = false;
  std::uint32_t motionAlpha = 0;
  bool drugged = false;
  int druggedStrength = 0;
  bool underwater = false;
};

struct SavedZoom {
  bool classicDark = false;
  bool zoom = false;
  int zoomX = 0, zoomY = 0, zoomTarget = 100, zoomPercent = 100;
};

struct SavedBolt {
  bool active = false;
  float x1 = 0.0F, y1 = 0.0F, x2 = 0.0F, y2 = 0.0F;
  int interval = 0;
  int spread = 0;
  int count = 0;
  std::uint32_t colour = 0;
};

struct SaveGameData {
  SavedHead head;
  std::vector<SavedRowFlags> rowFlags;
  std::vector<std::pair<int, bool>> bools;  // GameBools slot, value
  std::vector<Rgameint> variables;
  std::vector<std::pair<std::string, int>> functions;
  std::vector<SavedTextSlot> texts;
  std::vector<std::pair<int, int>> items;  // Items slot, state
  std::vector<SavedRoom> rooms;
  std::vector<SavedObject> objects;
  std::vector<SavedGroup> groups;
  std::vector<SavedCharacter> characters;
  SavedEmitter emitter;
  SavedEffects effects;
  SavedZoom zoom;
  std::array<SavedBolt, 10> bolts;
  int languageIndex = 0;
  double runningFactor = 1.0;
  // Rooms the file names, and how many of them the game has.
  std::size_t roomsNamed = 0;
  std::size_t roomsKnown = 0;
};

}  // namespace quenplay
