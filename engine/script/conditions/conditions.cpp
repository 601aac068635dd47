// The 19 conditions (if_...). The reader offers every fetched command here; a condition that
// holds is consumed, a false one makes the reader skip what it guards.
#include <algorithm>
#include <string>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/conditions/keycodes.h"
#include "engine/script/interpreter.h"
#include "engine/script/values/lookups.h"

namespace quenplay::script {

namespace {

// Changes just the bytes a to z, so digits, punctuation and the bytes of multi-byte characters
// pass unchanged. KeyCondition needs this because KeyCodeOfName compares with upper-case names
// while the argument text arrives in lower case.
std::string AsciiUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return text;
}

// One leading "[" and one trailing "]" removed.
std::string WithoutBrackets(std::string text) {
  if (!text.empty() && text.front() == '[') text.erase(0, 1);
  // Emptiness is tested again because a lone "[" has become an empty string by now, and back() on
  // an empty string is undefined.
  if (!text.empty() && text.back() == ']') text.pop_back();
  return text;
}

// A compared value: "n" equal, "<n" less, ">n" greater; a form that is no integer holds never.
bool Compare(double value, const std::optional<std::string>& v) {
  // An argument that gave no value makes the condition false instead of being compared as 0. As an
  // example, value 7 against ">5" splits into '>' and "5" and holds. The value is a double, so 3.5
  // passes ">3" but fails "3".
  if (!v || v->empty()) return false;
  const char first = v->front();
  const std::string_view number =
      first == '<' || first == '>' ? std::string_view(*v).substr(1) : std::string_view(*v);
  const auto n = common::StrToInt(number);
  if (!n) return false;
  if (first == '<') return value < *n;
  if (first == '>') return value > *n;
  return value == *n;
}

ConditionOutcome Holds(bool holds) {
  return holds ? ConditionOutcome::True : ConditionOutcome::False;
}

// The match is exact. A text that is neither of these words nor one of the false words satisfies
// neither test, and the conditions that use them then come out false.
bool IsTrueWord(std::string_view v) { return v == "true" || v == "1"; }
bool IsFalseWord(std::string_view v) { return v == "false" || v == "0"; }

// The argument helpers of one condition over its lower-case argument text.
class Args {
 public:
  Args(Interpreter& interpreter, std::string_view args) : in_(interpreter), args_(args) {}
  std::string Raw(int n) const { return common::GetArgument(args_, n); }
  // Expanding comes before lower-casing, so text brought in by a placeholder is folded too.
  std::string Expanded(int n) const { return common::LowerCase(in_.ExpandText(Raw(n), false)); }
  std::optional<std::string> Evaluated(int n) const { return in_.EvalExpression(Raw(n)); }
  std::string_view Whole() const { return args_; }

 private:
  Interpreter& in_;
  // The view does not own its text. An Args object must stay within the call whose argument text
  // it was built from.
  std::string_view args_;
};

bool HasItem(const World& w, const std::string& owner, const std::string& item) {
  const auto holds = [&](const StringList& names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return common::SameText(name, item); });
  };
  // "self" is resolved first, so with no character in focus it becomes kNoFocus and falls into the
  // branch below, which searches the world's own inventories instead of a room character's.
  std::string who = owner == "self" ? w.view.FocusCharacter : owner;
  if (who == "off" || who == kNoFocus) {
    for (int i = 1; i <= kInventoriesPerOwner; ++i) {
      if (holds(w.Inventories[i].names)) return true;
    }
    return false;
  }
  const int c = FindRoomCharAnySlot(w, who);
  // Slots count from 1, so anything lower means no such character, and RoomChars must not be
  // indexed with it.
  if (c < 1) return false;
  for (int i = 1; i <= kInventoriesPerOwner; ++i) {
    if (holds(w.RoomChars[c].inventories[i])) return true;
  }
  return false;
}

// With latch false the key's held state is read and nothing changes. With latch true a recorded
// press is consumed, so the test alters the key table.
ConditionOutcome KeyCondition(Interpreter& in, const Args& a, bool latch) {
  const int code = KeyCodeOfName(AsciiUpper(a.Expanded(1)));
  // An unknown key name gives -1, which must not reach the table index below.
  if (code < 0) return ConditionOutcome::False;
  KeyState& key = in.world().KeyTable[code];
  if (!latch) return Holds(key.down != 0);
  if (key.pressed == 0) return ConditionOutcome::False;
  // Clearing the press makes it answer one test; a second test is false until the press is
  // recorded again.
  key.pressed = 0;
  key.count = -1;
  return ConditionOutcome::True;
}

ConditionOutcome MouseWheel(World& w, const Args& a) {
  const std::string direction = AsciiUpper(a.Raw(1));
  int* pulse = direction == "DOWN" ? &w.MouseCursors.wheelDown
               : direction == "UP" ? &w.MouseCursors.wheelUp
                                   : nullptr;
  // The null test must come first, since a word other than up or down leaves no counter to read. A
  // pending pulse is then reset to 0, so one pulse satisfies one condition.
  if (pulse == nullptr || *pulse <= 0) return ConditionOutcome::False;
  *pulse = 0;
  return ConditionOutcome::True;
}

ConditionOutcome ObjectCondition(const World& w, const Args& a, char what) {
  const auto v = a.Evaluated(2);
  const RoomObjectRef o = FindRoomObject(w, a.Expanded(1));
  // The room and slot of the reference are used as indexes next, so an object that was not found
  // has to leave here.
  if (!o.found()) return ConditionOutcome::False;
  const Rroomobj& obj = w.Rooms[o.room].objects[o.slot];
  // Any letter other than 'x' or 'y' selects the state; TestCondition passes 's' for that.
  const double value = what == 'x' ? obj.x : what == 'y' ? obj.y : obj.state;
  return Holds(Compare(value, v));
}

ConditionOutcome StringCondition(Interpreter& in, const Args& a) {
  const std::string base = WithoutBrackets(a.Raw(1));
  std::string value;
  // These two names are no script variables. The brackets are put back so that "month" and
  // "[month]" both go through placeholder expansion.
  if (base == "currentroom" || base == "month") {
    value = in.ExpandText("[" + base + "]", false);
  } else {
    const int v = in.FindVariable(a.Expanded(1));
    // An unknown variable leaves the value empty, so it equals an empty second argument and the
    // condition holds.
    if (v >= 1) value = in.world().GameVars[v].text;
  }
  // Both sides are in lower case, which makes the comparison ignore case.
  return Holds(common::LowerCase(value) == a.Expanded(2));
}

bool IsBuiltInNumber(std::string_view name) {
  static constexpr std::string_view kNames[] = {"mousex", "mousey", "day",      "year",
                                                "charx",  "chary",  "charzoom", "hour",
                                                "minute", "second", "roomx",    "roomy"};
  static constexpr std::string_view kPrefixes[] = {"charx:", "chary:", "objx:", "objy:",
                                                   "charzoom:"};
  // Whole names must match exactly, while the prefixes end in a colon and accept whatever follows.
  // "charx" and "objx:door" are therefore built in, but "objx" alone is looked up as a variable.
  if (std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames)) return true;
  return std::any_of(std::begin(kPrefixes), std::end(kPrefixes),
                     [&](std::string_view p) { return name.starts_with(p); });
}

// Looks for the number in a fixed order: built-in names, the recently used variables, then all
// variables. A name found nowhere counts as 0.
ConditionOutcome NumberCondition(Interpreter& in, const Args& a) {
  World& w = in.world();
  const World& read = w;
  const std::string name = a.Expanded(1);
  const std::string base = WithoutBrackets(a.Raw(1));
  std::optional<int> value;
  if (IsBuiltInNumber(base)) {
    std::string text = in.ExpandText("[" + base + "]", false);
    // A leading '~' is taken as a minus sign, so "~12" becomes "-12" before the conversion.
    if (!text.empty() && text.front() == '~') text.front() = '-';
    value = common::StrToInt(text);
  } else {
    // The recent list stores a name with its index into GameVars, so a hit spares FindVariable.
    // The value itself is read from GameVars, and the loop ends at the first hit.
    for (int i = 1; i <= 20 && !value; ++i) {
      const Rrecentnum& recent = read.RecentVars[i];
      if (recent.name == name) value = read.GameVars[recent.index].value;
    }
    if (!value) {
      const int v = in.FindVariable(name);
      if (v >= 1) value = read.GameVars[v].value;
    }
    if (!value) {
      // Because the missing variable is 0, "0" and "<5" both hold for it. The name goes into
      // UnsetWarnings, so repeated tests write one console line per name.
      value = 0;
      StringList& warned = w.UnsetWarnings;
      if (std::find(warned.begin(), warned.end(), name) == warned.end()) {
        in.host().AddConsoleLine("Warning : Variable " + name +
                                 " was used with if_num before being set with setnum!");
        warned.push_back(name);
      }
    }
  }
  const auto v = a.Evaluated(2);
  // The value can be missing here just for a built-in name whose expansion is no integer; the
  // other branch has at least set 0.
  if (!value) return ConditionOutcome::False;
  return Holds(Compare(*value, v));
}

ConditionOutcome TextSceneCondition(const World& w, const Args& a) {
  std::string scene = a.Expanded(1);
  if (scene == "self") scene = w.TextMode.scene;
  const int script = FindCutscene(w, scene);
  const auto level = common::StrToInt(a.Raw(2));
  const auto row = common::StrToInt(a.Raw(3));
  // The order matters: script, level and row must exist before they are dereferenced for the range
  // test, and the range test must pass before Get is called.
  if (script < 1 || !level || !row || !RowFlags::InRange(script, *level, *row)) {
    return ConditionOutcome::False;
  }
  const std::string state = a.Raw(4);
  const int flag = w.TextMode.flags.Get(script, *level, *row);
  // A flag that is neither 0 nor 1 satisfies neither word.
  if (IsTrueWord(state)) return Holds(flag == 1);
  if (IsFalseWord(state)) return Holds(flag == 0);
  return ConditionOutcome::False;
}

// Testing a flag can create it, so this condition writes to the world. For a known flag, it holds
// when the word agrees with the stored value.
ConditionOutcome BoolCondition(Interpreter& in, const Args& a) {
  World& w = in.world();
  const std::string name = in.ExpandText(a.Raw(1), false);
  const std::string value = a.Expanded(2);
  const int slot = FindGameBool(w, name);
  if (slot >= 1) {
    const bool set = std::as_const(w).GameBools[slot].value;
    return Holds((IsTrueWord(value) && set) || (IsFalseWord(value) && !set));
  }
  // An unknown flag is created, clear.
  const int free = FirstFreeSlot(std::as_const(w).GameBools);
  // With no slot left or an empty name nothing is created, and the condition is false whichever
  // word was given.
  if (free < 1 || name.empty()) return ConditionOutcome::False;
  w.GameBools[free] = RGamebool{name, false};
  // The new flag is clear, so "false" and "0" hold at once and "true" does not. Later tests find
  // the stored flag and take the branch above.
  return Holds(IsFalseWord(value));
}

ConditionOutcome LinkCondition(const World& w, std::string_view text) {
  const std::string& item = w.pointer.LinkItem;
  // "[empty]" and an empty argument both hold while no item is in use.
  if (item.empty()) return Holds(text == "[empty]" || text.empty());
  // An item is in use from here on, so the "any" forms hold without looking at its name.
  return Holds(text == "[any]" || text == "any" || item == text);
}

}  // namespace

// Chooses the test by the start of the command name and hands it the arguments through Args. Some
// tests change the world: if_mousewheel and if_keydown consume input, if_num can record a warning
// and if_bool can create a flag.
ConditionOutcome Interpreter::TestCondition(std::string_view command, std::string_view args) {
  if (!command.starts_with("if_")) return ConditionOutcome::NotCondition;
  World& w = world_;
  const World& read = world_;
  const Args a(*this, args);
  const auto is = [&](std::string_view name) { return command.starts_with(name); };

  // Only names with the same character after "if_" can be prefixes of the command; within one
  // character the tests keep their order.
  switch (command.size() > 3 ? command[3] : '\0') {
    case 'r':
      if (is("if_room")) return Holds(a.Expanded(1) == read.Rooms[read.view.CurrentRoom].name);
      break;
    case 'i':
      if (is("if_ischar")) {
        const std::string name = a.Expanded(1);
        // SelfChar may lie outside the room characters, so its range is checked before it is used
        // as an index.
        const int self = read.script.SelfChar;
        return Holds(!name.empty() && read.RoomChars.InRange(self) &&
                     read.RoomChars[self].name == name);
      }
      if (is("if_item")) {
        const auto v = a.Evaluated(2);
        const int item = FindItem(read, a.Expanded(1));
        // The slot test must stay on the left, since it stops Items from being indexed when no
        // item has that name.
        return Holds(item >= 1 && Compare(read.Items[item].state, v));
      }
      break;
    case 'm':
      if (is("if_mousewheel")) return MouseWheel(w, a);
      break;
    case 'k':
      // if_keypressed can hold on every test while the key stays down; if_keydown holds once for
      // each recorded press.
      if (is("if_keypressed")) return KeyCondition(*this, a, false);
      if (is("if_keydown")) return KeyCondition(*this, a, true);
      break;
    case 'h':
      if (is("if_hasitem")) return Holds(HasItem(read, a.Expanded(1), a.Expanded(2)));
      break;
    case 'y':
      if (is("if_yobj")) return ObjectCondition(read, a, 'y');
      break;
    case 'x':
      if (is("if_xobj")) return ObjectCondition(read, a, 'x');
      break;
    case 's':
      if (is("if_string")) return StringCondition(*this, a);
      break;
    case 'n':
      if (is("if_num")) return NumberCondition(*this, a);
      break;
    case 'c':
      if (is("if_charin")) {
        std::string name = a.Expanded(1);
        if (name == "self") name = read.view.FocusCharacter;
        const int c = FindRoomCharAnySlot(read, name);
        return Holds(c >= 1 && read.RoomChars[c].room == a.Expanded(2));
      }
      if (is("if_command")) return Holds(a.Raw(1) == read.pointer.CurrentCommand);
      break;
    case 'f':
      if (is("if_focus")) {
        // The whole argument text is expanded as one name, without splitting it into arguments.
        // "none" is then translated to the marker stored when nobody has the focus.
        std::string name = common::LowerCase(ExpandText(a.Whole(), false));
        if (name == "none") name = kNoFocus;
        return Holds(name == read.view.FocusCharacter);
      }
      break;
    case 't':
      if (is("if_textscene")) return TextSceneCondition(read, a);
      break;
    case 'g':
      if (is("if_givelink")) return Holds(common::LowerCase(read.pointer.GiveItem) == a.Whole());
      break;
    case 'l':
      if (is("if_link")) return LinkCondition(read, a.Whole());
      break;
    case 'b':
      if (is("if_bool")) return BoolCondition(*this, a);
      break;
    case 'o':
      if (is("if_obj")) return ObjectCondition(read, a, 's');
      break;
    default: break;
  }
  // An unknown "if_" name also ends here, which lets the reader tell it apart from a condition
  // that is false.
  return ConditionOutcome::NotCondition;
}

}  // namespace quenplay::script
