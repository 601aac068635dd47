/*
 * Checks how translatable texts get from scripts into the language lists. CollectTranslatableTexts
 * fills the lists of languages[0], the origin, from one script; UpdateTexts does it for a whole
 * Project and keeps the named languages in step with the origin. A text and its translations are
 * tied together by their index, and a speech text is tied to its file in the same way, so the
 * checks compare whole lists, order included. An origin entry that starts with "*NEU*" is a new
 * one.
 */
#include "editor/languages/updatetexts.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "editor/textids/textids.h"

namespace quendrel {
namespace {

using Expected = std::vector<std::pair<Lines RLang::*, Lines>>;

// A row names its lists by pointer to member, so it needs to mention only the lists that receive
// something.
struct CollectCase {
  const char* what;
  Lines script;
  Expected lists;  // every other origin list stays empty
};

TEST(CollectTranslatableTexts, CommandsOfOneScript) {
  const CollectCase cases[] = {
      {"speech: text, speech file lower-cased",
       {"speech(hero; Hello; Hello.WAV)"},
       {{&RLang::speech, {"*NEU*Hello"}}, {&RLang::voicespeech, {"hello.wav"}}}},
      {"speech without a file",
       {"speech(hero; Bye)"},
       {{&RLang::speech, {"*NEU*Bye"}}, {&RLang::voicespeech, {" "}}}},
      {"offspeech only as offspeech; dontwait is no file",
       {"offspeech(a; b; Hi; DontWait)"},
       {{&RLang::offspeech, {"*NEU*Hi"}}, {&RLang::voiceoffspeech, {" "}}}},
      {"speechvolume and longer names are no speech", {"speechvolume(50)", "speechbubble(a; b)"}, {}},
      {"row: one-character first argument, at the start or after a blank",
       {"row(1; Yes)", "row(12; No)", "narrow(1; x)", "if a row(2; Maybe)"},
       {{&RLang::row, {"*NEU*Yes", "*NEU*Maybe"}}}},
      {"the other kinds, quotes removed",
       {"showinfo(\"Look, there\")", "textout(1; Score; 10)", "setstring(name; Bob)"},
       {{&RLang::showinfo, {"*NEU*Look, there"}},
        {&RLang::textout, {"*NEU*Score"}},
        {&RLang::setstring, {"*NEU*Bob"}}}},
      {"a command runs on over the following lines",
       {"speech(hero;", " Long text;", " x.wav)"},
       {{&RLang::speech, {"*NEU*Long text"}}, {&RLang::voicespeech, {"x.wav"}}}},
      {"several commands on a line, names in any case",
       {"SPEECH(a; One) Speech(b; Two)"},
       {{&RLang::speech, {"*NEU*One", "*NEU*Two"}}, {&RLang::voicespeech, {" ", " "}}}},
      {"a text with its file once; with another file once more",
       {"speech(a; Hi; a.wav)", "speech(b; Hi; A.WAV)", "speech(a; Hi; b.wav)", "showinfo(X) showinfo(X)"},
       {{&RLang::speech, {"*NEU*Hi", "*NEU*Hi"}},
        {&RLang::voicespeech, {"a.wav", "b.wav"}},
        {&RLang::showinfo, {"*NEU*X"}}}},
      {"texts compare exactly", {"showinfo(Door) showinfo(door)"}, {{&RLang::showinfo, {"*NEU*Door", "*NEU*door"}}}},
  };
  for (const CollectCase& c : cases) {
    SCOPED_TRACE(c.what);
    LanguageTable languages;
    CollectTranslatableTexts(languages, c.script);
    // Runs over every list number, not just the lists of the case, so a text that also lands in a
    // wrong list fails too.
    for (int i = 1; i <= RLang::ListCount; ++i) {
      Lines expected;
      // The pointer to member and List(i) mean the same list exactly when their addresses agree;
      // without a match expected stays empty.
      for (const auto& [list, lines] : c.lists)
        if (&(languages[0].*list) == &languages[0].List(i)) expected = lines;
      EXPECT_EQ(languages[0].List(i), expected) << "list " << i;
    }
  }
}

// One text per kind of script, in two rooms, so that the order of the passes shows.
Project ProjectWithScripts() {
  Project p;
  p.Cutscenes.Edit(1)->name = "intro";
  p.Cutscenes.Edit(1)->script = {"speech(hero; Kept; Kept.WAV)", "showinfo(Cutscene)"};
  p.RoomChars.Edit(2)->name = "guard";
  p.RoomChars.Edit(2)->script = {"showinfo(Placed)"};
  p.Items.Edit(1)->name = "key";
  p.Items.Edit(1)->script = {"showinfo(Item)"};
  for (int r = 1; r <= 2; ++r) {
    Rroom& room = *p.Rooms.Edit(r);
    room.name = "room" + std::to_string(r);
    room.script = {"showinfo(Room " + std::to_string(r) + ")"};
    room.objects.Edit(1)->name = "door" + std::to_string(r);
    room.objects.Edit(1)->script = {"showinfo(Object " + std::to_string(r) + ")"};
  }
  *p.Rooms.Edit(1)->walkmap.EditScript(3, 4) = {"showinfo(Cell)"};
  p.Items.Edit(1)->frames.Edit(1, 2)->script = "showinfo(Item frame)";
  p.Objects.Edit(1)->name = "lamp";
  p.Objects.Edit(1)->frames.Edit(2, 1)->script = "showinfo(Object frame)";
  p.Characters.Edit(1)->name = "hero";
  p.Characters.Edit(1)->frames.Edit(1, 1)->script = "showinfo(Character frame)";
  p.Cutscenes.Edit(3)->script = {"showinfo(Unnamed slot)"};  // no name: not read
  // Only column 1 is translatable: "Look at" reaches kommandos, "look" from column 0 does not.
  p.commandlist.StringGrid1.Cells(0, 1) = "look";
  p.commandlist.StringGrid1.Cells(1, 1) = "Look at";
  return p;
}

TEST(UpdateTexts, KeepsTheOriginInStepWithTheScripts) {
  Project p = ProjectWithScripts();
  RLang& o = p.Languages[0];
  o.speech = {"Old", "Kept", "*NEU*Unseen"};
  o.voicespeech = {"old.wav", "kept.wav", " "};
  o.showinfo = {"Gone"};
  // Stands in capitals to show that kommandos entries are matched ignoring case: the link word
  // "mit" finds it and adds no second row. In the showinfo list "Door" and "door" are two texts.
  o.kommandos = {"MIT"};
  for (int s : {1, 3}) {  // slot 2 unnamed: left alone
    RLang& l = p.Languages[s];
    l.name = "L" + std::to_string(s);
    l.speech = {"Alt", "Behalten", "Ungesehen"};
    l.voicespeech = {"alt.wav", "behalten.wav", " "};
    l.showinfo = {"Weg"};
    l.kommandos = {"mit"};
  }
  p.Languages[2].showinfo = {"stale"};

  UpdateTexts(p);

  // The order of the passes: scripts, placed characters, items, both rooms, the objects in both
  // rooms, walkmap cells, then the frames of items, objects and characters.
  const Lines shown = {"Cutscene", "Placed",    "Item",       "Room 1",      "Room 2",
                       "Object 1", "Object 2", "Cell",       "Item frame",  "Object frame",
                       "Character frame"};
  // New texts from the scripts carry the mark only in the origin; the translations get the plain
  // text as a start.
  Lines marked;
  for (const std::string& t : shown) marked.push_back("*NEU*" + t);
  // Vanished texts went in every named language at the same index; found ones lost "*CHE*";
  // an entry still new stays.
  EXPECT_EQ(o.speech, (Lines{"Kept", "*NEU*Unseen"}));
  EXPECT_EQ(o.voicespeech, (Lines{"kept.wav", " "}));
  EXPECT_EQ(o.showinfo, marked);
  EXPECT_EQ(o.kommandos, (Lines{"MIT", "*NEU*Gehe zu", "*NEU*zu", "*NEU*Look at"}));
  for (int s : {1, 3}) {
    SCOPED_TRACE(s);
    const RLang& l = p.Languages[s];
    EXPECT_EQ(l.speech, (Lines{"Behalten", "Ungesehen"}));
    EXPECT_EQ(l.voicespeech, (Lines{"behalten.wav", " "}));
    EXPECT_EQ(l.showinfo, shown);
    EXPECT_EQ(l.kommandos, (Lines{"mit", "Gehe zu", "zu", "Look at"}));
  }
  EXPECT_EQ(p.Languages[2].showinfo, Lines{"stale"});
  EXPECT_FALSE(p.ProjectModified);

  // Once shown (the marks gone), a second update with the same scripts changes nothing.
  for (std::string& t : o.showinfo) t.erase(0, 5);
  // A real copy, because o refers into p and changes with the second update. Only showinfo lost
  // its marks above; speech and kommandos go into the second run with theirs and must keep them.
  const RLang before = o;
  UpdateTexts(p);
  EXPECT_EQ(o.showinfo, before.showinfo);
  EXPECT_EQ(o.speech, before.speech);
  EXPECT_EQ(o.kommandos, before.kommandos);
}

TEST(UpdateTexts, SpeechFileRowsStayAlignedWithTheirTexts) {
  Project p;
  RLang& o = p.Languages[0];
  o.speech = {"Hi", "Hi"};
  o.voicespeech = {"a.wav", "b.wav"};
  RLang& de = p.Languages[1];
  de.name = "Deutsch";
  de.speech = {"Hallo A", "Hallo B"};
  de.voicespeech = {"a_de.wav", "b_de.wav"};
  // B.wav matches index 1, so index 0 with a.wav is used by no command and goes from both
  // languages; "Hallo B" moves up to index 0. c.wav fits no row and is appended as a new one.
  const Lines script = {"speech(x; Hi; B.wav)", "speech(x; Hi; c.wav)"};
  p.Cutscenes.Edit(1)->name = "s";
  p.Cutscenes.Edit(1)->script = script;

  UpdateTexts(p);

  // "Hi" stands in the row of its own file, not the first row that has the text.
  EXPECT_EQ(o.speech, (Lines{"Hi", "*NEU*Hi"}));
  EXPECT_EQ(o.voicespeech, (Lines{"b.wav", "c.wav"}));
  EXPECT_EQ(de.speech, (Lines{"Hallo B", "Hi"}));
  EXPECT_EQ(de.voicespeech, (Lines{"b_de.wav", "c.wav"}));

  // Built, each command's text id and voice id name one row.
  for (std::string& t : o.speech)
    if (t.starts_with("*NEU*")) t.erase(0, 5);
  std::vector<std::string> file = {"3.2", "", "//Cutscene s"};
  file.insert(file.end(), script.begin(), script.end());
  ASSERT_TRUE(TagTextIdLines(file, kScriptFileSeparator, o));
  // Ids count from 0: "Hi" with b.wav is row 0 after the update, "Hi" with c.wav row 1. Looking
  // for the text alone would give 0 twice.
  EXPECT_EQ(file[3], "speech(x;|#00000#| Hi;|#00000#| B.wav)");
  EXPECT_EQ(file[4], "speech(x;|#00001#| Hi;|#00001#| c.wav)");
}

TEST(UpdateTexts, AnEmptySpeechFileEntryIsNoSpeechFile) {
  // A language file whose trailing blanks were stripped holds "" where " " stood.
  Project p;
  RLang& o = p.Languages[0];
  o.speech = {"Hi", "Bye"};
  o.voicespeech = {"", ""};
  o.offspeech = {"Far"};
  o.voiceoffspeech = {""};
  RLang& de = p.Languages[1];
  de.name = "Deutsch";
  de.speech = {"Hallo", "Tsch\xFCss"};
  de.voicespeech = {"", ""};
  de.offspeech = {"Fern"};
  de.voiceoffspeech = {""};
  p.Cutscenes.Edit(1)->name = "s";
  // None of the commands names a file, so each looks for a row without one. If "" did not count as
  // that, the rows would be dropped as vanished and added again as new, and the translations would
  // be lost.
  p.Cutscenes.Edit(1)->script = {"speech(x; Hi)", "speech(x; Bye; dontwait)", "offspeech(a; b; Far)"};

  UpdateTexts(p);

  EXPECT_EQ(o.speech, (Lines{"Hi", "Bye"}));
  EXPECT_EQ(de.speech, (Lines{"Hallo", "Tsch\xFCss"}));
  EXPECT_EQ(o.offspeech, Lines{"Far"});
  EXPECT_EQ(de.offspeech, Lines{"Fern"});
}

TEST(UpdateTexts, ListsOfADamagedFileAreAlignedFirst) {
  Project p;
  RLang& o = p.Languages[0];
  // The marks keep these entries alive although the project has no script that uses them.
  o.speech = {"*NEU*A", "*NEU*B", "*NEU*C"};
  o.voicespeech = {"a.wav"};
  o.showinfo = {"*NEU*S"};
  RLang& de = p.Languages[1];
  de.name = "Deutsch";
  de.speech = {"X"};
  de.showinfo = {"s1", "s2"};

  UpdateTexts(p);

  EXPECT_EQ(o.voicespeech, (Lines{"a.wav", " ", " "}));
  // A row missing in a translation is filled from the origin, mark included; a surplus row such as
  // "s2" is cut off.
  EXPECT_EQ(de.speech, (Lines{"X", "*NEU*B", "*NEU*C"}));
  EXPECT_EQ(de.voicespeech, (Lines{"a.wav", " ", " "}));
  EXPECT_EQ(de.showinfo, Lines{"s1"});
  // An empty project still yields the three start words of its command settings.
  EXPECT_EQ(de.kommandos, (Lines{"Gehe zu", "mit", "zu"}));
}

}  // namespace
}  // namespace quendrel
