#pragma once
// The language tool (form name "Form16", caption "Language- and SoundTools"): a tool window with
// three pages in PageControl1. The "Translate" page (TabSheet2) shows, for the text kind of the
// current tab of TabControl1 and the translation chosen in `sprache`, every origin text beside
// its translation in the grid `xgrid`; a row is edited through `textzeile` (translated text)
// and `sprachfile` (translated speech file), and languages are added and removed there. The
// export pages write the dialogue files (TabSheet1, with the export language `sprache2`) and
// the sound lists (TabSheet3); each proposes a folder in the project's folder when the tool is
// shown with its folder edit empty, and closes the tool when its export is done.
//
// The tool is created once at start-up and shown with the main form disabled; closing it calls
// `onClosed` (which enables the main form again) and clears TextsUpdated, so the next showing of
// the Translate page brings the texts up to date once more.
//
// Grid numbering is that of a string grid: row 0 is the header, entry i of the lists is row
// i + 1; columns 0 origin speech file, 1 origin text, 2 state mark ("X" new, "O" typed over),
// 3 translated speech file, 4 translated text. Filling the grid never sets ProjectModified;
// typing a translation does.
#include <QWidget>
#include <functional>
#include <string>

#include "editor/model/project.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableWidget;

namespace quendrel {

class DialogueExportPage;
class SoundListPage;

class LanguageTool : public QWidget {
  Q_OBJECT
public:
  LanguageTool(Project& project, std::function<void()> onClosed);

  // Shows the name entry in its language mode (empty field, label "Language :"); set by the
  // owner of the name entry. The entry adds the language (AddTranslation), then calls
  // LanguageAdded and, when it closes, ResumeAfterLanguageEntry.
  std::function<void()> askLanguageName;
  // A Yes/No question with the question icon; true for Yes. Preset to a message box.
  std::function<bool(const QString& text, const QString& caption)> askQuestion;

  // The texts were brought up to date since the tool was last opened.
  bool TextsUpdated = false;

  // Brings the origin lists in step with the scripts; while the tool is visible it shows
  // "Updating Textlines" meanwhile and fills the grid afterwards.
  void UpdateTexts();
  // Rebuilds the grid for the current tab and language; the shown entries lose their "*NEU*".
  void FillTextGrid();
  // Each row's height from the length of its origin text.
  void FitRowHeights();

  // The project reset: grid emptied, both language choosers emptied, the export chooser then
  // holding only "Origin", edits emptied.
  void Reset();
  // After a project was opened: every named language in both choosers, their first items chosen.
  void ProjectOpened();

  // The name entry added a language of that name.
  void LanguageAdded(const std::string& name);
  // The name entry closed: the tool is enabled, shown and focused again.
  void ResumeAfterLanguageEntry();

  // The handlers, callable as a click would call them.
  void PageControl1Change();
  void Button3Click();  // "Add Language"
  void Button4Click();  // "Delete Language"
  void xgridClick(int row);

  // A grid cell in grid numbering (row 0 the header); empty outside the grid.
  QString Cells(int col, int row) const;
  int GridRowCount() const;
  // The row whose entry the edits show; 0 when none.
  int EditRow() const { return editRow_; }

  QTabWidget* PageControl1 = nullptr;
  DialogueExportPage* TabSheet1 = nullptr;  // "Export Dialogues"
  QWidget* TabSheet2 = nullptr;
  SoundListPage* TabSheet3 = nullptr;  // "Create Soundlists"
  QTabBar* TabControl1 = nullptr;
  QTableWidget* xgrid = nullptr;
  QComboBox* sprache = nullptr;
  QComboBox* sprache2 = nullptr;
  QLabel* Label2 = nullptr;  // "Language :" beside sprache
  QLabel* Label3 = nullptr;  // beside textzeile
  QLabel* Label4 = nullptr;  // "Speechfile" beside sprachfile
  QLabel* Label5 = nullptr;  // "Language :" beside sprache2
  QLineEdit* textzeile = nullptr;
  QLineEdit* sprachfile = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;  // "Close"
  QLabel* Panel2 = nullptr;        // "Updating Textlines"

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildTranslatePage();
  void LoadRow(int row, bool focus);
  void DisableEdits();
  void SetCell(int col, int row, const QString& text);
  void textzeileChange();
  void sprachfileChange();
  void EditKeyUp(int key);
  // The translation slot chosen in sprache; 0 when none.
  int SelectedSlot() const;

  Project& project_;
  std::function<void()> onClosed_;
  int editRow_ = 0;
};

}  // namespace quendrel
