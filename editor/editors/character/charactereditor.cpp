/*
 * Applies the character window's edits to the action that the shared FrameEditor currently shows.
 * Setters obtain the record through Edit, which gives null when nothing valid is shown, change it
 * and then call Modified. The action menu's commands check Shown, ask their question, and only
 * then fetch the record, so a No leaves the project untouched. CopyAction fills a clipboard held
 * by this object, not by the project, which is why it marks nothing as modified and why its
 * content survives a switch to another character.
 */
#include "editor/editors/character/charactereditor.h"

#include <algorithm>

#include "editor/editors/character/characterrules.h"
#include "editor/texts/uitexts.h"

namespace quendrel {
namespace {

// Clamping comes before the narrowing cast, which would otherwise wrap: 70000 becomes 65535 here,
// not 4464.
uint16_t ToWord(int value) { return static_cast<uint16_t>(std::clamp(value, 0, 65535)); }
uint8_t ToByte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// Writes a frame only when it changes, so frames never written stay unallocated.
void StoreFrame(Rcharacter& c, int action, int frame, const Rframe& value) {
  if (c.frames(action, frame) == value) return;
  *c.frames.Edit(action, frame) = value;
}

// Action `to` becomes a copy of action `from` of the same character.
void CopyWholeAction(Rcharacter& c, int from, int to) {
  for (int f = 1; f <= Rcharacter::FramesPerAction; ++f) StoreFrame(c, to, f, c.frames(from, f));
  c.width[to] = c.width[from];
  c.height[to] = c.height[from];
  c.footpoint[to] = c.footpoint[from];
  c.speed[to] = c.speed[from];
}

}  // namespace

CharacterEditor::CharacterEditor(Project& project, FrameEditor& frames) : project_(project), frames_(frames) {}

// Slot use is tested before the action number, and Edit relies on this whole test, so code holding
// a non-null record may index the per-action arrays with action().
bool CharacterEditor::Shown() const {
  return frames_.Shown() && project_.Characters.Used(character()) && frames_.animation().ValidState(action());
}

// Weaker than Shown: only the frame editor's state is tested, not whether the slot is used or the
// action valid. Code that indexes by action() has to test Shown itself, as Footpoint does. The
// static empty record keeps the returned reference valid when nothing is shown.
const Rcharacter& CharacterEditor::Read() const {
  static const Rcharacter none;
  return frames_.Shown() ? project_.Characters[character()] : none;
}

Rcharacter* CharacterEditor::Edit() { return Shown() ? project_.Characters.Edit(character()) : nullptr; }

Point CharacterEditor::Footpoint() const { return Shown() ? Read().footpoint[action()] : Point{}; }

Point CharacterEditor::MoveCross(Point topLeft) {
  Rcharacter* c = Edit();
  if (!c) return topLeft;
  const int a = action();
  const Point corner = ClampCrossCorner(topLeft, {c->width[a], c->height[a]});
  const Point foot = FootpointOfCross(corner);
  // A drag that ends on the same footpoint must not mark the project as modified.
  if (!(c->footpoint[a] == foot)) {
    c->footpoint[a] = foot;
    Modified();
  }
  return corner;
}

BoxSize CharacterEditor::ApplySize(const std::string& widthDigits, const std::string& heightDigits) {
  const BoxSize box{CorrectActionSide(widthDigits), CorrectActionSide(heightDigits)};
  // With nothing to edit, the corrected box is still returned, so the caller gets usable numbers
  // for its fields.
  if (!Edit()) return box;
  frames_.ApplyBox(box, false);
  // Fetched again after ApplyBox, which works on the same character, instead of holding a
  // reference across that call.
  Rcharacter& c = *Edit();
  Point& foot = c.footpoint[action()];
  // Only the upper limits are applied: in a box of 100 by 200, a footpoint of (120, 150) becomes
  // (100, 150), and a negative coordinate stays as it is.
  const Point limited{std::min(foot.x, box.width), std::min(foot.y, box.height)};
  if (!(limited == foot)) {
    foot = limited;
    Modified();
  }
  return box;
}

void CharacterEditor::SetTextColor(int32_t colour) {
  if (Rcharacter* c = Edit()) {
    c->textColor = colour;
    Modified();
  }
}

void CharacterEditor::SetWalkSpeed(int speed) {
  // Values outside the range are ignored, not clamped, so the old speed stays and the project is
  // not marked.
  if (Rcharacter* c = Edit(); c && speed >= 1 && speed <= 9) {
    c->walkSpeed = ToByte(speed);
    Modified();
  }
}

void CharacterEditor::SetFont(int font) {
  if (Rcharacter* c = Edit(); c && font >= 0) {
    c->font = font;
    Modified();
  }
}

void CharacterEditor::SetWalkSound(const std::string& sound) {
  if (Rcharacter* c = Edit()) {
    c->walkSound = sound;
    Modified();
  }
}

void CharacterEditor::SetFlag(Flag flag, bool on) {
  Rcharacter* c = Edit();
  if (!c) return;
  switch (flag) {
    case Flag::NoZoom: c->noZoom = on; break;
    case Flag::RealLeft: c->realLeft = on; break;
    case Flag::MemResident: c->memResident = on; break;
    case Flag::Ghost: c->ghost = on; break;
  }
  Modified();
}

void CharacterEditor::SetStartZoom(int zoom) {
  // As with the walk speed, a zoom outside 10..300 is dropped without any change.
  if (Rcharacter* c = Edit(); c && zoom >= 10 && zoom <= 300) {
    c->startZoom = zoom;
    Modified();
  }
}

int CharacterEditor::ShownFont(int listEntries) const { return FontListPosition(Read().font, listEntries); }

void CharacterEditor::CopyAction() {
  if (!Shown()) return;
  const Rcharacter& c = Read();
  const int a = action();
  clipboard_.filled = 1;
  for (int f = 1; f <= Rcharacter::FramesPerAction; ++f) {
    const Rframe& from = c.frames(a, f);
    // Frames count from 1 in the record but from 0 in the clipboard array.
    Rframeagain& to = clipboard_.frames[static_cast<size_t>(f - 1)];
    to.image1 = from.image1;
    to.image2 = from.image2;
    // Offsets outside -32768..32767 wrap in this cast: 40000 is kept, and later pasted, as -25536.
    to.x1 = static_cast<int16_t>(from.x1);
    to.y1 = static_cast<int16_t>(from.y1);
    to.x2 = static_cast<int16_t>(from.x2);
    to.y2 = static_cast<int16_t>(from.y2);
    to.script = from.script;
  }
  clipboard_.width = c.width[a];
  clipboard_.height = c.height[a];
  clipboard_.footX = c.footpoint[a].x;
  clipboard_.footY = c.footpoint[a].y;
  clipboard_.speed = c.speed[a];
}

std::string CharacterEditor::Question(int uiText) const {
  return ActionName(Read(), action()) + " : " + GetLangText(uiText);
}

bool CharacterEditor::PasteAction(const Confirm& confirm) {
  // The order matters: with an empty clipboard the test ends before confirm, so no question
  // appears for a paste that cannot happen.
  if (!Shown() || !CanPaste() || !confirm(Question(530))) return false;
  Rcharacter* c = Edit();
  if (!c) return false;
  const int a = action();
  c->speed[a] = ToByte(clipboard_.speed);
  for (int f = 1; f <= Rcharacter::FramesPerAction; ++f) {
    const Rframeagain& from = clipboard_.frames[static_cast<size_t>(f - 1)];
    Rframe to;
    to.image1 = from.image1;
    to.image2 = from.image2;
    to.x1 = from.x1;
    to.y1 = from.y1;
    to.x2 = from.x2;
    to.y2 = from.y2;
    to.script = from.script;
    // StoreFrame skips frames equal to the stored ones, so pasting empty frames over never-written
    // ones allocates nothing.
    StoreFrame(*c, a, f, to);
  }
  // The clipboard holds plain 32-bit numbers, so box and speed pass through the clamping helpers
  // on their way back into the record.
  c->width[a] = ToWord(clipboard_.width);
  c->height[a] = ToWord(clipboard_.height);
  c->footpoint[a] = {clipboard_.footX, clipboard_.footY};
  Modified();
  return true;
}

bool CharacterEditor::ResetAction(const Confirm& confirm) {
  if (!Shown() || !confirm(Question(529))) return false;
  Rcharacter* c = Edit();
  if (!c) return false;
  const int a = action();
  c->speed[a] = 20;
  for (int f = 1; f <= Rcharacter::FramesPerAction; ++f) {
    // Starts from a copy of the stored frame so that its offsets survive; only the images and the
    // script are cleared.
    Rframe frame = c->frames(a, f);
    frame.image1.clear();
    frame.image2.clear();
    frame.script.clear();
    StoreFrame(*c, a, f, frame);
  }
  const BoxSize box = ResetActionBox(project_.GameWidth, project_.GameHeight);
  c->width[a] = ToWord(box.width);
  c->height[a] = ToWord(box.height);
  c->footpoint[a] = ResetFootpoint(box);
  Modified();
  return true;
}

bool CharacterEditor::EqualizeSizes(const Confirm& confirm) {
  if (!Shown() || !confirm(GetLangText(339))) return false;
  Rcharacter* c = Edit();
  if (!c) return false;
  const int a = action();
  // The loop also visits the current action, where each assignment copies a value onto itself and
  // changes nothing.
  for (int to = 1; to <= Rcharacter::Actions; ++to) {
    c->width[to] = c->width[a];
    c->height[to] = c->height[a];
    c->footpoint[to] = c->footpoint[a];
  }
  Modified();
  return true;
}

bool CharacterEditor::EqualizeActions(const Confirm& confirm) {
  if (!Shown() || !confirm(GetLangText(340))) return false;
  Rcharacter* c = Edit();
  if (!c) return false;
  // Sources are read from the record while it is being written; this is sound because the current
  // action, the only source, is skipped as a target.
  for (int to = 1; to <= Rcharacter::Actions; ++to)
    if (to != action()) CopyWholeAction(*c, action(), to);
  Modified();
  return true;
}

bool CharacterEditor::ApplyActionNameReply() {
  if (project_.ActionNameReply.empty()) return false;
  const std::string name = project_.ActionNameReply.text();
  // The mailbox is emptied before the checks below, so a name that arrives when no renamable
  // action is shown is discarded and cannot land on a later one.
  project_.ActionNameReply.clear();
  Rcharacter* c = Edit();
  if (!c || action() <= 16) return false;
  // Extra names are indexed from 1: action 17 uses entry 1 and action 36 entry 20. The test above
  // keeps the index from falling below 1.
  c->extraNames[action() - 16] = name;
  Modified();
  return true;
}

}  // namespace quendrel
