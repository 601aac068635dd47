/*
 * Runs the name entry as an asynchronous question: Ask records the request and shows the entry,
 * eventFilter sees it hide, and Closed stores the text and reports back. asking_ links the three
 * steps, so a hide outside a request is ignored. A rejected name leaves the request open for
 * another round.
 */
#include "editor/editors/verbs/ui/boolnameentry.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "editor/editors/verbs/verbrules.h"
#include "editor/ui/nameentrydialog.h"
#include "editor/ui/uimessages.h"
#include "editor/ui/uitext.h"

namespace quendrel {

BoolNameEntry::BoolNameEntry(Project& project, NameEntryDialog& entry, UiMessages& messages)
    : project_(project), entry_(entry), messages_(messages) {
  entry_.installEventFilter(this);
}

void BoolNameEntry::Ask(bool add, int index, std::function<void(int selected)> closed) {
  const FlagList& flags = project_.commandlist.CheckListBox1;
  asking_ = true;
  add_ = add;
  index_ = add ? -1 : index;
  closed_ = std::move(closed);
  entry_.LanguageEntryMode = false;
  entry_.ActionNameMode = false;
  entry_.Label1->setText(UiText(553));
  entry_.Edit1->setText(!add && index >= 0 && index < flags.Count() ? FromCp1252(flags[index].name) : QString());
  entry_.Edit1->selectAll();
  entry_.show();
}

bool BoolNameEntry::eventFilter(QObject* watched, QEvent* event) {
  // Spontaneous hides come from the window system, such as minimising, and must not count as an
  // answer.
  if (watched == &entry_ && event->type() == QEvent::Hide && asking_ && !event->spontaneous())
    QTimer::singleShot(0, this, &BoolNameEntry::Closed);  // after the entry's own handler is done
  return QObject::eventFilter(watched, event);
}

void BoolNameEntry::Closed() {
  // This runs from a queued timer, so the entry may be open again by now.
  if (!asking_ || entry_.isVisible()) return;
  const BoolNameResult r = StoreBoolName(project_, ToCp1252(entry_.Edit1->text()), add_, index_);
  if (r.outcome == BoolNameResult::Outcome::Duplicate || r.outcome == BoolNameResult::Outcome::Forbidden) {
    if (r.outcome == BoolNameResult::Outcome::Duplicate)
      messages_.Information(FromCp1252(r.name) + " " + UiText(147));
    else
      messages_.Error(UiText(183));
    entry_.Edit1->setText(FromCp1252(r.name));
    entry_.show();
    return;
  }
  // The request is ended before the callback runs, so the callback can call Ask again.
  asking_ = false;
  if (auto closed = std::move(closed_)) closed(r.selected);
}

}  // namespace quendrel
