#pragma once
// The look the one-line entry dialogs share: the borderless window is filled by a sunken panel
// holding, one above the other, a bold label, the line field and the Enter button.
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace quendrel {

struct LinePrompt {
  QLabel* label = nullptr;      // "Label1"
  QLineEdit* edit = nullptr;    // "Edit1"
  QPushButton* button = nullptr;  // "Button1", the Enter button
  QVBoxLayout* layout = nullptr;  // the panel's column
};

// Builds the panel and its three widgets inside `window`.
LinePrompt BuildLinePrompt(QWidget* window);

}  // namespace quendrel
