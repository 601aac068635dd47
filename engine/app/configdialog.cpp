/*
 * Shows the engine's settings in a small window and stores them when it ends. RunConfigDialog
 * starts Qt and waits in the event loop; the dialog reads the file while it is being built and
 * keeps the path for writing. OK, the close button and reject all lead to Finish, which writes the
 * settings and stops the loop. The outcome stays in exitCode_, which RunConfigDialog returns
 * afterwards.
 */
#include "engine/app/configdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "engine/startup/engineconfig.h"

namespace quenplay {

namespace {

class ConfigDialog final : public QDialog {
 public:
  explicit ConfigDialog(std::filesystem::path file) : file_(std::move(file)) {
    setWindowTitle("Configuration");
    std::vector<std::string> lines;
    EngineConfig config;
    // An unreadable file leaves config at EngineConfig's defaults, so the dialog still opens.
    if (ReadConfigFile(file_, lines)) config = ReadDialogConfig(lines);
    // No control holds this flag, so it is kept here until Finish writes it back.
    devOptionHidden_ = config.devOptionHidden;

    // Radio buttons exclude each other among siblings, so both go into this box.
    auto* screen = new QGroupBox("Screen");
    window_ = new QRadioButton("Window");
    fullscreen_ = new QRadioButton("Fullscreen");
    auto* screenLayout = new QVBoxLayout(screen);
    screenLayout->addWidget(window_);
    screenLayout->addWidget(fullscreen_);
    (config.screen == 0 ? window_ : fullscreen_)->setChecked(true);

    vsync_ = new QCheckBox("V-Sync");
    vsync_->setChecked(config.vsync);
    eax_ = new QCheckBox("Hardware EAX Sound");
    eax_->setChecked(config.eax);
    devMode_ = new QCheckBox("Dev-Mode");
    devMode_->setChecked(config.devMode);

    auto* ok = new QPushButton("OK");
    hideDev_ = new QPushButton("Hide DEV Mode");
    connect(ok, &QPushButton::clicked, this, [this] { Finish(); });
    connect(hideDev_, &QPushButton::clicked, this, [this] { AskHideDevMode(); });
    ok->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(hideDev_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(screen);
    layout->addWidget(vsync_);
    layout->addWidget(eax_);
    layout->addWidget(devMode_);
    layout->addLayout(buttons);
    // Comes after the layouts have given the controls a parent: setVisible(true) on a widget
    // without one would open it as a window of its own.
    ShowDevControls();
  }

  int exitCode() const { return exitCode_; }

 protected:
  // Closing the window saves like "OK".
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    Finish();
  }
  void reject() override { Finish(); }

 private:
  void ShowDevControls() {
    devMode_->setVisible(!devOptionHidden_);
    hideDev_->setVisible(!devOptionHidden_);
  }

  void AskHideDevMode() {
    const auto answer = QMessageBox::question(
        this, "Confirmation",
        "If you wanna release your game you can now deactivate the dev-mode option. To "
        "reactivate it delete the file config.cfg in the DATA folder.",
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    // Changes the dialog at once, but reaches the file when Finish writes it.
    devOptionHidden_ = true;
    ShowDevControls();
  }

  void Finish() {
    EngineConfig config;
    config.screen = window_->isChecked() ? 0 : 1;
    config.devMode = devMode_->isChecked();
    config.vsync = vsync_->isChecked();
    config.eax = eax_->isChecked();
    config.devOptionHidden = devOptionHidden_;
    std::string error;
    if (!WriteConfigFile(file_, config, &error)) {
      QMessageBox::warning(this, "Configuration", QString::fromStdString(error));
      exitCode_ = 1;
    }
    // Quits after a failed write too; the exit code 1 then tells the caller.
    QApplication::quit();
  }

  std::filesystem::path file_;
  QRadioButton* window_ = nullptr;
  QRadioButton* fullscreen_ = nullptr;
  QCheckBox* vsync_ = nullptr;
  QCheckBox* eax_ = nullptr;
  QCheckBox* devMode_ = nullptr;
  QPushButton* hideDev_ = nullptr;
  bool devOptionHidden_ = false;
  int exitCode_ = 0;
};

}  // namespace

int RunConfigDialog(int& argc, char** argv, const std::filesystem::path& gameFolder) {
  // Qt needs the application object before the first widget, and it must outlive the dialog; the
  // order of these two locals ensures both.
  QApplication app(argc, argv);
  ConfigDialog dialog(ConfigFilePath(gameFolder));
  dialog.show();
  QApplication::exec();
  return dialog.exitCode();
}

}  // namespace quenplay
