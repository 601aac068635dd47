/*
 * Puts texts into the mailboxes of the editor's windows and checks what TakeMailboxRequest makes
 * of them. FindMdiWindow turns a form name into a table entry, and that entry's member pointer
 * selects the mailbox inside the Project. The text is then looked up among the project's names,
 * and the mailbox is left empty whatever the outcome.
 */
#include "editor/shell/mailboxrequest.h"

#include <gtest/gtest.h>

#include "editor/shell/mdiwindows.h"

namespace {

using quendrel::MailboxRequest;
using quendrel::Project;
using Kind = quendrel::MailboxRequest::Kind;

// The slot numbers matter to the cases below: room Hall has an object in slot 3 only and the room
// character sits in slot 12, so 6003Hall and 7012 show while 6004Hall and 7013 reset.
Project SampleProject() {
  Project p;
  p.Rooms.Edit(2)->name = "Hall";
  p.Rooms.Edit(2)->objects.Edit(3)->name = "door";
  p.Objects.Edit(1)->name = "Door";
  p.Characters.Edit(1)->name = "Anna";
  p.Items.Edit(4)->name = "key";
  p.Cutscenes.Edit(1)->name = "intro";
  p.RoomChars.Edit(12)->name = "anna1";
  p.Sounds.Edit(1)->name = "knock";
  return p;
}

TEST(TakeMailboxRequest, EachWindowShowsWhatItsMailboxNamesAndResetsOtherwise) {
  struct Case {
    const char* form;
    const char* text;
    Kind kind;
  };
  const Case cases[] = {
      {"room", "", Kind::None},
      {"room", "free", Kind::Reset},
      {"room", "Hall", Kind::Show},
      {"room", "hall", Kind::Reset},  // names compare exactly; an unknown name resets
      {"objbox", "Door", Kind::Show},
      {"charbox", "Anna", Kind::Show},
      {"charbox", "Door", Kind::Reset},
      {"itembox", "key", Kind::Show},
      {"Form2", "knock", Kind::Show},
      {"Form2", "free", Kind::Reset},
      {"skriptwindow", "0intro", Kind::Show},
      {"skriptwindow", "1key", Kind::Show},
      {"skriptwindow", "5012034Hall", Kind::Show},
      {"skriptwindow", "5012034Cellar", Kind::Reset},
      {"skriptwindow", "50x2034Hall", Kind::Reset},
      {"skriptwindow", "6003Hall", Kind::Show},
      {"skriptwindow", "6004Hall", Kind::Reset},  // no object in slot 4
      {"skriptwindow", "7012", Kind::Show},
      {"skriptwindow", "7013", Kind::Reset},
      {"skriptwindow", "8Hall", Kind::Show},
      {"skriptwindow", "9Hall", Kind::Reset},
  };
  const Project project = SampleProject();
  for (const Case& c : cases) {
    const quendrel::MdiWindowInfo* info = quendrel::FindMdiWindow(c.form);
    ASSERT_NE(info, nullptr) << c.form;
    Project p = project;
    // The member pointer is null for mausbox, so that form can't be added to the cases.
    quendrel::Mailbox& box = p.*(info->mailbox);
    box = c.text;
    const MailboxRequest r = quendrel::TakeMailboxRequest(box, p, c.form);
    EXPECT_EQ(r.kind, c.kind) << c.form << " " << c.text;
    // A shown request carries the whole mailbox text, leading digits included: 6003Hall, not Hall.
    EXPECT_EQ(r.name, c.kind == Kind::Show ? c.text : "") << c.form << " " << c.text;
    EXPECT_TRUE(box.empty());
  }
}

TEST(MdiWindows, EveryWindowButTheCursorWindowPollsItsOwnMailbox) {
  for (const auto& w : quendrel::kMdiWindows) {
    // Compares addresses, so the lookup has to return the table's own entry and not a copy.
    EXPECT_EQ(quendrel::FindMdiWindow(w.formName), &w);
    EXPECT_EQ(w.mailbox == nullptr, std::string(w.formName) == "mausbox");
    EXPECT_EQ(w.pollMs, std::string(w.formName) == "room" ? 200 : 250);
  }
  EXPECT_EQ(quendrel::FindMdiWindow("Room"), nullptr);
}

}  // namespace
