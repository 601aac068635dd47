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
  // Pointer of the last drag step (halved in 320-wide games). The inventory-field tool adds a
  // handle code to it: +10000 corner, +20000 bottom bar, +30000 right bar; (9999, 9999) when its
  // press hit nothing of the field.
  Point DragOrigin;
  int DragStartRow = 0;  // baseline of the grabbed object handle, or the grabbed mirror line
  Point MiniMapGrab;                 // where the button went down in the mini-map's view frame
  struct Band {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  Point FieldBandStart;  // where the rubber band of a new inventory field starts
  Band FieldBand;        // rubber band of a new inventory field
  bool FieldBandValid = false;  // its end lies right of and below its start
  bool ItemFieldKeys = false;   // the keys go to the inventory field (after a press on it)

  // The rows of depth line 1 and 2 while they are dragged; -1 when not.
  int DraggedDepthLine1 = -1, DraggedDepthLine2 = -1;
  // The effect-shape handle under the pointer: "ziehmitte" + k (centre of shape k), "ecke" + k +
  // p (corner p), "mitte" + k (mirror line), or empty.
  std::string FxHandleKey;

  // The walkmap pen menu: "Free" or "Block" (Mode1 / Block1), pen size 1..3 (Pensize11/21/31),
  // or the script paster / eraser.
  bool PenBlocks = false;
  int PenSize = 1;
  bool ScriptPen = false;
  bool ScriptEraser = false;
};

}  // namespace quendrel
