#pragma once
// The game settings dialog, bound to the project's `gamesetup` settings: every control shows
// its member of GameSettings and every change by the user writes it back and marks the project
// modified. Filling the controls (each time the dialog is shown) runs with their signals
// blocked, so showing never counts as editing.
//
// The dialog is left only through OK, which checks the names; closing it by its frame runs OK.
#include <QColor>
#include <QDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "editor/model/project.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTabWidget;

namespace quendrel {

class ColorShape;
class UiMessages;

// What the dialog needs of the main window.
class GameSetupHost {
public:
  virtual ~GameSetupHost() = default;
  // The project name changed: the main window's caption follows.
  virtual void ProjectNameChanged() = 0;
  // Closes every MDI child of that form name; true when there was one.
  virtual bool CloseMdiChildByName(const QString& formName) = 0;
  // Nodes of the game pool, its five category roots included.
  virtual int GamePoolNodeCount() const = 0;
  // OK hid the dialog: the main window is enabled, focused and shown.
  virtual void GameSetupClosed() = 0;
};

class GameSettingsDialog : public QDialog {
  Q_OBJECT
public:
  GameSettingsDialog(Project& project, UiMessages& messages, std::filesystem::path configDir, GameSetupHost& host);

  // A high resolution was chosen since the dialog was shown; `setupgame` clears it.
  bool HiResFlag = false;

  // How the dialog asks for an icon file and a colour (replaceable for tests).
  std::function<QString()> iconPicker;
  std::function<std::optional<QColor>(const QColor&)> colorPicker;

  // The controls from the settings, signals blocked.
  void Fill();
  // The resolution can be changed only while the project has no entity.
  void FormActivate();
  // OK: checks, then hides the dialog.
  void Button1Click();
  // Escape leaves the dialog only as OK does.
  void reject() override;

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct CheckBinding {
    QAbstractButton* box;
    bool GameSettings::*member;
    bool modifies;
    std::function<void()> extra;
  };
  struct EditBinding {
    QLineEdit* edit;
    std::string GameSettings::*member;
  };
  struct IndexBinding {
    QButtonGroup* group;  // radio groups
    QSlider* slider;      // or track bars
    int32_t GameSettings::*member;
  };
  struct ColorBinding {
    ColorShape* shape;
    int32_t GameSettings::*member;
  };

  QWidget* BuildGeneral();
  QWidget* BuildScriptAndTaskbar();
  QWidget* BuildMenuAndColors();
  QWidget* BuildTextscene();
  QWidget* BuildCoinInterface();

  QCheckBox* Check(QWidget* parent, const char* name, const QString& text, bool GameSettings::*member,
                   bool modifies = true, std::function<void()> extra = {});
  QLineEdit* Edit(QWidget* parent, const char* name, std::string GameSettings::*member);
  QButtonGroup* Radio(QWidget* parent, const char* name, const QString& title, const QStringList& items,
                      int32_t GameSettings::*member, std::function<void()> extra = {});
  QSlider* Bar(QWidget* parent, const char* name, int maximum, int32_t GameSettings::*member,
               std::function<void()> extra = {});
  ColorShape* Shape(QWidget* parent, const char* name, int32_t GameSettings::*member);
  QLabel* Label(QWidget* parent, const char* name, const QString& text);

  void Modified() { project_.ProjectModified = true; }
  void EnableTaskbar();
  void EnableCustomMenu();
  void EnableTextsceneImage();
  void EnableCoinInterface();
  void ShowFadeTexts();
  void ShowIcon();
  void PlaceCoinMarker();
  void NormaliseTaskbarHeight();
  void gameresChange(int index);
  void CheckBox5Click();
  void Image1Click();
  void ShapeMouseDown(ColorShape* shape, int32_t GameSettings::*member);

  Project& project_;
  UiMessages& messages_;
  std::filesystem::path configDir_;
  GameSetupHost& host_;

  std::vector<CheckBinding> checks_;
  std::vector<EditBinding> edits_;
  std::vector<IndexBinding> indexes_;
  std::vector<ColorBinding> colors_;
  std::vector<QObject*> blockable_;

  QTabWidget* tabs_ = nullptr;
  QComboBox* gameres_ = nullptr;
  QLabel* Label2_ = nullptr;
  QLabel* Image1_ = nullptr;
  QLineEdit* Edit1_ = nullptr;
  QLineEdit* Edit3_ = nullptr;
  QSlider* transany_ = nullptr;
  QLabel* Image3_ = nullptr;
  QPoint markerPress_;
  // Controls enabled with bedienfeld, CheckBox2, CheckBox3 and CheckBox5.
  std::vector<QWidget*> taskbarControls_, customMenuControls_, textsceneImageControls_, coinControls_;
  // The words beside the fade bars, and their bars' members.
  std::vector<std::pair<QLabel*, int32_t GameSettings::*>> fadeLabels_;
};

}  // namespace quendrel
