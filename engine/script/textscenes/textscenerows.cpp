// The text scene's rows step, run before the script sources every logic step, and the player's
// choice of a row: a scene moves from building its rows (state 1) to offering them (2) to
// running the chosen row's block in the main queue (3) and back to 1 when that block is done.
#include <string>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/interpreter.h"
#include "engine/script/textscenes/textscenecommands.h"
#include "engine/script/values/lookups.h"

namespace quenplay::script {

namespace {

constexpr int kSpeechSkipPause = 25;  // steps after a choice in which a click cuts no speech

bool SomeoneTalking(const World& w) {
  if (w.speech.NarratorTime > 0) return true;
  const int last = w.RoomChars.HighestSlot();
  for (int i = 1; i <= last; ++i) {
    if (w.RoomChars[i].talkTime > 0) return true;
  }
  return false;
}

// The row visibility written in a row header: "true" (any case) or "1" shows it.
std::int8_t HeaderFlag(const std::string& text) {
  const std::string value = common::LowerCase(text);
  return value == "true" || value == "1" ? 1 : 0;
}

}  // namespace

std::string RowLanguageText(const Interpreter& interpreter, std::string_view text) {
  if (!text.starts_with("|#")) return std::string(text);
  const World& w = interpreter.world();
  const StringList& rows = w.Languages[w.script.LanguageIndex].row;
  const auto n = common::StrToInt(text.substr(2, 5));
  // A text id that names no row leaves the text as written.
  if (!n || *n < 0 || *n >= static_cast<int>(rows.size())) return std::string(text);
  return rows[static_cast<std::size_t>(*n)];
}

void Interpreter::TextSceneRows() {
  World& w = world_;
  const World& read = w;
  Rtextmode& scene = w.TextMode;
  if (scene.active && !scene.ready) scene.ready = !SomeoneTalking(read);
  if (!scene.active || !scene.ready || read.view.PanelClosing) return;

  if (scene.state == 3 && read.MainQueue.empty()) {
    scene.state = 1;
    w.view.PanelFade.shown = true;
    w.view.PanelFade.level = 0;
  }
  if (scene.state != 1) return;

  scene.hoverRow = -1;
  for (int k = 1; k <= kSceneRows; ++k) w.TextRows[k].clear();
  const int s = FindCutscene(read, scene.scene);
  if (s < 1) {
    // A scene whose script is gone (a save of another game) has nothing to offer.
    scene.active = false;
    return;
  }
  // The level's block; a level without one falls back to level 1, and a scene without a
  // level 1 block ends.
  const StringList& script = read.Cutscenes[s].script;
  w.script.PendingRowBlock.clear();
  QueueScriptBlock(script, common::IntToStr(scene.level), 1, "level");
  if (read.script.PendingRowBlock.empty() && scene.level != 1) {
    scene.level = 1;
    QueueScriptBlock(script, "1", 1, "level");
  }
  if (read.script.PendingRowBlock.empty()) {
    scene.active = false;
    return;
  }
  scene.rows.assign(1, read.script.PendingRowBlock);

  // The rows in the order of their numbers, whatever the order of their blocks.
  int count = 0;
  const StringList rows = scene.rows;
  for (int r = 1; r <= kSceneRows; ++r) {
    w.script.RowArgs.clear();
    QueueScriptBlock(rows, common::IntToStr(r), 1, "row");
    const std::string args = read.script.RowArgs;
    if (args.empty()) continue;
    const auto n = common::StrToInt(common::GetArgument(args, 1));
    // The flags hold rows 1..9 of levels 1..9: any other row or level is never offered.
    if (!n || !RowFlags::InRange(s, scene.level, *n)) continue;
    if (scene.flags.Get(s, scene.level, *n) == -1) {
      scene.flags.Set(s, scene.level, *n, HeaderFlag(common::GetArgument(args, 3)));
    }
    if (scene.flags.Get(s, scene.level, *n) != 1) continue;
    std::string text = ExpandText(
        common::GetArgument(args, 1) + RowLanguageText(*this, common::GetArgument(args, 2)), false);
    if (read.game.MultipleChoiceMode) text = common::LowerCase(text);
    w.TextRows[++count] = std::move(text);
  }
  scene.shownCount = count;
  if (count > 0) {
    scene.state = 2;
  } else if (scene.level == 1) {
    scene.active = false;
  } else {
    // Built again from level 1 in the next step.
    scene.level = 1;
  }
}

void Interpreter::ChooseTextSceneRow(int position) {
  World& w = world_;
  const World& read = w;
  Rtextmode& scene = w.TextMode;
  if (!scene.active || scene.state != 2) return;
  if (position < 1 || position > scene.shownCount || position > kSceneRows) return;
  const std::string& text = read.TextRows[position];
  if (text.empty()) return;
  scene.hoverRow = position;
  w.view.PanelFade.shown = false;
  // The block of the row with that number in the level on offer, as the row was found there.
  const StringList rows = scene.rows;
  QueueScriptBlock(rows, text.substr(0, 1), 0, "row");
  w.step.SpeechSkipPause = kSpeechSkipPause;
  scene.state = 3;
}

}  // namespace quenplay::script
