#include "editor/editors/room/ui/roomwindow.h"

#include <QLabel>
#include <QVBoxLayout>

#include "editor/editors/room/roomdrawrules.h"
#include "editor/editors/room/roomopening.h"
#include "editor/editors/room/ui/roomview.h"
#include "editor/model/project.h"
#include "editor/ui/uitext.h"

namespace quendrel {
namespace {

constexpr int kPanelHeight = 115;

int ViewScale(int gameWidth) { return gameWidth == 320 ? 2 : 1; }

}  // namespace

QSize RoomWindow::ClientSize(int gameWidth, int gameHeight) {
  const int scale = ViewScale(gameWidth);
  return {gameWidth * scale, gameHeight * scale + kPanelHeight};
}

RoomWindow::RoomWindow(MainWindow& mainForm, const MdiWindowInfo& info, RoomEditorState& state)
    : MdiEditorWindow(mainForm, info), state_(state), cache_(project()), renderer_(project(), state, cache_) {
  Project& p = project();
  state_.WalkCellSize = p.GameWidth / 32.0;
  state_.FineWalkCellSize = p.GameWidth / 64.0;
  state_.CopiedScriptCell = {-1, -1};
  state_.RoomReady = false;
  setWindowTitle(UiText(210));

  const int scale = ViewScale(p.GameWidth);
  view_ = new RoomView(p.GameWidth, p.GameHeight, scale, this);
  view_->busy = [this] { return project().EditorBusy; };
  view_->draw = [this](QPainter& painter) { renderer_.Draw(painter); };
  view_->painted = [this] { QueueCacheMessages(); };

  panel_ = new QWidget(this);
  panel_->setObjectName("Panel1");
  panel_->setFixedHeight(kPanelHeight);
  auto* panelLayout = new QVBoxLayout(panel_);
  panelLayout->setContentsMargins(4, 4, 4, 4);
  reslabel_ = new QLabel(panel_);
  reslabel_->setObjectName("reslabel");
  reslabel_->setStyleSheet("color: red; font-weight: bold;");
  reslabel_->setText(QString("%1x%2").arg(p.GameWidth).arg(p.GameHeight));
  panelLayout->addWidget(reslabel_);
  panelLayout->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(view_);
  layout->addWidget(panel_);
  setFixedSize(ClientSize(p.GameWidth, p.GameHeight));

  render_.setObjectName("render");
  connect(&render_, &QTimer::timeout, this, &RoomWindow::RenderTick);
  render_.start(15);
}

void RoomWindow::RenderTick() {
  if (project().EditorBusy) return;
  StepSelectionPulse(state_);
  view_->update();
}

void RoomWindow::ShowRequest(const std::string& name) {
  setWindowTitle(FromCp1252(OpenRoom(project(), state_, cache_, name)));
  QueueCacheMessages();
  view_->update();
}

void RoomWindow::ResetRequest() {
  setWindowTitle(FromCp1252(ResetRoom(state_, cache_)));
  view_->update();
}

void RoomWindow::RoomModeSwitched() {
  state_.RoomSelection = "free";
  state_.PanelRefresh = "free";
}

void RoomWindow::QueueCacheMessages() {
  for (const std::string& text : cache_.TakeMessages()) QueueError(FromCp1252(text));
}

void RoomWindow::FormClose() {
  render_.stop();
  cache_.Clear();
}

}  // namespace quendrel
