#pragma once
// The room editor's state that its drawing, opening, mouse and panel code share. It outlives
// the window (at most one room editor exists): a new window starts with RoomReady false and
// keeps EditedRoom.
#include <string>

#include "editor/model/slots.h"

namespace quendrel {

struct RoomEditorState {
  int EditedRoom = 1;      // index in Rooms of the room shown
  bool RoomReady = false;  // a room is open and its images are loaded
  // The selected entry: "obj" + slot, "chr" + slot, "mid" + slot (an object's baseline
  // handle), "free" or empty for nothing.
  std::string RoomSelection;
  // A request to refresh the object or character panel: "obj" / "chr" + slot, or "free".
  std::string PanelRefresh;
  std::string HoverKey;       // topmost entry under the pointer
  std::string HoverKeyBelow;  // the one below it
  int SelectionPulse = 250;   // green part of the selected entry's corner marks, 100..250
  bool PulseRising = true;
  int WalkCellX = 0, WalkCellY = 0;  // walkmap cell under the pointer, 1-based
  Point CopiedScriptCell{-1, -1};    // cell remembered by "Copy Walkmap Script"; (-1, -1) none
  double WalkCellSize = 20.0;        // GameWidth / 32
  double FineWalkCellSize = 10.0;    // GameWidth / 64
  Point LastMousePos;                // last pointer position over the view, window pixels
  Point DragOrigin;                  // pointer of the last drag step (halved in 320-wide games)
  int DragStartRow = 0;              // baseline of the object whose handle was grabbed
  Point MiniMapGrab;                 // where the button went down in the mini-map's view frame
  struct Band {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  Band FieldBand;  // rubber band of a new inventory field
  bool FieldBandValid = false;

  // The walkmap pen menu: pen size 1..3 (Pensize11/21/31), or the script paster / eraser.
  int PenSize = 1;
  bool ScriptPen = false;
  bool ScriptEraser = false;
};

}  // namespace quendrel
