// Placeholders: [name] in a script argument replaced by the current value of a built-in name or
// of a variable.
#include <string>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/interpreter.h"
#include "engine/script/values/lookups.h"
#include "engine/script/values/realtext.h"

namespace quenplay::script {

namespace {

using common::IntToStr;

// The first character upper-cased (CP-1252 letters, the inverse of LowerChar).
std::string UpperFirst(std::string text) {
  if (text.empty()) return text;
  auto c = static_cast<unsigned char>(text[0]);
  if (c >= 'a' && c <= 'z') {
    // Lower and upper case lie 32 apart for a..z and for the accented letters from 0xE0, so 0xE4
    // becomes 0xC4. 0xF7 is the division sign and has no upper case.
    c = static_cast<unsigned char>(c - 32);
  } else if (c >= 0xE0 && c != 0xF7 && c != 0xFF) {
    c = static_cast<unsigned char>(c - 32);
  } else if (c == 0x9A || c == 0x9C || c == 0x9E) {
    // These three letters lie 16 above their upper case: 0x9A becomes 0x8A.
    c = static_cast<unsigned char>(c - 16);
  } else if (c == 0xFF) {
    c = 0x9F;
  }
  text[0] = static_cast<char>(c);
  return text;
}

// Pads for clock texts: 7 gives "07", 12 stays "12", and a negative number gets no zero.
std::string TwoDigits(int n) {
  std::string text = n >= 0 && n < 10 ? "0" : "";
  text += IntToStr(n);
  return text;
}

// Position of a placed character less its glide offset, rounded; empty when there is none.
std::string CharPosition(const World& world, std::string_view name, bool x) {
  const int c = FindRoomCharAnySlot(world, name);
  if (c < 1) return {};
  const Rroomchar& rc = world.RoomChars[c];
  return IntToStr(common::Round(x ? rc.x - rc.subX : rc.y - rc.subY));
}

std::string CharZoom(const World& world, std::string_view name) {
  const int c = FindRoomCharAnySlot(world, name);
  // The scale goes out as real text whatever number form the caller asked for.
  return c < 1 ? std::string() : RealText(world.RoomChars[c].depthScale);
}

// The value of a built-in name; empty when the name is none or has no value now. The inner
// expansion does not know "obj:".
std::string BuiltInValue(Interpreter& interpreter, const std::string& name, bool inner) {
  const World& w = interpreter.world();
  const std::string_view n = name;
  const bool noFocus = w.view.FocusCharacter == kNoFocus;
  if (n == "mousex") return IntToStr(w.pointer.MouseX);
  if (n == "mousey") return IntToStr(w.pointer.MouseY);
  if (n == "charx" || n == "chary") {
    // Without a focus character the answer is "0" rather than empty, so no variable named charx or
    // chary is looked up.
    return noFocus ? "0" : CharPosition(w, w.view.FocusCharacter, n == "charx");
  }
  if (n.starts_with("charx:")) return CharPosition(w, n.substr(6), true);
  if (n.starts_with("chary:")) return CharPosition(w, n.substr(6), false);
  if (!inner && n.starts_with("obj:")) {
    const RoomObjectRef o = FindRoomObject(w, n.substr(4));
    return o.found() ? IntToStr(w.Rooms[o.room].objects[o.slot].state) : std::string();
  }
  if (n.starts_with("objx:") || n.starts_with("objy:")) {
    const RoomObjectRef o = FindRoomObject(w, n.substr(5));
    if (!o.found()) return {};
    const Rroomobj& obj = w.Rooms[o.room].objects[o.slot];
    // The fourth character tells "objx:" from "objy:".
    return IntToStr(common::Round(n[3] == 'x' ? obj.x : obj.y));
  }
  if (n == "charzoom") return noFocus ? "0" : CharZoom(w, w.view.FocusCharacter);
  if (n.starts_with("charzoom:")) return CharZoom(w, n.substr(9));
  // The hour is not padded, while minute and second are: five past nine reads 9 and "05".
  if (n == "hour") return IntToStr(interpreter.ClockPart(1));
  if (n == "minute") return TwoDigits(interpreter.ClockPart(2));
  if (n == "second") return TwoDigits(interpreter.ClockPart(3));
  if (n == "year") return IntToStr(interpreter.CalendarPart(1));
  if (n == "month") return IntToStr(interpreter.CalendarPart(2));
  if (n == "day") return IntToStr(interpreter.CalendarPart(3));
  if (n == "leftbracket") return "(";
  if (n == "rightbracket") return ")";
  if (n == "actiontext") return w.pointer.ActionLine;
  const int room = w.view.CurrentRoom;
  if (n == "currentroom") return room >= 1 ? UpperFirst(w.Rooms[room].name) : std::string();
  // The CellSize test guards the division below. With no room or no cell size the name falls
  // through to the empty result.
  if ((n == "roomx" || n == "roomy") && room >= 1 && w.game.CellSize > 0) {
    const Rroom& r = w.Rooms[room];
    return IntToStr((n == "roomx" ? r.scrollX : r.scrollY) / w.game.CellSize);
  }
  return {};
}

// The value of a placeholder name (lower-case): built-in names first, then the variables.
std::string PlaceholderValue(Interpreter& interpreter, const std::string& name, bool realNumbers,
                             bool inner) {
  // An empty built-in value lets a variable of the same name answer instead.
  std::string value = BuiltInValue(interpreter, name, inner);
  bool stringVariable = false;
  if (value.empty()) {
    const World& w = interpreter.world();
    const int v = interpreter.FindVariable(name);
    if (v >= 1) {
      const Rgameint& var = w.GameVars[v];
      if (var.isString) {
        value = var.text;
        // Remembered so that a string variable holding no text stays empty instead of turning into
        // "0".
        stringVariable = true;
      } else {
        value = realNumbers ? RealText(var.real) : IntToStr(var.value);
      }
    }
  }
  // The name "empty" gives no text even if a variable is called that.
  if (name == "empty") value.clear();
  // An unknown name or a missing character counts as "0", which keeps sums such as "[name]+5"
  // readable. Inside another name the value stays empty, so no stray 0 gets into the key.
  if (value.empty() && !inner && !stringVariable && name != "actiontext" &&
      name != "currentroom" && name != "empty") {
    value.assign(1, '0');
  }
  return value;
}

}  // namespace

// Scans once, gathering a name between brackets and appending its value; inserted values are not
// scanned again. A first placeholder worth -5 comes out as "~5", and EvalExpression turns that
// back into -5 instead of subtracting 5 from CurrentValue.
std::string Interpreter::ExpandText(std::string_view text, bool realNumbers) {
  // Besides saving the scan, this ensures that text is not empty where its first character is read
  // below.
  if (text.find('[') == std::string_view::npos) return std::string(text);
  std::string result;
  std::string name;
  bool inside = false;
  bool nested = false;  // once a name held a "[", every later name is expanded inside first
  bool innerOpen = false;
  for (char c : text) {
    if (!inside) {
      if (c == '[') {
        inside = true;
        name.clear();
      } else {
        result += c;
      }
    } else if (c == '[') {
      name += c;
      nested = true;
      // The next "]" now closes the inner name. In "[a[b]]" the outer name gathers "a[b]"; with b
      // at 3 the key becomes "a3", whose value is inserted. This is a flag and not a depth count,
      // so it serves one level of nesting.
      innerOpen = true;
    } else if (c == ']' && innerOpen) {
      name += c;
      innerOpen = false;
    } else if (c == ']') {
      inside = false;
      std::string key = common::LowerCase(name);
      // Integers are asked for here, since a number inside a name is part of the key.
      if (nested) key = ExpandPlaceholders(key, false);
      result += PlaceholderValue(*this, key, realNumbers, false);
    } else {
      name += c;
    }
  }
  // A negative value at the start of an argument must not read as a relative form.
  if (text.front() == '[' && !result.empty() && result.front() == '-') result.front() = '~';
  // A "[" that is never closed drops out together with the text after it, as name is appended only
  // at its "]".
  return result;
}

// The inner pass, for names that held brackets. It knows no nesting: a "[" inside a name is an
// ordinary character. Text without brackets comes back unchanged, so ExpandText can call it for
// later names too.
std::string Interpreter::ExpandPlaceholders(std::string_view text, bool realNumbers) {
  std::string result;
  std::string name;
  bool inside = false;
  for (char c : text) {
    if (!inside) {
      if (c == '[') {
        inside = true;
        name.clear();
      } else {
        result += c;
      }
    } else if (c == ']') {
      inside = false;
      // Passing true for inner leaves out "obj:" and the "0" for missing values.
      result += PlaceholderValue(*this, common::LowerCase(name), realNumbers, true);
    } else {
      name += c;
    }
  }
  return result;
}

}  // namespace quenplay::script
