#pragma once
// The main window's actions, its six menus and its tool bar. Every action is a QAction named
// after its handler's action ("projectOpen", "windowroom", "toolbarsave", ...) with its caption
// from the UI texts; commands of other windows and tools connect to these actions by name.
// Tool bar buttons only forward to a menu action, except the FX-shapes button, which the FX
// menu item clicks.
#include <QHash>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace quendrel {

class MainActions {
public:
  explicit MainActions(QMainWindow& window);

  // The action of that name; null when there is none.
  QAction* Find(const QString& name) const { return actions_.value(name, nullptr); }
  QAction* operator[](const QString& name) const { return Find(name); }
  QToolBar* ToolBar() const { return toolBar_; }
  // The top-level menus in order: project, insert, setup, window, help, language.
  const QList<QMenu*>& Menus() const { return menus_; }

private:
  QAction* Add(QMainWindow& window, const QString& name, const QString& text);

  QHash<QString, QAction*> actions_;
  QList<QMenu*> menus_;
  QToolBar* toolBar_ = nullptr;
};

}  // namespace quendrel
