#pragma once
// The script window "skriptwindow": one script of the project at a time, named by the ScriptId
// that `ScriptRequest` brings (the mailbox timer, 250 ms); "free" empties and disables it. Every
// change of the text is written back into the project tables at once (the window never saves),
// and filling the editor writes nothing back. Above the editor: the font button "A", Undo,
// "{ }", Add (the command menu), "Instant Update" (while the last built game runs), "?" (the
// hint panel) and the recent scripts arrow; below it the hint panel with the argument hint and
// two suggestion lists (Tab or a click inserts one). Its size, font and hint panel are kept in
// config.ini ("Skript Width", "Skript Height", "Skript Font", "Skript Size", "Skript Char",
// "Hint Panel"; the base keeps "Skript Top" and "Skript Left").
#include <QFont>
#include <functional>
#include <optional>
#include <string>

#include "editor/editors/script/caretcontext.h"
#include "editor/editors/script/commandmenu.h"
#include "editor/editors/script/scriptwindowstate.h"
#include "editor/ui/mdieditorwindow.h"

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QAction;
class QToolButton;

namespace quendrel {

class ScriptEditor;
class ScriptLexer;

class ScriptWindow : public MdiEditorWindow {
  Q_OBJECT
public:
  ScriptWindow(MainWindow& mainForm, const MdiWindowInfo& info, ScriptWindowState& state);
  ~ScriptWindow() override;

  static constexpr int kMinWidth = 430;
  static constexpr int kMinHeight = 500;

  const std::string& CurrentScriptId() const { return currentId_; }
  ScriptEditor& editor() const { return *skript; }
  ScriptLexer& lexer() const { return *lexer_; }
  const CaretContext& caretContext() const { return context_; }

  // The font dialog (replaceable): the chosen font, or nothing on Cancel.
  std::function<std::optional<QFont>(const QFont& current)> chooseFont;

  // Tool row.
  QToolButton* Button1 = nullptr;  // Undo
  QToolButton* Button2 = nullptr;  // "A": font
  QToolButton* Button3 = nullptr;  // Add: the command menu
  QToolButton* Button4 = nullptr;  // "{ }"
  QToolButton* Button5 = nullptr;  // Instant Update
  QToolButton* Button6 = nullptr;  // "?": hint panel
  QToolButton* recent = nullptr;
  QMenu* recentpopup = nullptr;
  QAction* recentItems[5] = {};
  ScriptEditor* skript = nullptr;
  // Hint panel.
  QFrame* hintpanel = nullptr;
  QLabel* hintlabel = nullptr;
  QListWidget* helplist1 = nullptr;
  QListWidget* helplist2 = nullptr;
  // Edit menu.
  QMenu* PopupMenu1 = nullptr;
  QAction* Auschneiden1 = nullptr;  // Cut
  QAction* Kopieren1 = nullptr;     // Copy
  QAction* insert = nullptr;        // Paste
  // Command menu.
  QMenu* commands = nullptr;
  QMenu* EigeneVorlagen1 = nullptr;  // the author's presets

  void Button1Click();
  void Button2Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Auschneiden1Click();
  void Kopieren1Click();
  void insertClick();
  // The recent arrow: stale entries go, the menu shows the rest.
  void recentClick();
  // Choosing recent entry k (1..5): its id goes into ScriptRequest.
  void RecentChosen(int k);

  // The hint panel after a key or mouse release (only while it is shown).
  void RefreshHints();
  // Tab in the editor: the first suggestion of helplist1 replaces the word at the caret; false
  // when there is none and nothing happened. A Tab anywhere else in the window does nothing.
  bool InsertFirstSuggestion();
  void InsertSuggestion(const std::string& choice);
  // The command menu's items and the presets.
  void InsertCommandTemplate(const std::string& caption);
  void InsertBuiltInPreset(PresetKind kind);
  void InsertTextsceneLevel(int rows);
  void InsertCustomPreset(int number);

protected:
  void ShowRequest(const std::string& id) override;
  void ResetRequest() override;
  void TimerTick() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void showEvent(QShowEvent* event) override;

private:
  void BuildToolRow();
  void BuildHintPanel();
  void BuildEditMenu();
  void BuildCommandMenu();
  void ReadSettings();
  void ApplyFont(const QFont& font);
  void UpdateMarginWidth();
  void skriptChange();
  void speichern();
  void SetScriptControls(bool open);
  void RefuseTabPaste();
  void InsertBlock(const BlockInsertion& block);
  void ShowSuggestions(const std::vector<std::string>& left, const std::vector<std::string>& right, bool enabled);
  const Lines& EditorLines();

  ScriptWindowState& state_;
  ScriptLexer* lexer_ = nullptr;
  std::string currentId_;
  std::string boundName_;  // the instance name a room object's or placed character's edits follow
  bool writingBack_ = false;
  Lines lines_;            // the editor's text as the last change left it
  bool linesStale_ = true;
  CaretContext context_;
  QFont fontChoice_;       // the font dialog's last choice
  int charset_ = 1;        // "Skript Char": the character set number, kept as read
  int width_ = kMinWidth, height_ = kMinHeight;
  bool sized_ = false;
};

}  // namespace quendrel
