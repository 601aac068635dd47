// Every scalar of the world's state groups (game, view, pointer, speech, menu, step, script,
// sound, targets) as a field of its own name; the parts of small records are written
// NAME.PART (PanelFade.level, PendingTarget.x). Numbers print in decimal, reals as the files
// write them, booleans as true or false. A new scalar of a group is a new row here.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/text/numbers.h"
#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/probes.h"

namespace quenplaytool {

namespace {

using quenplay::World;

// The macros below call Text without naming a type, so the declared type of the world's field
// picks the overload. An exact match for bool is what makes flags print as words; without it they
// would be promoted to int and print as numbers.
std::string Text(bool value) { return value ? "true" : "false"; }
// Integer fields narrower than int would be promoted and land here too.
std::string Text(int value) { return common::IntToStr(value); }
// Unsigned fields need this overload of their own: the conversions to bool, int and double rank
// equally, so the call would be ambiguous and would not compile. A 64-bit integer field would need
// another overload for the same reason.
std::string Text(std::uint32_t value) { return common::IntToStr(value); }
// A float field would be promoted to double and use this one.
std::string Text(double value) { return common::FloatToStr(value); }
// Meant for std::string fields. A plain character pointer would choose the bool overload instead,
// because that built-in conversion ranks above constructing a std::string.
std::string Text(const std::string& value) { return value; }

// One readable scalar. Both texts are string literals made by the macros, so the pointers stay
// good for the whole run and the struct owns neither.
struct Field {
  // Used only for the headings in Usage; it is not part of the name a user types.
  const char* group;
  // The complete key for Read, with the part included for small records, as in "PanelFade.level".
  const char* name;
  // The world is passed in at each call and nothing is captured, so the text shows the value at
  // the moment of reading.
  std::function<std::string(const World&)> read;
};

// S(view, FadeLevel) becomes a Field with the texts "view" and "FadeLevel" and a reader that
// returns Text(w.view.FadeLevel). Label and access come from the same token, so they cannot drift
// apart, and a misspelt field fails to compile.
#define S(group, field) Field{#group, #field, [](const World& w) { return Text(w.group.field); }}
// The same for a member of a small record: the three neighbouring literals join into one, so
// SUB(view, PanelFade, level) is named "PanelFade.level" and reads w.view.PanelFade.level.
#define SUB(group, field, part) \
  Field{#group, #field "." #part, [](const World& w) { return Text(w.group.field.part); }}

// The single table behind both Usage and ByName. It is built on the first call and never changed
// afterwards, which ByName relies on when it keeps pointers to the elements.
const std::vector<Field>& Fields() {
  // Rows of one group have to stay together, because Usage starts a new heading whenever the group
  // differs from the row before. The order here is also the order of the printed names.
  static const std::vector<Field> fields = {
      // game
      S(game, GameFolder),
      S(game, FileVersion),
      S(game, GameWidth),
      S(game, GameHeight),
      S(game, ScreenWidth),
      S(game, ScreenHeight),
      S(game, CellSize),
      S(game, FineCellSize),
      S(game, CurrentCellSize),
      S(game, TextsceneBgOn),
      S(game, TextsceneBgImage),
      S(game, StartCutscene),
      S(game, MainScriptName),
      S(game, AnywhereRoomName),
      S(game, TextOnOffAllowed),
      S(game, ItemIconDrag),
      S(game, ActionTextOn),
      S(game, ActionTextShown),
      S(game, TaskbarOn),
      S(game, Antialias),
      S(game, TaskbarTop),
      S(game, GroupItems),
      S(game, ActionTextHeight),
      S(game, CustomMenuOn),
      S(game, CustomMenuRoom),
      S(game, TaskbarHeight),
      S(game, TaskbarRoomName),
      S(game, TaskbarPopup),
      S(game, TaskbarPeek),
      S(game, AnywhereAlpha),
      S(game, AnywhereAlphaMask),
      S(game, TargaColor),
      S(game, MenuBorderColor),
      S(game, MenuBackgroundColor),
      S(game, MenuTextColor),
      S(game, OfftextColor),
      S(game, InfotextColor),
      SUB(game, TextsceneStyle, style),
      SUB(game, TextsceneStyle, border),
      SUB(game, TextsceneStyle, borderColor),
      SUB(game, TextsceneStyle, areaColor),
      SUB(game, TextsceneStyle, selectedColor),
      SUB(game, TextsceneStyle, textColor),
      S(game, MultipleChoiceMode),
      S(game, SpeechDucking),
      S(game, CoinInterfaceOn),
      S(game, CoinAutoPopup),
      S(game, CoinRoomName),
      S(game, CoinFadeFrames),
      SUB(game, CoinCenter, x),
      SUB(game, CoinCenter, y),
      S(game, LinkText),
      S(game, GiveLinkText),
      S(game, WalkText),
      S(game, LinkTextOrigin),
      S(game, GiveLinkTextOrigin),
      S(game, WalkTextOrigin),
      // view
      S(view, CurrentRoom),
      S(view, FadeState),
      S(view, FadeLevel),
      S(view, FadeStyle),
      S(view, SavedFadeStyle),
      S(view, DeferredCommand),
      S(view, DeferredCountdown),
      S(view, LoadSlotPending),
      S(view, FadeSnapshotReady),
      S(view, Loop1Text),
      S(view, Loop2Text),
      S(view, ScrollSpeed),
      S(view, FollowCamera),
      SUB(view, ViewPush, x),
      SUB(view, ViewPush, y),
      S(view, ShakeX),
      S(view, ShakeY),
      S(view, JiggleX),
      S(view, JiggleY),
      S(view, JiggleTime),
      S(view, JiggleStrength),
      S(view, FocusCharacter),
      S(view, PreviousFocus),
      S(view, CurrentInventory),
      S(view, RunningFactor),
      S(view, TaskbarRoom),
      S(view, TaskbarPos),
      S(view, TaskbarSlide),
      S(view, TaskbarInset),
      S(view, TaskbarShown),
      S(view, TaskbarAlpha),
      S(view, AnywhereRoom),
      S(view, SubRoom),
      S(view, SubroomShown),
      S(view, MenuRoomShown),
      S(view, CoinRoom),
      S(view, CoinSubRoom),
      S(view, CoinShown),
      S(view, CoinOpen),
      S(view, CoinOffsetX),
      S(view, CoinOffsetY),
      S(view, CoinHotspot),
      SUB(view, CoinBounds, left),
      SUB(view, CoinBounds, top),
      SUB(view, CoinBounds, right),
      SUB(view, CoinBounds, bottom),
      SUB(view, SubroomFade, shown),
      SUB(view, SubroomFade, level),
      SUB(view, SubroomFade, frames),
      SUB(view, SubroomFade, colour),
      SUB(view, SubroomFade, alpha),
      SUB(view, CoinFade, shown),
      SUB(view, CoinFade, level),
      SUB(view, CoinFade, frames),
      SUB(view, CoinFade, colour),
      SUB(view, CoinFade, alpha),
      SUB(view, MenuFade, shown),
      SUB(view, MenuFade, level),
      SUB(view, MenuFade, frames),
      SUB(view, MenuFade, colour),
      SUB(view, MenuFade, alpha),
      SUB(view, PanelFade, shown),
      SUB(view, PanelFade, level),
      SUB(view, PanelFade, frames),
      SUB(view, PanelFade, colour),
      SUB(view, PanelFade, alpha),
      S(view, PanelClosing),
      S(view, EnableFxShape),
      S(view, ParticleBarrier),
      S(view, ParticleBarrierWidth),
      S(view, VideoCountdown),
      SUB(view, VideoOffset, x),
      SUB(view, VideoOffset, y),
      S(view, SwfPlaying),
      // pointer
      S(pointer, MouseX),
      S(pointer, MouseY),
      S(pointer, HotspotName),
      S(pointer, LastHoverName),
      S(pointer, MouseOverHotspot),
      S(pointer, MouseOverRoom),
      S(pointer, PressedHotspot),
      S(pointer, PressedRoom),
      S(pointer, PressedSubRoom),
      S(pointer, PressedCoinRoom),
      S(pointer, NochmalRequest),
      S(pointer, CharacterActionPending),
      S(pointer, ResetCursorRequest),
      S(pointer, HoverLabel),
      S(pointer, ForcedActionLine),
      S(pointer, ActionLine),
      S(pointer, CurrentCommand),
      S(pointer, PreviousCommand),
      S(pointer, LastTargetLabel),
      S(pointer, LinkItem),
      S(pointer, LinkItemText),
      S(pointer, LinkCursorItem),
      S(pointer, GiveItem),
      S(pointer, ClickedHotspot),
      S(pointer, ClickedItem),
      S(pointer, MouseDisabled),
      S(pointer, PointerShown),
      S(pointer, PointerParked),
      S(pointer, ParkedPointerX),
      S(pointer, ParkedPointerY),
      // speech
      S(speech, NarratorText),
      S(speech, NarratorX),
      S(speech, NarratorY),
      S(speech, NarratorFont),
      S(speech, NarratorTime),
      S(speech, NarratorElapsed),
      S(speech, NarratorFade),
      S(speech, NarratorHasVoice),
      S(speech, NarratorChannel),
      S(speech, Talking),
      S(speech, TextOn),
      S(speech, TextSpeed),
      S(speech, DefaultFont),
      // menu
      S(menu, BuiltInMenuOpen),
      S(menu, ConfirmShown),
      S(menu, MenuHover),
      S(menu, ConfirmHover),
      S(menu, MenuSlot),
      S(menu, MenuEnabled),
      S(menu, MenuFrozenBackground),
      S(menu, GameinfoShown),
      S(menu, GameinfoKind),
      S(menu, GameinfoPage),
      S(menu, GameinfoMore),
      S(menu, DevMode),
      S(menu, DevPause),
      S(menu, SpeedFactor),
      // step
      S(step, StepBurst),
      S(step, LastStepTime),
      S(step, StepCounter),
      S(step, StepRan),
      S(step, DoubleClickTimer),
      S(step, SpeechSkipPause),
      S(step, TextExpandCursor),
      S(step, TimerSpeed),
      // script
      S(script, MainScript),
      S(script, MainScriptLine),
      S(script, MainScriptColumn),
      S(script, Discarding),
      S(script, Fetched),
      S(script, SelfChar),
      S(script, CurrentValue),
      S(script, LastExpression),
      S(script, WaitMain),
      S(script, WaitMainScript),
      S(script, WaitLoop1),
      S(script, WaitLoop2),
      S(script, InMainScript),
      S(script, InCutscene),
      S(script, InEnterExit),
      S(script, InFunction),
      S(script, FunctionSlot),
      S(script, InLoop1),
      S(script, InLoop2),
      S(script, CurrentLine),
      S(script, PendingAction),
      SUB(script, PendingTarget, x),
      SUB(script, PendingTarget, y),
      S(script, PendingRowBlock),
      S(script, RowArgs),
      S(script, Loop2Ran),
      S(script, RunSwitch),
      S(script, MovieWait),
      S(script, MovieWaitEnd),
      S(script, HideInterface),
      S(script, LanguageIndex),
      // sound
      S(sound, EffectSlot),
      S(sound, LoopSlot),
      S(sound, MusicVolume),
      S(sound, MusicVolumeTarget),
      S(sound, MusicFadeSpeed),
      S(sound, MusicMix),
      S(sound, MusicMixTarget),
      S(sound, MusicDuck),
      S(sound, CurrentMusic),
      S(sound, SpeechVolume),
      S(sound, Sound3D),
      S(sound, EaxAvailable),
      S(sound, NoEax),
      // targets
      S(targets, SceneTargets),
      S(targets, CopyTargetsA),
      S(targets, CopyTargetsB),
      S(targets, MotionTargets),
      S(targets, FadeSnapshotTarget),
      S(targets, MaskTarget),
      S(targets, FloorMirrorTarget),
      S(targets, WallMirrorTargets),
      S(targets, SceneParity),
      S(targets, WorldPass),
      S(targets, CanvasAntialias),
      S(targets, SceneTexWidth),
      S(targets, SceneTexHeight),
      S(targets, SceneQuadWidth),
      S(targets, SceneQuadHeight),
  };
  return fields;
}

#undef S
#undef SUB

// Index from name to table row. It is built at the first Read and not at program start, since
// Usage walks the table directly.
const std::map<std::string, const Field*>& ByName() {
  // The lambda is called on the spot, so the map can be filled in a loop and still be const.
  static const std::map<std::string, const Field*> byName = [] {
    std::map<std::string, const Field*> map;
    // The loop variable must be a reference: the address of a copy would be left dangling after
    // each turn. Names carry no group, and emplace keeps the first entry, so a second row of the
    // same name in another group would be listed by Usage but never read.
    for (const Field& field : Fields()) map.emplace(field.name, &field);
    return map;
  }();
  return byName;
}

// One line per group: "NAME (a scalar of GROUP): A B C ...", wrapped.
std::vector<std::string> Usage() {
  std::vector<std::string> lines;
  std::string group;
  std::string line;
  for (const Field& field : Fields()) {
    // The comparison is by content, since one side is a std::string. The group starts out empty,
    // so the very first row opens a heading.
    if (field.group != group) {
      // Guards the first heading, when there is no finished line to store yet.
      if (!line.empty()) lines.push_back(line);
      group = field.group;
      line = "NAME (a scalar of the " + group + " state):";
    }
    // The 1 stands for the blank before the name. A line of 90 characters still takes a name of 9,
    // reaching exactly 100; at 91 characters the line is stored and the name moves to the next
    // one.
    if (line.size() + 1 + std::string(field.name).size() > 100) {
      lines.push_back(line);
      // With the blank added below, names on a continuation line start after four blanks, which
      // sets them off from the headings.
      line = "   ";
    }
    line += " ";
    line += field.name;
  }
  // Inside the loop a line is stored only when the next name or group pushes it out, so the last
  // one has to be stored here.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Only the whole name matches: "FadeLevel" and "PanelFade.level" are found, "view.FadeLevel" is
// not. An unknown name gives nothing, so that the next probe is asked.
std::optional<std::string> Read(const ProbeContext& context, const std::string& name) {
  const auto found = ByName().find(name);
  if (found == ByName().end()) return std::nullopt;
  return found->second->read(context.world);
}

// Usage runs here during static initialisation and builds the table on the way, which works
// because the table is a local static of Fields and not a global that might not be constructed
// yet.
const ProbeRegistration registration{{Usage(), Read}};

}  // namespace

}  // namespace quenplaytool
