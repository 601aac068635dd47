#pragma once
// The engine's global state variables, grouped by what uses them. Start values are those the
// engine has before start-up writes anything; ResetRunState (world.h) sets the run-time ones.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/world/characters.h"
#include "engine/world/interpreter.h"
#include "engine/world/tables.h"

namespace quenplay {

inline const std::string kNoFocus = "\"none\"";  // FocusCharacter when no character has it

// A fading interface layer (sub-room, coin interface, built-in menu, text-scene panel).
struct InterfaceFade {
  bool shown = false;  // the layer should be visible (opening); cleared to close it
  int level = 0;       // 0..frames
  int frames = 0;      // fade steps; 0 = no fade
  std::uint32_t colour = 0;  // what the interface pass draws with (alpha in the top byte)
  std::uint8_t alpha = 0;
};

// The room on show, room changes, camera, shake and the interface rooms.
struct ViewState {
  int CurrentRoom = 0;  // Rooms index shown; 0 or less before any room, 1000 after leaving one
  std::string FadeState = "leer";  // "leer", "fadein", "voll", "fadeout"; input only in "voll"
  int FadeLevel = 0;
  int FadeStyle = 0;        // 0 direct, 1 fadeblack, 2 rectangle, 3 circle, 4 shutters, 5 clock,
                            // 6 blend, 7 blendslow
  int SavedFadeStyle = -1;  // style to restore when the room is fully shown; -1 none
  std::string DeferredCommand;  // run through the executor after a fade-out
  int DeferredCountdown = 0;
  int LoadSlotPending = 0;  // save slot of a load waiting for the fade-out
  bool FadeSnapshotReady = false;  // the room left was captured for a blending transition
  std::string Loop1Text;  // the room's loop blocks, for the brace caches
  std::string Loop2Text;

  int ScrollSpeed = 0;       // pixels per step
  bool FollowCamera = false;  // the camera follows the player character
  IntPoint ViewPush;          // +-240 from setpos with a direction, moves 12 per step to 0
  int ShakeX = 0;             // screen offset of the frame
  int ShakeY = 0;
  int JiggleX = 0;  // jiggle amplitudes
  int JiggleY = 0;
  int JiggleTime = 0;  // steps left
  int JiggleStrength = 0;

  std::string FocusCharacter = kNoFocus;  // instance name of the player's character
  std::string PreviousFocus = kNoFocus;
  int CurrentInventory = 1;  // 1..5: inventory shown (of the focus character or the global one)
  double RunningFactor = 1.0;  // running speed, 0.5..3.0
  ::quenplay::CharacterCache CharacterCache;

  int TaskbarRoom = 0;  // Rooms index of the task bar room
  int TaskbarPos = 0;
  int TaskbarSlide = 0;  // offset the drawing and hit tests use; negative at the top
  int TaskbarInset = 0;  // pixels the bar is pushed out of view; 0 = fully raised
  bool TaskbarShown = true;  // the bar is raised
  std::uint32_t TaskbarAlpha = 0xFF000000;  // opacity of the task bar room (alpha in top byte)
  int AnywhereRoom = 0;  // Rooms index of the room shown in every room

  int SubRoom = 0;  // Rooms index of the room opened by subroom
  bool SubroomShown = false;  // open (also while fading)
  bool MenuRoomShown = false;  // the game's own menu room is open as sub-room
  int CoinRoom = -1;     // Rooms index of the coin room named in the game settings
  int CoinSubRoom = 0;   // Rooms index of the room opened by coinsub or popupcoin
  bool CoinShown = false;
  bool CoinOpen = false;  // popped up at the pointer by popupcoin
  int CoinOffsetX = 0;    // screen offset of the popped-up coin
  int CoinOffsetY = 0;
  std::string CoinHotspot;  // HotspotName when the coin was popped up
  IntRect CoinBounds;

  InterfaceFade SubroomFade;
  InterfaceFade CoinFade;
  InterfaceFade MenuFade;
  InterfaceFade PanelFade;  // the text-scene panel; shown while it opens
  bool PanelClosing = false;  // endscene came while the panel was visible

  bool EnableFxShape = true;  // the current room's effect shapes are drawn
  bool ParticleBarrier = false;
  // The current room's particle barriers: one byte per room pixel, row-major, 0 = particles
  // stop there. Built when a room is loaded.
  int ParticleBarrierWidth = 0;
  std::vector<std::uint8_t> ParticleBarrierMask;

  int VideoCountdown = 0;  // steps until the playing video ends; 0 none
  IntPoint VideoOffset;    // where the video lies in the game window
  bool SwfPlaying = false;
};

// The pointer, what it is over, clicks and the verb being built.
struct PointerState {
  int MouseX = 0;  // game pixels
  int MouseY = 0;
  std::string HotspotName;  // "obj"/"any"/"bed"/"sub"/"coi" + object, "chr" + character,
                            // "ite"/"tsi" + item, "walk", or empty
  std::string LastHoverName;
  std::string MouseOverHotspot;  // its on (mouse) ran and on (mouseout) is still due
  int MouseOverRoom = 0;
  std::string PressedHotspot;
  int PressedRoom = 0;
  int PressedSubRoom = 0;
  int PressedCoinRoom = 0;
  bool NochmalRequest = false;  // the next step repeats the last click
  bool CharacterActionPending = false;
  bool ResetCursorRequest = false;  // the next step falls back to cursor 1
  std::string HoverLabel;  // a flag character ("1": draw at the pointer) and the label text
  std::string ForcedActionLine;
  std::string ActionLine;
  std::string CurrentCommand;  // name of the selected verb; empty = walk
  std::string PreviousCommand;
  std::string LastTargetLabel;  // hover label of the last target handed over
  std::string LinkItem;         // first object of a two-object command, or "give"
  std::string LinkItemText;     // its action-line text
  int LinkCursorItem = 0;       // Items index drawn at the cursor; 0 none
  std::string GiveItem;
  std::string ClickedHotspot;
  int ClickedItem = 0;
  bool MouseDisabled = false;  // pointer moves and buttons are ignored
  bool PointerShown = true;    // the game cursor is drawn
  bool PointerParked = false;  // the system pointer is held while the text prompt is open
  int ParkedPointerX = 0;
  int ParkedPointerY = 0;
};

// Speech texts and the narrator.
struct SpeechState {
  std::string NarratorText;
  int NarratorX = 0;  // room pixels
  int NarratorY = 0;
  int NarratorFont = 0;
  int NarratorTime = 0;  // steps left; above 0 while shown
  int NarratorElapsed = 0;
  int NarratorFade = 0;
  bool NarratorHasVoice = false;
  int NarratorChannel = 0;  // effect channel of its last voice; 0 none
  bool Talking = false;     // speech or narrator text runs (the music is ducked)
  bool TextOn = true;       // speech texts are shown
  int TextSpeed = 3;        // 2 fast, 3 normal, 4 slow
  int DefaultFont = 1;      // font of the text-scene rows and the prompt
};

// The built-in save/load menu and the developer tools.
struct MenuState {
  bool BuiltInMenuOpen = false;
  bool ConfirmShown = false;
  std::string MenuHover;  // "slot" + n, "load", "save", "new", "quit", "textspeed", "textonoff"
  std::string ConfirmHover;  // "yes", "no" or empty
  int MenuSlot = 1;
  bool MenuEnabled = true;  // Esc may open a menu
  bool MenuFrozenBackground = false;
  bool MenuOpenedBefore = false;  // the frame rate is looked at only the first time
  bool GameinfoShown = false;
  int GameinfoKind = 1;  // 1 numbers, 2 booleans, 3 strings
  int GameinfoPage = 1;
  bool GameinfoMore = false;
  bool DevMode = false;
  bool DevPause = false;
  double SpeedFactor = 1.0;  // 1.0..3.0
};

// Counters of the logic step.
struct StepState {
  int StepBurst = 0;  // steps in a row within the same millisecond
  double LastStepTime = 0.0;  // time of day (fraction of a day) of the previous step
  int StepCounter = 0;        // 0..49, for the live-test check
  bool StepRan = true;
  int DoubleClickTimer = 0;
  int SpeechSkipPause = 0;
  int TextExpandCursor = 1;  // next text slot to re-expand
  // Logic steps per second of the frame timer: 50 normally, scaled by the speed factor and
  // slow motion, 10000 while a cutscene is skipped.
  double TimerSpeed = 50.0;
};

inline constexpr int kFunctionSlots = 100;
// Source numbers of the read positions: 1 "obj", 2 "ob2", 3 "ob3", 5 "obo", function slot n at
// kSourceFunctionBase + n.
inline constexpr int kSourceMainQueue = 1;
inline constexpr int kSourceLoop1 = 2;
inline constexpr int kSourceLoop2 = 3;
inline constexpr int kSourceEnterExit = 5;
inline constexpr int kSourceFunctionBase = 5;

// Matching braces of the single block line of Loop1Queue and Loop2Queue, so that skipping a
// false block can jump to its end.
struct LoopBraceCache {
  FixedArray<BracePair, 1, 100> loop1;
  FixedArray<BracePair, 1, 100> loop2;
};

// The script reader's and scheduler's state.
struct ScriptState {
  ScriptState() { ReadColumn.Fill(1); }

  FixedArray<int, 0, 105> ReadLine;    // 0-based line per source
  FixedArray<int, 0, 105> ReadColumn;  // 1-based column per source
  int MainScript = -1;  // Cutscenes index of the main script; -1 none
  int MainScriptLine = 0;
  int MainScriptColumn = 1;
  LoopBraceCache BraceCache;  // brace positions of the loop queues' block lines

  bool Discarding = false;  // the reader fetches a command that is being skipped
  bool Fetched = false;
  int SelfChar = -1;  // RoomChars index meant by "self"; -1 the focus character
  double CurrentValue = 0.0;    // base of relative number arguments
  double LastExpression = 0.0;  // total of the last expression, rounded to 3 decimals

  int WaitMain = 0;  // wait counters: n > 0 steps, -1 until the walking character stands
  int WaitMainScript = 0;
  int WaitLoop1 = 0;
  int WaitLoop2 = 0;
  bool InMainScript = false;  // run flags: set while a command of that source runs
  bool InCutscene = false;
  bool InEnterExit = false;
  bool InFunction = false;
  int FunctionSlot = 0;
  bool InLoop1 = false;
  bool InLoop2 = false;
  std::string CurrentLine;  // the command being run

  std::string PendingAction;  // block kept to run when the focus character arrives
  IntPoint PendingTarget{-1, -1};
  std::string PendingRowBlock;  // block found by the last level or row search
  std::string RowArgs;          // argument text of the last row header found
  bool Loop2Ran = true;

  bool RunSwitch = false;  // while set the logic step does nothing
  bool MovieWait = false;  // a real-time pause
  double MovieWaitEnd = 0.0;  // its end, as a clock time in days
  bool HideInterface = true;  // a running cutscene hides the task bar and the anywhere room
  int LanguageIndex = 0;      // Languages entry in use; 0 the origin
};

}  // namespace quenplay
