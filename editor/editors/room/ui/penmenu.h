#pragma once
// The walkmap pen menu `penselect`: "Free" / "Block" (Mode1, Block1), the five tools "Pen Size
// 1", "Pen Size 2", "Pen Size 3", "Script Paster (!)", "Script Eraser (!)" (Pensize11,
// Pensize21, Pensize31, ScriptPen1, ScriptEraser1), each group checking one item, and the cell
// commands "Copy Walkmap Script", "Paste Walkmap Script" and "Edit Script" (CopyScript2,
// PasteScript2, EditScript1). The check marks show the editor state's pen; the window handles
// the items' `triggered`.
#include <QMenu>

#include "editor/editors/room/walkmappen.h"

namespace quendrel {

struct RoomEditorState;

class PenMenu : public QMenu {
  Q_OBJECT
public:
  explicit PenMenu(QWidget* parent);

  QAction* Item(const char* name) const;
  // Checks the items of the state's pen and enables the cell commands as `enabling` says.
  void Show(const RoomEditorState& state, const PenMenuEnabling& enabling);
  // The tool an item stands for; false for the other items.
  static bool ToolOf(const QAction* item, PenTool& tool);
};

}  // namespace quendrel
