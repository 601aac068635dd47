/*
 * Resets entity records for reuse: each function first assigns a default-constructed record, which
 * drops everything the slot held, and then writes the start values on top. Characters and rooms
 * also depend on the game's size, so the caller passes it in.
 */
#include "editor/pools/newentities.h"

#include "common/text/numbers.h"
#include "editor/editors/character/characterrules.h"
#include "editor/texts/uitexts.h"

namespace quendrel {

void SetNewItem(RItem& item) {
  item = RItem{};
  item.speed.Fill(20);
}

void SetNewObject(Robj& object) {
  object = Robj{};
  object.speed.Fill(20);
  object.width = 100;
  object.height = 100;
}

void SetNewCharacter(Rcharacter& c, int32_t gameWidth, int32_t gameHeight) {
  c = Rcharacter{};
  c.speed.Fill(20);
  c.textColor = 0x8000;
  c.walkSpeed = 5;
  c.startZoom = 100;
  for (int i = 1; i <= 16; ++i) c.extraNames[i] = "Extra " + common::IntToStr(i);
  // Continues after the sixteen numbered names: index 17 takes text 410, index 20 takes 413.
  for (int i = 17; i <= Rcharacter::ExtraActions; ++i) c.extraNames[i] = GetLangText(410 + i - 17);
  // Every action gets the box and footpoint the character editor's reset gives.
  const BoxSize box = ResetActionBox(gameWidth, gameHeight);
  // A 640 x 480 game gives a 120 x 200 box with its foot point at (60, 199).
  c.width.Fill(static_cast<uint16_t>(box.width));
  c.height.Fill(static_cast<uint16_t>(box.height));
  c.footpoint.Fill(ResetFootpoint(box));
}

void SetNewRoom(Rroom& room, int32_t gameWidth, int32_t gameHeight) {
  room = Rroom{};
  room.width = gameWidth;
  room.height = gameHeight;
  room.depthLine1 = 5;
  room.depthLine2 = 10;
  room.zoomFactor = 3;
  room.walkmap.Fill(1);
  const bool small = gameWidth == 320;
  for (int i = 1; i <= Rroom::FxShapes; ++i) {
    Rfxshape& s = room.fxShapes[i];
    s.roomRelative = true;
    s.mirrorLine = 15;
    s.offsetX = -10;
    s.offsetY = -7;
    s.strength = 125;
    // The step exceeds the size, leaving a gap between neighbours: at width 320 shape 2 spans x
    // 104 to 154, otherwise 210 to 310.
    const int32_t left = (small ? 52 : 105) * i;
    const int32_t size = small ? 50 : 100;
    const int32_t top = small ? 50 : 100;
    s.corners[1] = {left, top};
    s.corners[2] = {left + size, top};
    s.corners[3] = {left + size, top + size};
    s.corners[4] = {left, top + size};
    s.centerX = left + size / 2;
    s.centerY = small ? 77 : 150;
  }
}

}  // namespace quendrel
