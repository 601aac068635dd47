/*
 * Creates the main window's menus, tool bar and the named actions behind them from two constant
 * tables. The menus are built first, registering each action by name through Add; the tool bar
 * then looks those actions up for its captions and as targets to forward clicks to. Nothing here
 * carries out a command: a tool button triggers its menu action, and the FX-shapes pair works the
 * other way round.
 */
#include "editor/ui/mainactions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>

#include "editor/ui/menubarstyle.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

// A menu entry: action name and UI text; an empty name is a separator.
struct Entry {
  const char* name;
  int text;
};

struct MenuEntry {
  int title;
  std::initializer_list<Entry> entries;
};

// The numbers are UiText indexes, and rows appear in the order written. Names must be unique
// across both tables, because they are the keys the tool bar finds its targets by.
const MenuEntry kMenus[] = {
    {10, {{"projectNew", 16}, {"projectOpen", 17}, {"projectsave", 18}, {"projectsaveunder", 19}, {"", 0},
          {"importieren", 20}, {"exportieren", 21}, {"", 0},
          {"importchar", 378}, {"importroom", 379}, {"", 0},
          {"Sprachtool1", 440}, {"", 0},
          {"Action2", 22}, {"projectmakegame", 23}, {"", 0},
          {"projectexit", 24}}},
    {11, {{"insertpic", 25}, {"insertsound", 26}, {"insertmusic", 27}, {"insertmovie", 28}, {"", 0},
          {"insertroom", 29}, {"insertobject", 30}, {"insertchar", 31}, {"insertitem", 32},
          {"insertcutscene", 33}}},
    {12, {{"setupcommands", 52}, {"setupmouse", 53}, {"setupgame", 54}, {"togglewalkmap", 55},
          {"setupdeep", 57}, {"setupitem", 59}, {"FXShapesein1", 473}, {"openfonts", 382}}},
    {13, {{"windowcas", 34}, {"windowtile", 35}, {"windowroom", 36}, {"windowobject", 38},
          {"Windowchar", 40}, {"windowitem", 42}, {"windowpreview", 44}, {"windowskript", 46},
          {"windowmaus", 48}, {"windowtoolbar", 50}}},
    {14, {{"helpmanual", 62}, {"helpabout", 63}}},
};

// A tool button: its action, the menu action it forwards to (none for the FX-shapes button),
// the caption taken from that menu action and the hint.
struct ToolEntry {
  const char* name;
  const char* target;
  int hint;
  bool checkable;
};

// Each target has to name an entry of kMenus, since the constructor dereferences what it finds. A
// row with a null name is a separator and also starts the next tint group.
const ToolEntry kTools[] = {
    {"toolbaropen", "projectOpen", 64, false},      {"toolbarsave", "projectsave", 65, false},
    {"toolbarmakegame", "projectmakegame", 66, false}, {nullptr, nullptr, 0, false},
    {"toolbarpic", "insertpic", 67, false},         {"toolbarsound", "insertsound", 68, false},
    {"toolbarmusic", "insertmusic", 69, false},     {"toolbarmovie", "insertmovie", 82, false},
    {nullptr, nullptr, 0, false},
    {"toolbarroom", "insertroom", 70, false},       {"toolbarobject", "insertobject", 71, false},
    {"toolbarchar", "insertchar", 72, false},       {"toolbaritem", "insertitem", 73, false},
    {"toolbarscript", "insertcutscene", 74, false}, {nullptr, nullptr, 0, false},
    {"toolbarcommands", "setupcommands", 75, false}, {"toolbarmouse", "setupmouse", 76, false},
    {"toolbargame", "setupgame", 77, false},        {"toolbarfonts", "openfonts", 470, false},
    {"toolbarlanguage", "Sprachtool1", 471, false}, {nullptr, nullptr, 0, false},
    {"toolbarwalkmap", "togglewalkmap", 78, true},  {"toolbardeep", "setupdeep", 80, true},
    {"toolbaritemmap", "setupitem", 81, true},      {"toolbarfx", nullptr, 475, true},
    {nullptr, nullptr, 0, false},
    {"toolbarmanual", "helpmanual", 79, false},
};

// A plain tool bar picture: the first two letters of the caption on a tinted tile, one tint
// per button group.
QIcon ToolIcon(const QString& caption, int group) {
  static const QColor tints[] = {QColor(70, 110, 170), QColor(60, 140, 90), QColor(170, 110, 50),
                                 QColor(120, 80, 150), QColor(160, 60, 60), QColor(90, 90, 90)};
  QPixmap pixmap(24, 24);
  // A new QPixmap has undefined content; without this the area around the rounded tile would show
  // stray pixels.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The five separators in kTools give groups 0 to 5, so `toolbarmanual` in group 5 gets the last,
  // grey tint; the modulo keeps the index in range should more groups be added.
  painter.setBrush(tints[group % 6]);
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(1, 1, 22, 22, 4, 4);
  QFont font = painter.font();
  font.setPixelSize(11);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, caption.left(2));
  return QIcon(pixmap);
}

}  // namespace

QAction* MainActions::Add(QMainWindow& window, const QString& name, const QString& text) {
  // The window is the parent and so deletes the action; the map only refers to it.
  auto* action = new QAction(text, &window);
  action->setObjectName(name);
  actions_.insert(name, action);
  return action;
}

MainActions::MainActions(QMainWindow& window) {
  // The top-level items are drawn by the program; the menu bar owns its style.
  auto* look = new MenuBarStyle;
  // QWidget::setStyle does not take ownership, so the parent set here is what deletes the style
  // along with the menu bar.
  look->setParent(window.menuBar());
  window.menuBar()->setStyle(look);
  for (const MenuEntry& m : kMenus) {
    QMenu* menu = window.menuBar()->addMenu(UiText(m.title));
    menus_.append(menu);
    for (const Entry& e : m.entries) {
      if (!*e.name)
        menu->addSeparator();
      else
        menu->addAction(Add(window, e.name, UiText(e.text)));
    }
  }
  QMenu* language = window.menuBar()->addMenu(UiText(15));
  menus_.append(language);
  // These two captions are literals rather than UiText numbers, so they do not depend on the text
  // table.
  for (const auto& [name, text] : {std::pair{"Action4", "English"}, std::pair{"Action3", "Deutsch"}}) {
    QAction* action = Add(window, name, text);
    action->setCheckable(true);
    language->addAction(action);
  }

  toolBar_ = window.addToolBar("toolbar");
  toolBar_->setObjectName("ToolBar1");
  toolBar_->setMovable(false);
  toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  int group = 0;
  for (const ToolEntry& t : kTools) {
    if (!t.name) {
      toolBar_->addSeparator();
      ++group;
      continue;
    }
    // The FX-shapes button has no target to forward to but still needs a caption, so it borrows
    // that of its menu item.
    QAction* target = t.target ? Find(t.target) : Find("FXShapesein1");
    // text() returns a copy, so the dots vanish from the button's caption while the menu item
    // keeps them.
    QAction* tool = Add(window, t.name, target->text().remove("..."));
    tool->setIcon(ToolIcon(tool->text(), group));
    tool->setToolTip(UiText(t.hint));
    tool->setCheckable(t.checkable);
    toolBar_->addAction(tool);
    // Forwarding runs one way only. The FX-shapes button is left out because its menu item
    // triggers the button below; connecting both directions would make them trigger each other
    // without end.
    if (t.target) QObject::connect(tool, &QAction::triggered, target, &QAction::trigger);
  }
  // The FX-shapes menu item clicks its tool button.
  QObject::connect(Find("FXShapesein1"), &QAction::triggered, Find("toolbarfx"), &QAction::trigger);
  // Only the button starts disabled; the menu action `projectsave` is not touched here.
  Find("toolbarsave")->setEnabled(false);
}

}  // namespace quendrel
