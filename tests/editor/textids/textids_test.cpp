/*
 * Runs the tagging of script texts over sample project lines and compares the result line by line.
 * A recognised text or voice argument gets a marker such as |#00012#| in front, which holds its
 * index in the matching list of the origin language. Origin supplies those lists, so the expected
 * ids depend on the positions built there. The script file and the entity file use different
 * argument separators and keep their scripts in different places, hence a case for each. The
 * remaining cases cover the list size limit, the rewrite on disk and the small helpers.
 */
#include "editor/textids/textids.h"

#include <gtest/gtest.h>

#include "common/text/lines.h"
#include "tests/support/tempdir.h"

namespace quendrel {
namespace {

// Origin lists: "Hello" at speech index 12 with no voice file and at 13 with other.wav;
// "hello.wav" at voice index 3 with another text.
RLang Origin() {
  RLang o;
  // Twelve filler lines push the two Hello entries to 12 and 13, Bye to 14, the blank to 15 and 1
  // to 16; a new entry in front would shift the expected ids.
  for (int i = 0; i < 12; ++i) o.speech.push_back("line " + std::to_string(i));
  o.speech.insert(o.speech.end(), {"Hello", "Hello", "Bye", " ", "1"});
  o.voicespeech = {" ", "a.wav", "b.wav", "hello.wav"};
  // Padding to 12 puts the next entries at 12 to 16, beside the speech texts of the same index, so
  // Bye and bye.ogg share 14.
  o.voicespeech.resize(12, " ");
  o.voicespeech.insert(o.voicespeech.end(), {" ", "other.wav", "bye.ogg", " ", " "});
  o.offspeech = {"Psst", "Hi"};
  o.voiceoffspeech = {" ", "hi.wav"};
  o.showinfo = {"Door"};
  o.textout = {"x", "Score"};
  o.setstring = {"a", "b", "Name"};
  o.row = {"x", "Hi"};
  return o;
}

// The script file: two header lines, then blocks.
std::vector<std::string> ScriptFile(std::vector<std::string> body) {
  // The two header lines move the body down by two, so its second line, the script in most cases,
  // is at index 3.
  body.insert(body.begin(), {"3.2 Quendrel", ""});
  return body;
}

struct LineCase {
  const char* script;
  const char* expected;
};

TEST(TagTextIds, CommandsInScriptLines) {
  // With a voice file, an index where text and voice agree wins: Hello with other.wav gives 13 for
  // both. Hello with hello.wav has no such index, so each is looked up alone and gets 12 and 3.
  // Texts compare exactly while voice names ignore case, so hello stays untagged but HI.WAV is
  // found. Blank or unknown arguments get no marker, and names that merely contain a command, such
  // as speechvolume or arrow, are left alone.
  const LineCase cases[] = {
      {"speech(hero; Hello; hello.wav)", "speech(hero;|#00012#| Hello;|#00003#| hello.wav)"},
      {"offspeech(a; b; Hi; dontwait)", "offspeech(a; b;|#00001#| Hi; dontwait)"},
      {"offspeech(a; b; Psst; HI.WAV)", "offspeech(a; b;|#00000#| Psst;|#00001#| HI.WAV)"},
      {"speech(hero; \"\"; hello.wav)", "speech(hero; \"\";|#00003#| hello.wav)"},
      {"speech(hero; \" \"; nothing.wav)", "speech(hero; \" \"; nothing.wav)"},
      {"speech(hero; \"Bye\"; Bye.Ogg)", "speech(hero;|#00014#| \"Bye\";|#00014#| Bye.Ogg)"},
      {"speech(hero; Hello; other.wav)", "speech(hero;|#00013#| Hello;|#00013#| other.wav)"},
      {"speech(hero; Hello; dontwait)", "speech(hero;|#00012#| Hello; dontwait)"},
      {"offspeech(a; b; Hi; hi.wav)", "offspeech(a; b;|#00001#| Hi;|#00001#| hi.wav)"},
      {"speech(hero; Bye; a.wav)", "speech(hero;|#00014#| Bye;|#00001#| a.wav)"},
      {"SPEECH (hero; Hello)", "SPEECH (hero;|#00012#| Hello)"},
      {"speech(hero; hello; unknown.wav)", "speech(hero; hello; unknown.wav)"},
      {"speechvolume(1)", "speechvolume(1)"},
      {"setobj(speechbubble;1)", "setobj(speechbubble;1)"},
      {"showinfo(Door; true)", "showinfo(|#00000#|Door; true)"},
      {"textout(1; Score; 10; 10)", "textout(1;|#00001#| Score; 10; 10)"},
      {"textout(1; Score) setstring(v;Name)",
       "textout(1;|#00001#| Score) setstring(v;|#00002#|Name)"},
      {"row(1; Hi; true)", "row(1;|#00001#| Hi; true)"},
      {"  row(1;x)", "  row(1;|#00000#|x)"},
      {"arrow(1;x)", "arrow(1;x)"},
      {"row(12; Hi)", "row(12; Hi)"},
      {"{speech(hero;Bye)}", "{speech(hero;|#00014#|Bye)}"},
      {"speech(hero; Hi\xAFthere; hello.wav)", "speech(hero; Hi\xAFthere;|#00003#| hello.wav)"},
  };
  const RLang origin = Origin();
  for (const LineCase& c : cases) {
    std::vector<std::string> lines = ScriptFile({"//Cutscene intro", c.script});
    ASSERT_TRUE(TagTextIdLines(lines, kScriptFileSeparator, origin));
    EXPECT_EQ(lines[3], c.expected) << c.script;
  }
}

TEST(TagTextIds, OnlyScriptTextOfTheScriptFileChanges) {
  const RLang origin = Origin();
  // Headers are names, never script text, even when a name begins with a command's name; a
  // command runs on over the block's lines but not into the next block.
  std::vector<std::string> lines = ScriptFile({
      "//Object speechbubble;room1",
      "speech(hero; Hello)",
      "//Cutscene textout",
      "speech(hero;",
      "  Bye; hello.wav",
      ")",
      "speech(hero; Hello",
      "//Room showinfo(x; Door)",
      "Door)",
  });
  // Starting from a full copy demands that each line not overwritten here stays as it was, the
  // headers included.
  std::vector<std::string> expected = lines;
  expected[3] = "speech(hero;|#00012#| Hello)";
  // The command opened on the line before, so its text argument starts at the beginning of this
  // line and the marker goes in front of the indentation.
  expected[6] = "|#00014#|  Bye;|#00003#| hello.wav";
  expected[8] = "speech(hero;|#00012#| Hello";
  ASSERT_TRUE(TagTextIdLines(lines, kScriptFileSeparator, origin));
  EXPECT_EQ(lines, expected);
}

TEST(TagTextIds, OnlyFrameScriptsOfTheEntityFileChange) {
  const RLang origin = Origin();
  // Entity lines use semicolons between their fields, so the arguments inside a script are parted
  // by another character; a semicolon would end the script.
  const std::string sep(1, kEntityFileSeparator);
  std::vector<std::string> lines = {
      "3.2 Quendrel",
      "",
      "speech(hero" + sep + " Hello)",  // cursor section: no scripts
      "//Item speechbubble",
      "bubble;speech(hero" + sep + " Hello" + sep + " hello.wav)",
      "20",
      "//Object speechbubble",
      "40",
      "30",
      "0",
      "img1",
      "img2",
      "0;0;40;30;showinfo(Door)",
      "img1",
      "img2",
      "-5;1;2;3;textout(1" + sep + " Score",  // no ")": the script ends with its field
      "Score)",
      "//Character hero",
      "speech;offspeech;Extra 3;Extra 4;speech(hero" + sep + " Hello);",
      "1;2;3;4;setstring(v" + sep + "Name)",
      "//Room speechroom",
      "-1;0;speech(hero" + sep + " Hello)",
  };
  std::vector<std::string> expected = lines;
  // An item's script follows the first semicolon, while the object and character scripts tagged
  // below follow four numbers. The character line with Extra 3 in it and the room line also hold a
  // speech call, but are not frame scripts and stay unchanged.
  expected[4] = "bubble;speech(hero" + sep + "|#00012#| Hello" + sep + "|#00003#| hello.wav)";
  expected[12] = "0;0;40;30;showinfo(|#00000#|Door)";
  expected[15] = "-5;1;2;3;textout(1" + sep + "|#00001#| Score";
  expected[19] = "1;2;3;4;setstring(v" + sep + "|#00002#|Name)";
  ASSERT_TRUE(TagTextIdLines(lines, kEntityFileSeparator, origin));
  EXPECT_EQ(lines, expected);
}

TEST(TagTextIds, MoreTextsThanIdsStopWithAMessage) {
  // The largest allowed size must still pass and one more must fail.
  for (size_t count : {kMaxTextIdListSize, kMaxTextIdListSize + 1}) {
    RLang origin = Origin();
    // resize keeps the first two entries, so Hi is still found first at index 1 although the
    // filler is the same text.
    origin.row.resize(count, "Hi");
    std::vector<std::string> lines = ScriptFile({"//Cutscene a", "row(1; Hi)"});
    std::string error;
    const bool ok = TagTextIdLines(lines, kScriptFileSeparator, origin, &error);
    EXPECT_EQ(ok, count <= kMaxTextIdListSize) << count;
    if (ok) {
      EXPECT_EQ(lines[3], "row(1;|#00001#| Hi)");
    } else {
      EXPECT_NE(error.find("\"row\""), std::string::npos) << error;
      EXPECT_NE(error.find("99999"), std::string::npos) << error;
      // The failure must leave the caller's lines untouched, not half tagged.
      EXPECT_EQ(lines[3], "row(1; Hi)");
    }
  }
}

TEST(TagTextIds, RewritesTheFileInPlace) {
  testsupport::TempDir dir;
  const auto file = dir / "game.003";
  // The file is written with CR LF line ends, and the rewrite has to keep them along with the
  // empty second line.
  ASSERT_TRUE(testsupport::WriteFileBytes(file, "3.2\r\n\r\n//Cutscene a\r\nshowinfo(Door)\r\n"));
  std::string error;
  ASSERT_TRUE(TagTextIds(file, kScriptFileSeparator, Origin(), &error)) << error;
  EXPECT_EQ(testsupport::ReadFileBytes(file),
            "3.2\r\n\r\n//Cutscene a\r\nshowinfo(|#00000#|Door)\r\n");
  EXPECT_FALSE(TagTextIds(dir / "missing.003", kScriptFileSeparator, Origin(), &error));
  EXPECT_FALSE(error.empty());
}

TEST(TextIds, IdsAndArguments) {
  EXPECT_EQ(TextId(0), "|#00000#|");
  EXPECT_EQ(TextId(99999), "|#99999#|");
  // Five digits are a minimum width: a longer number widens the marker and is not cut.
  EXPECT_EQ(TextId(123456), "|#123456#|");
  const std::string af(1, kEntityFileSeparator);
  // The last argument selects the separator: 1 splits at semicolons, 2 at the entity file's
  // character, which leaves b;c in one piece. Surrounding blanks and quotes are dropped, and an
  // argument that does not exist comes back empty.
  EXPECT_EQ(GetArgumentSep("a; \"b c\" ;d", 2, 1), "b c");
  EXPECT_EQ(GetArgumentSep("a" + af + " b;c" + af + "d", 2, 2), "b;c");
  EXPECT_EQ(GetArgumentSep("a;b", 3, 1), "");
}

}  // namespace
}  // namespace quendrel
