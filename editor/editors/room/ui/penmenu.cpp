/*
 * Builds the pen menu once and afterwards only updates its check marks and enabled states each
 * time it is shown. One table ties each tool item's object name to its text and tool; the
 * constructor, Show and ToolOf all walk it, so a new tool needs only a new row.
 */
#include "editor/editors/room/ui/penmenu.h"

#include <QActionGroup>

#include "editor/editors/room/roomeditorstate.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

struct ToolItem {
  const char* name;
  int text;
  PenTool tool;
};
constexpr ToolItem kTools[] = {{"Pensize11", 486, PenTool::Size1},
                               {"Pensize21", 487, PenTool::Size2},
                               {"Pensize31", 488, PenTool::Size3},
                               {"ScriptPen1", 561, PenTool::Paster},
                               {"ScriptEraser1", 562, PenTool::Eraser}};

}  // namespace

PenMenu::PenMenu(QWidget* parent) : QMenu(parent) {
  setObjectName("penselect");
  // An item given a group becomes checkable and exclusive within it; one without a group is a
  // plain command.
  auto add = [this](const char* name, int text, QActionGroup* group) {
    QAction* item = addAction(UiText(text));
    item->setObjectName(name);
    if (group) {
      item->setCheckable(true);
      group->addAction(item);
    }
    return item;
  };
  auto* values = new QActionGroup(this);
  add("Mode1", 484, values);
  add("Block1", 485, values);
  addSeparator();
  // A second group lets a tool stay checked independently of the Free or Block choice.
  auto* tools = new QActionGroup(this);
  for (const ToolItem& t : kTools) add(t.name, t.text, tools);
  addSeparator();
  add("CopyScript2", 376, nullptr);
  add("PasteScript2", 377, nullptr);
  add("EditScript1", 224, nullptr);
}

// The lookup goes by object name and yields null for an unknown one. Show uses the result
// directly, so its names must match those set in the constructor.
QAction* PenMenu::Item(const char* name) const { return findChild<QAction*>(name); }

void PenMenu::Show(const RoomEditorState& state, const PenMenuEnabling& enabling) {
  Item(state.PenBlocks ? "Block1" : "Mode1")->setChecked(true);
  const PenTool checked = CheckedPenTool(state);
  for (const ToolItem& t : kTools)
    if (t.tool == checked) Item(t.name)->setChecked(true);
  Item("CopyScript2")->setEnabled(enabling.copy);
  Item("PasteScript2")->setEnabled(enabling.paste);
  Item("ScriptPen1")->setEnabled(enabling.scriptPaster);
}

// Leaves `tool` untouched when the item is not in the table.
bool PenMenu::ToolOf(const QAction* item, PenTool& tool) {
  for (const ToolItem& t : kTools)
    if (item->objectName() == t.name) {
      tool = t.tool;
      return true;
    }
  return false;
}

}  // namespace quendrel
