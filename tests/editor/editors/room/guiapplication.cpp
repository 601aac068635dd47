// The room drawing's labels need fonts, so this binary gets one QGuiApplication (offscreen
// unless the environment names a platform) before its first test.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class GuiApplication : public testing::Environment {
public:
  void SetUp() override {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

private:
  int argc_ = 1;
  char name_[16] = "editor_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

[[maybe_unused]] testing::Environment* const kGuiApplication = testing::AddGlobalTestEnvironment(new GuiApplication);

}  // namespace
