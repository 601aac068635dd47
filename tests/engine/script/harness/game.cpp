/*
 * Builds a small game world from text, drives an interpreter over it and reads the result back as
 * strings for scenario tests. The constructor resets the world, fixes the screen and cell sizes
 * and lets Build fill the slots line by line, scan the main script and show the requested room
 * last. Act then takes one action per line, which either writes world state directly, calls the
 * interpreter or queues a script block, and Step runs queued work through RunScripts. Probe turns
 * a named piece of state into text for comparison. Fields that the chains here do not know are
 * passed on to SetRoomField and ProbeRoomField, and a name unknown there too throws.
 */
#include "tests/engine/script/harness/game.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "common/text/lines.h"
#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/values/lookups.h"
#include "engine/world/scriptlists.h"
#include "tests/engine/script/harness/roomfields.h"

namespace quenplay::script::testing {

namespace {

// Runs of blanks count as one separator, and blank text gives an empty vector. Callers that read
// words[0] therefore have to skip blank lines first.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The result is a view into the caller's text, so that text must outlive it. The early return for
// blank text is needed because substr throws when it starts at npos.
std::string_view Trim(std::string_view text) {
  const std::size_t b = text.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return text.substr(b, text.find_last_not_of(" \t") - b + 1);
}

// The rest of a line after its first n words.
std::string Rest(std::string_view line, int n) {
  // Keeps the spacing inside the remaining text, which rejoining Words would lose. For "string
  // greet Hello  there" and n = 2 the rounds leave "greet Hello  there" and then "Hello  there",
  // with both blanks intact. Words are cut at spaces here, not at tabs.
  std::string_view t = Trim(line);
  for (int i = 0; i < n; ++i) {
    const std::size_t space = t.find(' ');
    // When the line has fewer than n words the view becomes empty and stays empty for the
    // remaining rounds.
    t = space == std::string_view::npos ? std::string_view() : Trim(t.substr(space));
  }
  return std::string(t);
}

// Throws instead of falling back to a default, so a typing error in a scenario stops the test
// rather than changing its meaning.
int Number(const std::string& text) {
  const auto n = common::StrToInt(text);
  if (!n) throw std::invalid_argument("not a number: " + text);
  return *n;
}

// Expects both numbers in one word, as in "40,60", because callers pass a single entry of Words. A
// blank after the comma would put y into the next word.
IntPoint Point(const std::string& text) {
  const std::size_t comma = text.find(',');
  return IntPoint{Number(text.substr(0, comma)), Number(text.substr(comma + 1))};
}

// The separator depends on out already holding text, so empty lines at the front leave no trace:
// "" and "a" give "a". An empty line further on does show, as two separators in a row.
std::string Join(const StringList& lines) {
  std::string out;
  for (const std::string& line : lines) out += (out.empty() ? "" : " | ") + line;
  return out;
}

// Names the line it was given in the console.
CommandResult RecordingHandler(Interpreter& in, const CommandCall& call) {
  // The console probe reads these lines back, so a scenario can check which recorded commands ran,
  // with what text and in what order.
  in.host().AddConsoleLine("ran " + std::string(call.line));
  return CommandResult::Continue;
}

// Unlike Words this keeps empty parts: "a::b" gives "a", "" and "b", and empty text gives one
// empty part. Positions in the result therefore stay fixed for probes such as flag.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Case does not matter, so "a" and "A" both give 65. Names other than SPACE and ESC are reduced to
// their first character. The cast to unsigned char is needed because toupper is undefined for
// negative char values.
int KeyCode(const std::string& name) {
  const std::string upper = [&] {
    std::string u = name;
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
  }();
  if (upper == "SPACE") return 32;
  if (upper == "ESC") return 27;
  return upper[0];
}

}  // namespace

// Members are built in the order the class declares them, so the world and the host both exist
// before the interpreter receives references to them, and they are destroyed after it.
Game::Game(std::string_view description)
    : world_(std::make_unique<World>()),
      interpreter_(std::make_unique<Interpreter>(*world_, host_)) {
  ResetBeforeLoad(*world_);
  World& w = *world_;
  // These sizes have to be in place before Build runs, because its char lines use CellSize to turn
  // pixel positions into walk target cells.
  w.game.GameWidth = 640;
  w.game.GameHeight = 480;
  w.game.CellSize = 20;
  w.game.FineCellSize = 10.0;
  w.game.CurrentCellSize = 20.0;
  Build(description);
}

// Makes one pass over the text, so names are looked up among the lines already read: an object
// needs its room above it, and main and function need their script above them. target is the list
// that receives the following "|" lines. Kinds without a script of their own, such as bool or
// verb, leave it alone, so "|" lines after them still go to the last owner.
void Game::Build(std::string_view description) {
  World& w = *world_;
  StringList* target = nullptr;
  std::string enter;
  for (const std::string& raw : common::SplitLines(description)) {
    const std::string_view line = Trim(raw);
    if (line.empty()) continue;
    if (line.front() == '|') {
      if (target == nullptr) throw std::invalid_argument("script line without an owner");
      std::string text(line.substr(1));
      // Drops a single blank after the bar, so deeper indentation survives: "|   say" is stored
      // with two leading blanks.
      if (!text.empty() && text.front() == ' ') text.erase(0, 1);
      // The line was trimmed before, so a bar followed by nothing but blanks arrives as a bare
      // bar. It is stored as six blanks instead of an empty string.
      target->push_back(text.empty() ? std::string(6, ' ') : text);
      continue;
    }
    const std::vector<std::string> words = Words(line);
    const std::string& kind = words[0];
    if (kind == "room") {
      // Slots count from 1, so the counter is raised first and then names the new slot. Index 0
      // stays free, which fits the lookups, whose results below 1 are treated as not found.
      const int r = ++w.RoomCount;
      w.Rooms[r].name = words.at(1);
      w.Rooms[r].doubleWalkmap = words.size() > 2 && words[2] == "double";
      target = &w.Rooms[r].script;
    } else if (kind == "object") {
      const int r = FindRoomIndex(w, words.at(3));
      Rroom& room = w.Rooms[r];
      Rroomobj& obj = room.objects[++room.objectCount];
      obj.name = words.at(1);
      const IntPoint at = Point(words.at(5));
      obj.x = static_cast<float>(at.x);
      obj.y = static_cast<float>(at.y);
      // With the target equal to the position the object starts with no distance left to cover.
      obj.targetX = at.x;
      obj.targetY = at.y;
      // The state is found by position. In "object door in hall at 10,20 state 2" the words
      // "state" and "2" are numbers 6 and 7 counted from 0. Without them the state is 1.
      obj.state = words.size() > 7 && words[6] == "state" ? Number(words[7]) : 1;
      target = &obj.script;
    } else if (kind == "char") {
      Rroomchar& c = w.RoomChars[++w.RoomCharCount];
      c.name = words.at(1);
      c.room = words.at(3);
      const IntPoint at = Point(words.at(5));
      c.x = static_cast<float>(at.x);
      c.y = static_cast<float>(at.y);
      // The position is in pixels but the walk target is in cells, so it is converted. The
      // character starts out with the cell it stands in as its target.
      c.walkTargetX = CellOfPosition(c.x, w.game.CellSize);
      c.walkTargetY = CellOfPosition(c.y, w.game.CellSize);
      if (words.size() > 6 && words[6] == "focus") w.view.FocusCharacter = c.name;
      target = &c.script;
    } else if (kind == "item") {
      RItem& item = w.Items[++w.ItemCount];
      item.name = words.at(1);
      if (words.size() > 3 && words[2] == "state") item.state = Number(words[3]);
      target = &item.script;
    } else if (kind == "script") {
      Rcutscene& script = w.Cutscenes[++w.CutsceneCount];
      script.name = words.at(1);
      target = &script.script;
    } else if (kind == "main") {
      // The lookup happens at once and stores an index, so the script line has to come first. The
      // scan of its blocks waits until the whole text is read.
      w.script.MainScript = FindCutscene(w, words.at(1));
    } else if (kind == "bool") {
      const int slot = FirstFreeSlot(std::as_const(w).GameBools);
      // Just the exact word "true" sets the variable; other spellings give false.
      w.GameBools[slot] = RGamebool{words.at(1), words.at(2) == "true"};
    } else if (kind == "verb") {
      // A slot with an empty name counts as free, so verbs fill the list from 1 in the order of
      // the text.
      int k = 1;
      while (!std::as_const(w).Commands[k].name.empty()) ++k;
      w.Commands[k] = Rcommand{words.at(1), Rest(line, 2), Rest(line, 2)};
    } else if (kind == "num" || kind == "string") {
      Rgameint& var = w.GameVars[FirstFreeSlot(std::as_const(w).GameVars)];
      var.name = words.at(1);
      var.isString = kind == "string";
      if (var.isString) {
        var.text = Rest(line, 2);
      } else {
        // Both the whole and the real value are set, so the num and real probes agree from the
        // start.
        var.value = Number(words.at(2));
        var.real = var.value;
      }
    } else if (kind == "timer") {
      int k = 1;
      while (!std::as_const(w).ScriptTimers[k].command.empty()) ++k;
      // The steps come before the command because the command may hold blanks: "timer 5 say hi"
      // stores the command "say hi" with 5 steps.
      w.ScriptTimers[k] = ScriptTimer{Rest(line, 2), Number(words.at(1))};
    } else if (kind == "function") {
      int k = 1;
      while (!std::as_const(w).FunctionSlots[k].name.empty()) ++k;
      Rfunction& f = w.FunctionSlots[k];
      f.name = words.at(1);
      // The lines are taken when this line is read, so the script and its "|" lines must already
      // stand above it.
      f.lines = std::as_const(w).Cutscenes[FindCutscene(w, f.name)].script;
      f.count = words.size() > 2 ? Number(words[2]) : 1;
      // pause is recognised as the fourth word, so a count has to be written before it: "function
      // blink 3 pause". In "function blink pause" the word would be read as the count and throw.
      f.pause = words.size() > 3 && words[3] == "pause";
    } else if (kind == "cutscene") {
      w.CutMode = Rcutmode{};
      w.CutMode.running = true;
      w.CutMode.name = words.at(1);
    } else if (kind == "enter") {
      // The room is only noted here. Entering it queues blocks from its script, which may still
      // gain lines further down.
      enter = words.at(1);
    } else if (kind == "rows") {
      // Sends the following "|" lines to the level block, from which the row action later queues
      // its blocks.
      target = &w.TextMode.rows;
    } else if (kind == "record") {
      // Replaces the handler in this game's interpreter, so the command's usual handler no longer
      // runs for it.
      interpreter_->SetHandler(words.at(1), &RecordingHandler);
    } else if (kind == "start") {
      w.game.StartCutscene = words.at(1);
    } else {
      throw std::invalid_argument("unknown game line: " + std::string(line));
    }
  }
  // The main script is scanned before the room is entered, and both wait until the last line has
  // been read.
  if (w.script.MainScript >= 1) ScanScriptBlocks(w, w.script.MainScript);
  if (!enter.empty()) EnterRoom(enter);
}

// Used at the end of Build and by the enter action. The blocks are only queued here; a later step
// runs them.
void Game::EnterRoom(const std::string& name) {
  World& w = *world_;
  Interpreter& in = *interpreter_;
  const int r = FindRoomIndex(w, name);
  if (r < 1) throw std::invalid_argument("no room " + name);
  w.view.CurrentRoom = r;
  w.view.FadeState = "voll";
  // Works on a copy, so the lines stay unchanged while queueing writes to the world.
  const StringList script = std::as_const(w).Rooms[r].script;
  in.QueueScriptBlock(script, "enter", 0, "on");
  // The enter action can change rooms in the middle of a game, so the loop lines of the previous
  // room have to go before those of the new room are queued. The same holds for loop2 below.
  w.Loop1Queue.clear();
  in.QueueScriptBlock(script, "loop1", 0, "on");
  // A room without a loop1 block leaves the queue empty, in which case the scan is given an empty
  // string instead of a first line.
  in.ScanLoopBlocks(1, w.Loop1Queue.empty() ? std::string() : w.Loop1Queue[0]);
  w.Loop2Queue.clear();
  in.QueueScriptBlock(script, "loop2", 0, "on");
  in.ScanLoopBlocks(2, w.Loop2Queue.empty() ? std::string() : w.Loop2Queue[0]);
  // Both reading positions go back to the start, since the old ones pointed into the queues that
  // were just replaced.
  for (int source : {kSourceLoop1, kSourceLoop2}) {
    w.script.ReadLine[source] = 0;
    w.script.ReadColumn[source] = 1;
  }
}

// The order of the lookups decides when names clash: an object wins over a character, then an
// item, then a room. The result is never null, because an unknown name throws, so callers
// dereference it directly. The list still belongs to the world.
const StringList* Game::ScriptOf(const std::string& thing) const {
  const World& w = *world_;
  const RoomObjectRef o = FindRoomObject(w, thing);
  if (o.found()) return &w.Rooms[o.room].objects[o.slot].script;
  if (const int c = FindRoomCharAnySlot(w, thing); c >= 1) return &w.RoomChars[c].script;
  if (const int i = FindItem(w, thing); i >= 1) return &w.Items[i].script;
  if (const int r = FindRoomIndex(w, thing); r >= 1) return &w.Rooms[r].script;
  throw std::invalid_argument("no thing " + thing);
}

// One logic step updates the text scene's rows before the scripts run, so the order of the two
// calls matters.
void Game::Step(int steps) {
  for (int i = 0; i < steps; ++i) {
    interpreter_->TextSceneRows();
    interpreter_->RunScripts();
  }
}

// Blank lines are skipped here because ActOne reads the first word without checking. A line that
// throws ends the run, and the lines before it have already taken effect.
void Game::Act(std::string_view actions) {
  for (const std::string& line : common::SplitLines(actions)) {
    if (!Trim(line).empty()) ActOne(Trim(line));
  }
}

void Game::ActOne(std::string_view action) {
  World& w = *world_;
  Interpreter& in = *interpreter_;
  const std::vector<std::string> words = Words(action);
  const std::string& kind = words[0];
  // Looked up again for each action, so a change of FocusCharacter counts from the next line on.
  // The result can be below 1 when there is no such character.
  const int focus = FindRoomCharAnySlot(w, w.view.FocusCharacter);
  if (kind == "click" || kind == "rightclick") {
    // The action word itself is the name of the block looked for in the thing's script.
    in.QueueScriptBlock(*ScriptOf(words.at(1)), kind, 0, "on");
  } else if (kind == "verb") {
    const std::string& verb = words.at(1);
    w.pointer.CurrentCommand = verb;
    // Emptied first, so that text found here after queueing shows that a block was kept. "verb
    // open door" tries the door's "open" block, then "cantopen" and finally "cantall" in the focus
    // character's script, stopping at the first that leaves a pending action.
    w.script.PendingAction.clear();
    in.QueueScriptBlock(*ScriptOf(words.at(2)), verb, 1, "on");
    if (w.script.PendingAction.empty() && focus >= 1) {
      const StringList script = std::as_const(w).RoomChars[focus].script;
      in.QueueScriptBlock(script, "cant" + verb, 1, "on");
      if (w.script.PendingAction.empty()) in.QueueScriptBlock(script, "cantall", 1, "on");
    }
    // The flag is raised only if one of the blocks was found; otherwise it keeps its earlier
    // value.
    if (!w.script.PendingAction.empty()) w.pointer.CharacterActionPending = true;
  } else if (kind == "walkto") {
    const IntPoint cell = Point(words.at(1));
    // Changes the target and leaves the position alone; arrive then puts the character there.
    w.RoomChars[focus].walkTargetX = cell.x;
    w.RoomChars[focus].walkTargetY = cell.y;
  } else if (kind == "arrive") {
    Rroomchar& c = w.RoomChars[focus];
    // Places the character in the middle of the target cell and clears the part steps and the
    // waiting direction, so nothing of the walk is left over.
    c.x = static_cast<float>(CellMiddle(c.walkTargetX, w.game.CellSize));
    c.y = static_cast<float>(CellMiddle(c.walkTargetY, w.game.CellSize));
    c.subX = c.subY = 0.0F;
    c.pendingDirection = kNoPendingDirection;
  } else if (kind == "key") {
    KeyState& key = w.KeyTable[KeyCode(words.at(1))];
    // A new press counts only when the key was up. A second key line without a keyup in between is
    // a key being held and leaves pressed and count alone.
    if (key.down == 0) {
      key.pressed = 1;
      key.count = 10;
    }
    key.down = 1;
  } else if (kind == "keyup") {
    // Releases the key but leaves pressed and count as they are, so a press not yet handled is
    // still there after the release.
    w.KeyTable[KeyCode(words.at(1))].down = 0;
  } else if (kind == "wheel") {
    (words.at(1) == "up" ? w.MouseCursors.wheelUp : w.MouseCursors.wheelDown) = 10;
  } else if (kind == "row") {
    const StringList rows = w.TextMode.rows;
    in.QueueScriptBlock(rows, words.at(1), 0, "row");
  } else if (kind == "choose") {
    in.ChooseTextSceneRow(Number(words.at(1)));
  } else if (kind == "enter") {
    EnterRoom(words.at(1));
  } else if (kind == "exec") {
    in.ExecuteScriptCommand(Rest(action, 1));
  } else if (kind == "step") {
    Step(words.size() > 1 ? Number(words[1]) : 1);
  } else if (kind == "set") {
    // Single values use all the text after the field's name, while fields with several parts pick
    // out words. Switches are on for exactly "1". A field not named in this chain goes to
    // SetRoomField, and the action throws if that does not know it either.
    const std::string& field = words.at(1);
    const std::string value = Rest(action, 2);
    if (field == "FadeState") w.view.FadeState = value;
    else if (field == "DevMode") w.menu.DevMode = value == "1";
    else if (field == "TextMode") w.TextMode.active = value == "1";
    else if (field == "FocusCharacter") w.view.FocusCharacter = value;
    else if (field == "SelfChar") w.script.SelfChar = Number(value);
    else if (field == "CharacterActionPending") w.pointer.CharacterActionPending = value == "1";
    else if (field == "MenuRoomShown") w.view.MenuRoomShown = value == "1";
    else if (field == "talk")
      w.RoomChars[FindRoomCharAnySlot(w, words.at(2))].talkTime = Number(words.at(3));
    else if (field == "cutscene") {
      w.CutMode = Rcutmode{};
      w.CutMode.running = true;
      w.CutMode.name = words.at(2);
    } else if (field == "nocutscene") w.CutMode.running = false;
    else if (field == "skipping") {
      w.CutMode.skipping = value == "1";
      // The timer speed is switched together with the flag: 10000 while skipping and 50 otherwise.
      w.step.TimerSpeed = w.CutMode.skipping ? 10000.0 : 50.0;
    } else if (field == "deferred") {
      (words.at(2) == "music" ? w.CutMode.deferredMusic : w.CutMode.deferredRoom) = Rest(action, 3);
    } else if (field == "PanelFade") w.view.PanelFade.level = Number(value);
    else if (field == "MultipleChoiceMode") w.game.MultipleChoiceMode = value == "1";
    else if (field == "EffectChannel")
      w.sound.EffectChannels[Number(words.at(2))].stream =
          SoundHandle{static_cast<std::uint32_t>(Number(words.at(3)))};
    else if (!SetRoomField(w, field, value)) throw std::invalid_argument("unknown field " + field);
  } else {
    throw std::invalid_argument("unknown action: " + std::string(action));
  }
}

std::string Game::Probe(std::string_view probe) const {
  const World& w = *world_;
  // Cuts at the first colon only, so later ones stay in the name: "flag:intro:1:2" has the kind
  // "flag" and the name "intro:1:2".
  const std::size_t colon = probe.find(':');
  const std::string kind(probe.substr(0, colon));
  const std::string name =
      colon == std::string_view::npos ? std::string() : std::string(probe.substr(colon + 1));
  if (kind == "num" || kind == "real" || kind == "str") {
    const int v = FindGameVar(w, name);
    // A missing variable or one of the wrong type is reported as text instead of an exception, so
    // a test can expect it.
    if (v < 1) return "unset";
    const Rgameint& var = w.GameVars[v];
    if (kind == "str") return var.isString ? var.text : "not a string";
    if (var.isString) return "not a number";
    return kind == "num" ? common::IntToStr(var.value) : common::FloatToStr(var.real);
  }
  if (kind == "bool") {
    const int b = FindGameBool(w, name);
    return b < 1 ? "unset" : w.GameBools[b].value ? "true" : "false";
  }
  if (kind == "obj") {
    const RoomObjectRef o = FindRoomObject(w, name);
    return o.found() ? common::IntToStr(w.Rooms[o.room].objects[o.slot].state) : "none";
  }
  if (kind == "timer") {
    const ScriptTimer& t = w.ScriptTimers[Number(name)];
    return t.command + "/" + common::IntToStr(t.steps);
  }
  if (kind == "function") {
    const Rfunction& f = w.FunctionSlots[Number(name)];
    return f.name + "/" + common::IntToStr(f.count) + "/" + common::IntToStr(f.wait);
  }
  if (kind == "rows") {
    std::string out;
    // Joined by index rather than with Join, so an empty first row still shows its separator.
    for (int k = 1; k <= w.TextMode.shownCount; ++k) out += (k > 1 ? " | " : "") + w.TextRows[k];
    return out;
  }
  if (kind == "scene") {
    const Rtextmode& t = w.TextMode;
    if (!t.active) return "off";
    return "level " + common::IntToStr(t.level) + " state " + common::IntToStr(t.state);
  }
  if (kind == "flag") {
    // flag:scene:level:row
    const std::vector<std::string> parts = SplitAt(name, ':');
    const int script = FindCutscene(w, parts.at(0));
    return common::IntToStr(w.TextMode.flags.Get(script, Number(parts.at(1)), Number(parts.at(2))));
  }
  if (kind == "timers") {
    std::string out;
    // Free slots between running timers are skipped, and the slot number is printed so that gaps
    // can be seen: timers in slots 1 and 3 read "1:say hi/5 | 3:go/2".
    for (int k = 1; k <= w.ScriptTimers.HighestSlot(); ++k) {
      const ScriptTimer& t = w.ScriptTimers[k];
      if (t.command.empty()) continue;
      out += (out.empty() ? "" : " | ") + common::IntToStr(k) + ":" + t.command + "/" +
             common::IntToStr(t.steps);
    }
    return out;
  }
  if (kind == "cut") {
    const Rcutmode& c = w.CutMode;
    if (!c.running) return "off";
    // A running minicut is reported by that word in place of the cutscene's name.
    return (c.minicut ? "minicut" : c.name) + (c.skipping ? " skipping" : "");
  }
  if (kind == "panelbox") {
    const Rtextmode& t = w.TextMode;
    return common::IntToStr(t.x) + " " + common::IntToStr(t.y) + " " + common::IntToStr(t.width);
  }
  if (kind == "HideInterface") return w.script.HideInterface ? "true" : "false";
  if (kind == "TimerSpeed") return common::FloatToStr(w.step.TimerSpeed);
  if (kind == "RunSwitch") return w.script.RunSwitch ? "true" : "false";
  if (kind == "MovieWait") return w.script.MovieWait ? "true" : "false";
  if (kind == "Panel") {
    // Only the shown flag chooses the word, so "closing" is also the answer for a panel that is
    // already shut.
    return std::string(w.view.PanelFade.shown ? "opening" : "closing") +
           (w.view.PanelClosing ? " ending" : "");
  }
  if (kind == "main") return Join(w.MainQueue);
  if (kind == "enterexit") return Join(w.EnterExitQueue);
  if (kind == "loop1") return Join(w.Loop1Queue);
  if (kind == "pending") return w.script.PendingAction;
  if (kind == "command") return w.pointer.CurrentCommand;
  if (kind == "forced") return w.pointer.ForcedActionLine;
  if (kind == "console") return Join(host_.console);
  if (kind == "calls") return Join(host_.calls);
  if (kind == "running") return w.CutMode.running ? "true" : "false";
  if (kind == "SelfChar") return common::IntToStr(w.script.SelfChar);
  if (kind == "WaitMain") return common::IntToStr(w.script.WaitMain);
  if (kind == "WaitMainScript") return common::IntToStr(w.script.WaitMainScript);
  if (kind == "WaitLoop1") return common::IntToStr(w.script.WaitLoop1);
  if (kind == "WaitLoop2") return common::IntToStr(w.script.WaitLoop2);
  if (kind == "CurrentLine") return w.script.CurrentLine;
  if (kind == "ActionPending") return w.pointer.CharacterActionPending ? "true" : "false";
  // Tried last, so the kinds above take precedence. It gets the whole probe because it splits off
  // the kind itself.
  if (auto field = ProbeRoomField(w, probe)) return *field;
  throw std::invalid_argument("unknown probe " + std::string(probe));
}

}  // namespace quenplay::script::testing
