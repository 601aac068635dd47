/*
 * Sets and reads room, view, pointer and inventory state by name for the scenario harness.
 * SetRoomField parses a value and writes it into the World, while ProbeRoomField returns a piece
 * of the World as text, taking "view:" names from a table of small readers and building the other
 * kinds itself. A field or kind unknown here is reported by false or an empty optional, which lets
 * the caller raise its own error. A number that does not parse, or a room that does not exist,
 * throws instead.
 */
#include "tests/engine/script/harness/roomfields.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "common/text/numbers.h"
#include "engine/script/values/lookups.h"

namespace quenplay::script::testing {

namespace {

// Splits at runs of blanks, so no part is empty and an empty value gives no parts.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A malformed number throws with its text in the message, so the scenario line at fault is easy to
// find.
int Number(const std::string& text) {
  const auto n = common::StrToInt(text);
  if (!n) throw std::invalid_argument("not a number: " + text);
  return *n;
}

// Takes "x,y" as one word without blanks, the form in which barrier corners are written.
IntPoint Point(const std::string& text) {
  const std::size_t comma = text.find(',');
  return IntPoint{Number(text.substr(0, comma)), Number(text.substr(comma + 1))};
}

// Turns a failed lookup into an exception, so callers can use the result as an index without
// checking it.
int Room(const World& w, const std::string& name) {
  const int r = FindRoomIndex(w, name);
  if (r < 1) throw std::invalid_argument("no room " + name);
  return r;
}

// Whole numbers pass through double as well. That is exact for 32-bit values, so one helper serves
// both integer and floating fields.
std::string Num(double value) { return common::FloatToStr(value); }
// Switches read as "1" or "0" here, the same form SetRoomField takes, and not as the "true" and
// "false" of Game::Probe.
std::string Flag(bool value) { return value ? "1" : "0"; }
std::string Rgb(const RgbInt& c) { return Num(c.r) + "," + Num(c.g) + "," + Num(c.b); }
// The first word comes from the shown flag alone, so a fade that has run its course still reads
// "opening" or "closing"; the level against the frames tells how far it is.
std::string Fade(const InterfaceFade& f) {
  return std::string(f.shown ? "opening" : "closing") + " " + Num(f.level) + "/" + Num(f.frames);
}

// Empty parts are kept, so the fields of a probe stay at fixed positions even when one is left
// blank.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// An owner's inventory n: "off" the global one, else the placed character's.
struct Inv {
  // Both pointers borrow lists that belong to the world, so the struct is meant for immediate
  // reading. Names and counts are matched by position.
  const StringList* names = nullptr;
  const IntList* counts = nullptr;
  int first = 0;
};

// The owner "off" is checked before the characters, so it always means the global inventory. For
// other owners the name must belong to a placed character, otherwise the call throws.
Inv InventoryOf(const World& w, const std::string& owner, int n) {
  if (owner == "off") return {&w.Inventories[n].names, &w.Inventories[n].counts, w.Inventories[n].first};
  const int c = FindRoomCharAnySlot(w, owner);
  if (c < 1) throw std::invalid_argument("no character " + owner);
  const Rroomchar& ch = w.RoomChars[c];
  return {&ch.inventories[n], &ch.counts[n], ch.invFirst[n]};
}

// Returns a reference into the world and throws when the object is not found. The objlive probe
// calls FindRoomObject itself, because there a missing object is a valid answer.
const Rroomobj& Object(const World& w, const std::string& name) {
  const RoomObjectRef o = FindRoomObject(w, name);
  if (!o.found()) throw std::invalid_argument("no object " + name);
  return w.Rooms[o.room].objects[o.slot];
}

using ViewReader = std::function<std::string(const World&)>;

// The table is built on the first call and then shared by all games. That works because the
// readers capture nothing and are handed the world each time.
const std::map<std::string, ViewReader>& ViewFields() {
  static const std::map<std::string, ViewReader> fields = {
      {"CurrentRoom", [](const World& w) { return Num(w.view.CurrentRoom); }},
      {"FadeState", [](const World& w) { return w.view.FadeState; }},
      {"FadeLevel", [](const World& w) { return Num(w.view.FadeLevel); }},
      {"FadeStyle", [](const World& w) { return Num(w.view.FadeStyle); }},
      {"SavedFadeStyle", [](const World& w) { return Num(w.view.SavedFadeStyle); }},
      {"DeferredCommand", [](const World& w) { return w.view.DeferredCommand; }},
      {"DeferredCountdown", [](const World& w) { return Num(w.view.DeferredCountdown); }},
      {"FadeSnapshotReady", [](const World& w) { return Flag(w.view.FadeSnapshotReady); }},
      {"ScrollSpeed", [](const World& w) { return Num(w.view.ScrollSpeed); }},
      {"FollowCamera", [](const World& w) { return Flag(w.view.FollowCamera); }},
      {"ViewPush", [](const World& w) { return Num(w.view.ViewPush.x) + "," + Num(w.view.ViewPush.y); }},
      {"Shake", [](const World& w) { return Num(w.view.ShakeX) + "," + Num(w.view.ShakeY); }},
      {"Jiggle",
       [](const World& w) {
         // The horizontal offset is printed without its sign so that the expected text is the same
         // on every run, while the vertical one keeps its sign.
         const ViewState& v = w.view;
         // The sign of x is drawn at random.
         return Num(v.JiggleTime) + " " + Num(v.JiggleStrength) + " " + Num(std::abs(v.JiggleX)) +
                "," + Num(v.JiggleY);
       }},
      {"TaskbarOn", [](const World& w) { return Flag(w.game.TaskbarOn); }},
      {"ActionTextShown", [](const World& w) { return Flag(w.game.ActionTextShown); }},
      {"SubRoom", [](const World& w) { return w.Rooms[w.view.SubRoom].name; }},
      {"SubroomShown", [](const World& w) { return Flag(w.view.SubroomShown); }},
      {"SubroomFade", [](const World& w) { return Fade(w.view.SubroomFade); }},
      {"MenuRoomShown", [](const World& w) { return Flag(w.view.MenuRoomShown); }},
      {"CoinSubRoom", [](const World& w) { return w.Rooms[w.view.CoinSubRoom].name; }},
      {"CoinShown", [](const World& w) { return Flag(w.view.CoinShown); }},
      {"CoinFade", [](const World& w) { return Fade(w.view.CoinFade); }},
      {"CoinOpen", [](const World& w) { return Flag(w.view.CoinOpen); }},
      {"CoinOffset", [](const World& w) { return Num(w.view.CoinOffsetX) + "," + Num(w.view.CoinOffsetY); }},
      {"CoinHotspot", [](const World& w) { return w.view.CoinHotspot; }},
      {"CurrentInventory", [](const World& w) { return Num(w.view.CurrentInventory); }},
      {"Cursor", [](const World& w) { return Num(w.MouseCursors.current); }},
      {"LinkItem", [](const World& w) { return w.pointer.LinkItem; }},
      {"LinkCursorItem", [](const World& w) { return Num(w.pointer.LinkCursorItem); }},
      {"LinkItemText", [](const World& w) { return w.pointer.LinkItemText; }},
      {"GiveItem", [](const World& w) { return w.pointer.GiveItem; }},
      {"HotspotName", [](const World& w) { return w.pointer.HotspotName; }},
      {"HoverLabel", [](const World& w) { return w.pointer.HoverLabel; }},
      {"LastHoverName", [](const World& w) { return w.pointer.LastHoverName; }},
      {"deferredRoom", [](const World& w) { return w.CutMode.deferredRoom; }},
      {"Barrier",
       [](const World& w) {
         const ViewState& v = w.view;
         // Without a barrier the reader leaves here, before the division by the width further
         // down.
         if (!v.ParticleBarrier) return std::string("none");
         int stopped = 0;
         // A zero in the mask counts as a stopped cell. The mask is one flat list, so its height
         // is the size divided by the width: 6 entries with a width of 3, two of them zero, read
         // as "3x2 stopped 2".
         for (const std::uint8_t p : v.ParticleBarrierMask) stopped += p == 0 ? 1 : 0;
         return Num(v.ParticleBarrierWidth) + "x" +
                Num(static_cast<double>(v.ParticleBarrierMask.size()) / v.ParticleBarrierWidth) +
                " stopped " + Num(stopped);
       }},
  };
  return fields;
}

}  // namespace

// Returns false only for an unknown field name. For a known field, missing parts or malformed
// numbers throw, and parts written before the throw keep their new values.
bool SetRoomField(World& w, const std::string& field, std::string_view value) {
  // The field's name has already been taken off, so the parts count from 0: "set Mouse 10 20"
  // arrives with "10" at 0 and "20" at 1. Fields that take the whole text use the unsplit copy and
  // may hold blanks.
  const std::vector<std::string> v = Words(value);
  const std::string text(value);
  // The same world seen as const, used for lookups while w takes the writes.
  const World& read = w;
  if (field == "GroupItems") w.game.GroupItems = text == "1";
  else if (field == "CoinInterfaceOn") w.game.CoinInterfaceOn = text == "1";
  else if (field == "FadeStyle") w.view.FadeStyle = Number(text);
  else if (field == "SavedFadeStyle") w.view.SavedFadeStyle = Number(text);
  else if (field == "CurrentInventory") w.view.CurrentInventory = Number(text);
  else if (field == "Hotspot") w.pointer.HotspotName = text;
  else if (field == "ClickedHotspot") w.pointer.ClickedHotspot = text;
  else if (field == "ClickedItem") w.pointer.ClickedItem = FindItem(read, text);
  else if (field == "CurrentCommand") w.pointer.CurrentCommand = text;
  else if (field == "LastCommand") w.pointer.PreviousCommand = text;
  else if (field == "LastActionLabel") w.pointer.LastTargetLabel = text;
  else if (field == "LinkText") w.game.LinkText = text;
  else if (field == "GiveLinkText") w.game.GiveLinkText = text;
  else if (field == "Mouse") {
    // Using at() makes a missing coordinate throw instead of reading past the end.
    w.pointer.MouseX = Number(v.at(0));
    w.pointer.MouseY = Number(v.at(1));
  } else if (field == "CoinRoom") w.view.CoinRoom = Room(read, text);
  else if (field == "CoinCenter") w.game.CoinCenter = IntPoint{Number(v.at(0)), Number(v.at(1))};
  else if (field == "CoinBounds")
    w.view.CoinBounds = IntRect{Number(v.at(0)), Number(v.at(1)), Number(v.at(2)), Number(v.at(3))};
  else if (field == "CoinFadeFrames") w.game.CoinFadeFrames = Number(text);
  else if (field == "CoinOpen") w.view.CoinOpen = text == "1";
  else if (field == "CoinHotspot") w.view.CoinHotspot = text;
  else if (field == "CustomMenuRoom") w.game.CustomMenuRoom = text;
  else if (field == "RightMode") w.MouseCursors.rightMode = Number(text);
  else if (field == "Cursor") w.MouseCursors.command[Number(v.at(0))] = Number(v.at(1));
  else if (field == "AnywhereRoom") w.view.AnywhereRoom = Room(read, text);
  else if (field == "first") {
    // The value is owner, inventory number and first position: "off 1 3" sets it in global
    // inventory 1, and "hero 1 3" in inventory 1 of the character hero.
    const int n = Number(v.at(1));
    if (v.at(0) == "off") {
      w.Inventories[n].first = Number(v.at(2));
    } else {
      w.RoomChars[FindRoomCharAnySlot(read, v.at(0))].invFirst[n] = Number(v.at(2));
    }
  } else if (field == "background") {
    w.Rooms[Room(read, v.at(0))].background = v.at(1);
  } else if (field == "objdef") {
    // Adds a definition and ties a placed object to it. The value "door gate" creates the
    // definition "gate", whose states 1 and 2 get the first images "gate1" and "gate2", and links
    // it to the object "door".
    const int d = ++w.ObjectCount;
    Robj& def = w.Objects[d];
    def.name = v.at(1);
    for (int s = 1; s <= 2; ++s) def.frames[s][1].image1 = v.at(1) + std::to_string(s);
    const RoomObjectRef o = FindRoomObject(read, v.at(0));
    Rroomobj& placed = w.Rooms[o.room].objects[o.slot];
    // Name and index are set together, so both lead to the same definition.
    placed.objName = def.name;
    placed.objIndex = d;
  } else if (field == "barrier") {
    // Always fills shape 1 of the room, so a second barrier line for the same room replaces the
    // corners of the first.
    Rfxshape& shape = w.Rooms[Room(read, v.at(0))].fxShapes[1];
    shape.active = true;
    shape.style = 2;
    // Part 0 is the room's name, so parts 1 to 4 match the corner numbers directly: "hall 0,0 40,0
    // 40,40 0,40".
    for (int k = 1; k <= 4; ++k) shape.corners[k] = Point(v.at(static_cast<std::size_t>(k)));
  } else if (field == "size") {
    Rroom& room = w.Rooms[Room(read, v.at(0))];
    room.width = Number(v.at(1));
    room.height = Number(v.at(2));
  } else if (field == "direction") {
    // The number is narrowed to one byte, so values above 255 wrap around.
    w.RoomChars[FindRoomCharAnySlot(read, v.at(0))].direction =
        static_cast<std::uint8_t>(Number(v.at(1)));
  } else if (field == "take") {
    // Appends a character definition with images in the first frame of animations 15 and 16 and
    // makes the placed character use it. Repeating the field adds another definition with the same
    // name, so the link goes by index.
    const int d = ++w.CharacterCount;
    Rcharacter& def = w.Characters[d];
    def.name = "taker";
    def.frames[15][1].image1 = "takefront";
    def.frames[16][1].image1 = "takeright";
    w.RoomChars[FindRoomCharAnySlot(read, v.at(0))].charIndex = d;
  } else {
    // Lets Game::ActOne report the unknown field with its name.
    return false;
  }
  return true;
}

// An empty optional means that the kind is not known here. A known kind whose room or object is
// missing throws instead.
std::optional<std::string> ProbeRoomField(const World& w, std::string_view probe) {
  const std::size_t colon = probe.find(':');
  const std::string kind(probe.substr(0, colon));
  const std::string name =
      colon == std::string_view::npos ? std::string() : std::string(probe.substr(colon + 1));
  if (kind == "view") {
    const auto field = ViewFields().find(name);
    // The kind is already known to be "view" at this point, so a wrong name is an error of its own
    // and not a reason to return an empty optional.
    if (field == ViewFields().end()) throw std::invalid_argument("no view field " + name);
    return field->second(w);
  }
  if (kind == "objpos") {
    const Rroomobj& o = Object(w, name);
    return Num(o.x) + "," + Num(o.y);
  }
  if (kind == "objtarget") {
    const Rroomobj& o = Object(w, name);
    return Num(o.targetX) + "," + Num(o.targetY);
  }
  if (kind == "objmove") {
    const Rroomobj& o = Object(w, name);
    return Num(o.speed) + " " + Num(o.moveFactorX) + "," + Num(o.moveFactorY);
  }
  if (kind == "objqueue") {
    const Rroomobj& o = Object(w, name);
    std::string out;
    // The waiting states start at 1 and end at the first 255 or after ten entries. The values 3,
    // 1, 255 read "3,1", and an empty queue gives an empty string.
    for (int k = 1; k <= 10 && o.nextStates[k] != 255; ++k) out += (k > 1 ? "," : "") + Num(o.nextStates[k]);
    return out;
  }
  if (kind == "objbase") return Num(Object(w, name).baseState);
  if (kind == "objtint") {
    const Rroomobj& o = Object(w, name);
    // The tint being aimed at comes first and the present one follows "now", so a test can see a
    // change that is still under way. The light probe uses the same order.
    return Rgb(o.tintTarget) + " now " + Rgb(o.tint);
  }
  if (kind == "objlive") return Flag(FindRoomObject(w, name).found());
  if (kind == "light") {
    const Rroom& r = w.Rooms[Room(w, name)];
    return Rgb(r.lightTarget) + " now " + Rgb(r.light);
  }
  if (kind == "scroll") {
    const Rroom& r = w.Rooms[Room(w, name)];
    // The present scroll position stands before the arrow and the target after it.
    return Num(r.scrollX) + "," + Num(r.scrollY) + " -> " + Num(r.targetScrollX) + "," +
           Num(r.targetScrollY);
  }
  if (kind == "walk") {
    // The name holds the room and the two cell numbers: "walk:hall:3:4" asks for cell 3, 4 of the
    // room hall.
    const std::vector<std::string> parts = SplitAt(name, ':');
    return Num(w.Rooms[Room(w, parts.at(0))].walkmap.cell(Number(parts.at(1)), Number(parts.at(2))).blocked);
  }
  if (kind == "group") {
    // The first group with the name wins, and its slot is part of the answer. Members are listed
    // up to the first empty name or the twentieth, with their offsets, as in "slot 2 anna(0,0)
    // ben(5,0)".
    for (int g = 1; g <= 25; ++g) {
      const RGroup& group = w.Groups[g];
      if (group.name != name) continue;
      std::string out = "slot " + Num(g);
      for (int k = 1; k <= 20 && !group.members[k].empty(); ++k) {
        out += " " + group.members[k] + "(" + Num(group.offsets[k].x) + "," +
               Num(group.offsets[k].y) + ")";
      }
      return out;
    }
    return "none";
  }
  if (kind == "inv" || kind == "first") {
    // Both kinds share one form of name, owner and inventory number, as in "inv:hero:1" or
    // "inv:off:1".
    const std::vector<std::string> parts = SplitAt(name, ':');
    const Inv inv = InventoryOf(w, parts.at(0), Number(parts.at(1)));
    if (kind == "first") return Num(inv.first);
    std::string out;
    for (std::size_t k = 0; k < inv.names->size(); ++k) {
      // The counts list may be shorter than the names, and a name without a count shows -1. The
      // names coin and key with the single count 2 read "coin*2 | key*-1".
      const int count = k < inv.counts->size() ? (*inv.counts)[k] : -1;
      out += (k > 0 ? " | " : "") + (*inv.names)[k] + "*" + Num(count);
    }
    return out;
  }
  if (kind == "item") {
    const RItem& item = w.Items[FindItem(w, name)];
    std::string out = Num(item.state);
    // The waiting states of an item end at 0, unlike those of an object, which end at 255. State 1
    // followed by 2 and 3 reads "1 then 2,3", and without waiting states just the state is given.
    for (int k = 1; k <= 10 && item.nextStates[k] != 0; ++k) out += (k > 1 ? "," : " then ") + Num(item.nextStates[k]);
    return out;
  }
  if (kind == "anim") {
    const Rroomchar& c = w.RoomChars[FindRoomCharAnySlot(w, name)];
    // Gives the animation now set and, after the slash, the one stored for resuming.
    return Num(c.animation) + "/" + Num(c.resumeAnimation);
  }
  // Game::Probe turns this into its unknown probe error.
  return std::nullopt;
}

}  // namespace quenplay::script::testing
