#pragma once
// What the character editor edits beyond the frames, without widgets: the current action's box
// and footpoint, the character's options, and the action menu with its action clipboard. It
// works on the character and action the window's FrameEditor shows (`frames.entry()`,
// `frames.state()`); the frames themselves are edited through that FrameEditor.
//
// Every change sets ProjectModified; writes go only into a character slot in use. The questions
// of the action menu are asked whatever SilentDelete says; No changes nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "editor/editors/frames/frameeditor.h"
#include "editor/model/project.h"

namespace quendrel {

// One frame in the action clipboard. The offsets are kept as 16-bit signed numbers: they are
// narrowed when copied and widened with their sign when pasted.
struct Rframeagain {
  std::string image1, image2;
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string script;
};

// The action clipboard: one action copied, from this or another character.
struct Rcopychar {
  uint8_t filled = 0;  // 1 once an action was copied
  std::array<Rframeagain, Rcharacter::FramesPerAction> frames;  // frames[0] is frame 1
  int32_t width = 0, height = 0;
  int32_t footX = 0, footY = 0;
  int32_t speed = 0;
};

class CharacterEditor {
public:
  using Confirm = FrameEditor::Confirm;
  enum class Flag { NoZoom, RealLeft, MemResident, Ghost };

  CharacterEditor(Project& project, FrameEditor& frames);

  bool Shown() const;
  int character() const { return frames_.entry(); }
  int action() const { return frames_.state(); }
  // The character shown (an empty record when none is).
  const Rcharacter& Read() const;

  Point Footpoint() const;
  // The footpoint cross dragged to `topLeft` (preview pixels): kept within the action's box
  // (ClampCrossCorner); the footpoint follows. The cross's corner is returned.
  Point MoveCross(Point topLeft);
  // The size fields applied: each side corrected (CorrectActionSide), the action's box takes
  // them; then every offset of the action's frames is pulled within box - 10 and its footpoint
  // within the box (no lower limits). Other actions are not touched.
  BoxSize ApplySize(const std::string& widthDigits, const std::string& heightDigits);

  void SetTextColor(int32_t colour);
  void SetWalkSpeed(int speed);  // 1..9
  void SetFont(int font);        // a position of the font list, 0 = "Default"
  void SetWalkSound(const std::string& sound);
  void SetFlag(Flag flag, bool on);
  void SetStartZoom(int zoom);
  // The font list position to show for the character; its `font` stays as it is even when no
  // such game font exists (showing never edits).
  int ShownFont(int listEntries) const;

  // The action clipboard.
  const Rcopychar& clipboard() const { return clipboard_; }
  bool CanPaste() const { return clipboard_.filled == 1; }
  void ClearClipboard() { clipboard_ = Rcopychar{}; }
  // "Copy action": the current action's frames, box, footpoint and speed into the clipboard.
  void CopyAction();
  // "Paste action": after "<action> : Do you want to replace this action?", the clipboard
  // becomes the current action (frames, box, footpoint and speed). False for No or nothing to
  // paste.
  bool PasteAction(const Confirm& confirm);
  // "Delete action": after "<action> : Do you want to reset this action?", speed 20, every
  // frame without images and script (offsets stay), the reset box for the game's resolution
  // and its footpoint. The action keeps its name.
  bool ResetAction(const Confirm& confirm);
  // "Equalize all Sizes and Footpoints": every action takes the current action's box and
  // footpoint; offsets elsewhere are not limited to it.
  bool EqualizeSizes(const Confirm& confirm);
  // "Equalize all Actions": every action becomes a copy of the current one (frames, box,
  // footpoint, speed); the names stay.
  bool EqualizeActions(const Confirm& confirm);
  // Rename is offered for actions 17..36 only.
  bool CanRename() const { return Shown() && action() > 16; }
  // A name waiting in ActionNameReply becomes the current action's extra name; the mailbox is
  // emptied. True when a name was stored.
  bool ApplyActionNameReply();

private:
  Rcharacter* Edit();
  void Modified() { project_.ProjectModified = true; }
  std::string Question(int uiText) const;

  Project& project_;
  FrameEditor& frames_;
  Rcopychar clipboard_;
};

}  // namespace quendrel
