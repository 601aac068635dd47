// The text commands over the text slots, the settings of shown texts, the language switch and
// the text prompt, with the logic step's re-expansion and fades where the commands rely on them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/logic/interfaceupkeep.h"
#include "engine/logic/interpreterscripts.h"
#include "engine/script/interpreter.h"
#include "engine/script/values/lookups.h"

namespace quenplay::script {
namespace {

// A world with two game fonts (font 1 fades in 5 steps, alpha 51 a step; font 2 has no fade)
// and the interpreter over it.
class TextGame {
 public:
  TextGame() : world_(std::make_unique<World>()), in_(*world_, host_), scripts_(in_) {
    ResetBeforeLoad(*world_);
    World& w = *world_;
    w.FontCount = 2;
    w.Fonts[1].fadeFrames = 5;
    w.Fonts[2].fadeFrames = 0;
  }

  World& w() { return *world_; }
  const RTextline& Slot(int n) const { return std::as_const(*world_).TextLines[n]; }

  void Exec(const std::string& lines) {
    std::size_t start = 0;
    while (start < lines.size()) {
      std::size_t end = lines.find('\n', start);
      if (end == std::string::npos) end = lines.size();
      if (end > start) in_.ExecuteScriptCommand(lines.substr(start, end - start));
      start = end + 1;
    }
  }
  // The text upkeep of logic steps (the commands of a step run after it).
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      ExpandTextSlots(*world_, scripts_);
      FadeTextSlots(*world_);
    }
  }
  const Rgameint* Var(const std::string& name) const {
    const int v = FindGameVar(*world_, name);
    return v >= 1 ? &std::as_const(*world_).GameVars[v] : nullptr;
  }

 private:
  std::unique_ptr<World> world_;
  RecordingScriptHost host_;
  Interpreter in_;
  InterpreterScripts scripts_;
};

class TextsTest : public ::testing::Test, public TextGame {};

TEST_F(TextsTest, TextOutFillsItsSlot) {
  const struct {
    const char* lines;
    const char* shown;
    float x, y;
    int font;
    std::uint32_t color;
    bool active;
  } cases[] = {
      {"setnum(x;+5)\nsetnum(x;+5)\nsetnum(x;*2)\nsetnum(y;4)\ntextout(1;[x]/[y])", "20/4", 1, 1,
       1, 0xFFFFFF, true},
      {"setnum(score;7)\ntextout(1; Score: [score]; 10; 10)", "Score: 7", 10, 10, 1, 0xFFFFFF,
       true},
      {"textout(1;hi;5;6)\ntextout(1;-1;50;-1)", "hi", 50, 6, 1, 0xFFFFFF, true},
      {"textout(1;hi;5;6;2;255;0;0)\ntextout(1;)", "hi", 5, 6, 2, 0x0000FF, true},
      {"textout(1;hi;;;2)\ntextout(1;-1;;;0)", "hi", 1, 1, 2, 0xFFFFFF, true},  // 0 keeps
      {"textout(1;hi;;;2)\ntextout(1;-1;;;7)", "hi", 1, 1, 1, 0xFFFFFF, true},  // not loaded
      {"textout(1;a;;;;1;2;3)", "a", 1, 1, 1, 1 + 2 * 256 + 3 * 65536, true},
      {"setnum(p;30)\ntextout(1;a;[p]+5;2*3)", "a", 35, 6, 1, 0xFFFFFF, true},
      // A position that is no number stops the command: the text is set, the rest is not,
      // and the slot is not shown.
      {"textout(1;a;zz;5;2)", "a", 1, 1, 1, 0xFFFFFF, false},
      {"textout(1;;5;6)", "", 5, 6, 1, 0xFFFFFF, false},  // no text: not shown
      {"textout(1+0;one)", "one", 1, 1, 1, 0xFFFFFF, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    TextGame game;
    game.Exec(c.lines);
    const RTextline& t = game.Slot(1);
    EXPECT_EQ(t.shown, c.shown);
    EXPECT_EQ(t.x, c.x);
    EXPECT_EQ(t.y, c.y);
    EXPECT_EQ(t.targetX, static_cast<int>(c.x));
    EXPECT_EQ(t.targetY, static_cast<int>(c.y));
    EXPECT_EQ(t.font, c.font);
    EXPECT_EQ(t.color, c.color);
    EXPECT_EQ(t.active, c.active);
  }
}

TEST_F(TextsTest, SlotsOutsideTheTableChangeNothing) {
  Exec("textout(0;a)\ntextout(1001;a)\ntextout(x;a)\ntextalign(1001;right)\nbindtext(0;menu)\n"
      "movetext(1001;5;5;0)\ntexthide(1001)\ntextout(1000;last)");
  EXPECT_EQ(std::as_const(w()).TextLines.HighestSlot(), 1000);
  EXPECT_EQ(Slot(1000).shown, "last");
  for (const int n : {1, 999}) EXPECT_TRUE(Slot(n).source.empty()) << n;
}

TEST_F(TextsTest, PlaceholdersFollowTheirVariablesWithinTwoSteps) {
  Exec("setnum(score;7)\ntextout(3;Score: [score])\ntextout(800;[score] left)");
  EXPECT_EQ(Slot(3).source, "Score: [score]");
  Exec("setnum(score;9)");
  Step(2);
  EXPECT_EQ(Slot(3).shown, "Score: 9");
  EXPECT_EQ(Slot(800).shown, "9 left");
}

// Font 1 fades in 5 steps (alpha 51 a step), font 2 has no fade.
TEST_F(TextsTest, FadesInAndOutOnTheirSteps) {
  const struct {
    const char* lines;  // run after the step's upkeep
    int alpha;
    bool active;
  } steps[] = {
      {"textout(1;hello)", 0, true},
      {"", 51, true},
      {"", 102, true},
      {"textout(1;new text)", 153, true},  // a new text on a shown slot does not fade again
      {"", 204, true},
      {"", 255, true},
      {"", 255, true},
      {"texthide(1)", 255, true},
      {"", 204, true},
      {"textout(1;back)", 153, true},  // a textout during the fade-out does not stop it
      {"", 102, true},
      {"", 51, true},
      {"", 0, true},
      {"", 0, false},
      {"textout(1;back)", 0, true},  // faded out: fades in again
      {"", 51, true},
  };
  int k = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(::testing::Message() << "step " << k++ << " " << s.lines);
    if (k > 1) Step();
    Exec(s.lines);
    EXPECT_EQ(Slot(1).alpha, s.alpha);
    EXPECT_EQ(Slot(1).active, s.active);
  }
  EXPECT_EQ(Slot(1).shown, "back");
}

TEST_F(TextsTest, HideAllAndShowAll) {
  Exec("textout(1;a)\ntextout(2;b;;;2)\ntextout(4;c)\ntextout(4;)");
  Step(5);
  Exec("hidealltext");
  Step();
  EXPECT_FALSE(Slot(2).active);  // no fade time: gone at once
  EXPECT_EQ(Slot(1).alpha, 204);
  EXPECT_TRUE(Slot(1).hiding);
  Step(5);
  EXPECT_FALSE(Slot(1).active);
  Exec("showalltext");
  for (const int n : {1, 2, 4}) {
    EXPECT_TRUE(Slot(n).active) << n;
    EXPECT_FALSE(Slot(n).hiding) << n;
    EXPECT_EQ(Slot(n).alpha, 0) << n;
  }
  EXPECT_FALSE(Slot(3).active);
  Step();
  EXPECT_EQ(Slot(1).alpha, 51);
  EXPECT_EQ(Slot(2).alpha, 255);
}

// The per-step move of the logic step: each axis's remaining distance shrinks by the speed
// times the axis factor and snaps to the target below one pixel.
void MoveOneStep(RTextline& t) {
  const auto axis = [&](float& at, int target, float factor) {
    if (at == static_cast<float>(target)) return;
    const double rest = target - static_cast<double>(at);
    const double left = std::fabs(rest) - t.moveSpeed * factor;
    at = left < 1.0 ? static_cast<float>(target)
                    : static_cast<float>(target - std::copysign(left, rest));
  };
  axis(t.x, t.targetX, t.factorX);
  axis(t.y, t.targetY, t.factorY);
}

TEST_F(TextsTest, MoveTextSetsTargetSpeedAndWait) {
  const struct {
    const char* line;
    int targetX, targetY;
    double speed;
    float factorX, factorY;
    int waitMain;
    int arrivesAfter;  // steps of the move
  } cases[] = {
      {"movetext(1; +100; +0; 500ms; wait)", 110, 20, 4.0, 1.0F, 0.0F, 26, 25},
      {"movetext(1; 0; 0; 4)", 0, 0, 15.0, 0.5F, 1.0F, 0, 2},
      {"movetext(1; 40; 80; 9; WAIT)", 40, 80, 1.0, 0.5F, 1.0F, 61, 60},
      {"movetext(1; 10; 20; 1; wait)", 10, 20, 25.0, 0.0F, 0.0F, 1, 0},  // already there
      {"movetext(1; 70; 20; 0; wait)", 70, 20, 9999.0, 1.0F, 0.0F, 1, 1},
      {"movetext(1; 70; 20; 12)", 70, 20, 9999.0, 1.0F, 0.0F, 0, 1},
      {"movetext(1; 70; 20; 0ms; wait)", 70, 20, 9999.0, 1.0F, 0.0F, 1, 1},
      {"movetext(1; 70; 20; 1000 MS)", 70, 20, 1.2, 1.0F, 0.0F, 0, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TextGame game;
    game.Exec("textout(1;a;10;20)");
    game.Exec(c.line);
    RTextline& t = game.w().TextLines[1];
    EXPECT_EQ(t.targetX, c.targetX);
    EXPECT_EQ(t.targetY, c.targetY);
    EXPECT_DOUBLE_EQ(t.moveSpeed, c.speed);
    EXPECT_FLOAT_EQ(t.factorX, c.factorX);
    EXPECT_FLOAT_EQ(t.factorY, c.factorY);
    EXPECT_EQ(game.w().script.WaitMain, c.waitMain);
    // The move arrives exactly on its target, on its last step and not before.
    for (int step = 1; step <= c.arrivesAfter; ++step) {
      EXPECT_FALSE(t.x == c.targetX && t.y == c.targetY) << "arrived early, step " << step;
      MoveOneStep(t);
    }
    EXPECT_EQ(t.x, static_cast<float>(c.targetX));
    EXPECT_EQ(t.y, static_cast<float>(c.targetY));
  }
}

TEST_F(TextsTest, MoveTextCountsFromTheLastTargetAndWaitsInItsSource) {
  Exec("textout(2;a;10;10)\nmovetext(2;+30;+0;5)\nmovetext(2;+30;-5;5)");
  EXPECT_EQ(Slot(2).targetX, 70);  // from the last target, though the text has not moved
  EXPECT_EQ(Slot(2).targetY, 5);
  EXPECT_EQ(Slot(2).x, 10.0F);

  // In a function only the function's own counter waits.
  w().FunctionSlots[3].name = "f";
  w().script.InFunction = true;
  w().script.FunctionSlot = 3;
  Exec("movetext(2;+0;+0;100ms;wait)");
  EXPECT_EQ(std::as_const(w()).FunctionSlots[3].wait, 6);
  EXPECT_EQ(w().script.WaitMain, 0);
  w().script.InFunction = false;
  w().script.InLoop1 = true;
  Exec("movetext(2;+0;+0;100ms;wait)");
  EXPECT_EQ(w().script.WaitLoop1, 6);
  w().script.InLoop1 = false;

  // While a cutscene is skipped the text jumps and nothing waits.
  w().CutMode.running = true;
  w().CutMode.skipping = true;
  Exec("movetext(2;500;5;2000ms;wait)");
  EXPECT_EQ(Slot(2).moveSpeed, 9999.0);
  EXPECT_EQ(Slot(2).moveTime, 0);
  EXPECT_EQ(w().script.WaitMain, 0);
  Exec("movetext(2;500;6;9;wait)");
  EXPECT_EQ(Slot(2).moveSpeed, 9999.0);
  EXPECT_EQ(w().script.WaitMain, 0);
}

TEST_F(TextsTest, AlignAndBinding) {
  const struct {
    const char* line;
    int align, layer;
    const char* room;
  } cases[] = {
      {"textalign(5;middle)", 0, 0, ""},  {"textalign(5;Center)", 1, 0, ""},
      {"textalign(5;RIGHT)", 2, 0, ""},   {"textalign(5;left)", 0, 0, ""},
      {"bindtext(5;Kitchen)", 0, 1, "kitchen"}, {"bindtext(5;menu)", 0, 2, ""},
      {"bindtext(5;ANY)", 0, 3, ""},       {"bindtext(5;taskbar)", 0, 4, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    w().TextLines[5] = RTextline{};
    Exec(c.line);
    EXPECT_EQ(Slot(5).align, c.align);
    EXPECT_EQ(Slot(5).layer, c.layer);
    EXPECT_EQ(Slot(5).room, c.room);
  }
}

TEST_F(TextsTest, TextSettings) {
  w().RoomCharCount = 2;
  w().RoomChars[1].name = "ann";
  w().RoomChars[2].name = "bob";
  const struct {
    const char* line;
    const char* field;
    std::string want;
  } cases[] = {
      {"textspeed(medium)", "speed", "3"},   {"textspeed(Fast)", "speed", "2"},
      {"textspeed(slow)", "speed", "4"},      {"textenabled(1)", "enabled", "0"},
      {"textenabled(TRUE)", "enabled", "1"},  {"textenabled(yes)", "enabled", "0"},
      {"infotextcolor(1;2;3)", "info", "197121"}, {"offtextcolor(0;255;+1)", "off", "130816"},
      {"infotextcolor(1;x;3)", "info", "16777215"},  // no number: unchanged
      {"showinfo(Door;true)", "label", "1Door"},      {"showinfo([n] coins;0)", "label", "05 coins"},
      {"showinfo(Hat;1)", "label", "1Hat"},          {"showinfo(Hat;yes)", "label", "0Hat"},
      {"setfont(2)", "font", "2 -1 -1"},             {"setfont(2;Bob)", "font", "1 -1 2"},
      {"setfont(2;nobody)", "font", "2 -1 -1"},      {"setfont(3)", "font", "1 -1 -1"},
      {"setfont(0)", "font", "1 -1 -1"},              {"setfont([f])", "font", "1 -1 -1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    w().speech = SpeechState{};
    w().game.InfotextColor = 0xFFFFFF;
    w().game.OfftextColor = 0;
    w().pointer.HoverLabel.clear();
    w().RoomChars[1].font = w().RoomChars[2].font = -1;
    Exec("setnum(n;5)");
    Exec(c.line);
    const std::string field = c.field;
    std::string got;
    if (field == "speed") got = std::to_string(w().speech.TextSpeed);
    if (field == "enabled") got = w().speech.TextOn ? "1" : "0";
    if (field == "info") got = std::to_string(w().game.InfotextColor);
    if (field == "off") got = std::to_string(w().game.OfftextColor);
    if (field == "label") got = w().pointer.HoverLabel;
    if (field == "font") {
      got = std::to_string(w().speech.DefaultFont) + " " + std::to_string(w().RoomChars[1].font) +
            " " + std::to_string(w().RoomChars[2].font);
    }
    EXPECT_EQ(got, c.want);
  }
}

TEST_F(TextsTest, SetLanguageSwitchesTextsAndInterfaceWords) {
  RLang& origin = w().Languages[0];
  origin.textout = {"Hello", "Bye"};
  origin.showinfo = {"Door"};
  origin.kommandos = {"Look at", "Walk to", "with", "to"};
  RLang& german = w().Languages[2];
  german.name = "German";
  german.textout = {"Hallo", "Tschuess"};
  german.showinfo = {"Tuer"};
  german.kommandos = {"Ansehen", "Gehe zu", "mit", "an"};
  w().Languages[1].name = "French";
  w().Commands[1] = Rcommand{"look", "Look at", "look AT"};
  w().Commands[2] = Rcommand{"use", "Use", "Use"};  // not a command word: stays
  GameSettings& game = w().game;
  game.WalkText = game.WalkTextOrigin = "Walk to";
  game.LinkText = game.LinkTextOrigin = "with";
  game.GiveLinkText = game.GiveLinkTextOrigin = "to";

  Exec("textout(1;|#00000#|)\nsetlanguage(klingon)");
  EXPECT_EQ(w().script.LanguageIndex, 0);
  Exec("setlanguage (GERMAN)\ntextout(2;|#00000#|)\nshowinfo(|#00000#|;1)");
  EXPECT_EQ(w().script.LanguageIndex, 2);
  EXPECT_EQ(Slot(1).shown, "Hello");  // written before the switch: kept
  EXPECT_EQ(Slot(2).shown, "Hallo");
  EXPECT_EQ(w().pointer.HoverLabel, "1Tuer");
  EXPECT_EQ(w().Commands[1].text, "Ansehen");
  EXPECT_EQ(w().Commands[2].text, "Use");
  EXPECT_EQ(game.WalkText, "Gehe zu");
  EXPECT_EQ(game.LinkText, "mit");
  EXPECT_EQ(game.GiveLinkText, "an");

  Exec("setstring(lang;origin)\nsetlanguage([lang])\ntextout(3;|#00001#|)");
  EXPECT_EQ(w().script.LanguageIndex, 0);
  EXPECT_EQ(Slot(3).shown, "Bye");
  EXPECT_EQ(w().Commands[1].text, "Ansehen");  // the origin keeps the words as they are
  Exec("textout(4;|#00009#|)");                // a text id with no line
  EXPECT_TRUE(Slot(4).source.empty());
}

TEST_F(TextsTest, EnterTextOpensThePrompt) {
  w().game.OfftextColor = 0x00FF00;
  w().speech.DefaultFont = 2;
  Exec("setstring(playername;Bob)\nentertext (Name is [playername]; 100; 200; -1; 12)");
  const Entertextstuff& prompt = w().EnterText;
  EXPECT_TRUE(prompt.active);
  EXPECT_EQ(prompt.templateText, "Name is [playername]");
  EXPECT_EQ(prompt.bracketPos, 8);
  EXPECT_EQ(prompt.x, 100);
  EXPECT_EQ(prompt.y, 200);
  EXPECT_EQ(prompt.font, 0);  // -1 keeps it
  EXPECT_EQ(prompt.maxLength, 12);
  EXPECT_EQ(prompt.color, 0x00FF00u);
  EXPECT_EQ(prompt.previous, "Bob");
  EXPECT_EQ(prompt.shown, "Name is ");
  EXPECT_EQ(prompt.caret, 0);
  ASSERT_NE(Var("playername"), nullptr);
  EXPECT_EQ(prompt.varIndex, FindGameVar(w(), "playername"));
  EXPECT_TRUE(Var("playername")->isString);
  EXPECT_EQ(Var("playername")->text, "");

  // What the keyboard does while the prompt is open: the variable holds the typed text, the
  // prompt and every placeholder show it.
  Exec("textout(1;Hi [playername]!)");
  w().GameVars[prompt.varIndex].text = "Zoe";
  w().EnterText.caret = 3;
  Step(2);
  EXPECT_EQ(prompt.shown, "Name is Zoe");
  EXPECT_EQ(Slot(1).shown, "Hi Zoe!");

  Exec("entertext(playername;-1;7)");
  EXPECT_EQ(prompt.templateText, "[playername]");
  EXPECT_EQ(prompt.bracketPos, 0);
  EXPECT_EQ(prompt.x, 100);  // -1 keeps x
  EXPECT_EQ(prompt.y, 7);
  EXPECT_EQ(prompt.font, 2);  // empty: the dialogue font
  EXPECT_EQ(prompt.maxLength, 20);
  EXPECT_EQ(prompt.previous, "Zoe");
  Exec("entertext(PlayerName;;;1;5;255;0;0)");
  EXPECT_EQ(prompt.x, 0);  // a missing x is 0
  EXPECT_EQ(prompt.font, 1);
  EXPECT_EQ(prompt.maxLength, 5);
  EXPECT_EQ(prompt.color, 255u);
  ASSERT_NE(Var("PlayerName"), nullptr);  // the case is kept: a variable of its own
  EXPECT_NE(FindGameVar(w(), "PlayerName"), FindGameVar(w(), "playername"));
  EXPECT_EQ(prompt.previous, "");
}

TEST_F(TextsTest, EnterTextThatCannotOpen) {
  w().CutMode.running = true;
  w().CutMode.skipping = true;
  Exec("entertext(name)");
  EXPECT_FALSE(w().EnterText.active);
  EXPECT_EQ(Var("name"), nullptr);
  w().CutMode = Rcutmode{};
  Exec("entertext([])");  // no name
  EXPECT_FALSE(w().EnterText.active);
  for (int i = 1; i <= 3000; ++i) w().GameVars[i].name = "v" + std::to_string(i);
  Exec("entertext(new)");  // every variable slot in use
  EXPECT_FALSE(w().EnterText.active);
  Exec("entertext(v7;zz)");  // no number: the variable is cleared, the prompt stays closed
  EXPECT_FALSE(w().EnterText.active);
  EXPECT_TRUE(Var("v7")->isString);
}

}  // namespace
}  // namespace quenplay::script
