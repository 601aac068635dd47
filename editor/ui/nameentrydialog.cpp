/*
 * Runs one small entry window for three kinds of name. The Ask methods set the mode flags, store
 * the target and the callback, and show the field; Button1Click then picks the handler from those
 * flags. A handler passes the text to the model code and either reports a problem and returns with
 * the entry still open, or hides it and runs the callback. The mode and stored target must stay
 * unchanged until then, since a retry uses them again.
 */
#include "editor/ui/nameentrydialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "editor/editors/entries/nameentry.h"
#include "editor/languages/translationslots.h"
#include "editor/ui/lineprompt.h"
#include "editor/ui/uimessages.h"
#include "editor/ui/uitext.h"

namespace quendrel {

NameEntryDialog::NameEntryDialog(Project& project, UiMessages& messages)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), project_(project), messages_(messages) {
  setObjectName("texteingabe");
  setFixedSize(157, 79);
  const LinePrompt prompt = BuildLinePrompt(this);
  Label1 = prompt.label;
  Edit1 = prompt.edit;
  Button1 = prompt.button;
  // The filter sees key presses before the field does, which lets it swallow them.
  Edit1->installEventFilter(this);
  connect(Button1, &QPushButton::clicked, this, &NameEntryDialog::Button1Click);
  connect(Edit1, &QLineEdit::returnPressed, this, &NameEntryDialog::Button1Click);
}

void NameEntryDialog::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Both centres use whole pixels: on a 1920 by 1080 screen at the origin, (959, 539) minus (78,
  // 39) puts the corner at (881, 500).
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
  Edit1->setFocus();
}

bool NameEntryDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
      // The field is emptied first because Button1Click reads its text; the same path then hides
      // the entry and tells the caller.
      Edit1->clear();
      Button1Click();
      return true;
    }
    const QString text = key->text();
    // Returning true drops the key. Pasted text does not arrive as such single keys, and for flag
    // names the BadCharacters outcome covers it.
    if (text.size() == 1 && QStringLiteral("();{}").contains(text[0])) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void NameEntryDialog::ShowEntry(int prompt, const QString& text) {
  Label1->setText(UiText(prompt));
  Edit1->setText(text);
  Edit1->selectAll();
  show();
  raise();
  activateWindow();
}

void NameEntryDialog::AskBoolName(bool add, int index, std::function<void(int selected)> closed) {
  // Both flags must be cleared, since Button1Click tests them before it falls through to the
  // boolean handler.
  LanguageEntryMode = false;
  ActionNameMode = false;
  BoolEntryAddMode = add;
  boolIndex_ = add ? -1 : index;
  boolClosed_ = std::move(closed);
  const FlagList& flags = project_.commandlist.CheckListBox1;
  // An index outside the list opens an empty field instead of reading past the end.
  const bool known = index >= 0 && index < flags.Count();
  ShowEntry(553, add || !known ? QString() : FromCp1252(flags[index].name));
}

void NameEntryDialog::AskActionName(int character, int action, std::function<void()> closed) {
  LanguageEntryMode = false;
  ActionNameMode = true;
  actionCharacter_ = character;
  action_ = action;
  actionClosed_ = std::move(closed);
  ShowEntry(554, QString());
}

void NameEntryDialog::Button1Click() {
  project_.ProjectModified = true;
  if (LanguageEntryMode)
    LanguageEntry();
  else if (ActionNameMode)
    ActionNameEntry();
  else
    BoolEntry();
}

void NameEntryDialog::LanguageEntry() {
  std::string name = ToCp1252(Edit1->text());
  const AddTranslationResult result = AddTranslation(project_, name);
  // The field is rewritten from name after the call, so it shows the form that was actually
  // checked.
  Edit1->setText(FromCp1252(name));
  if (result.kind == AddTranslationResult::Kind::Duplicate) {
    messages_.Information(FromCp1252(name) + " " + UiText(147));
    return;
  }
  // Runs while the entry is still visible; languageEntryClosed follows only after it is hidden and
  // the mode is reset.
  if (result.kind == AddTranslationResult::Kind::Added && languageAdded) languageAdded(name);
  hide();
  LanguageEntryMode = false;
  if (languageEntryClosed) languageEntryClosed();
}

void NameEntryDialog::ActionNameEntry() {
  const NameEntryResult r = EnterActionName(project_, actionCharacter_, action_, ToCp1252(Edit1->text()));
  Edit1->setText(FromCp1252(r.name));
  if (r.outcome == NameEntryOutcome::Duplicate) {
    messages_.Information(FromCp1252(r.name) + " " + UiText(147));
    // The callback and mode are untouched here, so the next confirmation tries again for the same
    // action.
    return;
  }
  if (r.outcome == NameEntryOutcome::Unchanged) Edit1->clear();
  hide();
  ActionNameMode = false;
  // Moved into a local before the call, so a callback that asks for another name can store a new
  // actionClosed_ without replacing the function that is running.
  if (auto closed = std::move(actionClosed_)) closed();
}

void NameEntryDialog::BoolEntry() {
  const NameEntryResult r = EnterBoolName(project_, ToCp1252(Edit1->text()), BoolEntryAddMode, boolIndex_);
  if (r.outcome == NameEntryOutcome::Duplicate) {
    messages_.Information(FromCp1252(r.name) + " " + UiText(147));
    return;
  }
  if (r.outcome == NameEntryOutcome::BadCharacters) {
    messages_.CaptionedError(UiText(183), UiText(365));
    // Returns before the field is rewritten, so the user can correct the text as typed.
    return;
  }
  Edit1->setText(FromCp1252(r.name));
  hide();
  LanguageEntryMode = false;
  if (auto closed = std::move(boolClosed_)) closed(r.selected);
}

}  // namespace quendrel
