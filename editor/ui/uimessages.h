#pragma once
// The editor's message boxes: errors, notices and questions, captioned with UI texts 366
// ("Error"), 367 ("Information") and 365 ("Confirmation"). Windows ask through this interface so
// that a test can answer instead of a person.
#include <QString>

class QWidget;

namespace quendrel {

enum class Answer { Yes, No, Cancel };

class UiMessages {
public:
  virtual ~UiMessages() = default;
  virtual void Error(const QString& text) = 0;
  virtual void Information(const QString& text) = 0;
  // An error box under another caption (the boolean name entry's uses "Confirmation").
  virtual void CaptionedError(const QString& text, const QString& caption) {
    (void)caption;
    Error(text);
  }
  // Yes / No / Cancel.
  virtual Answer Question(const QString& text) = 0;
  // Yes / No (No for a closed box).
  virtual bool Confirm(const QString& text) = 0;
};

// Modal message boxes over the active window.
class QtUiMessages : public UiMessages {
public:
  void Error(const QString& text) override;
  void Information(const QString& text) override;
  void CaptionedError(const QString& text, const QString& caption) override;
  Answer Question(const QString& text) override;
  bool Confirm(const QString& text) override;
};

}  // namespace quendrel
